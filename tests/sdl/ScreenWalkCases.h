#pragma once
// The screen walk's table: for every registered screen, the representative
// ways it is opened (its arguments as the game passes them, and what the
// game tells it right after), so the walk sees each screen with the longest
// texts it really shows. Add a row here with a new screen: the walk fails
// for a registered screen that has none.
//
// Arguments are made when the case runs (after the walk switched language
// and theme), so texts from the text table come out in the walked language.
//
// A row is one screen state: how it is opened (`args` for the screen's own
// show, or `open` for a state that takes more: a game started on a board,
// the screen opened from another one by its button), what the game tells it
// once it shows (`after`), and what must be true of it besides the walk's
// own checks (`expect`, with the walk's description of the state for its
// messages).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "uikit/UIArgs.h"

namespace tenfold::testing {

struct ScreenWalkCase {
  std::string label;
  std::function<UIArgs()> args = [] { return UIArgs{}; };
  // Runs once the screen is showing (messages the game sends it then).
  std::function<void()> after = [] {};
  // Opens the state instead of showing the row's screen with `args`.
  std::function<void()> open = {};
  // Checks of this state's own (gtest expectations).
  std::function<void(const std::string& where)> expect = {};
};

// For `open` and `after`: a press and release at the centre of a node of a
// showing screen ("SettingUI/Content/Accessibility"), as a finger would
// give it, and frames of the game going on (frames, tweens, scheduler).
void WalkTap(const std::string& screenPath);
// The same on the cell at a position of the current board (or the
// tutorial's), scrolled into sight first.
void WalkTapCell(int position);
void WalkFrames(int frames);

// Screen name -> its cases (at least one).
const std::map<std::string, std::vector<ScreenWalkCase>>& ScreenWalkCases();
// The states that play reaches (ScreenWalkPlayedStates.cpp), added to the
// table's rows.
void AddPlayedStates(std::map<std::string, std::vector<ScreenWalkCase>>& rows);

}  // namespace tenfold::testing
