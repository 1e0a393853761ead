/*
 * Builds the keys and moves values between memory and the settings store. Constructors take the
 * store from the current Context, then load under the key the base has built. The store pointer is
 * kept, so the store must outlive the item.
 */
#include "board/records/StatisticItemLv.h"

#include "engine/core/SettingsStore.h"
#include "foundation/Context.h"
#include "foundation/StoredNumbers.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace tenfold {

std::string StatisticKey(EGameMode mode, std::string_view name) {
  std::string key = ToString(mode);
  key += "_key_";
  key += name;
  return key;
}

StatisticItemInt::StatisticItemInt(std::string_view name, EGameMode mode)
    : StatisticItemLv<int>(name, mode), _store(&Context::Current().Store()) {
  LoadValue();
}

StatisticItemInt::StatisticItemInt(std::string_view name, StatisticKeyPrefix prefix)
    : StatisticItemLv<int>(name, prefix), _store(&Context::Current().Store()) {
  LoadValue();
}

void StatisticItemInt::LoadValue() {
  _value = ClampStored(_store->GetInt(_key, 0), 0, INT_MAX, _key);
}

void StatisticItemInt::Add(int n) {
  // With 3 held, Add(-5) gives -2, which is kept as 0.
  SetValue(std::max(0, SaturatingAdd(_value, n)));
}

// No range check here: the caller must pass 0 or more.
void StatisticItemInt::SetValue(int value) {
  _value = value;
  _store->SetInt(_key, value);
}

StatisticItemStr::StatisticItemStr(std::string_view name, EGameMode mode)
    : StatisticItemLv<std::string>(name, mode), _store(&Context::Current().Store()) {
  LoadValue();
}

StatisticItemStr::StatisticItemStr(std::string_view name, StatisticKeyPrefix prefix)
    : StatisticItemLv<std::string>(name, prefix), _store(&Context::Current().Store()) {
  LoadValue();
}

void StatisticItemStr::LoadValue() {
  _value = _store->GetString(_key, "");
}

void StatisticItemStr::SetValue(std::string value) {
  _value = std::move(value);
  // Writes from _value, since the parameter has been moved from.
  _store->SetString(_key, _value);
}

void StatisticItemStr::SetText(std::string_view value) {
  // Compares with the copy in memory; the store is not read again.
  if (_value == value) return;
  _value.assign(value);
  _store->SetString(_key, _value);
}

void StatisticItemStr::SetAside(const std::string& reason) {
  // Passes only the key; _value stays as it was.
  _store->SetAside(_key, reason);
}

}  // namespace tenfold
