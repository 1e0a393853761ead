#pragma once
// FlyScoreControl: the "+{score}" label of the game screen that pops up over
// the cell that scored and floats away. The game screen calls OnShow when it
// opens (the label then follows "MAP_FLY_SCORE") and OnClose when it closes.
//
// Parts (template, relative to this node): RTrans_Item, the label's rectangle
// (default: child "Item", kept inactive until the first score); Txt_Score,
// the label's Text (default: the first Text under the item). The label's
// motion is authored as TweenAnim components under the item (e.g. rise 60
// units with out-sine and fade over 0.8 s); every score restarts all of them.
//
//   { "name": "FlyScore", "stretch": true, "components": [ { "type": "FlyScoreControl" } ],
//     "children": [ { "name": "Item", "active": false, "size": [240, 64], "children": [
//       { "name": "Score", "stretch": true, "components": [
//         { "type": "Text", "text": "+0", "fontSize": 44, "color": "#D9823B", "outline": "#FFFFFF" },
//         { "type": "TweenAnim", "kind": "moveBy", "by": [0, 60], "duration": 0.8, "ease": "outSine" },
//         { "type": "TweenAnim", "kind": "fade", "to": 0, "duration": 0.8, "ease": "inSine" } ] } ] } ] }
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math2D.h"
#include "engine/scene/Node.h"

namespace tenfold {

class ICellView;
class Text;
class TweenAnim;

class FlyScoreControl : public ClonableComponent<FlyScoreControl> {
 public:
  NodeHandle RTrans_Item;

  FlyScoreControl() = default;
  FlyScoreControl(const FlyScoreControl& other)
      : ClonableComponent<FlyScoreControl>(other), RTrans_Item(other.RTrans_Item) {}
  void OnCloned(const CloneMap& map) override;
  void OnDestroy() override { OnClose(); }

  void OnShow();
  void OnClose();
  void OnScoreAdd(const Node& transform, int score);
  // Listener of "MAP_FLY_SCORE".
  void OnFlyScore(ICellView* view, int score);

  bool IsListening() const { return _listening; }
  Text* ScoreText() const { return Txt_Score; }
  Node* Item() const;

 private:
  void Collect();

  Text* Txt_Score = nullptr;
  // The label's centre for a score at `cell`: the cell's centre, moved in so
  // the label and its rise stay inside the board's clipping viewport.
  Vec2 InsideBoard(const Node& cell, const Node& item) const;

  std::vector<TweenAnim*> _tweeners;
  bool _collected = false;
  bool _listening = false;
};

}  // namespace tenfold
