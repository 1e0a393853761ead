#pragma once
// SolveCommand: what `tenfold --solve BOARD` does, without the window: reads
// the board (the dump's board text, or a deal code), runs the solver and
// writes its answer as one JSON object:
//   {"verdict": "cleared" | "not_within" | "unknown", "adds": N,
//    "moves": [[a, b], "add", ...], "positions": N, "seconds": S}
// Each pair names its two cells by their positions on the board as it stands
// at that step (as the automation's tap_cell counts them), the first cell
// first (under the easy rules the sum lands in the second). A board it cannot
// read gives exit code 2 and one line naming the problem; every verdict
// gives 0.
#include <cstdint>
#include <optional>
#include <string>

#include "board/rules/EndlessState.h"

namespace tenfold {

struct SolveRequest {
  std::string board;
  int adds = 3;                  // the badge's adds
  int64_t positions = 600'000;   // the badge's budget: the count decides,
  double seconds = 20;           // the time is a safeguard (ClearableManager)
  bool easy = false;
};

struct SolveOutput {
  int exitCode = 0;
  std::string out;  // the JSON object and a newline
  std::string err;  // the problem, one line
};

namespace SolveCommand {

inline constexpr int kBadBoard = 2;

// The board the text names, or nullopt with *why saying what is wrong.
std::optional<EndlessState> ReadBoard(const std::string& text, EndlessRules rules, std::string* why);
SolveOutput Run(const SolveRequest& request);

}  // namespace SolveCommand
}  // namespace tenfold
