#pragma once
// Add numbers: copies of the active digits, in reading order, appended after the
// last cell (the last row is filled up first). When the remote setting
// "Increase_controller" is not 0 the copies get random digits instead
// (SpawnDigits).
#include <string>
#include <vector>

#include "board/cmd/MapCmdBase.h"

namespace tenfold {

class Map_Endless;
class NumNode;

class CmdCopyActiveNodeToEnd : public MapCmdBase {
 public:
  void Init(std::vector<NumNode*>* curList);
  void Do() override;
  void Undo() override;
  void Recycle() override;

  int SpawnCount() const { return _spawnCount; }
  // "a", and the digits when they were drawn at random.
  void AppendStep(std::string& out) const override;

 private:
  std::vector<NumNode*>* _curList = nullptr;
  int _spawnCount = 0;
  std::string _digits;  // drawn at random ("" for copies)
  Map_Endless* _map = nullptr;
};

}  // namespace tenfold
