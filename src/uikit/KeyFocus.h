#pragma once
// KeyFocus: which button the keyboard (or a controller) is on, for play
// without a pointer. Tab moves to the next button a tap could press now,
// Shift+Tab to the previous one, in reading order over every showing screen
// (top to bottom, then left to right) and round again; only buttons a tap at
// their centre would reach count (TapPress), so a pop-up's buttons are the
// ones reached while it covers the screen below, and a switched-off button
// is passed over. A button of a scrolling list counts too while a tap could
// reach the list: focusing it scrolls it into sight. PressFocused clicks the
// focused button as that tap would.
//
// A visible frame marks the focused button: the current theme's
// "Style/FocusMark" template, put on the button's node as its last child
// (so it moves, scales and hides with it). The focus is dropped when its
// button can no longer be reached (it hid, a pop-up came over it); a finger
// or the mouse drops it too (KeyNavigation).
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "foundation/Singleton.h"

namespace tenfold {

class KeyFocus : public Singleton<KeyFocus> {
 public:
  static constexpr const char* kMarkTemplate = "Style/FocusMark";
  static constexpr const char* kMarkName = "FocusMark";

  // The next (or previous) reachable button; the first Tab takes the first
  // (Shift+Tab the last). Nothing happens when no button can be reached.
  void Next(bool backwards = false);
  // Clicks the focused button; false when nothing is focused or it cannot
  // be reached any more.
  bool PressFocused();
  void Clear();
  // The focused button while a tap could reach it, else nullptr.
  Node* Focused() const;
  // "Screen/Path" of the focused button ("" when none), as the automation
  // names nodes.
  std::string FocusedPath() const;

  // Every button a tap could press now, in reading order.
  std::vector<Node*> Candidates() const;
  // After the frame's moves: the mark stays on a focused button and goes
  // when the focus does.
  void LateUpdate();

 private:
  void PlaceMark(Node* on);

  NodeHandle _focused;
  NodeHandle _mark;
  std::string _markTemplate;  // the template the mark came from (a theme change makes a new one)
};

}  // namespace tenfold
