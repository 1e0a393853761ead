#pragma once
// Chooses how many ready pairs a generated opening holds, from the player's recent
// results, when the remote setting "Difficulty_controller" is on: the first three
// generated starts get 7; after that every start costs 1 and every win earns 2 on a
// running balance, and a balance of 3 or more gives 4 pairs, -2 to 2 gives 5, and -3
// or less gives 7. With the setting off the opening is a plain draw and the stored
// counters stay as they are. Both counters persist and are shared by all modes.

#include <vector>

#include "foundation/PrefsValue.h"
#include "foundation/Singleton.h"

namespace tenfold {

class MapRandomManager : public Singleton<MapRandomManager> {
 public:
  static constexpr const char* DifficultyKey = "Difficulty_controller";

  MapRandomManager();

  // 27 digits, each 1 to 9: a new opening.
  const std::vector<int>& GetRamdomMap();
  void GameWin();

  // The target handed to the generator by the last GetRamdomMap (-1 = none).
  int LastTarget() const { return _lastTarget; }
  int StartGameCount() const { return _startGameCount.Value(); }
  int ContinuousResult() const { return _continuousResult.Value(); }

 private:
  int ChooseTarget();

  PrefsInt _startGameCount;
  PrefsInt _continuousResult;
  int _lastTarget = -1;
};

}  // namespace tenfold
