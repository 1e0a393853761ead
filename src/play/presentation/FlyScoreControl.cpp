/*
 * Shows one shared label for all scores, so a new score takes the label over from the previous
 * one. A MAP_FLY_SCORE message is resolved from its view to a cell node, then OnScoreAdd sets the
 * text, places the label and restarts its tweens. The label parts are looked up once, on the first
 * show or score.
 */
#include "play/presentation/FlyScoreControl.h"

#include <algorithm>
#include <string>

#include "engine/scene/RectMask.h"
#include "engine/scene/Text.h"
#include "foundation/Callback.h"
#include "foundation/MDebug.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "play/presentation/Placement.h"
#include "play/presentation/TweenAnim.h"

namespace tenfold {

// The copied handle still refers to the original's item; remapping points it at the clone's own.
void FlyScoreControl::OnCloned(const CloneMap& map) {
  RTrans_Item = Remap(map, RTrans_Item);
}

Node* FlyScoreControl::Item() const {
  return RTrans_Item ? RTrans_Item.Get() : GetNode().Find("Item");
}

void FlyScoreControl::Collect() {
  if (_collected) return;
  Node* item = Item();
  if (!item) {
    MDebug::LogError("[FlyScoreControl] the score label \"Item\" is missing");
    return;
  }
  // Set only once the item is found, so a failed lookup is tried again on the next call.
  _collected = true;
  auto texts = item->GetComponentsInChildren<Text>(true);
  Txt_Score = texts.empty() ? nullptr : texts.front();
  _tweeners = item->GetComponentsInChildren<TweenAnim>(true);
}

void FlyScoreControl::OnShow() {
  Collect();
  if (_listening) return;
  _listening = true;
  MessageCenter::AddListener(MessageID::MAP_FLY_SCORE, MAKE_CALLBACK(this, &FlyScoreControl::OnFlyScore));
}

void FlyScoreControl::OnClose() {
  if (!_listening) return;
  _listening = false;
  // OnDestroy also ends up here, possibly with no current context; then only the flag is cleared.
  if (Context::HasCurrent())
    MessageCenter::RemoveListener(MessageID::MAP_FLY_SCORE,
                                  MAKE_CALLBACK(this, &FlyScoreControl::OnFlyScore));
}

Vec2 FlyScoreControl::InsideBoard(const Node& cell, const Node& item) const {
  Vec2 at = cell.WorldCenter();
  const Node* board = &cell;
  while (board && !board->GetComponent<RectMask>()) board = board->Parent();
  if (!board) return at;
  const Rect area = board->WorldRect();
  const Rect label = item.WorldRect();
  // The highest upward move among the tweens is reserved above the label. On a board from y = 0 to
  // 600, a 64-high label rising 60 may be centred at 508 at most.
  float rise = 0.f;
  for (const TweenAnim* anim : _tweeners)
    if (anim->kind == TweenAnimKind::MoveBy) rise = std::max(rise, anim->by.y);
  const float halfW = label.w / 2, halfH = label.h / 2;
  // An axis is clamped only if the label fits, since std::clamp needs its lower bound not to
  // exceed the upper.
  if (area.w >= label.w) at.x = std::clamp(at.x, area.x + halfW, area.x + area.w - halfW);
  if (area.h >= label.h + rise) at.y = std::clamp(at.y, area.y + halfH, area.y + area.h - halfH - rise);
  return at;
}

void FlyScoreControl::OnFlyScore(ICellView* view, int score) {
  // A view without a node is ignored.
  if (Node* cell = Placement::NodeOfView(view)) OnScoreAdd(*cell, score);
}

void FlyScoreControl::OnScoreAdd(const Node& transform, int score) {
  Collect();
  Node* item = Item();
  if (!item) return;
  if (Txt_Score) Txt_Score->text = "+" + std::to_string(score);
  item->SetActive(true);
  item->SetAsLastSibling();
  // At the centre of the cell's bounds, whatever spaces lie between the two,
  // moved in just enough to stay on the board for the whole of its rise.
  item->Transform().anchoredPosition = item->AnchoredPositionForWorld(InsideBoard(transform, *item));
  for (TweenAnim* anim : _tweeners) anim->Restart();
}

}  // namespace tenfold
