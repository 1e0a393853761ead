/*
 * Replays the rules of two number-matching boards on plain integers, so a test can predict a board
 * and its points. Text becomes numbers once, in a constructor; from then on positions are indexes,
 * nine to a row. For both boards, FirstPair and IsPair rest on Neighbours, and Clear checks IsPair
 * before it changes anything. Clear can move cells, so positions found earlier must be looked up
 * again after it.
 */
#include "BoardModel.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace tenfold::e2e {

// Empty pieces are skipped, so an empty text gives an empty board. A piece that doesn't start with
// a number makes std::stoi throw.
std::vector<int> ParseBoardText(const std::string& text) {
  std::vector<int> out;
  std::istringstream in(text);
  for (std::string piece; std::getline(in, piece, ',');)
    if (!piece.empty()) out.push_back(std::stoi(piece));
  return out;
}

std::string BoardText(const std::vector<int>& values) {
  std::string out;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i) out += ',';
    out += std::to_string(values[i]);
  }
  return out;
}

// Compares bare values: two empty places (0 and 0) or two cleared -5s would match too, so callers
// rule those out first.
bool DigitsMatch(int a, int b) {
  return a == b || a + b == 10;
}

// ---- endless boards ----

EndlessBoard::EndlessBoard(const std::string& text, Scoring scoring)
    : _values(ParseBoardText(text)), _scoring(scoring) {}

std::vector<int> EndlessBoard::Neighbours(int p) const {
  const int n = CellCount();
  std::vector<int> out;
  for (int step : {1, -1}) {
    // The remainder of a negative number is negative in C++, hence the added n: from cell 0 of 18,
    // a step back gives -1, then 17. Coming round to p ends the search, so a lone active cell
    // finds nothing. The board must not be empty, as n divides.
    for (int q = ((p + step) % n + n) % n; q != p; q = ((q + step) % n + n) % n)
      if (_values[q] > 0) {
        out.push_back(q);
        break;
      }
  }
  for (int q = p + 9; q < n; q += 9)
    if (_values[q] > 0) {
      out.push_back(q);
      break;
    }
  for (int q = p - 9; q >= 0; q -= 9)
    if (_values[q] > 0) {
      out.push_back(q);
      break;
    }
  return out;
}

bool EndlessBoard::IsPair(int a, int b) const {
  if (a == b || a < 0 || b < 0 || a >= CellCount() || b >= CellCount()) return false;
  if (_values[a] <= 0 || _values[b] <= 0 || !DigitsMatch(_values[a], _values[b])) return false;
  // Looking from a is enough: nearest active cells are each other's neighbours.
  const auto near = Neighbours(a);
  return std::find(near.begin(), near.end(), b) != near.end();
}

std::optional<CellPair> EndlessBoard::FirstPair() const {
  for (int p = 0; p < CellCount(); ++p) {
    if (_values[p] <= 0) continue;
    for (int q : Neighbours(p))
      if (DigitsMatch(_values[p], _values[q])) return CellPair{p, q};
  }
  return std::nullopt;
}

int EndlessBoard::CellScore(int position) const {
  if (_scoring == Scoring::One) return 1;
  // Rows count from 1 here: position 44 is in row 5 and earns 8, position 45 is in row 6 and earns
  // 7. Past row 140 a cell earns 1.
  const int r = position / 9 + 1;
  static const int limits[] = {5, 15, 30, 50, 75, 105, 140};
  for (int i = 0; i < 7; ++i)
    if (r <= limits[i]) return 8 - i;
  return 1;
}

int EndlessBoard::Clear(int a, int b) {
  if (!IsPair(a, b)) throw std::logic_error("not a pair: " + std::to_string(a) + "," + std::to_string(b));
  // Taken before any row goes, while both positions still hold. On "3,-1,7", clearing 0 and 2
  // gives 8 + 8, doubled to 32 for the sum of 10; the emptied row then adds 80, undoubled, making
  // 112.
  int score = CellScore(a) + CellScore(b);
  if (_values[a] + _values[b] == 10) score *= 2;
  // Pointers, so that the second round reads b after the first may have moved it.
  for (int* cell : {&a, &b}) {
    const int p = *cell;
    // Read afresh for the row bonus: if a's row went and b slid from row 6 to row 5, b's row pays
    // 80, not 70.
    const int cellScore = CellScore(p);
    _values[p] = -_values[p];
    const int start = p / 9 * 9;
    // The last row may be short, so the end is capped at the cell count.
    const int end = std::min(start + 9, CellCount());
    if (std::none_of(_values.begin() + start, _values.begin() + end, [](int v) { return v > 0; })) {
      score += 10 * cellScore;
      _values.erase(_values.begin() + start, _values.begin() + end);
      if (cell == &a && b >= end) b -= end - start;
    }
  }
  return score;
}

void EndlessBoard::AddNumbers() {
  // ActiveDigits returns a separate list, so appending doesn't disturb the loop: "1,-2,3" becomes
  // "1,-2,3,1,3".
  for (int d : ActiveDigits()) _values.push_back(d);
}

std::vector<int> EndlessBoard::ActiveDigits() const {
  std::vector<int> out;
  for (int v : _values)
    if (v > 0) out.push_back(v);
  return out;
}

// ---- survival board ----

SurvivalBoard::SurvivalBoard(const std::string& text) {
  const auto values = ParseBoardText(text);
  if (values.size() > static_cast<size_t>(kRows * kColumns)) throw std::invalid_argument("too many places");
  // Signs are dropped, so a negative digit loads as an occupied place. Places beyond the text stay
  // 0.
  for (size_t p = 0; p < values.size(); ++p) _cells[p / kColumns][p % kColumns] = std::abs(values[p]);
}

int SurvivalBoard::CellCount() const {
  int n = 0;
  for (const auto& row : _cells)
    for (int v : row) n += v != 0;
  return n;
}

std::vector<int> SurvivalBoard::ReadingOrder() const {
  std::vector<int> out;
  for (int x = kRows - 1; x >= 0; --x)
    for (int y = 0; y < kColumns; ++y)
      if (_cells[x][y]) out.push_back(x * kColumns + y);
  return out;
}

std::vector<int> SurvivalBoard::Neighbours(int p) const {
  std::vector<int> out;
  const int x = p / kColumns, y = p % kColumns;
  if (x < 0 || x >= kRows || !_cells[x][y]) return out;
  if (x > 0 && _cells[x - 1][y]) out.push_back(p - kColumns);
  if (x + 1 < kRows && _cells[x + 1][y]) out.push_back(p + kColumns);
  const auto order = ReadingOrder();
  // Always found, since an empty p has returned above; that keeps at + 1 valid.
  const auto at = std::find(order.begin(), order.end(), p);
  if (at != order.begin()) out.push_back(*(at - 1));
  if (at + 1 != order.end()) out.push_back(*(at + 1));
  return out;
}

bool SurvivalBoard::IsPair(int a, int b) const {
  if (a == b || a < 0 || b < 0 || a >= kRows * kColumns || b >= kRows * kColumns) return false;
  const int da = _cells[a / kColumns][a % kColumns], db = _cells[b / kColumns][b % kColumns];
  // The zero checks must come first, because two empty places would count as equal digits.
  if (!da || !db || !DigitsMatch(da, db)) return false;
  const auto near = Neighbours(a);
  return std::find(near.begin(), near.end(), b) != near.end();
}

std::optional<CellPair> SurvivalBoard::FirstPair() const {
  // The game keeps its cells sorted by row, then column, after every save.
  for (int p = 0; p < kRows * kColumns; ++p) {
    const int d = _cells[p / kColumns][p % kColumns];
    if (!d) continue;
    for (int q : Neighbours(p))
      if (DigitsMatch(d, _cells[q / kColumns][q % kColumns])) return CellPair{p, q};
  }
  return std::nullopt;
}

void SurvivalBoard::Remove(int p) {
  const int x = p / kColumns, y = p % kColumns;
  // Everything above drops one row, so p now holds what was above it, or 0.
  for (int r = x; r + 1 < kRows; ++r) _cells[r][y] = _cells[r + 1][y];
  _cells[kRows - 1][y] = 0;
}

int SurvivalBoard::Clear(int a, int b) {
  if (!IsPair(a, b)) throw std::logic_error("not a pair: " + std::to_string(a) + "," + std::to_string(b));
  const int sum = _cells[a / kColumns][a % kColumns] + _cells[b / kColumns][b % kColumns];
  // The higher one first, so the lower one's place stays valid.
  Remove(std::max(a, b));
  // With 5s at 0 and 9, removing 0 first would drop the other 5 to 0 and leave 9 naming a
  // different cell.
  Remove(std::min(a, b));
  return sum == 10 ? 4 : 2;
}

void SurvivalBoard::AddNumbers() {
  std::vector<int> copies;
  for (int p = 0; p < kRows * kColumns; ++p)
    if (_cells[p / kColumns][p % kColumns]) copies.push_back(_cells[p / kColumns][p % kColumns]);
  const int n = static_cast<int>(copies.size());
  // Never grows the list: 60 cells give min(120, 108) - 60 = 48 copies, and a full or empty board
  // gives none.
  copies.resize(static_cast<size_t>(std::min(2 * n, kRows * kColumns) - n));
  size_t next = 0;
  int free[kRows * kColumns];
  int freeCount = 0;
  for (int p = 0; p < kRows * kColumns; ++p)
    if (!_cells[p / kColumns][p % kColumns]) free[freeCount++] = p;
  for (int i = 0; i < freeCount && next < copies.size(); ++i)
    _cells[free[i] / kColumns][free[i] % kColumns] = copies[next++];
}

std::string SurvivalBoard::Text() const {
  // Trailing empty places are left out, while gaps before the last cell are written as 0. An empty
  // board gives an empty text.
  int last = -1;
  for (int p = 0; p < kRows * kColumns; ++p)
    if (_cells[p / kColumns][p % kColumns]) last = p;
  std::vector<int> values;
  for (int p = 0; p <= last; ++p) values.push_back(_cells[p / kColumns][p % kColumns]);
  return BoardText(values);
}

}  // namespace tenfold::e2e
