/*
 * Each wrapper fills itself from the settings store while it is built. SetValue changes the member
 * and then the store, so the two agree afterwards.
 */
#include "foundation/RecordItem.h"

#include "engine/core/SettingsStore.h"
#include "foundation/MemoryMask.h"

namespace tenfold {

RecordInt::RecordInt(std::string_view name) : RecordItem<int>(name) {
  LoadValue();
}

void RecordInt::LoadValue() {
  _value = Store().GetInt(_key, 0);
}

void RecordInt::SetValue(int value) {
  _value = value;
  Store().SetInt(_key, value);
}

RecordBool::RecordBool(std::string_view name) : RecordItem<bool>(name) {
  LoadValue();
}

void RecordBool::LoadValue() {
  _value = Store().GetInt(_key, 0) == 1;
}

void RecordBool::SetValue(bool value) {
  _value = value;
  Store().SetInt(_key, value ? 1 : 0);
}

RecordCheatInt::RecordCheatInt(std::string_view name) : RecordItem<int>(name), _mask(MemoryMaskFor(this)) {
  LoadValue();
}

int RecordCheatInt::Value() const {
  return XorMask(_value, _mask);
}

void RecordCheatInt::LoadValue() {
  // The key check matters: unmasking the default 0 of a missing key would give kStoreMask itself,
  // not 0. The store's mask comes off before the memory mask goes on.
  const int plain = Store().HasKey(_key) ? XorMask(Store().GetInt(_key, 0), kStoreMask) : 0;
  _value = XorMask(plain, _mask);
}

void RecordCheatInt::SetValue(int value) {
  _value = XorMask(value, _mask);
  Store().SetInt(_key, XorMask(value, kStoreMask));
}

}  // namespace tenfold
