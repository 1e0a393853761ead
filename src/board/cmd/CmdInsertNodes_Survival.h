#pragma once
// Adding numbers on the survival board: the new cells, already given their places
// (the lowest free ones), drop in. Counts as a step of the statistics. With the
// remote setting "Increase_controller" on, every new cell gets a random digit
// instead of the copied one.
#include <string>
#include <vector>

#include "board/cmd/SpawnDigits.h"
#include "board/cmd/SurvivalCmdBase.h"

namespace tenfold {

class Map_Survival;
class NumNode;

class CmdInsertNodes_Survival : public SurvivalCmdBase {
 public:
  static constexpr const char* IncreaseKey = SpawnDigits::IncreaseKey;


  // Takes ownership of the pooled list.
  void Init(std::vector<NumNode*>* nodes, Map_Survival* map);
  void Do() override;
  void Undo() override;
  // New cells taken back off the board by an undo go back to the pool.
  void Recycle() override;
  // "a", and the digits when they were drawn at random.
  void AppendStep(std::string& out) const override;

 private:
  bool _undone = false;
  std::string _digits;  // drawn at random ("" for copies)
};

}  // namespace tenfold
