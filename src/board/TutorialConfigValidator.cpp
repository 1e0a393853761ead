#include "board/TutorialConfigValidator.h"

#include <algorithm>
#include <cstdlib>

#include "board/rules/BoardGeometry.h"

namespace tenfold {

namespace {

constexpr int kPerLine = Const::CountPerLine;

struct Cell {
  int digit;
  bool active;
};
using Board = std::vector<Cell>;

std::string Pair(int p, int q) {
  return "(" + std::to_string(p) + ", " + std::to_string(q) + ")";
}

std::optional<std::string> CheckValues(const std::vector<int>& nums, Board& out) {
  if (nums.empty()) return "the board is empty";
  out.clear();
  for (std::size_t p = 0; p < nums.size(); ++p) {
    const int v = nums[p];
    if (v == 0) return "position " + std::to_string(p) + " holds 0";
    if (v < -9 || v > 9)
      return "position " + std::to_string(p) + " holds " + std::to_string(v) + " (digits are 1 to 9)";
    out.push_back({std::abs(v), v > 0});
  }
  for (std::size_t row = 0; row * kPerLine < out.size(); ++row) {
    const auto begin = out.begin() + static_cast<long>(row * kPerLine);
    const auto end = out.begin() + static_cast<long>(std::min(out.size(), row * kPerLine + kPerLine));
    if (std::none_of(begin, end, [](const Cell& c) { return c.active; }))
      return "row " + std::to_string(row) + " holds no active cell";
  }
  return std::nullopt;
}

// The endless board's neighbours of p: the first active cell forward and
// backward in reading order (wrapping), then down and up its column.
bool IsNeighbor(const Board& b, int p, int q) {
  const int n = static_cast<int>(b.size());
  for (int i = 1; i < n; ++i) {
    const int r = (p + i) % n;
    if (b[r].active) {
      if (r == q) return true;
      break;
    }
  }
  for (int i = 1; i < n; ++i) {
    const int r = ((p - i) % n + n) % n;
    if (b[r].active) {
      if (r == q) return true;
      break;
    }
  }
  for (int r = p + kPerLine; r < n; r += kPerLine) {
    if (b[r].active) {
      if (r == q) return true;
      break;
    }
  }
  for (int r = p - kPerLine; r >= 0; r -= kPerLine) {
    if (b[r].active) return r == q;
  }
  return false;
}

// Clears p; when that empties its row the row goes. Answers how many cells went.
int ClearCell(Board& b, int p) {
  b[static_cast<std::size_t>(p)].active = false;
  const int start = p / kPerLine * kPerLine;
  const int end = std::min(start + kPerLine, static_cast<int>(b.size()));
  for (int r = start; r < end; ++r) {
    if (b[static_cast<std::size_t>(r)].active) return 0;
  }
  b.erase(b.begin() + start, b.begin() + end);
  return end - start;
}

std::optional<std::string> ReplayMerge(Board& b, int p, int q) {
  const int n = static_cast<int>(b.size());
  if (p < 0 || p >= n || q < 0 || q >= n)
    return "position out of range (the board holds " + std::to_string(n) + " cells then)";
  if (p == q) return "both ends are the same cell";
  const Cell& a = b[static_cast<std::size_t>(p)];
  const Cell& c = b[static_cast<std::size_t>(q)];
  if (!a.active || !c.active) return "a cell that is already cleared";
  if (a.digit != c.digit && a.digit + c.digit != 10)
    return std::to_string(a.digit) + " and " + std::to_string(c.digit) +
           " are neither equal nor add up to 10";
  if (!IsNeighbor(b, p, q)) return "the cells are not neighbours on the board as it stands";
  // As the clear-pair command does: the first cell's row may go first and
  // move the second cell up.
  const int removed = ClearCell(b, p);
  if (removed > 0 && q > p) q -= removed;
  ClearCell(b, q);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> TutorialConfigValidator::ValidateStep(const TeachMergeStep& step) {
  Board board;
  if (auto error = CheckValues(step.Nums, board)) return *error;
  if (step.MergeList.empty()) return std::string("no merges");
  const int merges = static_cast<int>(step.MergeList.size());
  for (const auto& tip : step.TipList) {
    if (tip.MergeIndex < 0 || tip.MergeIndex >= merges)
      return "a tip for merge " + std::to_string(tip.MergeIndex) + ", which the step does not have";
    if (tip.TitleID <= 0 || tip.ContentID <= 0) return "a tip without text ids";
  }
  for (int k = 0; k < merges; ++k) {
    const auto [p, q] = step.MergeList[static_cast<std::size_t>(k)];
    if (auto error = ReplayMerge(board, p, q))
      return "merge " + std::to_string(k) + " " + Pair(p, q) + ": " + *error;
  }
  if (std::none_of(board.begin(), board.end(), [](const Cell& c) { return c.active; }))
    return std::string("its merges clear the whole board");
  return std::nullopt;
}

std::optional<std::string> TutorialConfigValidator::ValidateWinStep(const TeachWinStep& step) {
  Board board;
  if (auto error = CheckValues(step.Nums, board)) return *error;
  if (step.TipTitleID <= 0 || step.TipContentID <= 0) return std::string("missing text ids");
  return std::nullopt;
}

std::optional<std::string> TutorialConfigValidator::Validate(const TutorialConfig& config) {
  for (std::size_t i = 0; i < config.MergeTutorial.size(); ++i) {
    if (auto error = ValidateStep(config.MergeTutorial[i]))
      return "MergeTutorial[" + std::to_string(i) + "]: " + *error;
  }
  if (auto error = ValidateWinStep(config.WinStep)) return "WinStep: " + *error;
  if (config.FinishStep.TitleID <= 0 || config.FinishStep.ContentID <= 0)
    return std::string("FinishStep: missing text ids");
  return std::nullopt;
}

}  // namespace tenfold
