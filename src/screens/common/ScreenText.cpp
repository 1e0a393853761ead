/*
 * Fills numbered slots in a text in a single pass over the original, so braces inside an inserted
 * value are not expanded. Text without a matching slot is copied unchanged.
 */
#include "screens/common/ScreenText.h"

namespace tenfold::ScreenText {

std::string Format(std::string_view text, std::string_view value) {
  constexpr std::string_view kSlot = "{0}";
  std::string out;
  out.reserve(text.size() + value.size());
  size_t from = 0;
  for (size_t at = text.find(kSlot); at != std::string_view::npos; at = text.find(kSlot, from)) {
    out.append(text.substr(from, at - from));
    out.append(value);
    from = at + kSlot.size();
  }
  out.append(text.substr(from));
  return out;
}

std::string Format(std::string_view text, int value) {
  return Format(text, std::to_string(value));
}

std::string Format(std::string_view text, std::initializer_list<std::string_view> values) {
  std::string out;
  out.reserve(text.size());
  size_t from = 0;
  // With the values "5" and "3", "{1} of {0}" becomes "3 of 5".
  for (size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', from)) {
    const size_t close = text.find('}', at);
    size_t slot = 0;
    bool digits = close != std::string_view::npos && close > at + 1;
    for (size_t i = at + 1; digits && i < close; ++i) {
      // Stopping once slot exceeds the number of values keeps a long run of digits from
      // overflowing it.
      if (text[i] < '0' || text[i] > '9' || slot > values.size()) digits = false;
      else slot = slot * 10 + static_cast<size_t>(text[i] - '0');
    }
    if (!digits || slot >= values.size()) {
      // Only the brace is copied and the search resumes right after it, so "{{0}" with "5" gives
      // "{5", and "{7}" stays as written when there are fewer than eight values.
      out.append(text.substr(from, at + 1 - from));
      from = at + 1;
      continue;
    }
    out.append(text.substr(from, at - from));
    out.append(values.begin()[slot]);
    from = close + 1;
  }
  out.append(text.substr(from));
  return out;
}

}  // namespace tenfold::ScreenText
