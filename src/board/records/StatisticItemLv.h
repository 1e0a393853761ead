#pragma once
// A stored value bound to a game mode and a name, kept under "{mode}_key_{name}"
// (Classic_key_BestScore). The value is read from the settings store once, when the
// item is built; reads answer from memory and every write goes straight through to
// the store, so a crash never loses a finished move's records.

#include <string>
#include <string_view>

#include "board/rules/GameWords.h"

namespace tenfold {

class ISettingsStore;

// "{0}_key_{1}" with the mode's member name, never its number.
std::string StatisticKey(EGameMode mode, std::string_view name);

// The first part of the key for values that belong to no mode's name (the
// daily deal's current game keeps "Daily_key_{name}").
struct StatisticKeyPrefix {
  std::string_view text;
};

template <class T>
class StatisticItemLv {
 public:
  virtual ~StatisticItemLv() = default;
  StatisticItemLv(const StatisticItemLv&) = delete;
  StatisticItemLv& operator=(const StatisticItemLv&) = delete;

  const T& Value() const { return _value; }
  operator const T&() const { return _value; }
  const std::string& Key() const { return _key; }

  virtual void LoadValue() = 0;
  virtual void SetValue(T value) = 0;
  virtual void Clear() = 0;

 protected:
  StatisticItemLv(std::string_view name, EGameMode mode) : _key(StatisticKey(mode, name)) {}
  StatisticItemLv(std::string_view name, StatisticKeyPrefix prefix)
      : _key(std::string(prefix.text) + "_key_" + std::string(name)) {}

  T _value{};
  std::string _key;
};

// Every counter, score and clock kept this way is a count: its valid range is
// 0 to the int maximum. A stored value outside it is clamped when read (one
// error line), and Add saturates at the ends of the range.
class StatisticItemInt final : public StatisticItemLv<int> {
 public:
  StatisticItemInt(std::string_view name, EGameMode mode);
  StatisticItemInt(std::string_view name, StatisticKeyPrefix prefix);

  void LoadValue() override;
  void SetValue(int value) override;
  void Clear() override { SetValue(0); }

  void Add(int n);

 private:
  ISettingsStore* _store;
};

class StatisticItemStr final : public StatisticItemLv<std::string> {
 public:
  StatisticItemStr(std::string_view name, EGameMode mode);
  StatisticItemStr(std::string_view name, StatisticKeyPrefix prefix);

  void LoadValue() override;
  void SetValue(std::string value) override;
  void Clear() override { SetValue(std::string()); }

  // Writes only when the text differs, so re-saving an unchanged board costs a compare
  // and no store write.
  void SetText(std::string_view value);
  // Asks the store to keep the stored text aside (see ISettingsStore::SetAside).
  void SetAside(const std::string& reason);

 private:
  ISettingsStore* _store;
};

}  // namespace tenfold
