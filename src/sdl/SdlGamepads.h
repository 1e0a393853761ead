#pragma once
// Game controllers, through SDL's game controller API, as the keyboard's
// navigation keys: the controller plays the game the way the keyboard does,
// down the same paths (KeyNavigation, the screens' shortcuts), so nothing
// above the front end knows a controller from a keyboard.
//
//   D-pad, left stick   the arrow keys ("up", "down", "left", "right"),
//                       repeating while held (after kFirstRepeatMs, then
//                       every kRepeatMs)
//   A                   Enter ("return"): select, press the focused button,
//                       a pop-up's main button
//   B                   the back key
//   Y                   Tab (the next button)
//   X, LB, RB, Start    "pad x", "pad lb", "pad rb", "pad start": the game
//                       screen's shortcuts (add numbers, tip, undo, pause;
//                       assets/Config/KeyBindings.json)
//
// Every controller plugged in is opened (also those present at start). One
// unplugged is closed and whatever it held is let go: nothing else changes,
// so the cursor stays where it was and the keyboard plays on. Without the
// controller subsystem (SDL could not start it) there are simply no
// controllers.
#include <cstdint>
#include <map>

#include <SDL.h>

namespace tenfold {

class KeyFeed;
struct Input;

class SdlGamepads {
 public:
  static constexpr int kFirstRepeatMs = 400;
  static constexpr int kRepeatMs = 120;
  // How far the stick must lean to count as a direction, and how far back
  // it must come before it counts as let go (so a stick resting near the
  // edge does not flutter).
  static constexpr int kStickPress = 16000;
  static constexpr int kStickRelease = 9000;

  // `headless`: there is no window to have the focus, and SDL passes a
  // controller's input only to a focused window unless told otherwise.
  explicit SdlGamepads(bool headless);
  ~SdlGamepads();
  SdlGamepads(const SdlGamepads&) = delete;
  SdlGamepads& operator=(const SdlGamepads&) = delete;

  bool Available() const { return _started; }
  int OpenCount() const { return static_cast<int>(_open.size()); }

  // One event; true when it was a controller's.
  bool HandleEvent(const SDL_Event& event, KeyFeed& keys, Input& input, uint32_t nowMs);
  // Repeats of held directions, once per frame after the events.
  void Tick(KeyFeed& keys, uint32_t nowMs);

 private:
  enum class Direction { None, Up, Down, Left, Right };
  struct Pad {
    SDL_GameController* controller = nullptr;
    Direction dpad = Direction::None;
    Direction stick = Direction::None;
    Direction held = Direction::None;  // the one repeating
    uint32_t nextRepeat = 0;
    int16_t x = 0, y = 0;
  };

  void Open(int deviceIndex);
  void Close(SDL_JoystickID id);
  void Hold(Pad& pad, Direction direction, KeyFeed& keys, uint32_t nowMs);
  static Direction StickDirection(const Pad& pad);
  static const char* KeyOf(Direction direction);

  bool _started = false;
  std::map<SDL_JoystickID, Pad> _open;
};

}  // namespace tenfold
