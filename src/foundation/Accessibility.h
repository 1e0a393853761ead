#pragma once
// Accessibility: the player's three comfort switches, each a stored int
// (1 = on, default 0 = off) that the settings screen flips and play and
// presentation code read where they act:
//
//   ReducedMotion()  effects and flights are cut to a few frames
//                    (MotionSeconds) and nothing shakes the screen; rules and
//                    timings the game logic depends on stay as they are
//   HighContrast()   the board uses the high-contrast digit colours
//   LargerDigits()   the board's digits are drawn larger
//
// The values are read from the current run's settings store on every call
// (no cached copy), so a switch flipped anywhere is seen at once and a test
// that sets a key in its store needs nothing else. A change made through the
// setters also raises the message ACCESSIBILITY_CHANGE (none), so showing
// boards and screens can redraw.
#include "foundation/Singleton.h"

namespace tenfold {

class Accessibility : public Singleton<Accessibility> {
 public:
  static constexpr const char* kReducedMotionKey = "key_ReducedMotion";
  static constexpr const char* kHighContrastKey = "key_HighContrast";
  static constexpr const char* kLargerDigitsKey = "key_LargerDigits";
  // How long a shortened effect lasts: a few frames at 60 per second.
  static constexpr int kReducedMotionFrames = 4;
  static constexpr float kFrameSeconds = 1.f / 60.f;
  // How much larger the board's digits are drawn with LargerDigits.
  static constexpr float kLargerDigitsScale = 1.3f;

  bool ReducedMotion() const;
  bool HighContrast() const;
  bool LargerDigits() const;

  void SetReducedMotion(bool on);
  void SetHighContrast(bool on);
  void SetLargerDigits(bool on);

  // An effect's length: `seconds` as it stands, or at most a few frames with
  // reduced motion.
  float MotionSeconds(float seconds) const;
  // A shake's or a wobble's strength: as it stands, or 0 with reduced motion.
  float ShakeAmount(float amount) const { return ReducedMotion() ? 0.f : amount; }
  // The board digits' scale: 1, or kLargerDigitsScale.
  float DigitScale() const { return LargerDigits() ? kLargerDigitsScale : 1.f; }
};

}  // namespace tenfold
