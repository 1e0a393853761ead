#pragma once
// Names of the remote settings. Each constant equals its own name, which is
// the key the host's remote configuration holds the value under.

namespace tenfold::RemoteConfigKey {

// Not 0: added numbers (and survival insertions) are random digits 1..9 instead
// of copies of the remaining ones.
inline constexpr const char* Increase_controller = "Increase_controller";
// Not 0: openings are tuned to the player's recent results.
inline constexpr const char* Difficulty_controller = "Difficulty_controller";

}  // namespace tenfold::RemoteConfigKey
