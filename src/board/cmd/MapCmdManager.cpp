#include "board/cmd/MapCmdManager.h"

#include "board/MapBase.h"
#include "board/cmd/MapCmdBase.h"
#include "board/records/MapSaver.h"
#include "board/seams/BoardSeams.h"
#include "foundation/AfterMove.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "foundation/StoredNumbers.h"

namespace tenfold {

// The pool that made the commands dies with the same Context; nothing to give
// back here.
MapCmdManager::~MapCmdManager() = default;

void MapCmdManager::DoCommand(MapCmdBase* cmd) {
  if (cmd == nullptr) return;
  // What the move earns is shown after all of it, the win check included.
  AfterMove::Scope move;
  // Pushed first, so commands done from inside Do land above it.
  _cmdRecord.push_back(cmd);
  // Counted before Do: the move that clears the board ends the game inside it.
  if (cmd->IsManual) CountMove(true);
  cmd->Do();
  MessageCenter::SendMessage(MessageID::MAP_CAN_UNDO, true);
}

void MapCmdManager::UndoLastCommand() {
  while (!_cmdRecord.empty()) {
    MapCmdBase* cmd = _cmdRecord.back();
    _cmdRecord.pop_back();
    const bool manual = cmd->IsManual;
    cmd->Undo();
    cmd->Recycle();
    if (manual) {
      CountMove(false);
      break;
    }
  }
  MessageCenter::SendMessage(MessageID::MAP_CAN_UNDO, !_cmdRecord.empty());
}

void MapCmdManager::CountMove(bool isDo) {
  if (CurMap != nullptr && CurMap->HasMapSaver()) CurMap->GetMapSaver().DoMove(isDo);
}

void MapCmdManager::Clear() {
  while (!_cmdRecord.empty()) {
    MapCmdBase* cmd = _cmdRecord.back();
    _cmdRecord.pop_back();
    cmd->Recycle();
  }
  MessageCenter::SendMessage(MessageID::MAP_CAN_UNDO, false);
}

void MapCmdManager::OnGameStart() {
  Clear();
  CurMap = BoardSeams::Get().Level().CurrentMap();
  BoardSeams::Get().User().BeginGame(GivenOnStack());
}

int MapCmdManager::GivenOnStack() const {
  int given = 0;
  for (const MapCmdBase* cmd : _cmdRecord) given = SaturatingAdd(given, cmd->Given());
  return given;
}

}  // namespace tenfold
