/*
 * Shows a long list with objects only for a window of viewCount lines from the first visible one.
 * Init stores the count, sizes the content and builds the window through SetUpdateRectItem; later
 * scrolling reaches the same method through OnScrolled. Entries that leave the window are parked
 * in unUseItem, and CreateItem takes from there before it clones the template. Entries in use are
 * in listItem, each with the DataIndex it shows, and the callbacks fill them with content. The
 * layout methods work from the scroll direction, so most other code need not know it.
 */
#include "uikit/UIDynamic.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "board/seams/ICellView.h"
#include "engine/scene/Group.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Tween.h"
#include "foundation/MDebug.h"
#include "uikit/UIDynamicAnim.h"
#include "uikit/UIDynamicItem.h"

namespace tenfold {

namespace {
ICellView* CellViewOf(Node* item) {
  if (!item) return nullptr;
  // A view on the entry's own node wins over one further down.
  if (auto* view = item->GetComponent<ICellView>()) return view;
  auto below = item->GetComponentsInChildren<ICellView>(true);
  return below.empty() ? nullptr : below.front();
}
}  // namespace

// Only settings are copied. Callbacks, built entries and the scroll hook are not, so a copy needs
// its own callbacks and Init.
UIDynamic::UIDynamic(const UIDynamic& other)
    : ClonableComponent(other),
      arrangement(other.arrangement),
      maxPerLine(other.maxPerLine),
      cellWidth(other.cellWidth),
      cellHeight(other.cellHeight),
      widthSpace(other.widthSpace),
      heightSpace(other.heightSpace),
      viewCount(other.viewCount),
      AppendSize(other.AppendSize),
      scrollRect(other.scrollRect),
      content(other.content),
      goItemPrefab(other.goItemPrefab),
      ItemFadeIn(other.ItemFadeIn) {}

void UIDynamic::OnCloned(const CloneMap& map) {
  // The copied handles still name the source's nodes; those cloned along with the list are swapped
  // for their copies.
  scrollRect = Remap(map, scrollRect);
  content = Remap(map, content);
  goItemPrefab = Remap(map, goItemPrefab);
}

void UIDynamic::OnDestroy() {
  // The listener captures this object, and the scroll view may sit on another node, so it must not
  // stay registered.
  if (Node* hooked = _hookedScroll.Get())
    if (auto* view = hooked->GetComponent<ScrollView>()) view->onValueChanged.RemoveListener(_scrollListener);
  _hookedScroll = NodeHandle();
  listItem.clear();
  unUseItem.clear();
}

ScrollView* UIDynamic::ScrollRect() const {
  Node* n = scrollRect.Get();
  return n ? n->GetComponent<ScrollView>() : nullptr;
}

TweenManager* UIDynamic::Tweens() const {
  Scene* scene = GetNode().GetScene();
  return scene ? &scene->Tweens() : nullptr;
}

UIDynamicAnim& UIDynamic::Anim() {
  if (auto* anim = GetNode().GetComponent<UIDynamicAnim>()) return *anim;
  return GetNode().AddComponent<UIDynamicAnim>();
}

std::string UIDynamic::EntryName(int index) {
  char buf[16];
  // Index 7 becomes "00007"; the longest int, with its sign, still fits the buffer.
  std::snprintf(buf, sizeof buf, "%05d", index);
  return buf;
}

bool UIDynamic::CheckSetup(const char* operation) const {
  if (ScrollRect() && Content() && goItemPrefab.Get()) return true;
  MDebug::LogError(std::string("UIDynamic \"") + GetNode().Path() + "\": " + operation +
                   " skipped; are its view (scrollRect), content and entry template (goItemPrefab) set?");
  return false;
}

// --- layout ---

Vec2 UIDynamic::ItemPosition(int index) const {
  const int perLine = std::max(1, maxPerLine);
  const int line = index / perLine;
  const int inLine = index - line * perLine;
  if (arrangement == Arrangement::Horizontal)
    return {(cellWidth + widthSpace) * static_cast<float>(line),
            -(cellHeight + heightSpace) * static_cast<float>(inLine)};
  return {(cellWidth + widthSpace) * static_cast<float>(inLine),
          -(cellHeight + heightSpace) * static_cast<float>(line)};
}

Vec2 UIDynamic::ParkingPosition() const {
  // Two steps left of and above the first entry, outside the area ItemPosition fills: (-220, 220)
  // for cells of 100 with gaps of 10.
  return {-2.f * cellWidth - 2.f * widthSpace, 2.f * cellHeight + 2.f * heightSpace};
}

float UIDynamic::LineStep() const {
  return arrangement == Arrangement::Horizontal ? cellWidth + widthSpace : cellHeight + heightSpace;
}

float UIDynamic::ViewLength() const {
  const ScrollView* view = ScrollRect();
  if (!view) return 0.f;
  const Vec2 size = view->Viewport()->Size();
  return arrangement == Arrangement::Horizontal ? size.x : size.y;
}

float UIDynamic::ContentLength() const {
  const Node* c = Content();
  if (!c) return 0.f;
  return arrangement == Arrangement::Horizontal ? c->Size().x : c->Size().y;
}

float UIDynamic::ScrollOffset() const {
  const Node* c = Content();
  if (!c) return 0.f;
  const Vec2 p = c->Transform().anchoredPosition;
  // Scrolling on moves the content left or up, so x is negated to make the offset grow in both
  // directions.
  return arrangement == Arrangement::Horizontal ? -p.x : p.y;
}

void UIDynamic::UpdateContentSize() {
  Node* c = Content();
  if (!c) return;
  const int perLine = std::max(1, maxPerLine);
  // Rounds up so that a part-filled line counts: 10 entries at 4 per line make 3 lines with 2
  // gaps, 320 long for cells of 100 and gaps of 10, before AppendSize.
  const int lines = (std::max(0, dataCount) + perLine - 1) / perLine;
  const float gaps = static_cast<float>(std::max(lines - 1, 0));
  Vec2 size = c->Size();
  if (arrangement == Arrangement::Horizontal) {
    size.x = cellWidth * static_cast<float>(lines) + widthSpace * gaps + AppendSize.x;
  } else {
    size.y = cellHeight * static_cast<float>(lines) + heightSpace * gaps + AppendSize.y;
  }
  c->Transform().SetSizeWithCurrentAnchors(size, c->ParentRect().Size());
  // Must follow the resize, since it reads the new length. It is 0 when everything fits the view.
  MaxAnchorPos = std::max(0.f, ContentLength() - ViewLength());
}

int UIDynamic::CurrentLine() const {
  const float step = LineStep();
  if (step <= 0.f) return 0;
  const float offset = std::clamp(ScrollOffset(), 0.f, MaxAnchorPos);
  return static_cast<int>(std::floor(offset / step));
}

UIDynamicItem* UIDynamic::FindItem(int dataIndex) const {
  // Only entries in the current window are found; an index scrolled out of it gives nullptr.
  for (UIDynamicItem* item : listItem)
    if (item->DataIndex == dataIndex) return item;
  return nullptr;
}

void UIDynamic::BuiltPositions(std::vector<int>& out) const {
  out.clear();
  for (const UIDynamicItem* item : listItem) out.push_back(item->DataIndex);
}

ICellView* UIDynamic::ViewOf(const NumNode* cell) const {
  // Cells are matched by address, and one without a built entry has no view.
  if (cell == nullptr) return nullptr;
  for (const UIDynamicItem* item : listItem) {
    ICellView* view = CellViewOf(&const_cast<UIDynamicItem*>(item)->GetNode());
    if (view != nullptr && view->Cell() == cell) return view;
  }
  return nullptr;
}

void UIDynamic::CellViews(std::vector<ICellView*>& out) const {
  out.clear();
  for (const UIDynamicItem* item : listItem)
    if (ICellView* view = CellViewOf(&const_cast<UIDynamicItem*>(item)->GetNode()); view && view->Cell())
      out.push_back(view);
}

void UIDynamic::RefreshViews() {
  // Redraws the views in place; positions stay and the bind callbacks do not run.
  for (UIDynamicItem* item : listItem)
    if (ICellView* view = CellViewOf(&item->GetNode())) view->Refresh();
}

void UIDynamic::SetBindAction(ItemAction onBind) {
  // Wrapping an empty action would leave UpdateItem set, and Notify would then call the empty one.
  if (!onBind) {
    UpdateItem = nullptr;
    return;
  }
  // This takes the UpdateItem slot, so it replaces a callback set there directly.
  UpdateItem = [onBind = std::move(onBind)](Node* item, int index) { onBind(CellViewOf(item), index); };
}

void UIDynamic::SetCollectAction(ItemAction onCollect) {
  if (!onCollect) {
    CollectItem = nullptr;
    return;
  }
  CollectItem = [onCollect = std::move(onCollect)](Node* item, int index) {
    onCollect(CellViewOf(item), index);
  };
}

// --- building the window ---

void UIDynamic::Init(int count) {
  if (!CheckSetup("Init")) return;
  HookScroll();
  count = std::max(0, count);
  // While the window is built this holds the old count, so CreateItem fades in only added entries:
  // growing from 20 to 24 fades those from index 20 on. It is raised at the end so that later
  // scrolling does not fade them again.
  lastDataCount = dataCount;
  if (curScrollPerLineIndex == -1) {
    dataCount = count;
    UpdateContentSize();
    SetUpdateRectItem(0, false);
  } else {
    // After a shrink the old line may lie past the end, so it is worked out anew; CurrentLine
    // needs the limit UpdateContentSize has just set. Otherwise the window stays where it was.
    // Both refill the entries they keep.
    const bool shrank = count < lastDataCount;
    dataCount = count;
    UpdateContentSize();
    SetUpdateRectItem(shrank ? CurrentLine() : curScrollPerLineIndex, true);
  }
  lastDataCount = dataCount;
}

void UIDynamic::HookScroll() {
  ScrollView* view = ScrollRect();
  // Repeated Init calls keep the one listener; a different view moves it over.
  if (!view || _hookedScroll == &view->GetNode()) return;
  if (Node* old = _hookedScroll.Get())
    if (auto* oldView = old->GetComponent<ScrollView>())
      oldView->onValueChanged.RemoveListener(_scrollListener);
  _scrollListener = view->onValueChanged.AddListener([this](Vec2) { OnScrolled(); });
  _hookedScroll = &view->GetNode();
}

void UIDynamic::OnScrolled() {
  // Scrolling before the first Init builds nothing.
  if (curScrollPerLineIndex < 0) return;
  const int line = CurrentLine();
  // Moves within one line change nothing, and entries that stay in the window are not filled
  // again.
  if (line != curScrollPerLineIndex) SetUpdateRectItem(line, false);
}

void UIDynamic::SetUpdateRectItem(int line, bool force) {
  curScrollPerLineIndex = line;
  const int perLine = std::max(1, maxPerLine);
  const int start = line * perLine;
  const int end = std::max(start, std::min((line + viewCount) * perLine, dataCount));
  // Recycle erases from listItem, so the walk runs backwards to skip no entry.
  for (size_t i = listItem.size(); i-- > 0;) {
    UIDynamicItem* item = listItem[i];
    if (item->DataIndex < start || item->DataIndex >= end) Recycle(item);
  }
  // One slot for each index in the window; the indexes stay in range because entries outside it
  // were just recycled. Slots left empty get an entry below.
  std::vector<UIDynamicItem*> shown(static_cast<size_t>(end - start), nullptr);
  for (UIDynamicItem* item : listItem) shown[static_cast<size_t>(item->DataIndex - start)] = item;
  for (int index = start; index < end; ++index) {
    UIDynamicItem* item = shown[static_cast<size_t>(index - start)];
    if (!item) {
      CreateItem(index);
    } else if (force) {
      Node& node = item->GetNode();
      // Pending slides end where they were going before the entry is placed anew.
      if (TweenManager* tweens = Tweens()) tweens->Kill(node, true);
      node.Transform().anchoredPosition = ItemPosition(index);
      Notify(*item);
    }
  }
}

void UIDynamic::CreateItem(int index) {
  UIDynamicItem* item = TakeRecycled();
  if (!item) item = MakeItem();
  if (!item) return;
  // The entry is placed, active and in listItem before Notify, so a callback can already find it
  // with FindItem.
  item->DataIndex = index;
  Node& node = item->GetNode();
  node.Transform().anchoredPosition = ItemPosition(index);
  node.SetName(EntryName(index));
  node.SetActive(true);
  listItem.push_back(item);
  Notify(*item);
  if (ItemFadeIn && index >= lastDataCount) {
    Group& group = item->FadeGroup();
    group.alpha = 0.f;
    if (TweenManager* tweens = Tweens())
      tweens->Fade(group, 1.f, kFadeInTime);
    else
      group.alpha = 1.f;
  }
}

void UIDynamic::Notify(UIDynamicItem& item) {
  Node* node = &item.GetNode();
  if (UpdateItem) UpdateItem(node, item.DataIndex);
  if (UpdateItem2) UpdateItem2(node, item.DataIndex, item.ItemIndex);
}

UIDynamicItem* UIDynamic::TakeRecycled() {
  while (!unUseItem.empty()) {
    UIDynamicItem* item = unUseItem.front();
    unUseItem.pop_front();
    // An entry may have been destroyed while parked; such ones are dropped until a usable one
    // turns up.
    if (!item->GetNode().IsDestroyed()) return item;
  }
  return nullptr;
}

UIDynamicItem* UIDynamic::MakeItem() {
  Node* prefab = goItemPrefab.Get();
  Node* parent = Content();
  if (!prefab || !parent) {
    MDebug::LogError(std::string("UIDynamic \"") + GetNode().Path() +
                     "\": cannot make an entry without a template and a parent");
    return nullptr;
  }
  Node& node = parent->AddChild(prefab->Clone());
  RectTransform& rect = node.Transform();
  // Anchors and pivot at the top left make ItemPosition count from the content's top left corner,
  // whatever the template had.
  rect.anchorMin = rect.anchorMax = {0.f, 1.f};
  rect.pivot = {0.f, 1.f};
  UIDynamicItem* item = node.GetComponent<UIDynamicItem>();
  if (!item) item = &node.AddComponent<UIDynamicItem>();
  // ItemIndex numbers the object and stays with it through recycling, while DataIndex follows the
  // entry shown.
  item->ItemIndex = _itemIndex++;
  item->owner = GetNode().Handle();
  return item;
}

void UIDynamic::Recycle(UIDynamicItem* item) {
  if (!item) return;
  item->DataIndex = -1;
  Node& node = item->GetNode();
  node.SetName("collectItem");
  std::erase(listItem, item);
  unUseItem.push_back(item);
  // A slide or fade still running would later move or dim whatever entry
  // the object shows next.
  if (TweenManager* tweens = Tweens()) tweens->Kill(node, true);
  // Parking comes after the kill, because a slide brought to its end would move the node again.
  node.Transform().anchoredPosition = ParkingPosition();
  node.SetActive(false);
  if (CollectItem) CollectItem(&node, item->DataIndex);
}

void UIDynamic::Forget(UIDynamicItem* item) {
  // Both lists hold plain pointers, so an entry that goes away must leave whichever one has it.
  std::erase(listItem, item);
  std::erase(unUseItem, item);
}

// --- scrolling and animation ---

void UIDynamic::JumpToIndex(int index) {
  ScrollView* view = ScrollRect();
  // When all entries fit there is nowhere to scroll, and the fraction below would divide by zero.
  if (!view || MaxAnchorPos <= 0.f) return;
  const int line = index / std::max(1, maxPerLine);
  const float cell = arrangement == Arrangement::Horizontal ? cellWidth : cellHeight;
  const float fraction =
      std::clamp(((static_cast<float>(line) + 0.5f) * cell - ViewLength() * 0.5f) / MaxAnchorPos, 0.f, 1.f);
  // The vertical position counts from 1 at the top to 0 at the bottom, so a fraction of 0.25 down
  // the list is passed as 0.75.
  if (arrangement == Arrangement::Horizontal)
    view->SetHorizontalNormalizedPosition(fraction);
  else
    view->SetVerticalNormalizedPosition(1.f - fraction);
  // Moves the window before returning; if the scroll view has already raised its event, the line
  // is unchanged and this does nothing.
  OnScrolled();
}

void UIDynamic::SetIndexInSightSmoothly(int index, float duration, std::function<void(Node*)> callback) {
  Anim().SetIndexInSightSmoothly(*this, index, duration, std::move(callback));
}

bool UIDynamic::SetPairInSightSmoothly(int first, int second, float duration) {
  const int perLine = std::max(1, maxPerLine);
  const int lo = std::min(first, second) / perLine;
  const int hi = std::max(first, second) / perLine;
  const float step = LineStep();
  const int visible = step > 0.f ? static_cast<int>(std::floor(ViewLength() / step)) : 0;
  if (hi - lo + 1 > visible) {
    // The pair does not fit, so only the first is brought into sight and the result tells the
    // caller.
    SetIndexInSightSmoothly(first, duration);
    return false;
  }
  // The smallest scroll that shows the farther row shows the nearer one too.
  const int current = CurrentLine();
  if (lo <= current)
    SetIndexInSightSmoothly(std::min(first, second), duration);
  else
    SetIndexInSightSmoothly(std::max(first, second), duration);
  return true;
}

void UIDynamic::DeleteLineSmoothly(int startIndex, int count, float duration, float delay) {
  Anim().DeleteLineSmoothly(*this, startIndex, count, duration, delay);
}

void UIDynamic::SortChild() {
  Node* c = Content();
  if (!c) return;
  // Places the children in sibling order and takes their number as the count; DataIndex and the
  // content's size stay as they are.
  const auto children = c->ChildrenSnapshot();
  for (size_t i = 0; i < children.size(); ++i)
    children[i]->Transform().anchoredPosition = ItemPosition(static_cast<int>(i));
  dataCount = static_cast<int>(children.size());
}

}  // namespace tenfold
