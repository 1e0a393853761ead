#pragma once
// Small reference models of the boards, read from and written to the
// saved-board text the game's dump reports. The scenario tests use them to
// find a legal pair on a board they did not choose (a generated opening) and
// to work out what the board and the score must be after the game cleared it,
// without asking the game itself.
//
// EndlessBoard (classic, dynamic, easy): one entry per cell in reading order,
// nine to a row, a cleared cell as its negative digit; neighbours are the
// nearest active cells forward and backward in reading order (wrapping from
// the last cell to the first) and down and up the column; a row with no
// active cell left is removed at once.
//
// SurvivalBoard: row 0 at the bottom, 0 for an empty place; neighbours are
// the cells directly below and above and the previous and next cell in
// reading order (top row first, left to right, no wrap); cleared cells leave
// the board and the cells above them fall.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tenfold::e2e {

using CellPair = std::pair<int, int>;  // board positions, the one searched from first

std::vector<int> ParseBoardText(const std::string& text);
std::string BoardText(const std::vector<int>& values);

// Equal digits or digits adding up to 10.
bool DigitsMatch(int a, int b);

class EndlessBoard {
 public:
  enum class Scoring { ByRow, One };  // classic and easy score by row; dynamic counts 1 a cell

  explicit EndlessBoard(const std::string& text, Scoring scoring = Scoring::ByRow);

  std::vector<int> Neighbours(int position) const;
  bool IsPair(int a, int b) const;
  // The first pair in the order the game's tip searches: cells in reading
  // order, each one's neighbours forward, backward, down, up.
  std::optional<CellPair> FirstPair() const;
  // Clears a legal pair as the game does (the second cell cleared last) and
  // answers the points it earns.
  int Clear(int a, int b);
  // What a cell is worth on its row.
  int CellScore(int position) const;
  // Copies of the active digits appended after the last cell.
  void AddNumbers();

  int CellCount() const { return static_cast<int>(_values.size()); }
  std::vector<int> ActiveDigits() const;
  std::string Text() const { return BoardText(_values); }

 private:
  std::vector<int> _values;
  Scoring _scoring;
};

class SurvivalBoard {
 public:
  static constexpr int kRows = 12;
  static constexpr int kColumns = 9;

  explicit SurvivalBoard(const std::string& text);

  int At(int row, int column) const { return _cells[row][column]; }
  int CellCount() const;
  std::vector<int> Neighbours(int position) const;
  bool IsPair(int a, int b) const;
  std::optional<CellPair> FirstPair() const;
  // Removes a legal pair (columns fall) and answers the points: 2, or 4 for
  // digits adding up to 10.
  int Clear(int a, int b);
  // Copies of the first cells (bottom row first, left to right) in the
  // lowest free places, row by row, until the board holds twice as many or
  // every place is taken.
  void AddNumbers();
  std::string Text() const;

 private:
  // Occupied positions, top row first, left to right.
  std::vector<int> ReadingOrder() const;
  void Remove(int position);

  int _cells[kRows][kColumns] = {};
};

}  // namespace tenfold::e2e
