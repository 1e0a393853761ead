#pragma once
// What a caller hands to a screen when showing it: one value of the screen's
// own argument type, or nothing. Each screen that takes arguments names its
// type beside it (GameResult for the end cards, MessageBoxUIArgs for the
// message box, ModeTipUIArgs for a mode's description, ...), and reads it
// with As<T>, which checks the type: a caller that hands the wrong one gets
// the screen's defaults and an error line, never a misread value.
//
//   UIManager::Instance().ShowGameUI(ModeTipUI::NAME, ModeTipUIArgs{EGameMode::Survival});
//   if (const ModeTipUIArgs* tip = args.As<ModeTipUIArgs>()) _gameMode = tip->mode;
//
// Only class types are taken: a bare int or text says nothing of what it is.
#include <any>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace tenfold {

class UIArgs {
 public:
  UIArgs() = default;
  template <class T, class = std::enable_if_t<std::is_class_v<std::decay_t<T>> &&
                                              !std::is_same_v<std::decay_t<T>, UIArgs>>>
  UIArgs(T&& value) : _value(std::forward<T>(value)) {}  // NOLINT: a screen's arguments convert

  bool Empty() const { return !_value.has_value(); }
  // The value when it is a T, else nullptr.
  template <class T>
  const T* As() const {
    return std::any_cast<T>(&_value);
  }
  // The stored type's name (for the error line of a screen handed the wrong type).
  std::string TypeName() const { return _value.has_value() ? _value.type().name() : "nothing"; }

 private:
  std::any _value;
};

}  // namespace tenfold
