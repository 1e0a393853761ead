#pragma once
// The undo stack of the running game. Commands done from inside another
// command's Do (row removals) land above it, so UndoLastCommand takes back the
// automatic commands on top and then the player's move below them. There is no
// redo: an undone command is recycled at once. "MAP_CAN_UNDO" follows the stack.
// Each command the player asked for is a move of the board's game (MapSaver's
// moves), and its undo takes the move back.
#include <vector>

#include "foundation/Singleton.h"

namespace tenfold {

class MapBase;
class MapCmdBase;

class MapCmdManager : public Singleton<MapCmdManager> {
 public:
  MapCmdManager() = default;
  ~MapCmdManager() override;
  MapCmdManager(const MapCmdManager&) = delete;
  MapCmdManager& operator=(const MapCmdManager&) = delete;

  MapBase* CurMap = nullptr;

  void DoCommand(MapCmdBase* cmd);
  void UndoLastCommand();
  void Clear();
  // Called when a game starts (the game controller's OnGameStart): a fresh stack
  // and the level manager's current board; the lifelong total learns what the
  // stack could take back.
  void OnGameStart();
  // The lifelong points the commands on the stack gave (what undoing them all
  // would take back).
  int GivenOnStack() const;

  bool CanUndo() const { return !_cmdRecord.empty(); }
  int Count() const { return static_cast<int>(_cmdRecord.size()); }
  const MapCmdBase* Top() const { return _cmdRecord.empty() ? nullptr : _cmdRecord.back(); }

 private:
  void CountMove(bool isDo);

  std::vector<MapCmdBase*> _cmdRecord;
};

}  // namespace tenfold
