#pragma once
// The stored form of a game's undo stack: the board as it was before the
// oldest step the stack can take back, and the player's steps from there, so
// that replaying the steps onto that board rebuilds the stack (and must end on
// the saved board). One text per mode, written with the board
// ("{mode}_key_UndoHistory"); docs/storage.md describes it.
//
// The text: "1;" (the format), the board, then ";" and a step, for each step,
// oldest first. The board has one character per position: '1'..'9' an active
// cell, 'a'..'i' a cleared one (digit 1..9), '0' a position without a cell (or
// an endless board's cleared 0). A step: "m<p>,<q>" a pair (first, second), "b<p>"
// a bomb on p, "s<p>,<q>" a swap, "a" add numbers, "a<digits>" add numbers whose
// digits were drawn at random; p and q are positions (row * 9 + column) before
// the step. Anything else, another format, more than kMaxSteps steps or a text
// longer than kMaxTextLength is refused.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tenfold {

struct UndoHistoryText {
  std::string board;  // in the one-character form
  std::vector<std::string> steps;
};

namespace UndoHistory {

inline constexpr char kFormat = '1';
// The player's steps kept for undo; older ones can no longer be taken back.
inline constexpr std::size_t kMaxSteps = 200;
// Far above 200 steps on the biggest board.
inline constexpr std::size_t kMaxTextLength = 64 * 1024;

// A board's values by position (MapBase::Snapshot) in the one-character form.
std::string BoardCode(std::span<const int8_t> values);
// The one-character form back to one value per position (as the board text
// reads); nullopt for a character outside the form.
std::optional<std::vector<int>> BoardValues(std::string_view code);

// `steps`: ";" and a step, for each step (the text's own form of them).
std::string Format(std::string_view board, std::string_view steps);
// nullopt, with the reason in `why`, for a text that is not a history of this
// format.
std::optional<UndoHistoryText> Parse(std::string_view text, std::string* why);

// A step taken apart: kind 'm', 'b', 's' or 'a', its positions (-1 when it has
// none) and, for an add, its recorded digits.
struct Step {
  char kind = 0;
  int first = -1;
  int second = -1;
  std::string digits;
};
std::optional<Step> ParseStep(std::string_view step);

}  // namespace UndoHistory
}  // namespace tenfold
