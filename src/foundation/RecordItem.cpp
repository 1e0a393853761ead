#include "foundation/RecordItem.h"

#include "engine/core/SettingsStore.h"

namespace tenfold {

namespace {

uint32_t MemoryMaskFor(const void* self) {
  uint64_t x = reinterpret_cast<uintptr_t>(self) ^ 0xD1B54A32D192ED03ull;
  x ^= x >> 33;
  x *= 0xFF51AFD7ED558CCDull;
  x ^= x >> 33;
  return static_cast<uint32_t>(x) | 1u;
}

int32_t Xor(int32_t value, uint32_t mask) {
  return static_cast<int32_t>(static_cast<uint32_t>(value) ^ mask);
}

}  // namespace

RecordInt::RecordInt(std::string_view name) : RecordItem<int>(name) { LoadValue(); }

void RecordInt::LoadValue() { _value = Store().GetInt(_key, 0); }

void RecordInt::SetValue(int value) {
  _value = value;
  Store().SetInt(_key, value);
}

RecordBool::RecordBool(std::string_view name) : RecordItem<bool>(name) { LoadValue(); }

void RecordBool::LoadValue() { _value = Store().GetInt(_key, 0) == 1; }

void RecordBool::SetValue(bool value) {
  _value = value;
  Store().SetInt(_key, value ? 1 : 0);
}

RecordCheatInt::RecordCheatInt(std::string_view name)
    : RecordItem<int>(name), _mask(MemoryMaskFor(this)) {
  LoadValue();
}

int RecordCheatInt::Value() const { return Xor(_value, _mask); }

void RecordCheatInt::LoadValue() {
  const int plain = Store().HasKey(_key) ? Xor(Store().GetInt(_key, 0), kStoreMask) : 0;
  _value = Xor(plain, _mask);
}

void RecordCheatInt::SetValue(int value) {
  _value = Xor(value, _mask);
  Store().SetInt(_key, Xor(value, kStoreMask));
}

}  // namespace tenfold
