/*
 * Answers a solve request with one line of JSON. Run has the board text read, searches it with the
 * request's adds and budget, and writes out the result. ReadBoard goes by the characters alone:
 * digits, minus signs, commas and blanks are read as cells, anything else as a deal code whose
 * seed deals the board. Text that cannot be read comes back as nullopt with the reason in `why`,
 * which Run turns into an exit code and an error line without searching.
 */
#include "board/solver/SolveCommand.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "board/deal/DealCode.h"
#include "board/deal/DealGenerator.h"
#include "board/solver/BoardSolver.h"

namespace tenfold::SolveCommand {

namespace {

std::string Trim(const std::string& s) {
  const auto a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(" \t\r\n") - a + 1);
}

// Checks characters, not form: "1-2" passes here and is refused in ReadCells, so the message names
// the cell instead of speaking of a deal code.
bool LooksLikeNumbers(const std::string& text) {
  for (char c : text)
    if (c == ',' || c == '-' || (c >= '0' && c <= '9') || c == ' ' || c == '\t') continue;
    else return false;
  return true;
}

// "5,-3,7" gives three cells, the middle one cleared. A trailing comma leaves an empty last piece,
// which is refused.
std::optional<EndlessState> ReadCells(const std::string& text, EndlessRules rules, std::string* why) {
  std::vector<int> values;
  std::size_t start = 0;
  int live = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    const std::string piece = Trim(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    const int cell = static_cast<int>(values.size());
    char* end = nullptr;
    // strtol reports overflow through errno but never resets it, so an old ERANGE would condemn a
    // good cell.
    errno = 0;
    const long v = piece.empty() ? 0 : std::strtol(piece.c_str(), &end, 10);
    // An empty piece never reaches strtol and leaves `end` null, so it must be tested before
    // `*end`. In "1 2" parsing stops at the blank, and the cell is refused.
    if (piece.empty() || *end != '\0' || errno == ERANGE) {
      *why = "cell " + std::to_string(cell) + ": '" + piece + "' is not a number";
      return std::nullopt;
    }
    if (v == 0 || v < -9 || v > 9) {
      *why = "cell " + std::to_string(cell) + ": " + piece +
             " is not a digit from 1 to 9 (or -1 to -9 for a cleared cell)";
      return std::nullopt;
    }
    values.push_back(static_cast<int>(v));
    live += v > 0 ? 1 : 0;
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  // Rounded up: a partly filled last row counts as a whole one.
  const int rows = (static_cast<int>(values.size()) + EndlessState::kRowLength - 1) / EndlessState::kRowLength;
  if (rows > rules.maxRows) {
    *why = "the board has " + std::to_string(rows) + " rows, more than the " + std::to_string(rules.maxRows) +
           " a board may hold";
    return std::nullopt;
  }
  if (live == 0) {
    *why = "the board has no digit left to clear";
    return std::nullopt;
  }
  return EndlessState(std::move(values), rules);
}

std::string Number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", v);
  return buf;
}

const char* VerdictWord(SolverVerdict v) {
  switch (v) {
    case SolverVerdict::Cleared: return "cleared";
    case SolverVerdict::NotWithin: return "not_within";
    case SolverVerdict::Unknown: return "unknown";
  }
  return "unknown";
}

}  // namespace

std::optional<EndlessState> ReadBoard(const std::string& raw, EndlessRules rules, std::string* why) {
  const std::string text = Trim(raw);
  if (text.empty()) {
    *why = "the board is empty";
    return std::nullopt;
  }
  if (LooksLikeNumbers(text)) return ReadCells(text, rules, why);
  // Letters: a deal code, or nothing at all.
  std::string codeWhy;
  const std::optional<DealId> deal = DealCode::Decode(text, &codeWhy);
  if (!deal) {
    *why = "'" + text + "' is neither a board (comma-separated digits) nor a deal code: " + codeWhy;
    return std::nullopt;
  }
  // A seed stands for a board only together with its generator; another version could deal a
  // different one.
  if (deal->version != DealGenerator::kVersion) {
    *why = "deal code " + text + " is of generator version " + std::to_string(deal->version) +
           ", this game deals version " + std::to_string(DealGenerator::kVersion);
    return std::nullopt;
  }
  // The deal is the same under both rule sets; `rules` only governs its play.
  return EndlessState(DealGenerator::Classic(deal->seed), rules);
}

SolveOutput Run(const SolveRequest& request) {
  SolveOutput output;
  const EndlessRules rules = request.easy ? EndlessRules::Easy() : EndlessRules::Classic();
  std::string why;
  const std::optional<EndlessState> board = ReadBoard(request.board, rules, &why);
  if (!board) {
    output.exitCode = kBadBoard;
    output.err = "tenfold --solve: " + why + "\n";
    return output;
  }
  SolverBudget budget;
  budget.maxNodes = request.positions;
  // Rounded to whole milliseconds: 0.25 seconds gives 250.
  budget.maxTime = std::chrono::milliseconds(static_cast<int64_t>(std::llround(request.seconds * 1000)));
  const SolverResult r = SolveBoard(*board, request.adds, budget);
  std::string moves;
  // Empty unless the verdict is Cleared. An add and then a pair give "add", [3, 12], with
  // positions as they stand at that move.
  for (const EndlessMove& m : r.moves) {
    if (!moves.empty()) moves += ", ";
    moves += m.add ? std::string("\"add\"") : "[" + std::to_string(m.first) + ", " + std::to_string(m.second) + "]";
  }
  // The exit code stays at its default whatever the verdict, so callers must read the verdict
  // word.
  output.out = std::string("{\"verdict\": \"") + VerdictWord(r.verdict) + "\", \"adds\": " + std::to_string(r.adds) +
               ", \"moves\": [" + moves + "], \"positions\": " + std::to_string(r.nodes) +
               ", \"seconds\": " + Number(r.seconds) + "}\n";
  return output;
}

}  // namespace tenfold::SolveCommand
