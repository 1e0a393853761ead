/*
 * Holds what board commands share: the step they stand for, its text, and the report to the
 * feedback seam.
 */
#include "board/cmd/MapCmdBase.h"

#include "board/cmd/MapCmdManager.h"
#include "board/seams/BoardSeams.h"

namespace tenfold {

MapCmdBase::MapCmdBase() : _cmdManager(&MapCmdManager::Instance()) {}

void MapCmdBase::SetStep(char kind, int first, int second) {
  _stepKind = kind;
  _stepFirst = first;
  _stepSecond = second;
}

void MapCmdBase::Tell(const MoveShown& move) {
  BoardSeams::Get().Feedback().OnMove(move);
}

void MapCmdBase::AppendStep(std::string& out) const {
  if (_stepKind == 0) return;
  out += _stepKind;
  // Negative positions are left out: 'm' with 3 and 12 gives "m3,12", 'a' with none gives "a".
  if (_stepFirst >= 0) out += std::to_string(_stepFirst);
  if (_stepSecond >= 0) {
    out += ',';
    out += std::to_string(_stepSecond);
  }
}

}  // namespace tenfold
