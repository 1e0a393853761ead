#pragma once
// Adding numbers on the survival board: copies of the first cells (bottom row
// first, left to right) drop into the lowest free places. Counts as a step of
// the statistics. With the remote setting "Increase_controller" on, every new
// cell gets a random digit instead of the copied one (SpawnDigits).
#include <string>
#include <vector>

#include "board/cmd/SpawnDigits.h"
#include "board/cmd/SurvivalCmdBase.h"

namespace tenfold {

class Map_Survival;

class CmdInsertNodes_Survival : public SurvivalCmdBase {
 public:
  static constexpr const char* IncreaseKey = SpawnDigits::IncreaseKey;

  void Init(Map_Survival& board);
  void Do() override;
  void Undo() override;
  void Recycle() override;
  void RedoOn(RuleState& state) const override;
  // "a", and the digits when they were drawn at random.
  void AppendStep(std::string& out) const override;

 private:
  void Tell(bool undone);

  std::vector<NumNode*> _brought;  // scratch: the new cells, for the feedback
  std::string _digits;             // drawn at random ("" for copies)
};

}  // namespace tenfold
