// Selection by touch on the fixed classic opening, through the scene's event
// system and the cell views, and the idle timer.
//
//   1 2 3 4 5 6 7 8 9      positions  0 ..  8
//   1 1 1 2 1 3 1 4 1                 9 .. 17
//   5 1 6 1 7 1 8 1                  18 .. 26
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PlayFixture.h"
#include "board/seams/BoardSeams.h"
#include "board/seams/SoundNames.h"
#include "play/game/LevelManager.h"
#include "engine/scene/EventSystem.h"
#include "engine/scene/Image.h"
#include "engine/scene/Input.h"
#include "engine/scene/Text.h"
#include "foundation/Accessibility.h"
#include "play/input/NoTouchHandler.h"
#include "play/input/SelectHandler.h"

namespace tenfold::test {
namespace {

// One touch step: d<p> press, m<p> move onto, u release, D<p> second finger
// press, U second finger release, f a frame.
struct SelectionCase {
  // The part of the test's name that ctest shows, as well as the text PrintTo prints for the case.
  const char* name;
  std::vector<std::string> steps;
  std::vector<int> selected;  // afterwards, in selection order
  std::vector<int> cleared;   // positions cleared afterwards
  bool scrolling = true;      // the board scrolls afterwards
};

// ctest lists each case with its printed parameter: a few words, not its bytes.
void PrintTo(const SelectionCase& c, std::ostream* os) { *os << c.name; }

// Plays the steps of a case through the fixture's touch calls, then reads the outcome back as
// board positions from two independent places: the selection handler's list and the flags on the
// cells themselves.
class SelectionTest : public PlayFixture, public ::testing::WithParamInterface<SelectionCase> {
 protected:
  // The first character picks the action and the digits after it are the position, so "m10" moves
  // onto position 10. A letter alone leaves p at -1, which the u, U and f branches do not read.
  void Run(const std::vector<std::string>& steps) {
    for (const std::string& step : steps) {
      const int p = step.size() > 1 ? std::stoi(step.substr(1)) : -1;
      switch (step[0]) {
        case 'd':
          Down(p);
          break;
        case 'm':
          MoveTo(p);
          break;
        case 'u':
          Up();
          break;
        case 'D':
          // The 1 names the second finger, and Up(1) below has to use the same number to release
          // it; the calls without it drive the first finger.
          Down(p, 1);
          break;
        case 'U':
          Up(1);
          break;
        case 'f':
          Frame();
          break;
        default:
          // FAIL returns from Run alone, so the remaining steps are skipped but the test body
          // still goes on to its own expectations.
          FAIL() << "unknown step " << step;
      }
    }
  }
  // Keeps the handler's order, which is the order of selection: a drag from 8 over 7 to 6 reads
  // {8, 7, 6}.
  std::vector<int> Selected() const {
    std::vector<int> out;
    for (NumNode* cell : SelectHandler::Instance().SelectNums()) out.push_back(cell->Index.Position());
    return out;
  }
  // Walks the board instead of the handler's list, so a cell left flagged after it was dropped
  // from the list, or listed without its flag, shows up as a difference.
  std::vector<int> Flagged() const {
    std::vector<int> out;
    for (NumNode* cell : Cur().NodeList)
      if (cell->IsSelected) out.push_back(cell->Index.Position());
    return out;
  }
  // The positions come in the board's order, so a case lists its cleared cells from low to high,
  // as in {0, 9}.
  std::vector<int> Cleared() const {
    std::vector<int> out;
    for (NumNode* cell : Cur().NodeList)
      if (!cell->IsActive) out.push_back(cell->Index.Position());
    return out;
  }
};

TEST_P(SelectionTest, Case) {
  const SelectionCase& c = GetParam();
  StartFixedClassic();
  Run(c.steps);
  EXPECT_EQ(Selected(), c.selected);
  // Flagged() follows the board and not the selection, so the expected list is sorted before the
  // two are compared: {8, 7, 6} becomes {6, 7, 8}.
  std::vector<int> sortedSelected = c.selected;
  std::sort(sortedSelected.begin(), sortedSelected.end());
  EXPECT_EQ(Flagged(), sortedSelected) << "selection flags differ from the list";
  EXPECT_EQ(Cleared(), c.cleared);
  EXPECT_EQ(boardScroll->IsVerticalScroll(), c.scrolling);
}

// A row that leaves out its last field expects the board to scroll; the rows with false end with a
// finger still down. In DragAcrossNonMatchingThenAMatch the finger starts on the 9 at position 8,
// passes the 8, 7 and 6 at positions 7, 6 and 5, and reaches the 1 at position 9: 9 and 1 pair, so
// 8 and 9 are cleared and the cells in between are let go. PressAndReleaseInOneFrameSelects has no
// f between d3 and u, so both events fall before the same frame.
const SelectionCase kCases[] = {
    {"PressAndReleaseSelects", {"d1", "f", "u", "f"}, {1}, {}},
    {"HeldPressSelectsAndStopsScrolling", {"d1", "f"}, {1}, {}, false},
    {"MatchingSecondPressMergesBeforeRelease", {"d0", "f", "u", "f", "d9", "f"}, {}, {0, 9}, false},
    {"NonMatchingSecondPressReplaces", {"d1", "f", "u", "f", "d2", "f", "u", "f"}, {2}, {}},
    {"PressingTheSelectedCellKeepsIt", {"d1", "f", "u", "f", "d1", "f", "u", "f"}, {1}, {}},
    {"DragAcrossNonMatchingThenAMatch", {"d8", "f", "m7", "m6", "m5", "m9", "u", "f"}, {}, {8, 9}},
    {"DragCellsStaySelectedUntilTheRelease", {"d8", "f", "m7", "m6"}, {8, 7, 6}, {}, false},
    {"ReleaseBeforeAMatchDeselectsAll", {"d8", "f", "m7", "m6", "u", "f"}, {}, {}},
    {"SecondFingerClearsAndScrollsAgain",
     {"d1", "f", "u", "f", "d2", "f", "D20", "f", "U", "u", "f"},
     {},
     {}},
    {"ClearedCellsSelectNothing",
     {"d0", "f", "u", "f", "d9", "f", "u", "f", "d0", "f", "u", "f"},
     {},
     {0, 9}},
    {"DraggingOverClearedCellsSkipsThem",
     {"d0", "f", "u", "f", "d9", "f", "u", "f", "d1", "f", "m0", "m10", "u", "f"},
     {},
     {0, 9}},
    {"PressAndReleaseInOneFrameSelects", {"d3", "u", "f"}, {3}, {}},
};

// googletest builds the test names from this function, so a case name must be unique and hold just
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Touches, SelectionTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SelectionCase>& info) { return info.param.name; });

class SelectionExtraTest : public PlayFixture {};

TEST_F(SelectionExtraTest, TheCellViewShowsItsCellAndFollowsItsChanges) {
  StartFixedClassic();
  ASSERT_NE(View(4)->NumText(), nullptr);
  EXPECT_EQ(View(4)->NumText()->text, "5");
  Tap(4);
  const Rgba selected = View(4)->Background()->color;
  EXPECT_GT(selected.a, 0.f);
  // The 6 does not pair with the 5, so the selection moves on to position 5 and the background of
  // cell 4 must turn fully transparent again.
  Tap(5);
  EXPECT_EQ(View(4)->Background()->color.a, 0.f);
  EXPECT_EQ(LevelManager::Instance().CurMap->ViewOf(Cell(4)), View(4));
}

struct HeardSounds final : ISoundManager {
  std::vector<std::string> played;
  void PlayOneShot(const std::string& name) override { played.push_back(name); }
};

TEST_F(SelectionExtraTest, AWrongPairKnocksSoftlyAndShakesTheSecondCellUnlessMotionIsReduced) {
  HeardSounds heard;
  // The seam is given the address of a local object, so the last line of the test takes it back
  // before heard goes out of scope.
  BoardSeams::Get().SetSound(&heard);
  StartFixedClassic();
  for (const bool reduced : {false, true}) {
    SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
    Accessibility::Instance().SetReducedMotion(reduced);
    heard.played.clear();
    Tap(4);  // 5
    Tap(5);  // 6: no pair
    // Comparing the whole list also shows that the first tap, which merely selects, plays nothing
    // through this seam.
    EXPECT_EQ(heard.played, std::vector<std::string>{Const::Sound::WrongPair});
    EXPECT_EQ(View(5)->IsShaking(), !reduced);
    EXPECT_FALSE(View(4)->IsShaking());
    EXPECT_TRUE(Cell(5)->IsSelected) << "the second cell is the new selection, as before";
    Wait(0.3f);
    EXPECT_FALSE(View(5)->IsShaking());
    // Cell 5 is still selected here. Left so, the next tap would itself be a second press on a
    // non-matching cell and add a knock of its own.
    SelectHandler::Instance().ClearSelectList();
  }
  heard.played.clear();
  Tap(0);
  Tap(9);  // 1 and 1: a pair, no knock
  EXPECT_TRUE(std::find(heard.played.begin(), heard.played.end(), Const::Sound::WrongPair) == heard.played.end());
  BoardSeams::Get().SetSound(nullptr);
}

TEST_F(SelectionExtraTest, ADisabledHandlerIgnoresTouches) {
  StartFixedClassic();
  SelectHandler::Instance().DisableHandler();
  Tap(1);
  EXPECT_TRUE(SelectHandler::Instance().SelectNums().empty());
  EXPECT_FALSE(Cell(1)->IsSelected);
}

TEST_F(SelectionExtraTest, TheIdleCallbackRepeatsEveryThirtySecondsWithoutTouches) {
  int fired = 0;
  NoTouchHandler& idle = NoTouchHandler::Instance();
  // The callback refers to the local counter, so the timer must be stopped before the test
  // returns.
  idle.StartTimer(30.f, [&fired] { ++fired; });
  Wait(29.9f);
  EXPECT_EQ(fired, 0);
  Wait(0.2f);
  EXPECT_EQ(fired, 1);
  // The waits add up to 60.1 seconds, just past the second period.
  Wait(30.f);
  EXPECT_EQ(fired, 2);

  // A finger held on the screen keeps it from firing at all.
  Input& input = scene().GetInput();
  // The press comes about 0.1 seconds into the third period, and the 45 seconds held are longer
  // than a whole period.
  input.Press(0, {10.f, 10.f});
  Wait(45.f);
  EXPECT_EQ(fired, 2);
  input.Release(0, {10.f, 10.f});
  Frame();
  // Counting starts afresh after the release: had the 0.1 seconds from before the press been kept,
  // the callback would already have fired within this wait.
  Wait(29.9f);
  EXPECT_EQ(fired, 2);
  Wait(0.2f);
  EXPECT_EQ(fired, 3);

  idle.StopTimer();
  Wait(40.f);
  EXPECT_EQ(fired, 3);
  EXPECT_FALSE(idle.IsEffecting);
}

}  // namespace
}  // namespace tenfold::test
