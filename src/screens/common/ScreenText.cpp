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

}  // namespace tenfold::ScreenText
