#pragma once
// Clearing a pair: both cells become inactive, rows they empty are removed (as
// automatic commands above this one), and the pair scores its cells' Score,
// doubled when the digits add up to 10, plus 10 x Score per removed row.
#include "board/cmd/MapCmdBase.h"

namespace tenfold {

class Map_Endless;
class NumNode;

class CmdMergeInactive : public MapCmdBase {
 public:
  void Init(NumNode* first, NumNode* second);
  void Do() override;
  void Undo() override;
  void Recycle() override;

  int Score() const { return _score; }

 private:
  NumNode* _node1 = nullptr;
  NumNode* _node2 = nullptr;
  int _score = 0;
  Map_Endless* _map = nullptr;
};

}  // namespace tenfold
