#pragma once
// MapEffectManager: the board's effects, living on the effects layer of the
// theme scene; while it is in a scene it is the run's (Current), and a move's
// feedback (play/feedback/MoveFeedback) asks it for what the move shows.
//
//   ShowClearBurst(view, delay)  a cell's clear burst, now or after `delay`
//   ShowRowSweep(view)         a row's removal: a light sweep across the board
//                             at the row's height (sound "number_delete_hang")
//   ShowExplosion(view)          the bomb's explosion over its 3 x 3 block ("bomb")
//   FlyNumber(...)            a digit flying from one cell to another in 0.5 s
//                             (in-back ease); the target view keeps its old
//                             digit until it lands; Complete() lands it now
//
// Every effect comes from a pool made from its template (an inactive child of
// this node, named eff_clearBurst, eff_rowSweep, eff_explosion and eff_flyNumber),
// is scaled by the current board's MapScale, placed in the effects layer and
// returned to its pool 1 s later. Positions are measured when an effect is
// asked for, also when it starts after a delay: by then the cell's view may
// already show another cell.
#include <functional>
#include <memory>
#include <optional>

#include "board/seams/ICellView.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentPool.h"
#include "engine/scene/Math2D.h"
#include "engine/scene/Node.h"
#include "play/presentation/BoardEffect.h"

namespace tenfold {

class Text;
struct Color;

// A running flight. Complete() finishes it at once (its completion runs now);
// it does nothing once the flight has finished.
class IFlyHandle {
 public:
  virtual ~IFlyHandle() = default;
  virtual bool IsRunning() const = 0;
  virtual void Complete() = 0;
};

class MapEffectManager : public ClonableComponent<MapEffectManager> {
 public:
  static constexpr float kEffectTime = 1.f;
  static constexpr float kFlyTime = 0.5f;

  // Templates and the layer the effects are drawn in (default: this node).
  NodeHandle eff_explosion;
  NodeHandle eff_rowSweep;
  NodeHandle eff_clearBurst;
  NodeHandle eff_flyNumber;
  NodeHandle _effParent;

  MapEffectManager() = default;
  MapEffectManager(const MapEffectManager& other);
  void OnCloned(const CloneMap& map) override;
  void Awake() override;
  void OnDestroy() override;

  // The manager installed in the current Context, if any.
  static MapEffectManager* Current();

  void ShowClearBurst(ICellView* view, float delay);
  void ShowRowSweep(ICellView* view);
  void ShowExplosion(ICellView* view);
  // Flies `number` from one view to the other; `to` goes on showing the digit
  // it shows now (or `heldDigit`, when given) until the flight lands,
  // although its cell may already hold the new one. Runs onComplete before
  // returning when there is nothing to show.
  std::shared_ptr<IFlyHandle> FlyNumber(int number, const Color& colour, ICellView* from, ICellView* to,
                                        std::function<void()> onComplete, int heldDigit = 0);

  // The centre of the node's bounds in the effects layer's space.
  Vec2 TranslatePos(const Node& transform) const;

  const ComponentPool<BoardEffect>& ClearBurstPool() const { return _clearBurstPool; }
  const ComponentPool<BoardEffect>& RowSweepPool() const { return _rowSweepPool; }
  const ComponentPool<BoardEffect>& ExplosionPool() const { return _explosionPool; }
  const ComponentPool<Text>& FlyNumberPool() const { return _flyNumberPool; }

 private:
  void ShowEffect(ComponentPool<BoardEffect>& pool, Vec2 position, float seconds, std::optional<Rgba> tint);
  void SetUpPool(ComponentPool<BoardEffect>& pool, const NodeHandle& prototype, int prewarm);
  float MapScale() const;
  Node* EffParent() const;

  ComponentPool<BoardEffect> _explosionPool;
  ComponentPool<BoardEffect> _rowSweepPool;
  ComponentPool<BoardEffect> _clearBurstPool;
  ComponentPool<Text> _flyNumberPool;
  bool _installed = false;
};

}  // namespace tenfold
