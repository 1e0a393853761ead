#pragma once
// The screen walk's table: for every registered screen, the representative
// ways it is opened (its arguments as the game passes them, and what the
// game tells it right after), so the walk sees each screen with the longest
// texts it really shows. Add a row here with a new screen: the walk fails
// for a registered screen that has none.
//
// Arguments are made when the case runs (after the walk switched language
// and theme), so texts from the text table come out in the walked language.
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
};

// Screen name -> its cases (at least one).
const std::map<std::string, std::vector<ScreenWalkCase>>& ScreenWalkCases();

}  // namespace tenfold::testing
