#pragma once
// Small text helpers of the screens.
#include <string>
#include <string_view>

namespace tenfold::ScreenText {

// The text with every "{0}" replaced by the value.
std::string Format(std::string_view text, std::string_view value);
std::string Format(std::string_view text, int value);

}  // namespace tenfold::ScreenText
