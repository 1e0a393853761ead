#include "progress/leaderboard/LeaderboardScoreConfig.h"

#include <cmath>

#include "engine/core/Random.h"

namespace tenfold {

void LeaderboardScoreConfig::Init() {
  UserRank = {5, 15, 49};
  ScorePercent = {5, 15, 100};
  RefreshHour = 8;
}

int LeaderboardScoreConfig::R(float value) {
  // nearbyint follows the current rounding mode, which is round-to-nearest-even
  // unless someone changed it; rint-family functions are the only ones that
  // round halves to even (std::round goes away from zero).
  return static_cast<int>(std::nearbyint(value));
}

std::vector<int> LeaderboardScoreConfig::GetRandomScoreList(int min, int max, Random& random) const {
  std::vector<int> scores;
  scores.reserve(static_cast<std::size_t>(OpponentCount()));
  const int width = max - min;
  const float fmax = static_cast<float>(max);

  float upper = fmax;
  float lower = fmax;
  int done = 0;
  // The first two zones: fixed depths below the maximum.
  for (int zone = 0; zone < 2; ++zone) {
    upper = lower;
    lower = fmax - static_cast<float>(width * ScorePercent[zone]) / 100.f;
    for (; done < UserRank[zone]; ++done) scores.push_back(random.Range(R(lower), R(upper)));
  }
  // The last zone: equal slices from the second zone's floor down to min.
  const int rest = OpponentCount() - done;
  const float step = (lower - static_cast<float>(min)) / static_cast<float>(rest);
  for (int k = 0; k < rest; ++k) {
    const float hi = lower - static_cast<float>(k) * step;
    const float lo = lower - static_cast<float>(k + 1) * step;
    scores.push_back(random.Range(R(lo), R(hi)));
  }
  if (!scores.empty() && scores.back() < min) scores.back() = min;
  return scores;
}

}  // namespace tenfold
