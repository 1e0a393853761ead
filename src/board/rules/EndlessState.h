#pragma once
// EndlessState: the rules of the endless boards (classic, easy, dynamic, and
// the daily deal's and the tutorial's, which play by classic rules) on a
// plain list of digits, nine to a row in reading order. It knows nothing of
// views, sounds, records or undo stacks: the game's boards hold one, the
// solver searches on copies of it, and the tip asks it for the first pair.
//
// The board: one signed digit per position (row = position / 9, column =
// position % 9), negative for a cleared cell, which keeps its digit and its
// place until its whole row is cleared; then the row is removed at once and
// the rows below move up. Only the last row may be short. (A 0 is a cleared
// cell without a digit; only a damaged save holds one.)
//
// Neighbours of a cell: the first live cell forward and backward in reading
// order, wrapping from the last cell to the first, and down and up its column
// (no wrap), looking through cleared cells; never diagonal. Two live
// neighbours pair when their digits are equal or add up to 10; under the easy
// rules also when they add up to less than 10 (a sum: the first is cleared and
// the second takes the total).
//
// Scores: a cell is worth its row band's score (RowScore) or 1 (dynamic). A
// pair earns the worth of its two cells, doubled when the digits add up to 10;
// each of its cells whose clearing empties its row adds 10 x its worth (read
// on its row as it then stands). A sum earns only that row bonus of its
// cleared cell; a bomb 10 x the worth of the live cells it clears, its rows
// nothing more. A board is full once its last cell's row index reaches the
// row limit; adding numbers then appends nothing.
//
// What the solver uses (kept small on purpose): LegalPairs and CanAdd for the
// moves, Apply and Undo, Key (the canonical key) and PlayKey (the same with
// cleared digits left out), DigitCounts, Cleared.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/rules/BoardGeometry.h"
#include "board/rules/BoardKey.h"
#include "board/rules/BoardRules.h"
#include "board/rules/EndlessChange.h"

namespace tenfold {

enum class PairRule : uint8_t {
  Classic,  // equal, or adding up to 10
  Easy,     // also adding up to less than 10 (a sum)
};
enum class CellScoring : uint8_t {
  ByRow,  // the row band's score
  One,    // every cell 1
};

struct EndlessRules {
  PairRule pairs = PairRule::Classic;
  CellScoring scoring = CellScoring::ByRow;
  int maxRows = Const::MaxRow_Classic;

  static constexpr EndlessRules Classic() { return {}; }
  static constexpr EndlessRules Easy() { return {PairRule::Easy, CellScoring::ByRow, Const::MaxRow_Classic}; }
  static constexpr EndlessRules Dynamic() {
    return {PairRule::Classic, CellScoring::One, Const::MaxRow_Dynamic};
  }
  friend bool operator==(const EndlessRules&, const EndlessRules&) = default;
};

// One move of play: a pair of positions (first is the cell selected first,
// which matters only for a sum, landing in second), or add numbers.
struct EndlessMove {
  bool add = false;
  int first = -1;
  int second = -1;
  friend bool operator==(const EndlessMove&, const EndlessMove&) = default;
};

// Which pairs a search looks for.
enum class PairKind : uint8_t {
  Clearing,  // equal, or adding up to 10 (whatever the rules)
  Sum,       // adding up to 9 or less (the easy rules' sums)
};

class EndlessState {
 public:
  static constexpr int kRowLength = Const::CountPerLine;

  EndlessState() = default;
  // One value per position: a digit, negative for a cleared cell.
  EndlessState(std::vector<int> values, EndlessRules rules);
  // From the saved-board text (comma-separated digits, negative for a cleared
  // cell); nullopt for a text that is not one (a 0 included).
  static std::optional<EndlessState> FromText(std::string_view text, EndlessRules rules);

  const EndlessRules& Rules() const { return _rules; }
  int CellCount() const { return static_cast<int>(_cells.size()); }
  bool Has(int p) const { return p >= 0 && p < CellCount(); }
  // The signed value at p: the digit, negative when cleared.
  int Value(int p) const { return _cells[static_cast<std::size_t>(p)]; }
  int Digit(int p) const { return Value(p) < 0 ? -Value(p) : Value(p); }
  bool IsLive(int p) const { return Value(p) > 0; }
  const std::vector<int8_t>& Cells() const { return _cells; }
  std::vector<int> Values() const { return {_cells.begin(), _cells.end()}; }
  int LiveCount() const { return _live; }
  // No live digit left (the rows being removed as they empty, the board then
  // holds no cell).
  bool Cleared() const { return _live == 0; }
  // The board is won: no live digit left. A board of more than 27 cells all
  // cleared (only a damaged save could hold one) does not count.
  bool IsWon() const { return _live == 0 && CellCount() <= 27; }
  int RowCount() const { return (CellCount() + kRowLength - 1) / kRowLength; }
  bool IsFull() const;
  // Whether adding numbers would append anything.
  bool CanAdd() const { return _live > 0 && !IsFull(); }
  // What the cell at p is worth where it stands.
  int CellScore(int p) const;
  bool IsRowEmpty(int row) const;

  // ---- neighbours and pairs --------------------------------------------------
  int Forward(int p) const;
  int Backward(int p) const;
  int Down(int p) const;
  int Up(int p) const;
  // The neighbours of p in the order forward, backward, down, up; the same
  // cell may come twice (two live cells left find each other both ways).
  // Answers their count, 0 for a position off the board.
  int Neighbours(int p, int out[4]) const;
  // Whether the digits pair by the rules (a clearing pair, or an easy sum).
  bool DigitsPair(int a, int b) const;
  // Whether the live cells a and b are neighbours whose digits pair.
  bool IsPair(int a, int b) const;
  // Whether any clearing pair is left (sums are not counted).
  bool HasPair() const;
  // The pair the tip shows: the first in reading order of the searched cell,
  // each cell's neighbours forward, backward, down, up.
  std::optional<std::pair<int, int>> FirstPair(PairKind kind = PairKind::Clearing) const;
  // Every legal pair once: a clearing pair as (a, b) with a before b; the
  // easy rules' sums in both orders (the sum lands in the second). In reading
  // order of the earlier cell, its forward pair before its downward one.
  void LegalPairs(std::vector<EndlessMove>& out) const;
  bool IsLegal(const EndlessMove& move) const;

  // ---- changes -----------------------------------------------------------------
  // Each answers what it did (Kind::None when it did nothing: an illegal
  // pair, a centre or cell off the board, an add on a full board or one
  // without a live digit); Undo takes back exactly that, on the board as the
  // change left it (changes are taken back newest first).
  EndlessChange Apply(const EndlessMove& move);
  EndlessChange Pair(int first, int second);
  // Copies of the live digits, in reading order, after the last cell.
  EndlessChange Add();
  // The given digits (1..9) instead of copies, as many as there are live ones.
  EndlessChange Add(std::span<const int8_t> digits);
  EndlessChange Bomb(int centre);
  EndlessChange Swap(int first, int second);
  void Undo(const EndlessChange& change);
  // The live cells a bomb on `centre` would clear, in the order it clears
  // them (row by row, left to right); answers how many.
  int BombBlock(int centre, int out[9]) const;

  // The live digits in reading order.
  std::vector<int8_t> LiveDigits() const;
  // The board becomes `values` (same form as the constructor's).
  void Reset(std::span<const int> values);

  // The saved-board text of this board (the form FromText reads).
  std::string Text() const;
  BoardKey Key() const { return KeyOfBytes(_cells.data(), _cells.size()); }
  // The key of the position as play goes on from it: a cleared cell's digit
  // never matters again, so boards that differ only there share it.
  BoardKey PlayKey() const { return KeyOfBytes(_cells.data(), _cells.size(), true); }
  // Live digits by value; [0] unused.
  void DigitCounts(int counts[10]) const;

 private:
  // Clears the live cell at p and removes its row when that empties it;
  // answers how many positions the removal moved later cells up (0 or the
  // row's length).
  int ClearAt(int p, EndlessChange& change, bool rowBonus);
  void RecordCleared(EndlessChange& change, int p) const;
  bool ValidPair(int first, int second) const;

  std::vector<int8_t> _cells;
  EndlessRules _rules;
  int _live = 0;
};

}  // namespace tenfold
