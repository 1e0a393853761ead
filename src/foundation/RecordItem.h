#pragma once
// Stored values, second family: a wrapper built from a name, stored under the
// key "key_" + name, defaulting to zero or false. It reads the store when
// built (and on LoadValue) and writes every change through.
//
// RecordBool stores 1 or 0 and reads any integer other than 1 as false.
// RecordCheatInt holds its value masked in memory and stores it combined with
// a fixed mask, so neither a memory scanner nor a look at the settings file
// shows the plain number; a missing key reads 0. Prop stocks use it.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/Context.h"

namespace tenfold {

class ISettingsStore;

template <class T>
class RecordItem {
 public:
  virtual ~RecordItem() = default;

  virtual T Value() const { return _value; }
  virtual void LoadValue() = 0;
  virtual void SetValue(T value) = 0;

  T GetValue() const { return Value(); }
  operator T() const { return Value(); }
  const std::string& Key() const { return _key; }

 protected:
  explicit RecordItem(std::string_view name);
  ISettingsStore& Store() const { return *_store; }

  T _value{};
  std::string _key;

 private:
  ISettingsStore* _store;
};

template <class T>
RecordItem<T>::RecordItem(std::string_view name)
    : _key("key_" + std::string(name)), _store(&Context::Current().Store()) {}

class RecordInt : public RecordItem<int> {
 public:
  explicit RecordInt(std::string_view name);
  void LoadValue() override;
  void SetValue(int value) override;
};

class RecordBool : public RecordItem<bool> {
 public:
  explicit RecordBool(std::string_view name);
  void LoadValue() override;
  void SetValue(bool value) override;
};

class RecordCheatInt : public RecordItem<int> {
 public:
  // The fixed mask combined (XOR) with every stored value.
  static constexpr uint32_t kStoreMask = 0x5A17C3E9u;

  explicit RecordCheatInt(std::string_view name);
  int Value() const override;
  void LoadValue() override;
  void SetValue(int value) override;
  int32_t MaskedWord() const { return _value; }

 private:
  uint32_t _mask;
};

}  // namespace tenfold
