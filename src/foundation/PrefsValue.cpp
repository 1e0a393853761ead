/*
 * Keeps one value in memory and one under a settings-store key for each wrapper object, and holds
 * the two in step. Construction hands key and default to the base, then overwrites the cached
 * default with the stored value where there is one. SetValue changes the cache first and the store
 * second. Number, bool and date texts are built from the virtual GetValue, so the masked integer
 * can inherit the plain integer's ToString.
 */
#include "foundation/PrefsValue.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/SettingsStore.h"
#include "foundation/MDebug.h"
#include "foundation/MemoryMask.h"

namespace tenfold {

namespace {

void RequireKey(const std::string& key) {
  if (key.empty()) throw std::invalid_argument("prefsKey must not be null or empty");
}

}  // namespace

// PrefsInt ------------------------------------------------------------------

static std::string ValidatedKey(std::string key) {
  // Runs while the base-class argument is evaluated, so an empty key throws before the base
  // constructor asks for the current Context.
  RequireKey(key);
  return key;
}

PrefsInt::PrefsInt(std::string key, int defaultValue)
    : PrefsValue<int>(ValidatedKey(std::move(key)), defaultValue) {
  _value = Store().GetInt(_prefsKey, defaultValue);
}

std::string PrefsInt::ToString() const {
  return std::to_string(GetValue());
}

void PrefsInt::SetValue(int value) {
  _value = value;
  Store().SetInt(_prefsKey, value);
}

// PrefsCheatInt -------------------------------------------------------------

PrefsCheatInt::PrefsCheatInt(std::string key, int defaultValue)
    : PrefsInt(std::move(key), defaultValue), _mask(MemoryMaskFor(this)) {
  // The base constructor leaves the plain number in _value, and _mask is set only after it, so
  // masking has to come last.
  _value = XorMask(_value, _mask);
}

// The same mask applied twice cancels out: with a mask of 12, 5 is held as 9, and 9 XOR 12 gives
// 5.
int PrefsCheatInt::GetValue() const {
  return XorMask(_value, _mask);
}

void PrefsCheatInt::SetValue(int value) {
  _value = XorMask(value, _mask);
  // Writes the plain number because the mask belongs to this object, and the constructor expects
  // to read an unmasked one.
  Store().SetInt(_prefsKey, value);
}

// PrefsFloat ----------------------------------------------------------------

PrefsFloat::PrefsFloat(std::string key, float defaultValue)
    : PrefsValue<float>(ValidatedKey(std::move(key)), defaultValue) {
  _value = Store().GetFloat(_prefsKey, defaultValue);
}

std::string PrefsFloat::ToString() const {
  // The shortest text that reads back as the same float. (Not std::to_chars:
  // the browser build's standard library has no floating-point form of it.)
  const float value = GetValue();
  char buffer[32];
  // Nine significant digits are enough for any finite float, while 0.1f already stops at one digit
  // with "0.1". NaN never compares equal, so it runs through all nine rounds and keeps the last
  // text.
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
    if (std::strtof(buffer, nullptr) == value) break;
  }
  return buffer;
}

void PrefsFloat::SetValue(float value) {
  _value = value;
  Store().SetFloat(_prefsKey, value);
}

// PrefsBool -----------------------------------------------------------------

PrefsBool::PrefsBool(std::string key, bool defaultValue) : PrefsValue<bool>(std::move(key), defaultValue) {
  // The default survives only when the key is absent; a stored 2 reads as false even if the
  // default is true.
  if (Store().HasKey(_prefsKey)) _value = Store().GetInt(_prefsKey, 0) == 1;
}

std::string PrefsBool::ToString() const {
  return GetValue() ? "True" : "False";
}

void PrefsBool::SetValue(bool value) {
  _value = value;
  Store().SetInt(_prefsKey, value ? 1 : 0);
}

// PrefsString ---------------------------------------------------------------

PrefsString::PrefsString(std::string key, std::string defaultValue)
    : PrefsValue<std::string>(std::move(key), defaultValue) {
  _value = Store().GetString(_prefsKey, defaultValue);
}

void PrefsString::SetValue(std::string value) {
  _value = std::move(value);
  // Passes _value because the parameter has just been moved from.
  Store().SetString(_prefsKey, _value);
}

// PrefsDateTime -------------------------------------------------------------

PrefsDateTime::PrefsDateTime(std::string key) : PrefsDateTime(std::move(key), DateTimeMin()) {}

PrefsDateTime::PrefsDateTime(std::string key, DateTime defaultValue)
    : PrefsValue<DateTime>(std::move(key), defaultValue) {
  LoadValue(_prefsKey, defaultValue);
}

void PrefsDateTime::LoadValue(const std::string& key, DateTime defaultValue) {
  // Set first so that a missing key and unparsable text both end with the default.
  _value = defaultValue;
  if (!Store().HasKey(key)) return;
  const std::string text = Store().GetString(key, "");
  if (auto parsed = ParseDateTime(text)) {
    _value = *parsed;
  } else {
    MDebug::LogError("PrefsDateTime [" + key + "] value \"" + text + "\" does not match the DateTime type");
  }
}

std::string PrefsDateTime::ToString() const {
  return FormatDateTime(GetValue());
}

void PrefsDateTime::SetValue(DateTime value) {
  _value = value;
  Store().SetString(_prefsKey, FormatDateTime(value));
}

}  // namespace tenfold
