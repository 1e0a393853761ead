#pragma once
// The bomb on an endless board: clears the listed cells (the active cells of the
// 3 x 3 block around the centre) and scores 10 x their Score; rows it empties are
// removed by automatic commands and add nothing.
#include <vector>

#include "board/cmd/MapCmdBase.h"

namespace tenfold {

class ICellView;
class Map_Endless;
class NumNode;

class CmdBoomInactive : public MapCmdBase {
 public:
  // Takes ownership of the pooled list.
  void Init(std::vector<NumNode*>* nodeList, NumNode* center);
  void Do() override;
  void Undo() override;
  void Recycle() override;

  int Score() const { return _score; }

 private:
  std::vector<NumNode*>* _nodeList = nullptr;
  int _score = 0;
  Map_Endless* _map = nullptr;
  ICellView* _center = nullptr;
};

}  // namespace tenfold
