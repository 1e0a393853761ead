#include "board/MapRandomManager.h"

#include "board/MapRandomHandler.h"
#include "board/seams/BoardSeams.h"

namespace tenfold {

MapRandomManager::MapRandomManager()
    : _startGameCount("_startGameCount", 0), _continuousResult("_continuousResult", 0) {}

int MapRandomManager::ChooseTarget() {
  if (BoardSeams::Get().RemoteConfig().GetValueInt(DifficultyKey) == 0) return -1;

  _startGameCount.SetValue(_startGameCount.Value() + 1);
  if (_startGameCount.Value() <= 3) return 7;

  _continuousResult.SetValue(_continuousResult.Value() - 1);
  const int balance = _continuousResult.Value();
  if (balance >= 3) return 4;
  if (balance >= -2) return 5;
  return 7;
}

const std::vector<int>& MapRandomManager::GetRamdomMap() {
  _lastTarget = ChooseTarget();
  return MapRandomHandler::GetRamdomMap(_lastTarget);
}

void MapRandomManager::GameWin() {
  if (_continuousResult.Value() < 0) _continuousResult.SetValue(0);
  _continuousResult.SetValue(_continuousResult.Value() + 2);
}

}  // namespace tenfold
