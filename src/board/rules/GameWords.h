#pragma once
// The game's words: the modes and the props. Keys and texts built from a value
// use the member's name (key_PropCount_Tip, Classic_key_BestScore), never its
// number, so ToString gives exactly the member name.

#include <optional>
#include <string_view>

namespace tenfold {

enum class EGameMode { Classic = 0, Dynamic = 1, Survival = 2, Easy = 3, Tutorial = 4 };
enum class EPropType { Tip = 1, Boom = 2, Undo = 3, Swap = 4 };

// The member name; "" for a value outside the enumeration.
const char* ToString(EGameMode mode);
const char* ToString(EPropType prop);

// Reading a member name back (automation scripts, stored names).
std::optional<EGameMode> ParseGameMode(std::string_view name);
std::optional<EPropType> ParsePropType(std::string_view name);

}  // namespace tenfold
