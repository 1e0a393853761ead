#pragma once
// How far an achievement not yet completed is, for its description: the share
// of the bar to fill and the caption "progress / target". Times (the seconds
// played, the best winning time) read as mm:ss; for the best time, lower is
// better, and no win yet (0) fills nothing.
#include <string>

namespace tenfold {

class AchievementData;

struct AchievementProgressView {
  float fraction = 0.f;  // 0..1
  std::string text;
};

AchievementProgressView DescribeProgress(const AchievementData& record, int progress);

}  // namespace tenfold
