#pragma once
// KeyNavigation: play without a pointer. Once per frame, before the
// selection's step and the screens' shortcuts, it answers the navigation
// keys of the KeyFeed (from the keyboard, or from a controller, whose pad and
// buttons the front end reports as the same keys) and takes them out of the
// feed, so a shortcut never answers them twice:
//
//   arrows        move the board's cursor (CellCursor) while a board is in
//                 play and a tap could reach it; elsewhere (a pop-up, the
//                 menus) they move the button focus (KeyFocus): up and left
//                 to the previous button, down and right to the next
//   Tab           the next button (Shift+Tab the previous one)
//   Enter, Space  press the focused button; else, over a board in play, tap
//                 the cell under the cursor (the first press shows the
//                 cursor). While the bomb is aimed, Enter or Space on its
//                 centre is left to the shortcut that sets it off.
//
// Keys it does not answer stay in the feed for the screens' shortcuts
// (KeyBindings: a pop-up's Enter for its main button, the game screen's
// letters). Escape is the back key and goes its own way (Main's stack). A
// press of a finger or the mouse hides the cursor and drops the focus: the
// pointer is in charge again until the next navigation key.
namespace tenfold {

class Scene;

namespace KeyNavigation {

void Update(Scene& scene);
// After the tweens: the cursor's and the focus's marks follow their targets.
void LateUpdate();

}  // namespace KeyNavigation
}  // namespace tenfold
