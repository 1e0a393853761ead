/*
 * Plays the board's effects from four pools that Awake sets up from the template nodes. The Show
 * methods turn a cell view into a point in the effects layer and pass it to ShowEffect, which
 * spawns, scales, places and plays one pooled node. FlyNumber does the like with a Text moved by a
 * tween, and holds the target's old digit meanwhile. Without a node for the view nothing is drawn,
 * but sounds, vibration and the flight's completion still happen.
 */
#include "play/presentation/MapEffectManager.h"

#include <string>

#include "board/MapBase.h"
#include "board/NumNode.h"
#include "board/seams/BoardSeams.h"
#include "board/seams/SoundNames.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "engine/scene/Tween.h"
#include "foundation/Accessibility.h"
#include "foundation/Context.h"
#include "foundation/MDebug.h"
#include "platform/VibratorTool.h"
#include "play/presentation/NumItem.h"
#include "play/presentation/Placement.h"

namespace tenfold {

namespace {

// The running flight of a digit; finishing it lands the digit at once.
class FlyHandle final : public IFlyHandle {
 public:
  explicit FlyHandle(TweenerPtr tween) : _tween(std::move(tween)) {}
  bool IsRunning() const override { return _tween && _tween->IsPlaying(); }
  void Complete() override {
    if (IsRunning()) _tween->Complete();
  }

 private:
  TweenerPtr _tween;
};

// The tint is the colour of the cell the view shows at the time of the call. A view that is no
// NumItem, or one without a cell, gives no tint.
std::optional<Rgba> CellColour(ICellView* view) {
  auto* item = dynamic_cast<NumItem*>(view);
  NumNode* cell = item ? item->GetNumNode() : nullptr;
  if (!cell) return std::nullopt;
  return Rgba(cell->Color);
}

}  // namespace

// Copies the template handles only. The pools and the installed flag start fresh, and the copy's
// own Awake sets them up.
MapEffectManager::MapEffectManager(const MapEffectManager& other)
    : ClonableComponent<MapEffectManager>(other),
      eff_explosion(other.eff_explosion),
      eff_rowSweep(other.eff_rowSweep),
      eff_clearBurst(other.eff_clearBurst),
      eff_flyNumber(other.eff_flyNumber),
      _effParent(other._effParent) {}

void MapEffectManager::OnCloned(const CloneMap& map) {
  eff_explosion = Remap(map, eff_explosion);
  eff_rowSweep = Remap(map, eff_rowSweep);
  eff_clearBurst = Remap(map, eff_clearBurst);
  eff_flyNumber = Remap(map, eff_flyNumber);
  _effParent = Remap(map, _effParent);
}

namespace {
struct InstalledEffects {
  MapEffectManager* effects = nullptr;
};
}  // namespace

MapEffectManager* MapEffectManager::Current() {
  return Context::HasCurrent() ? Context::Current().Get<InstalledEffects>().effects : nullptr;
}

Node* MapEffectManager::EffParent() const {
  return _effParent ? _effParent.Get() : &GetNode();
}

void MapEffectManager::SetUpPool(ComponentPool<BoardEffect>& pool, const NodeHandle& prototype, int prewarm) {
  BoardEffect* effect = prototype ? prototype->GetComponent<BoardEffect>() : nullptr;
  if (!effect) {
    MDebug::LogError("[MapEffectManager] an effect template is missing or has no BoardEffect");
    return;
  }
  prototype->SetActive(false);
  pool.CreateFromTemplate(
      EffParent(), effect, false, [](BoardEffect& e) { e.GetNode().SetActive(true); },
      [](BoardEffect& e) { e.GetNode().SetActive(false); });
  // Spawn them all before recycling any: recycling inside the first loop could hand the same
  // instance out again, leaving one warm where the clear burst asks for two.
  std::vector<BoardEffect*> warm;
  for (int i = 0; i < prewarm; ++i) warm.push_back(pool.Spawn());
  for (BoardEffect* e : warm) pool.Recycle(e);
}

void MapEffectManager::Awake() {
  SetUpPool(_explosionPool, eff_explosion, 1);
  SetUpPool(_rowSweepPool, eff_rowSweep, 1);
  SetUpPool(_clearBurstPool, eff_clearBurst, 2);
  if (Text* digit = eff_flyNumber ? eff_flyNumber->GetComponent<Text>() : nullptr) {
    eff_flyNumber->SetActive(false);
    _flyNumberPool.CreateFromTemplate(
        EffParent(), digit, false, [](Text& t) { t.GetNode().SetActive(true); },
        [](Text& t) { t.GetNode().SetActive(false); });
  } else {
    MDebug::LogError("[MapEffectManager] the flying digit template is missing or has no Text");
  }
  Context::Current().Get<InstalledEffects>().effects = this;
  _installed = true;
}

void MapEffectManager::OnDestroy() {
  if (!_installed) return;
  _installed = false;
  if (Context::HasCurrent()) {
    MapEffectManager*& current = Context::Current().Get<InstalledEffects>().effects;
    // A manager that woke later may hold the slot by now; clearing it then would leave the run
    // without effects.
    if (current == this) current = nullptr;
  }
}

float MapEffectManager::MapScale() const {
  MapBase* board = BoardSeams::Get().Level().CurrentMap();
  return board ? board->MapScale : 1.f;
}

Vec2 MapEffectManager::TranslatePos(const Node& transform) const {
  return Placement::CentreIn(transform, *EffParent());
}

void MapEffectManager::ShowEffect(ComponentPool<BoardEffect>& pool, Vec2 position, float seconds,
                                  std::optional<Rgba> tint) {
  BoardEffect* effect = pool.Spawn();
  if (!effect) return;
  Node& node = effect->GetNode();
  node.SetAsLastSibling();
  const float scale = MapScale();
  node.Transform().localScale = {scale, scale};
  Placement::SetPivotLocal(node, position);
  // The pools are members of this manager, so the pointer holds as long as the manager does. It
  // takes the effect back to the pool it came from.
  ComponentPool<BoardEffect>* home = &pool;
  effect->Play(Accessibility::Instance().MotionSeconds(seconds), tint, [home, effect] { home->Recycle(effect); });
}

void MapEffectManager::ShowClearBurst(ICellView* view, float delay) {
  Node* cell = Placement::NodeOfView(view);
  if (!cell) return;
  const Vec2 position = TranslatePos(*cell);
  // Read now, like the position: by the time a delayed burst starts, the view may show a cell of
  // another colour.
  const std::optional<Rgba> tint = CellColour(view);
  Scene* scene = GetNode().GetScene();
  delay = Accessibility::Instance().MotionSeconds(delay);
  // A delay that is zero or less after MotionSeconds, or no scene to time it, starts the burst
  // within this call.
  if (delay <= 0.f || !scene) {
    ShowEffect(_clearBurstPool, position, kEffectTime, tint);
    return;
  }
  scene->Tweens().Delay(
      delay, [this, position, tint] { ShowEffect(_clearBurstPool, position, kEffectTime, tint); }, &GetNode());
}

void MapEffectManager::ShowRowSweep(ICellView* view) {
  BoardSeams::Get().Sound().PlayOneShot(Const::Sound::Number_delete_hang);
  // A removed row and a bomb are felt where the host can vibrate.
  VibratorTool::Instance().StartVibrator();
  Node* cell = Placement::NodeOfView(view);
  if (!cell) return;
  // Across the whole board: only the row's height comes from the cell.
  ShowEffect(_rowSweepPool, {0.f, TranslatePos(*cell).y}, kEffectTime, std::nullopt);
}

void MapEffectManager::ShowExplosion(ICellView* view) {
  BoardSeams::Get().Sound().PlayOneShot(Const::Sound::Bomb);
  VibratorTool::Instance().StartVibrator();
  Node* cell = Placement::NodeOfView(view);
  if (!cell) return;
  ShowEffect(_explosionPool, TranslatePos(*cell), kEffectTime, std::nullopt);
}

std::shared_ptr<IFlyHandle> MapEffectManager::FlyNumber(int number, const Color& colour, ICellView* from,
                                                        ICellView* to, std::function<void()> onComplete,
                                                        int heldDigit) {
  Node* start = Placement::NodeOfView(from);
  Node* end = Placement::NodeOfView(to);
  Scene* scene = GetNode().GetScene();
  // A digit is spawned only when both ends and the scene exist, so the early return below has
  // nothing to recycle.
  Text* digit = (start && end && scene) ? _flyNumberPool.Spawn() : nullptr;
  if (!digit) {
    // Nothing to show: the board must still get its completion.
    if (onComplete) onComplete();
    return nullptr;
  }
  digit->text = std::to_string(number);
  digit->color = colour;
  Node& node = digit->GetNode();
  node.SetAsLastSibling();
  const float scale = MapScale();
  node.Transform().localScale = {scale, scale};
  const Vec2 from0 = TranslatePos(*start);
  const Vec2 to0 = TranslatePos(*end);
  Placement::SetPivotLocal(node, from0);
  // The tween moves anchoredPosition, which need not share its origin with the layer's points, so
  // the distance is added to the placed position. A flight from (10, 20) to (110, -40) adds (100,
  // -60).
  const Vec2 target = node.Transform().anchoredPosition + (to0 - from0);
  TweenerPtr tween = scene->Tweens().Move(node, target, Accessibility::Instance().MotionSeconds(kFlyTime));
  tween->SetEase(Ease::InBack);
  // The target shows its old digit until this one lands on it.
  auto* landing = dynamic_cast<NumItem*>(to);
  // The number from HoldDigit goes back to ReleaseDigit on landing, so the flight names the hold
  // it ends. It is 0 when the target view is no NumItem.
  const int hold = landing ? landing->HoldDigit(heldDigit) : 0;
  // The target is kept as a NodeHandle and looked up again on landing, as its node may be gone by
  // then. The caller's completion runs last, when the digit is back in its pool and the target has
  // been released, so it may start another flight.
  tween->OnComplete([this, digit, hold, target = NodeHandle(end), done = std::move(onComplete)] {
    _flyNumberPool.Recycle(digit);
    if (Node* n = target.Get())
      if (auto* item = n->GetComponent<NumItem>()) item->ReleaseDigit(hold);
    if (done) done();
  });
  return std::make_shared<FlyHandle>(std::move(tween));
}

}  // namespace tenfold
