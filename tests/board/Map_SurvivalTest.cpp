#include "board/Map_Survival.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "SurvivalFixture.h"
#include "board/BoardColors.h"
#include "board/records/MapSaver.h"
#include "engine/core/Log.h"
#include "foundation/ObjectPool.h"

namespace tenfold::test {
namespace {

using Rows = std::vector<std::string>;

TEST_F(SurvivalTest, SavedTextKeepsEmptyPlacesAndRestoresEveryCellToItsPlace) {
  // Position 0 is empty, as are places between cells.
  const std::string text = "0,5,0,0,0,0,0,0,0,0,7,0,0,0,0,0,0,0,0,3";
  board->Init(std::string_view(text), true);
  EXPECT_EQ(Picture(*board), (Rows{".3.......", ".7.......", ".5......."}));
  EXPECT_TRUE(SurvivalConsistent(*board));
  // A new game writes its board at once; later changes on the next frame.
  EXPECT_EQ(board->GetMapSaver().CurNodeListText(), text);
  EXPECT_EQ(grid.live, 3);
  EXPECT_EQ(grid.droppedIn, 3);
  for (const NumNode* cell : board->NodeList) {
    EXPECT_EQ(cell->Color, Const::Color_Survival()[cell->Number - 1]);
    EXPECT_EQ(cell->Score, 1);
  }

  // A continued game: the same board comes back from the stored text, signs ignored.
  board->CleanMap();
  EXPECT_EQ(grid.live, 0);
  board->Init(std::string_view("0,-5,0,0,0,0,0,0,0,0,7,0,0,0,0,0,0,0,0,3"), false);
  EXPECT_EQ(Picture(*board), (Rows{".3.......", ".7.......", ".5......."}));
  board->OnMapChange();
  EXPECT_EQ(Saved(), text);

  board->CleanMap();
  EXPECT_TRUE(board->Init(std::string_view(""), false));
  EXPECT_EQ(board->NodeDicCount(), 0);
}

TEST_F(SurvivalTest, DamagedSavedBoardsAreRepairedNotTrusted) {
  Log::ScopedCapture log;
  // A cell standing over an empty place falls; values past the grid are dropped.
  std::vector<int> values(120, 0);
  values[9 * 3 + 2] = 4;
  values[110] = 6;
  board->Init(values, false);
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_EQ(Picture(*board), (Rows{"..4......"}));
  EXPECT_TRUE(SurvivalConsistent(*board));
}

TEST_F(SurvivalTest, NeighboursAreBelowAboveThenPreviousAndNextInReadingOrder) {
  LoadPicture({"1........", "2.3......", "4.5.....6"});
  struct Case {
    NodeIndex at;
    std::vector<NodeIndex> neighbours;
  };
  const Case cases[] = {
      {{1, 0}, {{0, 0}, {2, 0}, {2, 0}, {1, 2}}},  // previous in reading order is the row above
      {{1, 2}, {{0, 2}, {1, 0}, {0, 0}}},          // the last of a row and the first of the row below
      {{0, 8}, {{0, 2}}},                          // no wrap-around from the end to the top
      {{2, 0}, {{1, 0}, {1, 0}}},                  // the first cell has no previous
      {{0, 2}, {{1, 2}, {0, 0}, {0, 8}}},
  };
  for (const auto& c : cases) {
    std::vector<NodeIndex> got;
    for (const NumNode* n : board->GetNeighbors(c.at)) got.push_back(n->Index);
    EXPECT_EQ(got, c.neighbours) << c.at.ToString();
  }
  Log::ScopedCapture log;
  EXPECT_TRUE(board->GetNeighbors({0, 1}).empty());
  EXPECT_TRUE(log.Contains("error: index not exist!"));
}

TEST_F(SurvivalTest, PairInOneColumnFallsAndUndoPushesItBackUp) {
  LoadPicture({"9........", "5........", "7........", "3........", "1........"});
  NumNode* top = Cell(4, 0);
  ASSERT_TRUE(board->Judge(Cell(1, 0), Cell(2, 0)));
  board->Merge(Cell(1, 0), Cell(2, 0));
  EXPECT_EQ(Picture(*board), (Rows{"9........", "5........", "1........"}));
  EXPECT_EQ(top->Index, (NodeIndex{2, 0}));
  EXPECT_EQ(board->GetMapSaver().CurScore(), 4);  // 3 + 7 = 10 doubles
  EXPECT_EQ(board->GetMapSaver().Statistic().TotalMerge.Value(), 1);
  EXPECT_TRUE(SurvivalConsistent(*board));
  ASSERT_EQ(seams.moves.size(), 1u);
  EXPECT_EQ(seams.moves[0].cells.size(), 2u) << "both cells, for play to burst and let go of";
  EXPECT_EQ(seams.moves[0].points, 4);

  board->Undo();
  EXPECT_EQ(Picture(*board), (Rows{"9........", "5........", "7........", "3........", "1........"}));
  EXPECT_EQ(top->Index, (NodeIndex{4, 0}));
  EXPECT_EQ(board->GetMapSaver().CurScore(), 0);
  EXPECT_EQ(board->GetMapSaver().Statistic().TotalMerge.Value(), 0);
  EXPECT_TRUE(SurvivalConsistent(*board));
  EXPECT_FALSE(Cmds().CanUndo());
}

TEST_F(SurvivalTest, PairsInTwoColumnsAndAcrossRowEnds) {
  LoadPicture({"8......9.", "124444444"});
  const Rows before = Picture(*board);
  board->Merge(Cell(0, 3), Cell(0, 4));  // equal digits score 2
  EXPECT_EQ(Picture(*board), (Rows{"8......9.", "124..4444"}));
  EXPECT_EQ(board->GetMapSaver().CurScore(), 2);

  EXPECT_FALSE(board->Judge(Cell(1, 0), Cell(0, 1)));  // 8 and 2 stand diagonally
  // The last cell of the top row and the first cell of the row below.
  ASSERT_TRUE(board->Judge(Cell(1, 7), Cell(0, 0)));
  board->Merge(Cell(1, 7), Cell(0, 0));
  EXPECT_EQ(Picture(*board), (Rows{"824..4444"}));
  EXPECT_EQ(board->GetMapSaver().CurScore(), 6);
  EXPECT_TRUE(SurvivalConsistent(*board));

  board->Undo();
  board->Undo();
  EXPECT_EQ(Picture(*board), before);
  EXPECT_EQ(board->GetMapSaver().CurScore(), 0);
  EXPECT_TRUE(SurvivalConsistent(*board));
}

TEST_F(SurvivalTest, BombClearsOnlyThePlacesThatExistAndColumnsFall) {
  const Rows full = {"123456789", "987654321", "123456789"};
  struct Case {
    NodeIndex centre;
    int cleared;
    Rows after;
  };
  const Case cases[] = {
      {{1, 4}, 9, {"123...789", "987...321", "123...789"}},
      {{0, 0}, 4, {"..3456789", "..7654321", "123456789"}},
      {{2, 8}, 4, {"1234567..", "9876543..", "123456789"}},
      {{1, 0}, 6, {"..3456789", "..7654321", "..3456789"}},
  };
  for (const auto& c : cases) {
    LoadPicture(full);
    board->GetMapSaver().DoMerge(true);
    board->Boom(Cell(c.centre.x, c.centre.y));
    EXPECT_EQ(Picture(*board), c.after) << c.centre.ToString();
    EXPECT_EQ(board->GetMapSaver().CurScore(), 10 * c.cleared) << c.centre.ToString();
    EXPECT_EQ(board->GetMapSaver().CurStepWithoutBomb(), 0);
    EXPECT_TRUE(SurvivalConsistent(*board));
    board->Undo();
    EXPECT_EQ(Picture(*board), full) << c.centre.ToString();
    EXPECT_EQ(board->GetMapSaver().CurScore(), 0);
    EXPECT_TRUE(SurvivalConsistent(*board));
  }
}

TEST_F(SurvivalTest, AddNumbersCopiesTheBottomCellsIntoTheLowestFreePlaces) {
  LoadPicture({"12345...."});
  board->SpawnNewNodes();
  EXPECT_EQ(Picture(*board), (Rows{"5........", "123451234"}));
  EXPECT_EQ(board->GetMapSaver().Statistic().TotalMerge.Value(), 1);
  board->Undo();
  EXPECT_EQ(Picture(*board), (Rows{"12345...."}));
  EXPECT_EQ(board->GetMapSaver().Statistic().TotalMerge.Value(), 0);
  EXPECT_TRUE(SurvivalConsistent(*board));

  // Forty cells in uneven columns: forty copies, bottom rows first, left to right.
  LoadPicture({"1........", "23456....", "345678..1", "456789123", "567891234", "678912345"});
  // The board keeps its cells in place order: bottom row first, left to right.
  const std::vector<NumNode*> sorted = board->NodeList;
  ASSERT_EQ(sorted.size(), 40u);
  std::vector<NodeIndex> freePlaces;
  for (int p = 0; p < 108 && freePlaces.size() < 40; ++p) {
    if (board->NodeAt(NodeIndex::SwitchIndex(p)) == nullptr) freePlaces.push_back(NodeIndex::SwitchIndex(p));
  }
  std::vector<int> copied;
  for (NumNode* cell : sorted) copied.push_back(cell->Number);
  board->SpawnNewNodes();
  ASSERT_EQ(board->NodeList.size(), 80u);
  for (std::size_t i = 0; i < freePlaces.size(); ++i) {
    ASSERT_NE(board->NodeAt(freePlaces[i]), nullptr) << freePlaces[i].ToString();
    EXPECT_EQ(board->NodeAt(freePlaces[i])->Number, copied[i]) << freePlaces[i].ToString();
  }
  EXPECT_TRUE(SurvivalConsistent(*board));
  EXPECT_EQ(seams.levelFailed, 0);
}

TEST_F(SurvivalTest, AddingOnABoardMoreThanHalfFullLosesAndStillFillsIt) {
  const Rows sixRows(6, "123456789");
  LoadPicture(sixRows);
  EXPECT_FALSE(board->IsFull());
  board->SpawnNewNodes();
  EXPECT_EQ(board->NodeList.size(), 108u);
  EXPECT_EQ(seams.levelFailed, 0);
  EXPECT_TRUE(SurvivalConsistent(*board));

  Rows withOneMore = sixRows;
  withOneMore.insert(withOneMore.begin(), "1........");
  LoadPicture(withOneMore);
  EXPECT_TRUE(board->IsFull());
  board->SpawnNewNodes();
  EXPECT_EQ(seams.levelFailed, 1);
  EXPECT_EQ(board->NodeList.size(), 108u);
  EXPECT_TRUE(SurvivalConsistent(*board));
  board->Undo();
  EXPECT_EQ(board->NodeList.size(), 55u);
}

TEST_F(SurvivalTest, ALostGameIsNotSavedToGoOnUntilARevive) {
  LoadPicture(Rows(7, "123456789"));
  board->Merge(Cell(0, 0), Cell(1, 0));
  ASSERT_FALSE(Saved().empty());
  const int score = board->GetMapSaver().CurScore();
  ASSERT_GT(score, 0);
  board->SpawnNewNodes();
  ASSERT_EQ(seams.levelFailed, 1);
  board->LevelFailed();  // as the controller answers the loss
  EXPECT_EQ(Saved(), "") << "the frame's save keeps the lost board out";
  EXPECT_EQ(board->GetMapSaver().UndoHistoryText(), "");
  EXPECT_EQ(board->GetMapSaver().CurScore(), score) << "a revive keeps the score";

  board->LevelRevive();
  EXPECT_EQ(Saved(), board->BoardText());
  EXPECT_FALSE(board->GetMapSaver().IsMapEmpty());
}

TEST_F(SurvivalTest, RandomDigitsWhenTheIncreaseSettingIsOn) {
  seams.increase = 1;
  LoadPicture({"111111111", "111111111", "111111111"});
  board->SpawnNewNodes();
  int changed = 0;
  for (const NumNode* cell : board->NodeList) {
    EXPECT_GE(cell->Number, 1);
    EXPECT_LE(cell->Number, 9);
    EXPECT_EQ(cell->Color, Const::Color_Survival()[cell->Number - 1]);
    if (cell->Number != 1) ++changed;
  }
  EXPECT_GT(changed, 0);
}

TEST_F(SurvivalTest, TipSearchStartsFromTheBottomLeft) {
  LoadPicture({"55.......", "12.......", "37......."});
  // An undo puts the bottom pair back; the search goes by place, not by the
  // order cells came back in.
  board->Merge(Cell(0, 0), Cell(0, 1));
  board->Undo();
  ASSERT_TRUE(board->ShowTip());
  EXPECT_EQ(board->TipList, (NodeList_t{Cell(0, 0), Cell(0, 1)}));
  EXPECT_TRUE(Cell(0, 0)->IsTip);
  EXPECT_TRUE(Cell(0, 1)->IsTip);
}

TEST_F(SurvivalTest, DefaultBombCentreIsTheNearestCellToRowOneColumnFour) {
  struct Case {
    Rows rows;
    NodeIndex centre;
  };
  const Case cases[] = {
      {{"123456789", "123456789"}, {1, 4}},
      {{"1.....7.9"}, {0, 6}},
      {{"1.......2", "3.......4"}, {1, 0}},  // a tie goes to the earliest in the list
  };
  for (const auto& c : cases) {
    LoadPicture(c.rows);
    NumNode* centre = board->GetDefaultBoomCenter();
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(centre->Index, c.centre);
  }
  board->CleanMap();
  EXPECT_EQ(board->GetDefaultBoomCenter(), nullptr);
}

TEST_F(SurvivalTest, EmptyingTheBoardWins) {
  LoadPicture({"55......."});
  board->Merge(Cell(0, 0), Cell(0, 1));
  EXPECT_EQ(seams.levelSuccess, 1);
  EXPECT_EQ(board->GetMapSaver().CurScore(), 4);
}

TEST_F(SurvivalTest, ReviveRemovesAtMostThirtyDistinctCellsAndClearsTheUndoHistory) {
  struct Case {
    Rows rows;
    std::size_t maxRemoved;
  };
  const Case cases[] = {
      {{"12", "123456789", "123456789"}, 20},
      {Rows(12, "123456789"), 30},
  };
  for (std::uint32_t seed = 1; seed <= 5; ++seed) {
    for (const auto& c : cases) {
      LoadPicture(c.rows);
      tc.ctx.ReseedGlobalRandom(seed);
      board->Merge(Cell(0, 0), Cell(1, 0));
      ASSERT_TRUE(Cmds().CanUndo());
      const std::size_t before = board->NodeList.size();
      const std::size_t idleBefore = ObjectPool::IdleCount<NumNode>();
      seams.enabledBoard = nullptr;

      board->LevelRevive();
      const std::size_t removed = before - board->NodeList.size();
      EXPECT_GE(removed, 1u);
      EXPECT_LE(removed, std::min(before, c.maxRemoved));
      EXPECT_TRUE(SurvivalConsistent(*board));
      EXPECT_FALSE(Cmds().CanUndo());
      EXPECT_FALSE(messages.canUndo.back());
      EXPECT_EQ(seams.enabledBoard, board.get());
      // The merged pair and the revived cells go back to the pool.
      EXPECT_EQ(ObjectPool::IdleCount<NumNode>(), idleBefore + removed + 2);
    }
  }
}

TEST_F(SurvivalTest, CellsOffTheBoardGoBackToThePoolWhenTheirCommandIsDropped) {
  LoadPicture({"123456789", "123456789"});
  const std::size_t idle = ObjectPool::IdleCount<NumNode>();
  board->Merge(Cell(0, 0), Cell(1, 0));
  board->Undo();  // undone: the cells are on the board again
  EXPECT_EQ(ObjectPool::IdleCount<NumNode>(), idle);
  board->SpawnNewNodes();
  board->Undo();  // the new cells are off the board for good
  EXPECT_EQ(ObjectPool::IdleCount<NumNode>(), idle + 18);
  board->Merge(Cell(0, 0), Cell(1, 0));
  Cmds().Clear();
  EXPECT_EQ(ObjectPool::IdleCount<NumNode>(), idle + 20);
  EXPECT_TRUE(SurvivalConsistent(*board));
}

TEST_F(SurvivalTest, LevelStartEnablesSelectionWithoutAScrollView) {
  LoadPicture({"12"});
  board->LevelStart();
  EXPECT_EQ(seams.enabledBoard, board.get());
  EXPECT_EQ(seams.enabledScroll, nullptr);
  EXPECT_TRUE(board->GetMapSaver().IsTimerRunning());
  board->LevelExit();
  EXPECT_EQ(grid.live, 0);
  EXPECT_EQ(board->NodeDicCount(), 0);
}

}  // namespace
}  // namespace tenfold::test
