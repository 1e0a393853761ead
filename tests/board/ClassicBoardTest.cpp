#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "board/BoardColors.h"

namespace tenfold::test {
namespace {

using ClassicBoardTest = BoardTest<Map_Classic>;

// n cells: all cleared except the first of every row (so no row is empty).
std::string Rows(int cells, int digit = 1) {
  std::string text;
  for (int p = 0; p < cells; ++p) {
    if (p) text += ',';
    text += std::to_string(p % 9 == 0 ? digit : -digit);
  }
  return text;
}

TEST_F(ClassicBoardTest, ScoreAndColourFollowTheRowBand) {
  struct Band {
    int row, score, colour;
  };
  const std::vector<Band> bands = {{0, 8, 0},   {4, 8, 0},   {5, 7, 1},   {14, 7, 1}, {15, 6, 2}, {29, 6, 2},
                                   {30, 5, 3},  {49, 5, 3},  {50, 4, 4},  {74, 4, 4}, {75, 3, 5}, {104, 3, 5},
                                   {105, 2, 6}, {139, 2, 6}, {140, 1, 7}, {179, 1, 7}};
  const auto& colours = Const::Color_Classic();
  for (const auto& b : bands) {
    SCOPED_TRACE("row " + std::to_string(b.row));
    NumNode cell;
    cell.Init({b.row, 3}, 2, true);
    Map_Classic::SetColorByIndex(&cell);
    EXPECT_EQ(cell.Score, b.score);
    EXPECT_EQ(cell.Color, colours[b.colour]);
  }
}

TEST_F(ClassicBoardTest, RemovingTheTopRowRescoresEveryCell) {
  // Row 0 goes; the cell of row 5 (worth 7) moves up to row 4 and is worth 8.
  Load("-1,-1,-1,-1,-1,-1,-1,3,3," + Rows(45, 2));
  EXPECT_EQ(At(45)->Score, 7);
  NumNode* moving = At(45);
  board->Merge(At(7), At(8));
  EXPECT_EQ(moving->Index, NodeIndex(4, 0));
  EXPECT_EQ(moving->Score, 8);
  EXPECT_EQ(moving->Color, Const::Color_Classic()[0]);
}

TEST_F(ClassicBoardTest, RowsComingAndGoingLeaveEveryCellScoredForItsRow) {
  // Rows go and come back at the top, in the middle and across band
  // boundaries; after each change every cell is scored and coloured as its
  // row says, and the undo restores every cell as it was.
  const auto& colours = Const::Color_Classic();
  auto expectBands = [&](const char* when) {
    for (const NumNode* cell : board->NodeList) {
      NumNode reference;
      reference.Init(cell->Index, 1, true);
      Map_Classic::SetColorByIndex(&reference);
      ASSERT_EQ(cell->Score, reference.Score) << when << " at " << cell->Index.ToString();
      ASSERT_EQ(cell->Color, reference.Color) << when << " at " << cell->Index.ToString();
    }
  };
  for (const int row : {0, 3, 4, 14, 29, 40}) {
    SCOPED_TRACE("row " + std::to_string(row));
    // Row `row` holds one pair and nothing else, so the merge clears it.
    std::string text = Rows(row * 9, 2);
    text += std::string(text.empty() ? "" : ",") + "3,-1,-1,-1,-1,-1,-1,-1,7," + Rows(40 * 9, 2);
    Load(text);
    expectBands("at the start");
    std::vector<std::pair<int, Color>> before;
    for (const NumNode* cell : board->NodeList) before.emplace_back(cell->Score, cell->Color);
    board->Merge(At(row * 9), At(row * 9 + 8));
    ASSERT_EQ(board->NodeList.size(), before.size() - 9) << "the row went";
    expectBands("after the row went");
    board->Undo();
    ASSERT_EQ(board->NodeList.size(), before.size());
    expectBands("after the undo");
    for (size_t p = 0; p < before.size(); ++p) {
      ASSERT_EQ(At(static_cast<int>(p))->Score, before[p].first) << p;
      ASSERT_EQ(At(static_cast<int>(p))->Color, before[p].second) << p;
    }
  }
  EXPECT_FALSE(colours.empty());
}

TEST_F(ClassicBoardTest, FullAtRow180) {
  Load("");
  EXPECT_FALSE(board->IsFull());
  Load(Rows(179 * 9 + 1));  // last cell in row index 179
  EXPECT_FALSE(board->IsFull());
  board->SpawnNewNodes();  // 180 copies: into row 180
  EXPECT_TRUE(board->IsFull());
  const auto cells = board->NodeList.size();
  board->SpawnNewNodes();
  EXPECT_EQ(board->NodeList.size(), cells);
  EXPECT_EQ(Cmds().Count(), 1);
}

TEST_F(ClassicBoardTest, AddingTwiceInARowWithoutAPairWarns) {
  // No pair on this board, nor after copying it.
  const std::string noPair = "1,2,3,1,2,3,1,2,3, 4";
  Load(noPair);
  board->SpawnNewNodes();
  EXPECT_EQ(board->ContinuousSpawnCount(), 1);
  EXPECT_TRUE(seams.hints.empty());
  board->SpawnNewNodes();
  EXPECT_TRUE(board->IsContinuousSpawnTwice());
  EXPECT_EQ(seams.hints, std::vector<int>{2028});

  // A change between the two adds (here an undo) restarts the count.
  Load(noPair);
  seams.hints.clear();
  board->SpawnNewNodes();
  board->Undo();
  board->SpawnNewNodes();
  EXPECT_FALSE(board->IsContinuousSpawnTwice());
  EXPECT_TRUE(seams.hints.empty());

  // Nor does a new game after an add continue the count.
  Load(noPair);
  board->SpawnNewNodes();
  Load(noPair);
  board->SpawnNewNodes();
  EXPECT_TRUE(seams.hints.empty());
}

TEST_F(ClassicBoardTest, AddingTwiceWithAPairLeftOrOnASmallBoardDoesNotWarn) {
  Load("1,1,3,1,2,3,1,2,3, 4");
  board->SpawnNewNodes();
  board->SpawnNewNodes();
  EXPECT_TRUE(board->IsContinuousSpawnTwice());
  EXPECT_TRUE(seams.hints.empty());

  // Fewer than ten cells never count as twice, though no pair is left.
  Load("1,2");
  board->SpawnNewNodes();
  board->SpawnNewNodes();
  EXPECT_EQ(Text(*board), "1,2,1,2,1,2,1,2");
  EXPECT_FALSE(board->IsCanMerge());
  EXPECT_FALSE(board->IsContinuousSpawnTwice());
  EXPECT_TRUE(seams.hints.empty());
}

TEST_F(ClassicBoardTest, TipMarksTheFirstPairInSearchOrderAndScrollsToIt) {
  FakeGrid grid;
  board->imgParent = &grid;
  // Cells 0 to 2 pair with none of their neighbours (the wrap, the columns);
  // cell 3 (a 3) reaches the 7 of cell 12 forward across cleared cells.
  Load("1,2,4,3,-1,-1,-1,-1,-1, -1,-1,-1,7,8,9,1,2,5, 2,3,5,3");
  board->LevelStart();
  EXPECT_TRUE(board->ShowTip());
  EXPECT_EQ(board->TipList, (NodeList_t{At(3), At(12)}));
  EXPECT_TRUE(At(3)->IsTip && At(12)->IsTip);
  EXPECT_EQ(grid.sightIndex, 3);
  EXPECT_FLOAT_EQ(grid.sightDuration, 0.3f);
  // The marks go with the next change.
  board->SwapNodeNumber(At(0), At(1));
  EXPECT_FALSE(At(3)->IsTip || At(12)->IsTip);
}

// What the board tells the view's pointer towards a far partner.
struct FakePointer final : ITipPointer {
  int partner = -1;
  PartnerSide side = PartnerSide::Above;
  void PointToPartner(int position, PartnerSide s) override {
    partner = position;
    side = s;
  }
  void HidePointer() override { partner = -1; }
};

TEST_F(ClassicBoardTest, ATipPairTooFarApartToShowTogetherPointsTheWayToThePartner) {
  FakeGrid grid;
  FakePointer pointer;
  board->imgParent = &grid;
  board->tipPointer = &pointer;
  Load("1,2,4,3,-1,-1,-1,-1,-1, -1,-1,-1,7,8,9,1,2,5, 2,3,5,3");
  board->LevelStart();
  EXPECT_TRUE(board->ShowTip());
  EXPECT_EQ(grid.sightPartner, 12) << "both cells are asked into view";
  EXPECT_EQ(pointer.partner, -1) << "they fit together: nothing to point at";
  grid.pairFits = false;
  EXPECT_TRUE(board->ShowMarkedTip());
  EXPECT_EQ(grid.sightIndex, 3);
  EXPECT_EQ(pointer.partner, 12);
  EXPECT_EQ(pointer.side, PartnerSide::Below);
  EXPECT_TRUE(seams.hints.empty()) << "the pointer says it: no toast on top";

  // The pointer goes with the marks: a change of the board (two 5s swapped),
  // or a new game.
  board->SwapNodeNumber(At(17), At(20));
  EXPECT_EQ(pointer.partner, -1);
  EXPECT_TRUE(board->ShowTip());
  ASSERT_EQ(pointer.partner, 12);
  Load("1,2,3,1,2,3,1,2,3");
  EXPECT_EQ(pointer.partner, -1);
}

TEST_F(ClassicBoardTest, TipWithoutPairShowsTheHint) {
  Load("1,2,3,1,2,3,1,2,3");
  board->ShowTip();
  EXPECT_EQ(seams.hints, std::vector<int>{4100});
  EXPECT_TRUE(board->TipList.empty());
}

TEST_F(ClassicBoardTest, TipResetsTheStepsWithoutTip) {
  Load("3,3,1,2,4,1,2,4,1, 1,2,4");
  board->Merge(At(0), At(1));
  EXPECT_EQ(board->GetMapSaver().CurStepWithoutTip(), 1);
  board->ShowTip();
  EXPECT_EQ(board->GetMapSaver().CurStepWithoutTip(), 0);
}

TEST_F(ClassicBoardTest, DefaultBombCentre) {
  FakeGrid grid;
  board->imgParent = &grid;
  Load(Rows(60));
  board->LevelStart();
  grid.built = {9, 10, 11, 12, 13, 14, 22, 31};
  EXPECT_EQ(board->GetDefaultBoomCenter(), At(49));

  Load(Rows(30));  // four rows lower is off the board: back up in the same column
  EXPECT_EQ(board->GetDefaultBoomCenter(), At(22));

  grid.built.clear();  // no view built: count from the end
  Load(Rows(30));
  EXPECT_EQ(board->GetDefaultBoomCenter(), At(21));

  Load("1,2,3");
  EXPECT_EQ(board->GetDefaultBoomCenter(), At(2));
  Load("");
  EXPECT_EQ(board->GetDefaultBoomCenter(), nullptr);
}

TEST_F(ClassicBoardTest, LevelStartBindsTheGridAndTheSelection) {
  FakeGrid grid;
  FakeScroll scroll;
  scroll.height = 610.f;
  board->imgParent = &grid;
  board->scroll = &scroll;
  Load("1,2,3,4,5,6,7,8,9, 1,2");
  board->ShowMap(false);
  board->LevelStart();
  EXPECT_EQ(board->MapGroup.alpha, 1.f);
  EXPECT_TRUE(board->MapGroup.interactable);
  EXPECT_EQ(grid.viewRows, 11 + 4);
  EXPECT_EQ(grid.count, 11);
  EXPECT_EQ(seams.enabledBoard, board.get());
  EXPECT_EQ(seams.enabledScroll, &scroll);
  EXPECT_EQ(messages.isFull, std::vector<bool>{false});
  EXPECT_TRUE(board->GetMapSaver().IsTimerRunning());

  FakeCellView view(3);
  grid.bind(&view, 3);
  EXPECT_EQ(view.cell, At(3)) << "the view is handed its cell";
  grid.collect(&view, 3);
  EXPECT_EQ(view.cell, nullptr);
}

TEST_F(ClassicBoardTest, RowRemovalAnimatesOnTheNextFrameAndInsertRefreshesAtOnce) {
  FakeGrid grid;
  board->imgParent = &grid;
  Load("-1,-1,-1,-1,-1,-1,-1,3,3, 1,2,4");
  board->LevelStart();
  const int inits = grid.inits;
  board->Merge(At(7), At(8));
  EXPECT_TRUE(grid.deletes.empty());
  EXPECT_EQ(grid.inits, inits);
  board->Update();
  ASSERT_EQ(grid.deletes.size(), 1u);
  EXPECT_EQ(grid.deletes[0].start, 0);
  EXPECT_EQ(grid.deletes[0].count, 9);
  EXPECT_FLOAT_EQ(grid.deletes[0].duration, 0.3f);
  EXPECT_FLOAT_EQ(grid.deletes[0].delay, 0.8f);
  board->Update();
  EXPECT_EQ(grid.deletes.size(), 1u);

  board->Undo();
  EXPECT_EQ(grid.count, 12);
}

}  // namespace
}  // namespace tenfold::test
