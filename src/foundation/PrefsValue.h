#pragma once
// Stored values, first family: a wrapper bound to one whole key of the
// settings store. It reads the key once when built (from the current
// Context's store), answers reads from its own copy and writes every change
// straight through. It never notices writes other code makes to its key.
//
// Encodings: PrefsInt/PrefsCheatInt an integer, PrefsFloat a float, PrefsBool
// the integer 1 or 0 (only a stored 1 reads as true), PrefsString a text,
// PrefsDateTime the text "YYYY-MM-DD HH:MM:SS" (local time). PrefsInt,
// PrefsFloat and PrefsCheatInt refuse an empty key at construction with
// std::invalid_argument. Wrappers never call Save(); Main flushes the store.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/Context.h"
#include "foundation/DateTime.h"

namespace tenfold {

class ISettingsStore;

template <class T>
class PrefsValue {
 public:
  virtual ~PrefsValue() = default;

  virtual std::string ToString() const = 0;
  virtual T GetValue() const { return _value; }
  // The base only caches; every concrete type also writes the store.
  virtual void SetValue(T value) { _value = std::move(value); }

  T Value() const { return GetValue(); }
  operator T() const { return GetValue(); }
  const std::string& Key() const { return _prefsKey; }

 protected:
  PrefsValue(std::string key, T value);
  ISettingsStore& Store() const { return *_store; }

  std::string _prefsKey;
  T _value;

 private:
  ISettingsStore* _store;
};

template <class T>
PrefsValue<T>::PrefsValue(std::string key, T value)
    : _prefsKey(std::move(key)), _value(std::move(value)), _store(&Context::Current().Store()) {}

class PrefsInt : public PrefsValue<int> {
 public:
  PrefsInt(std::string key, int defaultValue = 0);

  std::string ToString() const override;
  void SetValue(int value) override;
  void ChangeValue(int n) { SetValue(GetValue() + n); }
  static PrefsInt& Increment(PrefsInt& input, int n) {
    input.SetValue(input.GetValue() + n);
    return input;
  }

  // The increment operators write the store; + and - give a plain int.
  PrefsInt& operator++() { return Increment(*this, 1); }
  PrefsInt& operator--() { return Increment(*this, -1); }
  int operator++(int) {
    const int old = GetValue();
    Increment(*this, 1);
    return old;
  }
  int operator--(int) {
    const int old = GetValue();
    Increment(*this, -1);
    return old;
  }
  friend int operator+(const PrefsInt& p, int n) { return p.GetValue() + n; }
  friend int operator-(const PrefsInt& p, int n) { return p.GetValue() - n; }
};

// Held masked in memory so a memory scanner cannot find the value; stored plain.
class PrefsCheatInt : public PrefsInt {
 public:
  PrefsCheatInt(std::string key, int defaultValue = 0);

  int GetValue() const override;
  void SetValue(int value) override;
  // The raw in-memory word, for tests of the masking.
  int32_t MaskedWord() const { return _value; }

 private:
  uint32_t _mask;
};

class PrefsFloat : public PrefsValue<float> {
 public:
  PrefsFloat(std::string key, float defaultValue = 0.f);

  std::string ToString() const override;
  void SetValue(float value) override;
  void ChangeValue(float n) { SetValue(GetValue() + n); }
  static PrefsFloat& Increment(PrefsFloat& input, int n) {
    input.SetValue(input.GetValue() + static_cast<float>(n));
    return input;
  }

  PrefsFloat& operator++() { return Increment(*this, 1); }
  PrefsFloat& operator--() { return Increment(*this, -1); }
  friend float operator+(const PrefsFloat& p, int n) { return p.GetValue() + static_cast<float>(n); }
  friend float operator-(const PrefsFloat& p, int n) { return p.GetValue() - static_cast<float>(n); }
};

class PrefsBool : public PrefsValue<bool> {
 public:
  PrefsBool(std::string key, bool defaultValue = false);

  std::string ToString() const override;
  void SetValue(bool value) override;
};

class PrefsString : public PrefsValue<std::string> {
 public:
  PrefsString(std::string key, std::string defaultValue = "");

  std::string ToString() const override { return _value; }
  void SetValue(std::string value) override;
};

class PrefsDateTime : public PrefsValue<DateTime> {
 public:
  explicit PrefsDateTime(std::string key);
  PrefsDateTime(std::string key, DateTime defaultValue);

  std::string ToString() const override;
  void SetValue(DateTime value) override;
  // The reading step of construction: the stored text, or the default (with
  // an error line naming the key) when it does not parse.
  void LoadValue(const std::string& key, DateTime defaultValue);
};

}  // namespace tenfold
