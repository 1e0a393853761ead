// The easy board's sum on the default theme's scene: the cleared first cell
// and the new digit are on the board, and in the store, from the frame of the
// move, while the second cell's view goes on showing its old digit until the
// flying digit lands on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PresentationTestSupport.h"
#include "board/Map_Easy.h"
#include "board/NumNode.h"
#include "board/cmd/MapCmdManager.h"
#include "engine/scene/Text.h"
#include "foundation/Main.h"
#include "play/presentation/MapEffectManager.h"
#include "play/presentation/NumItem.h"

namespace tenfold {
namespace {

using presentation_test::PresentationTest;

// 5 onto 3 makes 8; the 7 after it and the 4 below it pair with the old 3
// but not with the 8.
const std::vector<int> kOpening = {5, 3, 7, 1, 1, 1, 1, 1, 1, 2, 4, 6, 8, 9, 2, 4, 6, 8};
const std::string kAfterMerge = "-5,8,7,1,1,1,1,1,1,2,4,6,8,9,2,4,6,8";

std::string BoardText(const MapBase& board) {
  std::string out;
  for (const NumNode* cell : board.NodeList) {
    if (!out.empty()) out += ',';
    out += std::to_string(cell->IsActive ? cell->Number : -cell->Number);
  }
  return out;
}

class EasyFlightTest : public PresentationTest {
 protected:
  void SetUp() override { LoadThemeScene(); }

  void StartGame() {
    LevelManager& level = LevelManager::Instance();
    level.SetMode(EGameMode::Easy);
    level.ResetCurMapFixed(kOpening);
    level.LevelStart();
    MapCmdManager::Instance().OnGameStart();
    Step();
    board = level.Map_Easy;
    fx = MapEffectManager::Current();
    ASSERT_NE(fx, nullptr);
  }
  NumNode* At(int position) const { return board->NodeList.at(static_cast<size_t>(position)); }
  std::string Shown(int position) const {
    auto* view = dynamic_cast<NumItem*>(board->ViewOf(At(position)));
    return view && view->NumText() ? view->NumText()->text : "<no view>";
  }
  bool Flying() const { return fx->FlyNumberPool().countActive() > 0; }

  Map_Easy* board = nullptr;
  MapEffectManager* fx = nullptr;
};

TEST_F(EasyFlightTest, QuittingAtAnyFrameOfTheFlightRestoresTheWholeMove) {
  int framesFlying = 0;
  for (int frame = 1; frame <= 32; ++frame) {
    SCOPED_TRACE("quit at frame " + std::to_string(frame));
    StartGame();
    board->Merge(At(0), At(1));
    for (int i = 0; i < frame; ++i) Step();
    if (Flying()) ++framesFlying;
    EXPECT_EQ(Shown(1), Flying() ? "3" : "8") << "only the picture waits for the flight";

    // What a new process finds after quitting now.
    Main::Instance().OnApplicationQuit();
    Map_Easy restored;
    restored.Awake();
    ASSERT_TRUE(restored.Init());
    EXPECT_EQ(BoardText(restored), kAfterMerge);
    restored.CleanMap();

    LevelManager::Instance().LevelExit();
    Step();
  }
  EXPECT_GE(framesFlying, 25) << "the flight lasts about half a second";
}

TEST_F(EasyFlightTest, ATapDuringTheFlightIsJudgedWithTheNewDigit) {
  StartGame();
  board->Merge(At(0), At(1));
  Run(0.2f);
  ASSERT_TRUE(Flying());
  EXPECT_EQ(Shown(1), "3");
  EXPECT_FALSE(board->Judge(At(1), At(2))) << "8 and 7 are no pair, whatever the picture still shows";
  EXPECT_FALSE(board->Judge(At(1), At(10))) << "nor 8 and the 4 below it";
  EXPECT_TRUE(board->Judge(At(1), At(17))) << "8 and the 8 it wraps round to are";
  Run(0.4f);
  EXPECT_FALSE(Flying());
  EXPECT_EQ(Shown(1), "8");
  EXPECT_EQ(fx->ClearBurstPool().countActive(), 1) << "the landing bursts the second cell";
}

TEST_F(EasyFlightTest, UndoDuringTheFlightLandsItAndShowsTheOldBoard) {
  StartGame();
  board->Merge(At(0), At(1));
  Run(0.1f);
  ASSERT_TRUE(Flying());
  board->Undo();
  EXPECT_FALSE(Flying());
  EXPECT_EQ(BoardText(*board), "5,3,7,1,1,1,1,1,1,2,4,6,8,9,2,4,6,8");
  EXPECT_EQ(Shown(0), "5");
  EXPECT_EQ(Shown(1), "3");
  Run(0.6f);
  EXPECT_EQ(Shown(1), "3") << "the landed flight left no hold behind";
}

}  // namespace
}  // namespace tenfold
