#pragma once
// SolverBoard: a compact copy of an endless board (classic or easy rules) for
// the solver to search on: one signed digit per list position, nine to a row,
// a negative digit a cleared cell. It follows the real board's rules exactly:
// neighbours are the first live cell forward and backward in reading order
// (wrapping over the whole list) and down and up the column (no wrap); a
// row left with no live cell is removed and the rows below move up; add
// numbers appends the live digits in reading order unless the last cell's row
// index has passed the row limit. It knows nothing of views, scores or undo,
// so a move costs a few hundred nanoseconds.
#include <cstdint>
#include <string>
#include <vector>

#include "board/BoardGeometry.h"
#include "board/BoardRules.h"

namespace tenfold {

enum class SolverRules { Classic, Easy };

// One move: a pair of list positions (first is the cell selected first, which
// matters only for the easy rules' partial sum, landing in second), or add numbers.
struct SolverMove {
  bool add = false;
  int first = -1;
  int second = -1;
  bool operator==(const SolverMove&) const = default;
};

class SolverBoard {
 public:
  static constexpr int kRowLength = Const::CountPerLine;
  static constexpr int kMaxRows = Const::MaxRow_Classic;

  SolverBoard(std::vector<int> digits, SolverRules rules, int maxRows = kMaxRows);
  // From the saved-board text (comma-separated, a negative digit cleared).
  // An empty optional for a text that is not one.
  static bool FromText(const std::string& text, SolverRules rules, SolverBoard& out);

  SolverRules Rules() const { return _rules; }
  const std::vector<int8_t>& Cells() const { return _cells; }
  int LiveCount() const { return _live; }
  bool Cleared() const { return _live == 0; }
  // Whether add numbers would append anything.
  bool CanAdd() const;

  // Every legal pair once: for the classic rules (a, b) with a before b; the
  // easy rules' partial sums in both orders (the sum lands in the second).
  void LegalPairs(std::vector<SolverMove>& out) const;
  bool IsLegal(const SolverMove& move) const;
  void Apply(const SolverMove& move);

  // The saved-board text of this board (the canonical form of a position).
  std::string Text() const;
  // Count of live digits by value, [0] unused.
  void DigitCounts(int counts[10]) const;

 private:
  int Forward(int p) const;
  int Down(int p) const;
  bool Matches(int a, int b) const;
  void RemoveEmptyRowsAround(int p);

  std::vector<int8_t> _cells;
  SolverRules _rules;
  int _maxRows;
  int _live = 0;
};

}  // namespace tenfold
