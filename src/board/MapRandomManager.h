#pragma once
// Chooses how many ready pairs a generated opening holds, from the player's recent
// results, when the remote setting "Difficulty_controller" is on: the first three
// generated starts get 7; after that every start costs 1 and every win earns 2 on a
// running balance, and a balance of 3 or more gives 4 pairs, -2 to 2 gives 5, and -3
// or less gives 7. With the setting off the opening is a plain draw and the stored
// counters stay as they are. Both counters persist and are shared by all modes.
//
// A generated classic deal comes from DealGenerator instead, so that its deal
// code gives the very same deal back: fresh seeds are tried until a deal holds
// the target number of ready pairs as MapRandomHandler counts them (any seed
// will do with no target); after kMaxDealTries the nearest one is kept.

#include <cstdint>
#include <vector>

#include "foundation/PrefsValue.h"
#include "foundation/Singleton.h"

namespace tenfold {

class Random;

struct ClassicDeal {
  uint32_t seed = 0;
  std::vector<int> digits;
};

class MapRandomManager : public Singleton<MapRandomManager> {
 public:
  static constexpr int kMaxDealTries = 4000;

  static constexpr const char* DifficultyKey = "Difficulty_controller";

  MapRandomManager();

  // 27 digits, each 1 to 9: a new opening.
  const std::vector<int>& GetRandomMap();
  void GameWin();
  // A new classic opening that its seed reproduces (DealGenerator::Classic),
  // with the target's number of ready pairs; seeds from the context's random.
  ClassicDeal GetClassicDeal();
  // The search itself: seeds drawn from `random` until one holds `target`
  // pairs (a negative target takes the first seed).
  static ClassicDeal DealWithPairs(int target, Random& random);
  // Ready pairs of an opening as the adjustment counts them.
  static int PairCount(const std::vector<int>& digits);

  // The target handed to the generator by the last GetRandomMap (-1 = none).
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
