#pragma once
// Names of the remote settings. Each constant equals its own name, which is
// the key the host's remote configuration holds the value under.

namespace tenfold::RemoteConfigKey {

// Not 0: added numbers (and survival insertions) are random digits 1..9 instead
// of copies of the remaining ones.
inline constexpr const char* Increase_controller = "Increase_controller";
// Not 0: openings are tuned to the player's recent results.
inline constexpr const char* Difficulty_controller = "Difficulty_controller";
// Props handed out by the rewarded-advertisement gift offers of the store table.
inline constexpr const char* RewardedVideoGiftAmount_hint = "RewardedVideoGiftAmount_hint";
inline constexpr const char* RewardedVideoGiftAmount_undo = "RewardedVideoGiftAmount_undo";
inline constexpr const char* RewardedVideoGiftAmount_bomb = "RewardedVideoGiftAmount_bomb";
inline constexpr const char* RewardedVideoGiftAmount_swap = "RewardedVideoGiftAmount_swap";
// Advertising pacing and the advertisement-count reward.
inline constexpr const char* Ads_progressbar_maximum = "Ads_progressbar_maximum";
inline constexpr const char* Interstitial_interval = "Interstitial_interval";
inline constexpr const char* Player_InterstitialCD_minimum = "Player_InterstitialCD_minimum";
inline constexpr const char* Player_TimeIncrease = "Player_TimeIncrease";
inline constexpr const char* Player_Extratime_maximum = "Player_Extratime_maximum";

}  // namespace tenfold::RemoteConfigKey
