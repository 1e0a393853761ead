#include "uikit/UIDynamic.h"

#include <algorithm>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/seams/ICellView.h"
#include "engine/core/Log.h"
#include "engine/scene/Group.h"
#include "engine/scene/Image.h"
#include "engine/scene/ScrollView.h"
#include "uikit/UIDynamicAnim.h"
#include "uikit/UIDynamicItem.h"
#include "uikit/UIKitTestSupport.h"

namespace tenfold {
namespace {

using uikit_test::FrameDriver;

// A cell view as the board's presentation puts on each entry object.
class FakeCellView : public ClonableComponent<FakeCellView>, public ICellView {
 public:
  void InitItem(NumNode*) override {}
  void Uninit() override {}
  NumNode* Cell() const override { return nullptr; }
  void Refresh() override {}
  void ChangeNumWithAnim(int) override {}
  ViewPoint BoardPosition() const override { return {}; }
};

// A board-like grid: nine 60 x 60 cells to a row in a view 540 wide and 300
// tall (five rows), keeping ceil(300 / 60) + 4 = 9 rows built.
class UIDynamicTest : public ::testing::Test {
 protected:
  UIDynamicTest() {
    scene.SetScreenSize({540, 960});
    Node& root = scene.CreateRoot("Map_Classic");
    root.Transform().Stretch();
    Node& scrollNode = root.CreateChild("Scroll");
    scrollNode.Transform().sizeDelta = {540, 300};
    scroll = &scrollNode.AddComponent<ScrollView>();
    Node& viewport = scrollNode.CreateChild("Viewport");
    viewport.Transform().Stretch();
    scroll->SetViewport(&viewport);
    content = &viewport.CreateChild("Content");
    RectTransform& c = content->Transform();
    c.anchorMin = {0, 1};
    c.anchorMax = {1, 1};
    c.pivot = {0, 1};
    c.sizeDelta = {0, 0};
    scroll->SetContent(content);
    Node& prefab = root.CreateChild("NumItem");
    prefab.SetActive(false);
    prefab.Transform().sizeDelta = {60, 60};
    prefab.AddComponent<Image>();
    prefab.AddComponent<FakeCellView>();

    grid = &content->AddComponent<UIDynamic>();
    grid->maxPerLine = 9;
    grid->cellWidth = grid->cellHeight = 60.f;
    grid->viewCount = 9;
    grid->scrollRect = &scrollNode;
    grid->content = content;
    grid->goItemPrefab = &prefab;
    grid->UpdateItem = [this](Node*, int index) { updated.push_back(index); };
    grid->CollectItem = [this](Node*, int index) { collected.push_back(index); };
    frames.Step();  // the scroll view learns where its content starts
  }

  void ScrollTo(float offset) {
    content->Transform().anchoredPosition.y = offset;
    frames.Step();
  }
  std::set<Node*> LiveObjects() const {
    std::set<Node*> out;
    for (UIDynamicItem* item : grid->listItem) out.insert(&item->GetNode());
    return out;
  }
  std::vector<int> LiveIndices() const {
    std::vector<int> out;
    grid->BuiltPositions(out);
    std::sort(out.begin(), out.end());
    return out;
  }
  static std::vector<int> Range(int from, int to) {
    std::vector<int> out;
    for (int i = from; i < to; ++i) out.push_back(i);
    return out;
  }

  TestContext t;
  Scene scene;
  FrameDriver frames{t, scene};
  ScrollView* scroll = nullptr;
  Node* content = nullptr;
  UIDynamic* grid = nullptr;
  std::vector<int> updated;
  std::vector<int> collected;
};

TEST_F(UIDynamicTest, LaysEntriesOutNineToARowFromTheTopLeft) {
  EXPECT_EQ(grid->ItemPosition(10), (Vec2{60, -60}));
  EXPECT_EQ(grid->ItemPosition(8), (Vec2{480, 0}));
  EXPECT_EQ(grid->ParkingPosition(), (Vec2{-120, 120}));

  grid->Init(20);
  EXPECT_FLOAT_EQ(content->Size().y, 180.f);
  EXPECT_FLOAT_EQ(grid->MaxAnchorPos, 0.f);
  EXPECT_EQ(LiveIndices(), Range(0, 20));
  EXPECT_EQ(updated, Range(0, 20));
  UIDynamicItem* tenth = grid->FindItem(10);
  ASSERT_NE(tenth, nullptr);
  EXPECT_EQ(tenth->GetNode().Name(), "00010");
  EXPECT_EQ(tenth->GetNode().Transform().anchoredPosition, (Vec2{60, -60}));
  EXPECT_TRUE(tenth->GetNode().ActiveSelf());
  EXPECT_EQ(tenth->GetNode().Parent(), content);

  grid->heightSpace = 10.f;
  grid->AppendSize = {0, 40};
  grid->Init(20);
  EXPECT_FLOAT_EQ(content->Size().y, 60.f * 3 + 10.f * 2 + 40.f);
}

TEST_F(UIDynamicTest, ScrollingOneLineRecyclesTheLineThatLeftForTheLineThatCame) {
  grid->Init(900);  // 100 rows, 6000 tall
  EXPECT_FLOAT_EQ(grid->MaxAnchorPos, 6000.f - 300.f);
  EXPECT_EQ(LiveIndices(), Range(0, 81));
  const std::set<Node*> before = LiveObjects();
  std::set<Node*> firstRow;
  for (int i = 0; i < 9; ++i) firstRow.insert(&grid->FindItem(i)->GetNode());
  updated.clear();

  ScrollTo(60.f);

  EXPECT_EQ(grid->curScrollPerLineIndex, 1);
  EXPECT_EQ(LiveIndices(), Range(9, 90));
  EXPECT_EQ(LiveObjects(), before);  // the same 81 objects, none made
  EXPECT_EQ(grid->CreatedCount(), 81);
  EXPECT_EQ(collected, std::vector<int>(9, -1));
  EXPECT_EQ(updated, Range(81, 90));
  std::set<Node*> lastRow;
  for (int i = 81; i < 90; ++i) lastRow.insert(&grid->FindItem(i)->GetNode());
  EXPECT_EQ(lastRow, firstRow);
  EXPECT_EQ(grid->FindItem(81)->GetNode().Transform().anchoredPosition, (Vec2{0, -540}));

  ScrollTo(100.f);  // still within the second row: nothing changes
  EXPECT_EQ(grid->curScrollPerLineIndex, 1);
  EXPECT_EQ(collected.size(), 9u);
}

TEST_F(UIDynamicTest, InitWithFewerEntriesAtTheBottomKeepsTheClampedLineAndUpdatesInPlace) {
  grid->Init(900);
  scroll->SetVerticalNormalizedPosition(0.f);  // the very bottom
  frames.Step();
  ASSERT_EQ(grid->curScrollPerLineIndex, 95);
  EXPECT_EQ(LiveIndices(), Range(855, 900));
  updated.clear();

  grid->Init(450);  // 50 rows: the last line now starts at (3000 - 300) / 60 = 45

  EXPECT_FLOAT_EQ(grid->MaxAnchorPos, 2700.f);
  EXPECT_EQ(grid->curScrollPerLineIndex, 45);
  EXPECT_EQ(LiveIndices(), Range(405, 450));
  EXPECT_EQ(grid->CreatedCount(), 81);  // reused, none made
  EXPECT_EQ(updated, Range(405, 450));
  for (UIDynamicItem* item : grid->listItem)
    EXPECT_EQ(item->GetNode().Transform().anchoredPosition, grid->ItemPosition(item->DataIndex));

  updated.clear();
  grid->Init(460);  // growing keeps the window where it is and refreshes it
  EXPECT_EQ(grid->curScrollPerLineIndex, 45);
  EXPECT_EQ(LiveIndices(), Range(405, 460));
  EXPECT_EQ(updated.size(), 55u);
}

TEST_F(UIDynamicTest, DeletingARowRecyclesItSlidesTheRestUpAfterTheDelayAndShrinksLater) {
  grid->Init(90);  // ten rows, 600 tall; rows 0..8 built
  const float rowStep = 60.f;
  Node* below = &grid->FindItem(27)->GetNode();  // row 3, moves to row 2
  const std::set<Node*> deletedRow = [&] {
    std::set<Node*> s;
    for (int i = 18; i < 27; ++i) s.insert(&grid->FindItem(i)->GetNode());
    return s;
  }();

  grid->DeleteLineSmoothly(18, 9, 0.3f, 0.8f);

  EXPECT_EQ(grid->dataCount, 81);
  EXPECT_EQ(grid->listItem.size(), 72u);
  for (Node* n : deletedRow) {
    EXPECT_FALSE(n->ActiveSelf());
    EXPECT_EQ(n->Name(), "collectItem");
  }
  EXPECT_EQ(grid->FindItem(18), below->GetComponent<UIDynamicItem>());
  EXPECT_EQ(below->Name(), "00018");
  EXPECT_FALSE(scroll->vertical);  // scrolling by hand is blocked
  EXPECT_TRUE(grid->Anim().IsScrollBlocked());

  frames.Run(0.35f);
  EXPECT_TRUE(scroll->vertical);
  frames.Run(0.4f);  // 0.75 s: still waiting
  EXPECT_FLOAT_EQ(below->Transform().anchoredPosition.y, -3 * rowStep);
  frames.Run(0.2f);  // 0.95 s: half-way
  EXPECT_NEAR(below->Transform().anchoredPosition.y, -2.5f * rowStep, 2.f);
  EXPECT_FLOAT_EQ(content->Size().y, 600.f);
  frames.Run(0.12f);  // 1.07 s: nearly there, the content not yet shorter
  EXPECT_LT(below->Transform().anchoredPosition.y, -2 * rowStep);
  EXPECT_FLOAT_EQ(content->Size().y, 600.f);
  frames.Run(0.05f);  // past 1.1 s: the slide is over and the content shrank
  EXPECT_FLOAT_EQ(below->Transform().anchoredPosition.y, -2 * rowStep);
  EXPECT_FLOAT_EQ(content->Size().y, 540.f);
  frames.Run(3 * uikit_test::kFrame);  // two frames later the grid refreshes
  EXPECT_EQ(LiveIndices(), Range(0, 81));
  EXPECT_EQ(grid->CreatedCount(), 81);
}

TEST_F(UIDynamicTest, DeletingAtTheBottomSlidesTheViewBackInsideTheShorterContent) {
  grid->Init(90);
  scroll->SetVerticalNormalizedPosition(0.f);  // offset 300, line 5
  frames.Step();
  ASSERT_FLOAT_EQ(grid->ScrollOffset(), 300.f);

  grid->DeleteLineSmoothly(81, 9, 0.3f, 0.8f);  // the last row
  frames.Run(1.15f);
  EXPECT_FLOAT_EQ(grid->MaxAnchorPos, 240.f);
  EXPECT_FALSE(scroll->vertical);  // blocked again while the content slides
  frames.Run(0.35f);
  EXPECT_FLOAT_EQ(grid->ScrollOffset(), 240.f);
  EXPECT_TRUE(scroll->vertical);
  EXPECT_EQ(grid->curScrollPerLineIndex, 4);
  EXPECT_EQ(LiveIndices(), Range(36, 81));
}

TEST_F(UIDynamicTest, BringsAnEntryIntoSightSmoothlyAndHandsOverItsObject) {
  grid->Init(900);
  Node* handed = nullptr;
  grid->SetIndexInSightSmoothly(180, 0.3f, [&](Node* n) { handed = n; });  // row 20, below the view
  frames.Run(0.32f);
  EXPECT_NEAR(grid->ScrollOffset(), 60.f * 21 - 300.f, 0.5f);  // the row rests at the bottom edge
  ASSERT_NE(handed, nullptr);
  EXPECT_EQ(handed->GetComponent<UIDynamicItem>()->DataIndex, 180);

  grid->SetIndexInSightSmoothly(185, 0.3f);  // already in sight: the view stays
  frames.Run(0.32f);
  EXPECT_NEAR(grid->ScrollOffset(), 960.f, 0.5f);

  grid->SetIndexInSightSmoothly(27, 0.3f);  // row 3, above: it comes to the top edge
  frames.Run(0.32f);
  EXPECT_NEAR(grid->ScrollOffset(), 180.f, 0.5f);

  grid->JumpToIndex(450);  // row 50 centred at once
  EXPECT_NEAR(grid->ScrollOffset(), 50.5f * 60.f - 150.f, 0.5f);
  EXPECT_NE(grid->FindItem(450), nullptr);
}

TEST_F(UIDynamicTest, TheRowJustPastEitherEdgeOfTheViewIsBroughtIntoSight) {
  grid->Init(900);
  grid->SetIndexInSightSmoothly(45, 0.3f);  // row 5, just below rows 0 to 4
  frames.Run(0.32f);
  EXPECT_NEAR(grid->ScrollOffset(), 60.f * 6 - 300.f, 0.5f);
  grid->SetIndexInSightSmoothly(0, 0.3f);  // row 0, now above the view
  frames.Run(0.32f);
  EXPECT_NEAR(grid->ScrollOffset(), 0.f, 0.5f);
}

TEST_F(UIDynamicTest, APairComesIntoSightTogetherWhenItsRowsFitTheView) {
  grid->Init(900);
  // Rows 20 and 22, below the five-row view: the farther row rests at the bottom edge.
  EXPECT_TRUE(grid->SetPairInSightSmoothly(180, 204, 0.3f));
  frames.Run(0.32f);
  EXPECT_NEAR(grid->ScrollOffset(), 60.f * 23 - 300.f, 0.5f);
  // Rows 7 and 3, above: the farther one (row 3) comes to the top edge, row 7 still shows.
  EXPECT_TRUE(grid->SetPairInSightSmoothly(63, 27, 0.3f));
  frames.Run(0.32f);
  EXPECT_NEAR(grid->ScrollOffset(), 180.f, 0.5f);
  // Rows 12 and 1 do not fit together: the first one is brought into sight.
  EXPECT_FALSE(grid->SetPairInSightSmoothly(108, 9, 0.3f));
  frames.Run(0.32f);
  EXPECT_NEAR(grid->ScrollOffset(), 60.f * 13 - 300.f, 0.5f);
}

TEST_F(UIDynamicTest, AddedEntriesFadeInButEntriesScrolledIntoSightDoNot) {
  grid->ItemFadeIn = true;
  grid->Init(18);
  frames.Run(0.25f);
  grid->Init(27);  // a new row of numbers at the end, in sight
  Group* fresh = grid->FindItem(20)->FindFadeGroup();
  ASSERT_NE(fresh, nullptr);
  EXPECT_FLOAT_EQ(fresh->alpha, 0.f);
  frames.Run(0.1f);
  EXPECT_GT(fresh->alpha, 0.f);
  EXPECT_LT(fresh->alpha, 1.f);
  frames.Run(0.15f);
  EXPECT_FLOAT_EQ(fresh->alpha, 1.f);

  grid->Init(900);
  frames.Run(0.25f);
  ScrollTo(60.f);  // row 9 holds old entries coming into sight
  Group* old = grid->FindItem(81)->FindFadeGroup();
  ASSERT_NE(old, nullptr);  // the reused object has its group from an earlier fade
  EXPECT_FLOAT_EQ(old->alpha, 1.f);
}

TEST_F(UIDynamicTest, ServesTheBoardAsItsEndlessGridWithTheCellViews) {
  IEndlessGrid& board = *grid;
  std::vector<std::pair<ICellView*, int>> bound, unbound;
  board.SetBindAction([&](ICellView* v, int i) { bound.emplace_back(v, i); });
  board.SetCollectAction([&](ICellView* v, int i) { unbound.emplace_back(v, i); });
  board.SetViewCount(2);
  board.Init(27);
  EXPECT_EQ(board.CellCount(), 27);
  ASSERT_EQ(bound.size(), 18u);
  EXPECT_EQ(bound[4].first, grid->FindItem(4)->GetNode().GetComponent<FakeCellView>());
  EXPECT_NE(bound[4].first, nullptr);
  std::vector<int> built;
  board.BuiltPositions(built);
  EXPECT_EQ(built.size(), 18u);

  board.Init(9);
  EXPECT_EQ(unbound.size(), 9u);
  EXPECT_EQ(unbound[0].second, -1);
  EXPECT_NE(unbound[0].first, nullptr);
}

TEST_F(UIDynamicTest, MissingSetUpIsReportedAndBuildsNothing) {
  grid->goItemPrefab = NodeHandle();
  Log::ScopedCapture log;
  grid->Init(20);
  ASSERT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_THAT(log.Lines(LogLevel::Error)[0],
              ::testing::AllOf(::testing::HasSubstr("Content"), ::testing::HasSubstr("goItemPrefab")));
  EXPECT_TRUE(grid->listItem.empty());
  EXPECT_EQ(grid->curScrollPerLineIndex, -1);
}

TEST_F(UIDynamicTest, ARecycledObjectDestroyedElsewhereIsNeverReused) {
  grid->Init(18);
  grid->Init(9);  // row 1 recycled
  ASSERT_EQ(grid->unUseItem.size(), 9u);
  Node* gone = &grid->unUseItem.front()->GetNode();
  gone->Destroy();
  scene.ReapDestroyed();
  EXPECT_EQ(grid->unUseItem.size(), 8u);
  grid->Init(18);
  EXPECT_EQ(grid->listItem.size(), 18u);
  EXPECT_EQ(grid->CreatedCount(), 19);
}

}  // namespace
}  // namespace tenfold
