#pragma once
// Add numbers: copies of the live digits, in reading order, appended after the
// last cell (the last row is filled up first). When the remote setting
// "Increase_controller" is not 0 the copies get random digits instead
// (SpawnDigits).
#include <string>

#include "board/cmd/EndlessCmdBase.h"

namespace tenfold {

class Map_Endless;

class CmdCopyActiveNodeToEnd : public EndlessCmdBase {
 public:
  void Init(Map_Endless& board);
  void Do() override;
  void Undo() override;
  void Recycle() override;
  void RedoOn(RuleState& state) const override;

  int SpawnCount() const { return _change.added; }
  // "a", and the digits when they were drawn at random.
  void AppendStep(std::string& out) const override;

 private:
  void Tell(bool undone) const;

  std::string _digits;  // drawn at random ("" for copies)
};

}  // namespace tenfold
