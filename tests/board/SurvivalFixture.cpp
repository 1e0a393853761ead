#include "SurvivalFixture.h"

#include <algorithm>

namespace tenfold::test {

std::vector<int> FromPicture(const std::vector<std::string>& rows) {
  std::vector<int> values;
  const int height = static_cast<int>(rows.size());
  for (int x = 0; x < height; ++x) {
    const std::string& row = rows[height - 1 - x];
    for (int y = 0; y < 9; ++y) {
      const char c = y < static_cast<int>(row.size()) ? row[y] : '.';
      values.push_back(c == '.' ? 0 : c - '0');
    }
  }
  while (!values.empty() && values.back() == 0) values.pop_back();
  return values;
}

std::vector<std::string> Picture(const Map_Survival& board) {
  int top = -1;
  for (const NumNode* cell : board.NodeList) top = std::max(top, cell->Index.x);
  std::vector<std::string> rows;
  for (int x = top; x >= 0; --x) {
    std::string row(9, '.');
    for (int y = 0; y < 9; ++y) {
      if (const NumNode* cell = board.NodeAt(x, y)) row[y] = static_cast<char>('0' + cell->Number);
    }
    rows.push_back(row);
  }
  return rows;
}

::testing::AssertionResult SurvivalConsistent(const Map_Survival& board) {
  if (board.State().Count() != static_cast<int>(board.NodeList.size()))
    return ::testing::AssertionFailure() << "the rules hold " << board.State().Count() << " cells, the list "
                                         << board.NodeList.size();
  if (board.NodeDicCount() != static_cast<int>(board.NodeList.size())) {
    return ::testing::AssertionFailure()
           << "place map holds " << board.NodeDicCount() << " cells, list " << board.NodeList.size();
  }
  for (const NumNode* cell : board.NodeList) {
    if (!cell->IsActive)
      return ::testing::AssertionFailure() << "inactive cell at " << cell->Index.ToString();
    if (cell->Index.x > 11)
      return ::testing::AssertionFailure() << "cell above row 11: " << cell->Index.ToString();
    if (board.NodeAt(cell->Index) != cell) {
      return ::testing::AssertionFailure() << "place map disagrees at " << cell->Index.ToString();
    }
    if (board.State().Digit(cell->Index.Position()) != cell->Number)
      return ::testing::AssertionFailure() << "the cell at " << cell->Index.ToString() << " shows " << cell->Number
                                           << ", the rules hold " << board.State().Digit(cell->Index.Position());
  }
  for (int y = 0; y < 9; ++y) {
    bool gap = false;
    for (int x = 0; x < 12; ++x) {
      const bool occupied = board.NodeAt(x, y) != nullptr;
      if (occupied && gap)
        return ::testing::AssertionFailure() << "gap in column " << y << " below row " << x;
      if (!occupied) gap = true;
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace tenfold::test
