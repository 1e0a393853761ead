/*
 * Reads and writes the three switches straight through the current settings store, with one shared
 * helper for each direction.
 */
#include "foundation/Accessibility.h"

#include <algorithm>
#include <string>

#include "engine/core/SettingsStore.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"

namespace tenfold {

namespace {

bool Read(const char* key) {
  return Context::Current().Store().GetInt(key, 0) == 1;
}

void Write(const char* key, bool on) {
  // Setting the value already in effect raises no message.
  if (Read(key) == on) return;
  // The store is updated before the message goes out, so a listener that reads the switch sees the
  // new value.
  Context::Current().Store().SetInt(key, on ? 1 : 0);
  MessageCenter::SendMessage(MessageID::ACCESSIBILITY_CHANGE);
}

}  // namespace

bool Accessibility::ReducedMotion() const {
  return Read(kReducedMotionKey);
}
bool Accessibility::HighContrast() const {
  return Read(kHighContrastKey);
}
bool Accessibility::LargerDigits() const {
  return Read(kLargerDigitsKey);
}

void Accessibility::SetReducedMotion(bool on) {
  Write(kReducedMotionKey, on);
}
void Accessibility::SetHighContrast(bool on) {
  Write(kHighContrastKey, on);
}
void Accessibility::SetLargerDigits(bool on) {
  Write(kLargerDigitsKey, on);
}

float Accessibility::MotionSeconds(float seconds) const {
  if (!ReducedMotion()) return seconds;
  // The cap is 4 / 60, about 0.067 s; shorter effects keep their length.
  return std::min(seconds, kReducedMotionFrames * kFrameSeconds);
}

}  // namespace tenfold
