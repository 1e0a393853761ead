#pragma once
// How long the board's changes take to show: a row's removal waits for the
// clear effects, then closes; the second cell of a pair bursts a little after
// the first.

namespace tenfold::Const::AnimTime {

inline constexpr float DelLineDelay = 0.8f;
inline constexpr float DelLineDuration = 0.3f;
inline constexpr float MergeDelayTime = 0.1f;

}  // namespace tenfold::Const::AnimTime
