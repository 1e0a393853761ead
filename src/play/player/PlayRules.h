#pragma once
// The rules and timings of play: the props a new player starts with, how long
// a press waits before it may become a drag, the guides' and the no-touch
// timers, and the controller's delays.

namespace tenfold::Const {

inline constexpr int DefaultTipNum = 3;
inline constexpr int DefaultBoomNum = 1;
inline constexpr int DefaultUndoNum = 3;
inline constexpr int DefaultSwapNum = 3;

inline constexpr float TimeToJudgeDrag = 0.f;
inline constexpr float DelayShowCloseEasyGuideBtn = 5.f;  // seconds
inline constexpr float NoActionTime = 30.f;               // seconds

namespace TimerConfig {
inline constexpr float Delay_ToSettlement = 3.5f;
inline constexpr float SwapSelectTimer = 0.2f;
inline constexpr float ChangeNumberTimer = 0.2f;
inline constexpr float PropEmptyWindowDelay = 0.5f;
}  // namespace TimerConfig

}  // namespace tenfold::Const
