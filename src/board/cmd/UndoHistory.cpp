/*
 * Turns an undo stack's starting board and steps into text, and checks such a text on the way
 * back. Format joins parts that are already encoded, the board by BoardCode. Parse walks from
 * semicolon to semicolon and uses BoardValues and ParseStep as tests, yet hands back the raw
 * strings, so a caller runs those two again to get numbers.
 */
#include "board/cmd/UndoHistory.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace tenfold::UndoHistory {

namespace {

// Maps 7 to '7' and -3 to 'c' ('a' - 1 + 3); values must lie in -9..9, or the character falls
// outside the form that BoardValues reads.
char CellChar(int value) {
  if (value > 0) return static_cast<char>('0' + value);
  if (value < 0) return static_cast<char>('a' - 1 - value);
  return '0';
}

// A position: a decimal number without sign or leading zeros, below the
// board's reach.
std::optional<int> ReadPosition(std::string_view text) {
  // Seven digits at most keep the number far inside an int, and refusing a leading zero leaves one
  // spelling for a position.
  if (text.empty() || text.size() > 7 || (text.size() > 1 && text[0] == '0')) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so "12x" is caught by the end test, not
  // by the error code.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string BoardCode(std::span<const int8_t> values) {
  std::string code(values.size(), '0');
  for (std::size_t p = 0; p < values.size(); ++p) code[p] = CellChar(values[p]);
  return code;
}

std::optional<std::vector<int>> BoardValues(std::string_view code) {
  std::vector<int> values;
  values.reserve(code.size());
  for (const char c : code) {
    if (c >= '0' && c <= '9') {
      values.push_back(c - '0');
    } else if (c >= 'a' && c <= 'i') {
      values.push_back(-(c - 'a' + 1));
    } else {
      return std::nullopt;
    }
  }
  return values;
}

std::string Format(std::string_view board, std::string_view steps) {
  std::string text;
  text.reserve(2 + board.size() + steps.size());
  text += kFormat;
  text += ';';
  text += board;
  text += steps;
  return text;
}

std::optional<Step> ParseStep(std::string_view text) {
  if (text.empty()) return std::nullopt;
  Step step;
  step.kind = text[0];
  const std::string_view rest = text.substr(1);
  switch (step.kind) {
    case 'a':
      // An empty rest passes and means an add that copied the live digits.
      if (rest.size() > 4096) return std::nullopt;
      for (const char c : rest)
        if (c < '1' || c > '9') return std::nullopt;
      step.digits = std::string(rest);
      return step;
    case 'b':
      if (auto p = ReadPosition(rest)) {
        step.first = *p;
        return step;
      }
      return std::nullopt;
    case 'm':
    case 's': {
      const std::size_t comma = rest.find(',');
      if (comma == std::string_view::npos) return std::nullopt;
      const auto p = ReadPosition(rest.substr(0, comma));
      const auto q = ReadPosition(rest.substr(comma + 1));
      if (!p || !q || *p == *q) return std::nullopt;
      step.first = *p;
      step.second = *q;
      return step;
    }
    default:
      return std::nullopt;
  }
}

std::optional<UndoHistoryText> Parse(std::string_view text, std::string* why) {
  auto refuse = [why](const char* reason) -> std::optional<UndoHistoryText> {
    if (why) *why = reason;
    return std::nullopt;
  };
  if (text.size() > kMaxTextLength) return refuse("is too long");
  if (text.size() < 2 || text[1] != ';') return refuse("is not an undo history");
  if (text[0] != kFormat) return refuse("is of another (older) format");
  UndoHistoryText out;
  std::size_t at = 2;
  std::size_t end = text.find(';', at);
  out.board = std::string(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
  if (out.board.empty() || !BoardValues(out.board)) return refuse("has a board that does not read");
  // A semicolon at the very end still starts one more step, an empty one, which ParseStep refuses.
  while (end != std::string_view::npos) {
    at = end + 1;
    end = text.find(';', at);
    const std::string_view step =
        text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    if (!ParseStep(step)) return refuse("has a step that does not read");
    // Tested before the append, so a text with exactly kMaxSteps steps is accepted and the next
    // step refuses it.
    if (out.steps.size() == kMaxSteps) return refuse("holds more steps than are kept");
    out.steps.emplace_back(step);
  }
  if (out.steps.empty()) return refuse("holds no step");
  return out;
}

}  // namespace tenfold::UndoHistory
