#pragma once
// UIDynamic: a virtualised grid. It shows `dataCount` entries laid out
// `maxPerLine` to a line but keeps only `viewCount` lines of entry objects
// alive around the view, recycling the objects of lines that scroll out for
// the lines that scroll in. The endless boards draw their cells through it
// (nine to a row) and the leaderboard its rows.
//
// Set-up: `scrollRect` is the node with the ScrollView, `content` its content
// (anchored and pivoted at the top, so that content.anchoredPosition.y is the
// scroll offset), `goItemPrefab` the entry template (usually a hidden node).
// Entry i of a vertical grid sits at ((cellWidth + widthSpace) * c,
// -(cellHeight + heightSpace) * r) from the content's top-left corner, with
// r = i / maxPerLine and c = i % maxPerLine; a horizontal grid mirrors that.
//
// UpdateItem / UpdateItem2 run when an object starts showing an entry (and
// again on a forced refresh); CollectItem runs when it is recycled, with the
// index already cleared to -1. Entry objects are named with their entry in
// five digits ("00012"); recycled ones are called "collectItem" and parked
// outside the view, hidden.
//
// The grid is also the board's IEndlessGrid: the bind and collect actions get
// the ICellView found on the entry object (nullptr when it has none).
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "board/seams/IEndlessGrid.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math2D.h"
#include "engine/scene/Node.h"

namespace tenfold {

class ScrollView;
class TweenManager;
class UIDynamicItem;
class UIDynamicAnim;

enum class Arrangement { Horizontal = 0, Vertical = 1 };

class UIDynamic : public ClonableComponent<UIDynamic>, public IEndlessGrid {
 public:
  using ItemCallback = std::function<void(Node* item, int dataIndex)>;
  using ItemCallback2 = std::function<void(Node* item, int dataIndex, int itemIndex)>;

  ItemCallback UpdateItem;
  ItemCallback2 UpdateItem2;
  ItemCallback CollectItem;

  Arrangement arrangement = Arrangement::Vertical;
  int maxPerLine = 1;
  float cellWidth = 200.f;
  float cellHeight = 200.f;
  float widthSpace = 0.f;
  float heightSpace = 0.f;
  int viewCount = 5;
  Vec2 AppendSize;
  NodeHandle scrollRect;
  NodeHandle content;
  NodeHandle goItemPrefab;
  float MaxAnchorPos = 0.f;
  bool ItemFadeIn = false;
  int dataCount = 0;
  int curScrollPerLineIndex = -1;
  std::vector<UIDynamicItem*> listItem;
  std::deque<UIDynamicItem*> unUseItem;
  int lastDataCount = 0;

  static constexpr float kFadeInTime = 0.2f;

  UIDynamic() = default;
  // A copy takes the set-up, never the entries, callbacks or scroll state.
  UIDynamic(const UIDynamic& other);

  void OnCloned(const CloneMap& map) override;
  void OnDestroy() override;

  // IEndlessGrid and the grid's own operations.
  void Init(int count) override;
  void RefreshGrid() { Init(dataCount); }
  void JumpToIndex(int index);
  void SetIndexInSightSmoothly(int index, float duration, std::function<void(Node*)> callback);
  void SetIndexInSightSmoothly(int index, float duration) override {
    SetIndexInSightSmoothly(index, duration, {});
  }
  bool SetPairInSightSmoothly(int first, int second, float duration) override;
  void DeleteLineSmoothly(int startIndex, int count, float duration, float delay) override;
  void SortChild();

  int CellCount() const override { return dataCount; }
  void SetViewCount(int rows) override { viewCount = rows; }
  void SetBindAction(ItemAction onBind) override;
  void SetCollectAction(ItemAction onCollect) override;
  void BuiltPositions(std::vector<int>& out) const override;
  ICellView* ViewOf(const NumNode* cell) const override;
  void CellViews(std::vector<ICellView*>& out) const override;
  void RefreshViews() override;

  // Layout.
  Vec2 ItemPosition(int index) const;
  Vec2 ParkingPosition() const;
  // Distance from one line to the next, the view's and the content's length
  // along the scrolling axis, and the content's scroll offset.
  float LineStep() const;
  float ViewLength() const;
  float ContentLength() const;
  float ScrollOffset() const;
  int CurrentLine() const;
  void UpdateContentSize();

  ScrollView* ScrollRect() const;
  Node* Content() const { return content.Get(); }
  UIDynamicItem* FindItem(int dataIndex) const;
  int CreatedCount() const { return _itemIndex; }
  UIDynamicAnim& Anim();

  // Used by the animation companion and the entries.
  void SetUpdateRectItem(int line, bool force);
  void Recycle(UIDynamicItem* item);
  void Forget(UIDynamicItem* item);
  TweenManager* Tweens() const;
  static std::string EntryName(int index);

 private:
  bool CheckSetup(const char* operation) const;
  void HookScroll();
  void OnScrolled();
  void CreateItem(int index);
  UIDynamicItem* TakeRecycled();
  UIDynamicItem* MakeItem();
  void Notify(UIDynamicItem& item);

  int _itemIndex = 0;
  NodeHandle _hookedScroll;
  int _scrollListener = 0;
};

}  // namespace tenfold
