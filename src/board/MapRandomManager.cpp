/*
 * Turns the stored start count and win balance into a target pair count, then gets an opening for
 * it. GetRandomMap has MapRandomHandler edit digits towards the target, while GetClassicDeal
 * searches seeds and leaves the dealt digits untouched. ChooseTarget updates the counters, so it
 * must run just once per opening.
 */
#include "board/MapRandomManager.h"

#include <cstdlib>

#include "board/MapRandomHandler.h"
#include "board/deal/DealGenerator.h"
#include "board/seams/BoardSeams.h"
#include "engine/core/Random.h"
#include "foundation/Context.h"
#include "foundation/StoredNumbers.h"

namespace tenfold {

MapRandomManager::MapRandomManager()
    : _startGameCount("_startGameCount", 0), _continuousResult("_continuousResult", 0) {}

int MapRandomManager::ChooseTarget() {
  if (BoardSeams::Get().RemoteConfig().GetValueInt(DifficultyKey) == 0) return -1;

  _startGameCount.SetValue(SaturatingAdd(_startGameCount.Value(), 1));
  if (_startGameCount.Value() <= 3) return 7;

  // The start is charged before the balance is read: a stored 3 becomes 2 and gives 5 pairs, not
  // 4.
  _continuousResult.SetValue(SaturatingAdd(_continuousResult.Value(), -1));
  const int balance = _continuousResult.Value();
  if (balance >= 3) return 4;
  if (balance >= -2) return 5;
  return 7;
}

const std::vector<int>& MapRandomManager::GetRandomMap() {
  _lastTarget = ChooseTarget();
  return MapRandomHandler::GetRandomMap(_lastTarget);
}

// Overwrites the handler's shared digits, and with them the array an earlier GetRandomMap
// returned.
int MapRandomManager::PairCount(const std::vector<int>& digits) {
  MapRandomHandler::SetNumbers(digits);
  MapRandomHandler::SetMergeList();
  return MapRandomHandler::PairCount();
}

ClassicDeal MapRandomManager::DealWithPairs(int target, Random& random) {
  auto draw = [&random] {
    // Two draws of 16 bits: Range takes ints, a seed spans 32 bits.
    const auto high = static_cast<uint32_t>(random.Range(0, 1 << 16));
    // Separate statements fix the order of the two draws; inside one expression it would be
    // unspecified.
    const auto low = static_cast<uint32_t>(random.Range(0, 1 << 16));
    return high << 16 | low;
  };
  ClassicDeal best;
  int bestDistance = -1;
  for (int i = 0; i < kMaxDealTries; ++i) {
    const uint32_t seed = draw();
    std::vector<int> digits = DealGenerator::Classic(seed);
    const int distance = target < 0 ? 0 : std::abs(PairCount(digits) - target);
    // Ties keep the earlier seed: for a target of 5, counts of 9, 6 and 4 leave the 6 in place.
    if (bestDistance < 0 || distance < bestDistance) {
      best = {seed, std::move(digits)};
      bestDistance = distance;
    }
    if (distance == 0) break;
  }
  return best;
}

ClassicDeal MapRandomManager::GetClassicDeal() {
  _lastTarget = ChooseTarget();
  return DealWithPairs(_lastTarget, Context::Current().GlobalRandom());
}

void MapRandomManager::GameWin() {
  // A negative balance is wiped before the win counts: -4 becomes 0, then 2.
  if (_continuousResult.Value() < 0) _continuousResult.SetValue(0);
  _continuousResult.SetValue(SaturatingAdd(_continuousResult.Value(), 2));
}

}  // namespace tenfold
