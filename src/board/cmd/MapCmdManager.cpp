/*
 * Turns each move a board asks for into a pooled command, does it, and keeps it until it is
 * undone, cleared or dropped as the oldest. HistoryText has CatchUp bring two caches up to date:
 * the board before the oldest step, and the steps' text with its end offsets. Dropping or undoing
 * a step must adjust these caches along with _cmdRecord, or the saved text no longer fits the
 * stack. Restore goes the other way, replaying stored steps through the board so that they return
 * as commands; OnGameStart then decides whether that stack stays.
 */
#include "board/cmd/MapCmdManager.h"

#include <string_view>
#include <type_traits>
#include <variant>

#include "board/MapBase.h"
#include "board/cmd/CmdBoomDelete.h"
#include "board/cmd/CmdBoomInactive.h"
#include "board/cmd/CmdCopyActiveNodeToEnd.h"
#include "board/cmd/CmdInsertNodes_Survival.h"
#include "board/cmd/CmdMergeDelete.h"
#include "board/cmd/CmdMergeInactive.h"
#include "board/cmd/CmdSwapNumber.h"
#include "board/cmd/MapCmdBase.h"
#include "board/cmd/UndoHistory.h"
#include "board/records/MapSaver.h"
#include "board/seams/BoardSeams.h"
#include "foundation/AfterMove.h"
#include "foundation/MDebug.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "foundation/ObjectPool.h"
#include "foundation/StoredNumbers.h"

namespace tenfold {

MapCmdManager::MapCmdManager() {
  BoardSeams::Get().SetMoves(this);
}

// The pool that made the commands dies with the same Context; nothing to give
// back here.
MapCmdManager::~MapCmdManager() {
  // FindInstance may answer null, and another stack may have been installed since; only this one's
  // own entry is removed.
  if (BoardSeams* seams = BoardSeams::FindInstance(); seams && &seams->Moves() == this)
    seams->SetMoves(nullptr);
}

void MapCmdManager::EndlessPair(Map_Endless& board, NumNode* first, NumNode* second) {
  auto* cmd = ObjectPool::Spawn<CmdMergeInactive>();
  cmd->Init(board, first, second);
  DoCommand(cmd);
}

void MapCmdManager::EndlessBomb(Map_Endless& board, NumNode* centre) {
  auto* cmd = ObjectPool::Spawn<CmdBoomInactive>();
  cmd->Init(board, centre);
  DoCommand(cmd);
}

void MapCmdManager::EndlessAdd(Map_Endless& board) {
  auto* cmd = ObjectPool::Spawn<CmdCopyActiveNodeToEnd>();
  cmd->Init(board);
  DoCommand(cmd);
}

void MapCmdManager::SurvivalPair(Map_Survival& board, NumNode* first, NumNode* second) {
  auto* cmd = ObjectPool::Spawn<CmdMergeDelete>();
  cmd->Init(board, first, second);
  DoCommand(cmd);
}

void MapCmdManager::SurvivalBomb(Map_Survival& board, NumNode* centre) {
  auto* cmd = ObjectPool::Spawn<CmdBoomDelete>();
  cmd->Init(board, centre);
  DoCommand(cmd);
}

void MapCmdManager::SurvivalAdd(Map_Survival& board) {
  auto* cmd = ObjectPool::Spawn<CmdInsertNodes_Survival>();
  cmd->Init(board);
  DoCommand(cmd);
}

void MapCmdManager::Swap(MapBase& board, NumNode* first, NumNode* second) {
  auto* cmd = ObjectPool::Spawn<CmdSwapNumber>();
  cmd->Init(board, first, second);
  DoCommand(cmd);
}

void MapCmdManager::DoCommand(MapCmdBase* cmd) {
  if (cmd == nullptr) return;
  // What the move earns is shown after all of it, the win check included.
  AfterMove::Scope move;
  // Pushed before Do, so that a Clear during Do recycles this command with the others.
  _cmdRecord.push_back(cmd);
  const std::size_t at = _cmdRecord.size() - 1;
  // Counted before Do: the move that clears the board ends the game inside it.
  CountMove(true);
  cmd->Do();
  // A step that cleared the stack on its way (a board rebuilt) is no step to
  // keep: it is gone with the rest.
  if (at < _cmdRecord.size() && _cmdRecord[at] == cmd && _cmdRecord.size() > UndoHistory::kMaxSteps)
    DropOldestStep();
  MessageCenter::SendMessage(MessageID::MAP_CAN_UNDO, true);
}

void MapCmdManager::DropOldestStep() {
  MapCmdBase* oldest = _cmdRecord.front();
  // Must come before Recycle, while the command still holds the step. The cached board moves one
  // step forward, so its text is out of date and CatchUp writes it anew.
  if (_oldestKnown) oldest->RedoOn(_oldest);
  _oldestCoded = false;
  if (_coded > 0) {
    // The ends are offsets into the whole text, so the later ones shift by what is cut. With
    // ";m3,4;s7,12" the ends are 5 and 11; dropping the first step leaves ";s7,12" and the single
    // end 6.
    const uint32_t cut = _stepEnds.front();
    _stepsText.erase(0, cut);
    _stepEnds.erase(_stepEnds.begin());
    for (uint32_t& end : _stepEnds) end -= cut;
    --_coded;
  }
  oldest->Recycle();
  _cmdRecord.erase(_cmdRecord.begin());
}

void MapCmdManager::ForgetText() {
  _oldestKnown = false;
  _oldestCoded = false;
  _stepsText.clear();
  _stepEnds.clear();
  _coded = 0;
}

void MapCmdManager::UndoLastCommand() {
  if (!_cmdRecord.empty()) {
    MapCmdBase* cmd = _cmdRecord.back();
    // Taken off first, so the stack no longer lists the step while it is being undone.
    _cmdRecord.pop_back();
    cmd->Undo();
    cmd->Recycle();
    if (_cmdRecord.empty()) {
      ForgetText();
    } else if (_coded > _cmdRecord.size()) {
      // The undone step was already written, so its text is cut back to the end of the step before
      // it. The board before the oldest step stays valid while a step remains.
      _stepEnds.pop_back();
      --_coded;
      _stepsText.resize(_coded > 0 ? _stepEnds.back() : 0);
    }
    CountMove(false);
  }
  MessageCenter::SendMessage(MessageID::MAP_CAN_UNDO, !_cmdRecord.empty());
}

void MapCmdManager::CountMove(bool isDo) {
  if (CurMap != nullptr && CurMap->HasMapSaver()) CurMap->GetMapSaver().DoMove(isDo);
}

void MapCmdManager::Clear() {
  // The commands are recycled without being undone: the board stays as it is.
  while (!_cmdRecord.empty()) {
    MapCmdBase* cmd = _cmdRecord.back();
    _cmdRecord.pop_back();
    cmd->Recycle();
  }
  ForgetText();
  MessageCenter::SendMessage(MessageID::MAP_CAN_UNDO, false);
}

void MapCmdManager::ForgetBoard(const MapBase* board) {
  if (board != nullptr && board == CurMap && !_cmdRecord.empty()) Clear();
}

void MapCmdManager::OnGameStart() {
  MapBase* board = BoardSeams::Get().Level().CurrentMap();
  const bool restored = board != nullptr && board == _restoredFor && board == CurMap;
  // The mark serves one start only; a later start of the same board clears the stack.
  _restoredFor = nullptr;
  if (restored) {
    MessageCenter::SendMessage(MessageID::MAP_CAN_UNDO, CanUndo());
  } else {
    Clear();
  }
  CurMap = board;
  // Comes after the stack was kept or cleared, so the total covers just the steps that can still
  // be undone.
  BoardSeams::Get().User().BeginGame(GivenOnStack());
}

int MapCmdManager::GivenOnStack() const {
  int given = 0;
  for (const MapCmdBase* cmd : _cmdRecord) given = SaturatingAdd(given, cmd->Given());
  return given;
}

bool MapCmdManager::CatchUp(const MapBase& board) const {
  if (!_oldestKnown) {
    board.CopyStateInto(_oldest);
    // Newest first, because each command can take its step back only from the state as that step
    // left it. This works on the copy; the board itself is not touched.
    for (auto it = _cmdRecord.rbegin(); it != _cmdRecord.rend(); ++it) (*it)->TakeBackOn(_oldest);
    _oldestKnown = true;
    _oldestCoded = false;
  }
  if (!_oldestCoded) {
    _oldestCode = std::visit(
        [](const auto& state) {
          if constexpr (std::is_same_v<std::decay_t<decltype(state)>, EndlessState>)
            return UndoHistory::BoardCode(state.Cells());
          else if constexpr (std::is_same_v<std::decay_t<decltype(state)>, SurvivalState>)
            return UndoHistory::BoardCode(state.Digits());
          else
            return std::string();
        },
        _oldest);
    _oldestCoded = true;
  }
  // Goes on from the first step not yet written, so a save after one new move appends one step.
  for (; _coded < _cmdRecord.size(); ++_coded) {
    const std::size_t from = _stepsText.size();
    _stepsText += ';';
    _cmdRecord[_coded]->AppendStep(_stepsText);
    // A command that cannot say what it was cannot be replayed.
    if (_stepsText.size() == from + 1) {
      // Removes the lone ';' so that the text ends at the last recorded end again. _coded has not
      // moved, so the next call tries the same step.
      _stepsText.resize(from);
      return false;
    }
    _stepEnds.push_back(static_cast<uint32_t>(_stepsText.size()));
  }
  return true;
}

std::string MapCmdManager::HistoryText(const MapBase& board) const {
  if (&board != CurMap || _cmdRecord.empty() || board.NodeList.empty()) return std::string();
  if (!CatchUp(board) || _oldestCode.empty()) return std::string();
  return UndoHistory::Format(_oldestCode, _stepsText);
}

bool MapCmdManager::ReplayStep(MapBase& board, const std::string& code) {
  const auto step = UndoHistory::ParseStep(code);
  if (!step) return false;
  // The step is done through the board's own calls, which should put one command on the stack. The
  // count taken here shows afterwards whether that happened.
  const std::size_t before = _cmdRecord.size();
  _replayFault = false;
  NumNode* first = step->first >= 0 ? board.CellAt(step->first) : nullptr;
  NumNode* second = step->second >= 0 ? board.CellAt(step->second) : nullptr;
  switch (step->kind) {
    case 'm':
      // A stored pair has to pass the board's judgement again, on two live cells, before it is
      // merged.
      if (!first || !second || !first->IsActive || !second->IsActive || !board.Judge(first, second))
        return false;
      board.Merge(first, second);
      break;
    case 'b':
      if (!first) return false;
      board.Boom(first);
      break;
    case 's':
      if (!first || !second) return false;
      board.SwapNodeNumber(first, second);
      break;
    case 'a':
      // Points into the local `step`, so it must be reset before this method returns.
      _replayDigits = &step->digits;
      board.SpawnNewNodes();
      _replayDigits = nullptr;
      break;
    default:
      return false;
  }
  return !_replayFault && _cmdRecord.size() == before + 1;
}

bool MapCmdManager::Restore(MapBase& board, const std::vector<int>& saved) {
  // Taken before the replay rebuilds the board, as the yardstick for the board it ends on.
  const std::vector<int8_t> restored = board.Snapshot();
  Clear();
  CurMap = &board;
  // Set before the early return too: a board without a history still counts as restored.
  _restoredFor = &board;
  const std::string text = board.GetMapSaver().UndoHistoryText();
  if (text.empty()) return true;

  std::string why;
  const auto history = UndoHistory::Parse(text, &why);
  if (history) {
    const auto start = UndoHistory::BoardValues(history->board);
    board.BeginReplay();
    {
      QuietBoardSeams quiet;
      board.Init(*start, false);
      // The steps start on this board: the stack knows its oldest board.
      board.CopyStateInto(_oldest);
      _oldestKnown = true;
      // The first step that fails fills `why`, which ends the loop; the message counts steps from
      // 1.
      for (std::size_t i = 0; i < history->steps.size() && why.empty(); ++i) {
        if (!ReplayStep(board, history->steps[i]))
          why = "does not replay at step " + std::to_string(i + 1) + " (\"" + history->steps[i] + "\")";
      }
    }
    board.EndReplay();
    if (why.empty() && board.Snapshot() != restored) why = "does not end on the saved board";
  }
  if (why.empty()) return true;

  MDebug::LogWarning("MapCmdManager: the stored undo history " + board.GetMapSaver().UndoHistoryKey() + " " +
                     why + "; the game goes on without it");
  // The replay may have stopped halfway, so its commands go first and the board is then built
  // again from the saved values.
  Clear();
  board.Init(saved, false);
  _restoredFor = &board;
  CurMap = &board;
  // Leaves an empty text, which Restore treats as having no history.
  board.GetMapSaver().SaveUndoHistory("");
  return false;
}

}  // namespace tenfold
