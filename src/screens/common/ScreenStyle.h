#pragma once
// The screens' shared touch feel, beside the look their templates give them:
// a button sinks a little while it is held, and a button that cannot be used
// now (add numbers on a full board, undo with nothing to undo) fades, so the
// player sees why a tap does nothing.
namespace tenfold {
class Button;
class Node;
}  // namespace tenfold

namespace tenfold::ScreenStyle {

inline constexpr float kPressedScale = 0.94f;
inline constexpr float kDisabledAlpha = 0.45f;

// Every button under `root` (hidden ones too) sinks while pressed, when it
// can be used.
void AddPressFeedback(Node* root);
// Whether the button takes taps; its node's Group, when it has one, fades
// while it does not.
void SetButtonEnabled(Button* button, bool enabled);

}  // namespace tenfold::ScreenStyle
