/*
 * Keeps an endless command's removed rows in step with the records and the pool. _change says how
 * many rows went and how long each was, and _taken holds their cells in one run.
 */
#include "board/cmd/EndlessCmdBase.h"

#include <string>

#include "board/Map_Endless.h"
#include "board/cmd/MapCmdManager.h"
#include "board/records/MapSaver.h"
#include "foundation/MDebug.h"
#include "foundation/ObjectPool.h"

namespace tenfold {

void EndlessCmdBase::CountRows(bool isDo) {
  for (int i = 0; i < _change.rowCount; ++i) _map->GetMapSaver().DoDelLine(isDo);
  if (isDo && _change.rowCount > 0) _map->OnRowsRemoved(_change.rowCount);
}

void EndlessCmdBase::TakeRowHeads() {
  _rowHeads.fill(nullptr);
  std::size_t at = 0;
  for (int i = 0; i < _change.rowCount && at < _taken.size(); ++i) {
    // Each row starts where the previous one ended: with counts 9 and 4, the heads are _taken[0]
    // and _taken[9].
    _rowHeads[static_cast<std::size_t>(i)] = _taken[at];
    at += static_cast<std::size_t>(_change.rows[static_cast<std::size_t>(i)].count);
  }
}

void EndlessCmdBase::TakeBackOn(RuleState& state) const {
  if (auto* endless = std::get_if<EndlessState>(&state)) endless->Undo(_change);
}

void EndlessCmdBase::Release() {
  for (NumNode* cell : _taken) ObjectPool::Recycle<NumNode>(cell);
  _taken.clear();
  _rowHeads.fill(nullptr);
  _change = {};
  _map = nullptr;
}

}  // namespace tenfold
