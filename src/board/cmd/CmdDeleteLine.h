#pragma once
// Removing an emptied row (always automatic). While the row is out of the board
// this command owns its cells; an undo puts them back exactly where they were,
// still inactive.
#include <vector>

#include "board/cmd/MapCmdBase.h"

namespace tenfold {

class Map_Endless;
class NumNode;

class CmdDeleteLine : public MapCmdBase {
 public:
  void Init(int startIndex);
  void Do() override;
  void Undo() override;
  void Recycle() override;

  int StartIndex() const { return _startIndex; }

 private:
  int _startIndex = 0;
  std::vector<NumNode*>* _removeList = nullptr;
  Map_Endless* _map = nullptr;
};

}  // namespace tenfold
