// The scroll step against the real board: a long classic game scrolls down
// under the wheel and back up, and the board itself is left as it was.
#include <gtest/gtest.h>

#include "ScenarioRun.h"

namespace tenfold::e2e {
namespace {

using nlohmann::json;

class ScrollScenario : public ScenarioRun {};

TEST_F(ScrollScenario, TheWheelMovesALongClassicBoardDownAndBackUp) {
  WriteLongHalfClearedClassicBoard();
  PlayOk("scroll_board.jsonl");

  const json top = Dump("top"), down = Dump("down"), back = Dump("back");
  ASSERT_TRUE(top["board_scroll"].is_number()) << top.dump();
  ASSERT_TRUE(down["board_scroll"].is_number()) << down.dump();
  ASSERT_TRUE(back["board_scroll"].is_number()) << back.dump();
  const double atTop = top["board_scroll"], atDown = down["board_scroll"], atBack = back["board_scroll"];
  EXPECT_GT(atDown, atTop + 100) << "the wheel did not scroll the rows down";
  EXPECT_LT(atBack, atDown) << "the wheel did not scroll the rows back up";
  EXPECT_GT(atBack, atTop) << "five steps up must not undo twenty down";
  EXPECT_EQ(back["board"], top["board"]) << "scrolling changed the board";
  EXPECT_EQ(back["mode"], "Classic");
}

}  // namespace
}  // namespace tenfold::e2e
