/*
 * Plays the pairing rules on a flat list of signed digits, where the sign alone tells a live cell
 * from a cleared one. LegalPairs finds moves by scanning from each live cell, and Apply flips
 * signs, keeps the live count in step and drops rows left without a live digit. Apply does not
 * check a pair, so it must come from LegalPairs or pass IsLegal first. Positions listed before an
 * Apply may be stale after it.
 */
#include "board/solver/SolverBoard.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace tenfold {

SolverBoard::SolverBoard(std::vector<int> digits, SolverRules rules, int maxRows)
    : _rules(rules), _maxRows(maxRows) {
  _cells.reserve(digits.size());
  for (int d : digits) {
    _cells.push_back(static_cast<int8_t>(d));
    if (d > 0) ++_live;
  }
}

bool SolverBoard::FromText(const std::string& text, SolverRules rules, SolverBoard& out) {
  std::vector<int> digits;
  std::stringstream in(text);
  for (std::string piece; std::getline(in, piece, ',');) {
    char* end = nullptr;
    const long v = std::strtol(piece.c_str(), &end, 10);
    // Zero is refused because it has no sign to mark it cleared. The end check refuses pieces such
    // as "5x", and out stays unchanged on failure.
    if (piece.empty() || *end != '\0' || v == 0 || v < -9 || v > 9) return false;
    digits.push_back(static_cast<int>(v));
  }
  out = SolverBoard(std::move(digits), rules);
  return true;
}

bool SolverBoard::CanAdd() const {
  if (_live == 0) return false;
  const int n = static_cast<int>(_cells.size());
  // The last cell's row index counts, not the row total: with nine to a row and a limit of 2, 18
  // cells still allow an add (17 / 9 = 1) but 19 do not (18 / 9 = 2).
  return n == 0 || (n - 1) / kRowLength < _maxRows;
}

int SolverBoard::Forward(int p) const {
  const int n = static_cast<int>(_cells.size());
  // Coming back round to p ends the scan, so a lone live cell has no neighbour.
  for (int q = (p + 1) % n; q != p; q = (q + 1) % n)
    if (_cells[q] > 0) return q;
  return -1;
}

int SolverBoard::Down(int p) const {
  const int n = static_cast<int>(_cells.size());
  for (int q = p + kRowLength; q < n; q += kRowLength)
    if (_cells[q] > 0) return q;
  return -1;
}

bool SolverBoard::Matches(int a, int b) const {
  const int x = _cells[a], y = _cells[b];
  if (x == y || x + y == 10) return true;
  return _rules == SolverRules::Easy && x + y < 10;
}

void SolverBoard::LegalPairs(std::vector<SolverMove>& out) const {
  out.clear();
  const int n = static_cast<int>(_cells.size());
  auto add = [&](int a, int b) {
    if (b < 0 || a == b || !Matches(a, b)) return;
    const int lo = a < b ? a : b, hi = a < b ? b : a;
    const int x = _cells[lo], y = _cells[hi];
    const bool partial = !(x == y || x + y == 10);
    // When only two live cells remain, each is the other's Forward, so the same pair turns up
    // twice.
    for (const auto& m : out)
      if (m.first == lo && m.second == hi) return;
    out.push_back({false, lo, hi});
    // For 3 and 4 the order decides which cell ends up holding the 7, so these are two different
    // moves.
    if (partial) out.push_back({false, hi, lo});
  };
  for (int p = 0; p < n; ++p) {
    if (_cells[p] <= 0) continue;
    // Backward and up are the forward and down of the other cell.
    add(p, Forward(p));
    add(p, Down(p));
  }
}

bool SolverBoard::IsLegal(const SolverMove& move) const {
  if (move.add) return CanAdd();
  const int n = static_cast<int>(_cells.size());
  const int a = move.first, b = move.second;
  if (a < 0 || b < 0 || a >= n || b >= n || a == b || _cells[a] <= 0 || _cells[b] <= 0) return false;
  if (!Matches(a, b)) return false;
  return Forward(a) == b || Forward(b) == a || Down(a) == b || Down(b) == a;
}

void SolverBoard::RemoveEmptyRowsAround(int p) {
  const int start = p / kRowLength * kRowLength;
  // The last row may be short.
  const int end = std::min(start + kRowLength, static_cast<int>(_cells.size()));
  for (int q = start; q < end; ++q)
    if (_cells[q] > 0) return;
  _cells.erase(_cells.begin() + start, _cells.begin() + end);
}

void SolverBoard::Apply(const SolverMove& move) {
  if (move.add) {
    if (!CanAdd()) return;
    const size_t n = _cells.size();
    // The bound n is fixed before anything is appended, so new digits are not copied again: 1,-2,3
    // becomes 1,-2,3,1,3.
    for (size_t p = 0; p < n; ++p)
      if (_cells[p] > 0) _cells.push_back(_cells[p]);
    _live *= 2;
    return;
  }
  const int a = move.first, b = move.second;
  const int x = _cells[a], y = _cells[b];
  if (x == y || x + y == 10) {
    _cells[a] = static_cast<int8_t>(-x);
    _cells[b] = static_cast<int8_t>(-y);
    _live -= 2;
  } else {
    // The easy rules' partial sum: the first is cleared, the second takes the sum.
    _cells[a] = static_cast<int8_t>(-x);
    // For a legal pair the sum is at most 9, so it is still one digit: 3 then 4 leaves -3 and 7.
    _cells[b] = static_cast<int8_t>(x + y);
    _live -= 1;
  }
  // The later row first, so the earlier one keeps its position.
  const int hi = a > b ? a : b, lo = a > b ? b : a;
  RemoveEmptyRowsAround(hi);
  // A shared row is handled once: after its removal the same positions would name the row that
  // moved up.
  if (lo / kRowLength != hi / kRowLength) RemoveEmptyRowsAround(lo);
}

std::string SolverBoard::Text() const {
  std::string out;
  out.reserve(_cells.size() * 3);
  for (size_t p = 0; p < _cells.size(); ++p) {
    if (p) out.push_back(',');
    const int v = _cells[p];
    if (v < 0) out.push_back('-');
    out.push_back(static_cast<char>('0' + std::abs(v)));
  }
  return out;
}

void SolverBoard::DigitCounts(int counts[10]) const {
  for (int d = 0; d < 10; ++d) counts[d] = 0;
  for (int8_t v : _cells)
    if (v > 0) ++counts[v];
}

}  // namespace tenfold
