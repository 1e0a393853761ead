#pragma once
// A cell's coordinate: x is the row, y the column (0..8). On the endless boards
// row 0 is the top row; on the survival board it is the bottom row. The linear
// position of a cell is 9 * x + y.
#include <cstddef>
#include <functional>
#include <string>

#include "board/rules/BoardGeometry.h"

namespace tenfold {

struct NodeIndex {
  int x = 0;
  int y = 0;

  static constexpr int PerLine = Const::CountPerLine;
  static const NodeIndex Invalid;

  constexpr NodeIndex() = default;
  constexpr NodeIndex(int row, int column) : x(row), y(column) {}

  static constexpr NodeIndex SwitchIndex(int position) { return {position / PerLine, position % PerLine}; }
  static constexpr int SwitchIndex(NodeIndex index) { return index.x * PerLine + index.y; }

  constexpr int Position() const { return x * PerLine + y; }
  constexpr NodeIndex GetHomeIndex() const { return {x, 0}; }

  friend constexpr bool operator==(NodeIndex a, NodeIndex b) { return a.x == b.x && a.y == b.y; }
  std::size_t Hash() const { return static_cast<std::size_t>((31 * x) ^ y); }
  // "(x,y)"
  std::string ToString() const { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }
};

inline constexpr NodeIndex NodeIndex::Invalid{-1, -1};

}  // namespace tenfold

template <>
struct std::hash<tenfold::NodeIndex> {
  std::size_t operator()(tenfold::NodeIndex i) const noexcept { return i.Hash(); }
};
