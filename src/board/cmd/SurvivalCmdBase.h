#pragma once
// What the survival board's commands that take cells off the board or put new
// ones on it have in common. Such a command owns a pooled list of cells. A cell
// of that list that is off the board when the command is recycled (a cleared
// cell that was never put back, a new cell taken back by an undo) is owned by
// nobody else, so the command gives it back to the pool together with the list.
#include <vector>

#include "board/cmd/MapCmdBase.h"

namespace tenfold {

class Map_Survival;
class NumNode;

class SurvivalCmdBase : public MapCmdBase {
 protected:
  // The board being played, or nullptr (with an error line naming the command)
  // when it is not the survival board.
  Map_Survival* CurSurvivalMap(const char* cmdName) const;
  // Gives back the cells that are off the board when `cellsOffBoard` holds, then
  // the list; the command then names no list and no board.
  void ReleaseNodes(bool cellsOffBoard);

  std::vector<NumNode*>* _nodes = nullptr;
  Map_Survival* _map = nullptr;
};

}  // namespace tenfold
