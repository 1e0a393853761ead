/*
 * Judges tutorial content first by its values and then by play: the digits and rows of a board are
 * checked, then the scripted merges are made in order on one EndlessState, so a merge is judged on
 * the board its predecessors left. The helpers return a bare reason, and their callers put the
 * merge and then the step in front of it. The first failure ends the check.
 */
#include "board/TutorialConfigValidator.h"

#include <string>

#include "board/rules/DigitMatch.h"
#include "board/rules/EndlessState.h"

namespace tenfold {

namespace {

std::string Pair(int p, int q) {
  return "(" + std::to_string(p) + ", " + std::to_string(q) + ")";
}

// Shared by the scripted steps and the free game. The board is built after the loop, so
// EndlessState gets nothing but nonzero values from -9 to 9.
std::optional<std::string> CheckValues(const std::vector<int>& nums) {
  if (nums.empty()) return "the board is empty";
  for (std::size_t p = 0; p < nums.size(); ++p) {
    const int v = nums[p];
    if (v == 0) return "position " + std::to_string(p) + " holds 0";
    if (v < -9 || v > 9)
      return "position " + std::to_string(p) + " holds " + std::to_string(v) + " (digits are 1 to 9)";
  }
  const EndlessState board(nums, EndlessRules::Classic());
  // Negative values at positions 9 to 17, for example, refuse the board because of row 1.
  for (int row = 0; row < board.RowCount(); ++row)
    if (board.IsRowEmpty(row)) return "row " + std::to_string(row) + " holds no active cell";
  return std::nullopt;
}

// Plays the merge on b once all tests pass. The range comes first because the later tests read the
// cells at p and q; the digits are tested before IsPair, so that its message can speak of position
// alone.
std::optional<std::string> ReplayMerge(EndlessState& b, int p, int q) {
  const int n = b.CellCount();
  if (p < 0 || p >= n || q < 0 || q >= n)
    return "position out of range (the board holds " + std::to_string(n) + " cells then)";
  if (p == q) return "both ends are the same cell";
  if (!b.IsLive(p) || !b.IsLive(q)) return "a cell that is already cleared";
  if (!DigitsClear(b.Digit(p), b.Digit(q)))
    return std::to_string(b.Digit(p)) + " and " + std::to_string(b.Digit(q)) +
           " are neither equal nor add up to 10";
  if (!b.IsPair(p, q)) return "the cells are not neighbours on the board as it stands";
  b.Pair(p, q);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> TutorialConfigValidator::ValidateStep(const TeachMergeStep& step) {
  if (auto error = CheckValues(step.Nums)) return *error;
  EndlessState board(step.Nums, EndlessRules::Classic());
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
  if (board.Cleared()) return std::string("its merges clear the whole board");
  return std::nullopt;
}

std::optional<std::string> TutorialConfigValidator::ValidateWinStep(const TeachWinStep& step) {
  if (auto error = CheckValues(step.Nums)) return *error;
  if (step.TipTitleID <= 0 || step.TipContentID <= 0) return std::string("missing text ids");
  return std::nullopt;
}

std::optional<std::string> TutorialConfigValidator::Validate(const TutorialConfig& config) {
  for (std::size_t i = 0; i < config.MergeTutorial.size(); ++i) {
    // The prefixes add up to a message such as "MergeTutorial[1]: merge 0 (4, 4): both ends are
    // the same cell".
    if (auto error = ValidateStep(config.MergeTutorial[i]))
      return "MergeTutorial[" + std::to_string(i) + "]: " + *error;
  }
  if (auto error = ValidateWinStep(config.WinStep)) return "WinStep: " + *error;
  if (config.FinishStep.TitleID <= 0 || config.FinishStep.ContentID <= 0)
    return std::string("FinishStep: missing text ids");
  return std::nullopt;
}

}  // namespace tenfold
