/*
 * Reads table text into lists of strings or numbers, writes number lists back, and formats a count
 * of seconds for display. Both number readers share one template, which splits with ToStringList,
 * trims and parses each piece, and logs a bad piece instead of giving up the whole list. No state
 * is kept between calls, so they may come in any order.
 */
#include "foundation/CommonFunction_Text.h"

#include <charconv>
#include <cstdio>

#include "foundation/MDebug.h"

namespace tenfold::CommonFunction {

bool IsConfigStringNull(std::string_view text) {
  return text.empty() || text == ConfigNullStr;
}

bool IsConfigStringNull(const char* text) {
  return text == nullptr || IsConfigStringNull(std::string_view(text));
}

std::string SetConfigStringToEmptyIf0(std::string text) {
  if (text == ConfigNullStr) text.clear();
  return text;
}

std::string ListToString(const std::vector<int>& ints, char separator) {
  std::string out;
  for (int value : ints) {
    out += std::to_string(value);
    out += separator;
  }
  return out;
}

std::vector<std::string> ToStringList(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  if (text.empty()) return pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      // After a trailing separator, start equals the text's length; substr accepts that and gives
      // an empty piece.
      pieces.emplace_back(text.substr(start));
      break;
    }
    pieces.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
  // "1,2," from ListToString splits into "1", "2" and "", and dropping the last restores the list.
  // Just one piece goes: "1,," still gives "1" and "".
  if (!pieces.empty() && pieces.back().empty()) pieces.pop_back();
  return pieces;
}

namespace {

std::string_view Trim(std::string_view s) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

// Numbers come from tables and the store: whitespace around them and a plus
// sign are tolerated, anything else is left out and logged.
template <class Int>
std::vector<Int> ParseList(std::string_view text, char separator) {
  std::vector<Int> values;
  for (const std::string& piece : ToStringList(text, separator)) {
    // Doubled separators are skipped silently, while a piece of spaces alone passes here and is
    // logged below.
    if (piece.empty()) continue;
    std::string_view digits = Trim(piece);
    // from_chars does not accept a leading plus, so it is removed first.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    Int value{};
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Parsing must reach the end of the piece, so "12a" is refused rather than read as 12.
    // Overflow, and a minus sign in the unsigned list, arrive through ec.
    if (digits.empty() || ec != std::errc{} || end != digits.data() + digits.size()) {
      MDebug::LogError("CommonFunction: \"" + piece + "\" in \"" + std::string(text) +
                       "\" is not a number; left out");
      continue;
    }
    values.push_back(value);
  }
  return values;
}

}  // namespace

std::vector<int> ToIntList(std::string_view text, char separator) {
  return ParseList<int>(text, separator);
}

std::vector<uint32_t> ToUintList(std::string_view text, char separator) {
  return ParseList<uint32_t>(text, separator);
}

std::string GetTimerString(int seconds) {
  if (seconds < 0) seconds = 0;
  char buffer[32];
  // Hours are not wrapped into days: 90000 seconds gives "25:00:00".
  std::snprintf(buffer, sizeof buffer, "%d:%02d:%02d", seconds / 3600, (seconds / 60) % 60, seconds % 60);
  return buffer;
}

}  // namespace tenfold::CommonFunction
