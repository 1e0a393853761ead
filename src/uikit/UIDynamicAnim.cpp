/*
 * Scrolls a grid to one of its entries and closes the gap left by deleted ones, leaving what must
 * follow an animation to scheduler callbacks. A deletion runs as a chain: DeleteLineSmoothly moves
 * the objects and arms OnShrinkTimer, which fits the content and arms OnRefreshFrame, which lays
 * the grid out again. Blocking the scroll runs beside this chain on its own timer. The callbacks
 * look the grid up again through Grid() and leave it alone when the node no longer has one.
 */
#include "uikit/UIDynamicAnim.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Group.h"
#include "engine/scene/Node.h"
#include "engine/scene/ScrollView.h"
#include "foundation/Scheduler.h"
#include "uikit/UIDynamic.h"
#include "uikit/UIDynamicItem.h"

namespace tenfold {

UIDynamic* UIDynamicAnim::Grid() const {
  return GetNode().GetComponent<UIDynamic>();
}

// The scheduler's entries point at this object's methods, so they must go before it does.
// FindInstance may give null, which is why it is used here instead of Instance().
void UIDynamicAnim::OnDestroy() {
  Scheduler* scheduler = Scheduler::FindInstance();
  if (!scheduler) return;
  scheduler->RemoveTimer(MAKE_CALLBACK(this, &UIDynamicAnim::OnInSightTimer));
  scheduler->RemoveTimer(MAKE_CALLBACK(this, &UIDynamicAnim::OnShrinkTimer));
  scheduler->RemoveTimer(MAKE_CALLBACK(this, &UIDynamicAnim::OnUnblockTimer));
  scheduler->RemoveFrame(MAKE_CALLBACK(this, &UIDynamicAnim::OnRefreshFrame));
  if (_scrollTween) _scrollTween->Kill();
}

void UIDynamicAnim::SetIndexInSightSmoothly(UIDynamic& grid, int index, float duration,
                                            std::function<void(Node*)> callback) {
  Scheduler& scheduler = Scheduler::Instance();
  const auto timer = MAKE_CALLBACK(this, &UIDynamicAnim::OnInSightTimer);
  scheduler.RemoveTimer(timer);
  _inSightIndex = index;
  _inSightCallback = std::move(callback);
  // Armed before the checks below, so the callback is due after `duration` even when the entry is
  // already in sight and nothing scrolls.
  scheduler.AddTimer(duration, false, timer);

  ScrollView* view = grid.ScrollRect();
  const float step = grid.LineStep();
  if (!view || step <= 0.f || grid.MaxAnchorPos <= 0.f) return;
  const int line = index / std::max(1, grid.maxPerLine);
  const float viewLength = grid.ViewLength();
  // Judged on the rows' edges, not on whole lines from the top: the line
  // just past the last one in sight is out of sight too.
  const float offset = std::clamp(grid.ScrollOffset(), 0.f, grid.MaxAnchorPos);
  const float start = step * static_cast<float>(line);
  const float end = start + step;
  constexpr float kSlack = 0.5f;  // rounding of the last tween step
  float fraction = 0.f;           // 0 = scrolled to the start, 1 = to the end
  if (start < offset - kSlack)
    fraction = start / grid.MaxAnchorPos;
  else if (end > offset + viewLength + kSlack)
    fraction = (end - viewLength) / grid.MaxAnchorPos;
  else
    return;
  fraction = std::clamp(fraction, 0.f, 1.f);

  // Two tweens writing the same scroll position would fight, so the older one stops first.
  if (_scrollTween) _scrollTween->Kill();
  TweenManager* tweens = grid.Tweens();
  const bool horizontal = grid.arrangement == Arrangement::Horizontal;
  // The vertical position counts from the bottom (1 is the top), the reverse of `fraction`, hence
  // 1 - f here and again when `from` is read.
  const auto set = [view, horizontal](float f) {
    if (horizontal)
      view->SetHorizontalNormalizedPosition(f);
    else
      view->SetVerticalNormalizedPosition(1.f - f);
  };
  if (!tweens) {
    set(fraction);
    return;
  }
  const float from =
      horizontal ? view->HorizontalNormalizedPosition() : 1.f - view->VerticalNormalizedPosition();
  _scrollTween = tweens->Float(from, fraction, duration, set, &view->GetNode());
}

void UIDynamicAnim::OnInSightTimer() {
  // Taken out of the member before it runs, so a callback that starts another
  // SetIndexInSightSmoothly does not have its new callback wiped. The explicit reset is needed
  // because a moved-from std::function has no defined content.
  auto callback = std::move(_inSightCallback);
  _inSightCallback = nullptr;
  UIDynamic* grid = Grid();
  if (!callback || !grid) return;
  if (UIDynamicItem* item = grid->FindItem(_inSightIndex)) callback(&item->GetNode());
}

// Recycles the objects in [startIndex, startIndex + count) and renumbers those after it. With
// startIndex 9 and count 9, entries 9 to 17 go and entry 18 becomes 9, sliding to the place
// ItemPosition gives for 9.
void UIDynamicAnim::DeleteLineSmoothly(UIDynamic& grid, int startIndex, int count, float duration,
                                       float delay) {
  if (count <= 0) return;
  TweenManager* tweens = grid.Tweens();
  const int end = startIndex + count;
  // Counting down keeps the remaining indices valid if Recycle takes the current object out of
  // listItem.
  for (size_t i = grid.listItem.size(); i-- > 0;) {
    UIDynamicItem* item = grid.listItem[i];
    Node& node = item->GetNode();
    if (tweens) tweens->Kill(node);
    if (Group* fade = item->FindFadeGroup()) fade->alpha = 1.f;  // a stopped fade-in must not leave it dim
    if (item->DataIndex >= startIndex && item->DataIndex < end) {
      grid.Recycle(item);
    } else if (item->DataIndex >= end) {
      item->DataIndex -= count;
      node.SetName(UIDynamic::EntryName(item->DataIndex));
      const Vec2 target = grid.ItemPosition(item->DataIndex);
      if (tweens)
        tweens->Move(node, target, duration)->SetDelay(delay).SetEase(Ease::Linear);
      else
        node.Transform().anchoredPosition = target;
    }
  }
  // The count drops at once, but the content keeps its length until OnShrinkTimer, so it does not
  // shorten under objects that are still sliding.
  grid.dataCount = std::max(0, grid.dataCount - count);
  BlockScroll(grid, kBlockScrollTime);

  Scheduler& scheduler = Scheduler::Instance();
  const auto shrink = MAKE_CALLBACK(this, &UIDynamicAnim::OnShrinkTimer);
  scheduler.RemoveTimer(shrink);
  // Falls due when the moves started above have run their delay and duration.
  scheduler.AddTimer(duration + delay, false, shrink);
}

void UIDynamicAnim::OnShrinkTimer() {
  UIDynamic* grid = Grid();
  if (!grid) return;
  const float before = grid->ContentLength();
  grid->UpdateContentSize();
  Node* content = grid->Content();
  // The old length was taken before UpdateContentSize; the offset is held against the limit read
  // after it. A view that still lies within the new limit stays where it is.
  if (content && grid->ContentLength() < before && grid->ScrollOffset() > grid->MaxAnchorPos) {
    Vec2 target = content->Transform().anchoredPosition;
    if (grid->arrangement == Arrangement::Horizontal)
      target.x = -grid->MaxAnchorPos;
    else
      target.y = grid->MaxAnchorPos;
    if (TweenManager* tweens = grid->Tweens())
      tweens->Move(*content, target, kShrinkTime)->SetEase(Ease::Linear);
    else
      content->Transform().anchoredPosition = target;
    BlockScroll(*grid, kShrinkTime);
  }
  Scheduler& scheduler = Scheduler::Instance();
  const auto refresh = MAKE_CALLBACK(this, &UIDynamicAnim::OnRefreshFrame);
  scheduler.RemoveFrame(refresh);
  // Armed whether or not the content slides, because the objects must be matched to the new
  // dataCount in both cases.
  scheduler.AddFrame(2, false, refresh);
}

void UIDynamicAnim::OnRefreshFrame() {
  if (UIDynamic* grid = Grid()) grid->RefreshGrid();
}

// The last call decides when scrolling returns: a block of 0.3 s renewed after 0.2 s ends 0.5 s
// after the first call.
void UIDynamicAnim::BlockScroll(UIDynamic& grid, float seconds) {
  SetScrollAxis(grid, false);
  _blocked = true;
  Scheduler& scheduler = Scheduler::Instance();
  const auto unblock = MAKE_CALLBACK(this, &UIDynamicAnim::OnUnblockTimer);
  scheduler.RemoveTimer(unblock);
  scheduler.AddTimer(seconds, false, unblock);
}

void UIDynamicAnim::OnUnblockTimer() {
  _blocked = false;
  if (UIDynamic* grid = Grid()) SetScrollAxis(*grid, true);
}

void UIDynamicAnim::SetScrollAxis(UIDynamic& grid, bool on) {
  ScrollView* view = grid.ScrollRect();
  if (!view) return;
  if (grid.arrangement == Arrangement::Horizontal)
    view->horizontal = on;
  else
    view->vertical = on;
  // Also ends motion already under way, so leftover drift does not disturb the content while the
  // tweens run.
  if (!on) view->StopMovement();
}

}  // namespace tenfold
