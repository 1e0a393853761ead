#pragma once
// Small text helpers of the screens.
#include <initializer_list>
#include <string>
#include <string_view>

namespace tenfold::ScreenText {

// The two texts of a line that counts something: `one` reads for exactly one
// ("1 move"), `other` for any other count ("0 moves", "2 moves"). A language
// with one form for every count (Chinese) holds the same words under both.
struct CountText {
  int one;
  int other;
  constexpr int For(long long count) const { return count == 1 ? one : other; }
};

// The text with every "{0}" replaced by the value.
std::string Format(std::string_view text, std::string_view value);
std::string Format(std::string_view text, int value);
// The text with each "{n}" replaced by values[n] (a slot without a value
// stays as it is).
std::string Format(std::string_view text, std::initializer_list<std::string_view> values);

}  // namespace tenfold::ScreenText
