#pragma once
// The prop gifts' step table (assets/Config/PropGiftTimers.json): how many
// gifts a game may still place from each point of its clock on. Steps are
// read in rising `Time`; the first step's `MaxCount` is what a new game
// starts with. The reasoning behind the numbers sits next to the data
// (assets/Config/README.md).
#include <string_view>
#include <vector>

#include "progress/config/LoadResult.h"

namespace tenfold {

struct PropGiftTimer {
  int Time = 0;      // seconds of the game clock
  int MaxCount = 0;  // gifts allowed from that step on
  friend bool operator==(const PropGiftTimer&, const PropGiftTimer&) = default;
};

inline constexpr std::string_view kPropGiftTimersPath = "Config/PropGiftTimers";

// Reads the table; a missing file, a row without both fields, a time that
// does not rise, a negative count or an empty table is refused with one
// error line, and `out` is left empty.
LoadResult LoadPropGiftTimers(std::vector<PropGiftTimer>& out,
                              std::string_view resPath = kPropGiftTimersPath);
// The same from the table's text (tests and fuzzing); `resPath` names it.
LoadResult ParsePropGiftTimers(std::string_view text, std::vector<PropGiftTimer>& out,
                               std::string_view resPath = kPropGiftTimersPath);

}  // namespace tenfold
