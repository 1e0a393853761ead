#pragma once
// The shape of the opponents' scores within a band. The 49 opponents fill
// three zones below the band's maximum: the first 5 within the top 5 % of
// the band's width, the next 10 within the next 10 %, and the last 34 in
// equal slices from there down to the band's minimum, so the player always
// has a few rivals just above and a crowd below.
//
// Draws are uniform integers in [a, b) (a when the range is empty) from the
// generator handed in; R rounds to the nearest integer with halves to the even
// neighbour, as single-precision bounds come out.
#include <array>
#include <vector>

namespace tenfold {

class Random;

class LeaderboardScoreConfig {
 public:
  // Cumulative opponent counts at the end of each zone.
  std::array<int, 3> UserRank{};
  // Depth of each zone below the maximum, in percent of the band's width (the
  // third is not used: the last zone always reaches the minimum).
  std::array<int, 3> ScorePercent{};
  // Hours per opponent-list update.
  int RefreshHour = 0;

  void Init();
  int OpponentCount() const { return UserRank.back(); }

  // OpponentCount() scores for the band [min, max), in zone order (not sorted).
  std::vector<int> GetRandomScoreList(int min, int max, Random& random) const;

  // Nearest integer, halves to even.
  static int R(float value);
};

}  // namespace tenfold
