#pragma once
// Checks tutorial content against the rules the tutorial board relies on, by
// replaying every scripted merge on the endless board's rule state. A step is refused when it
// holds a 0 or a digit above 9, a row with no active cell, no merges, a merge
// position off the board as it stands, a merge that is not a legal pair there
// (equal digits or a sum of 10, and neighbours), a tip for a merge the step does
// not have, or merges that clear its whole board (the win check would end the
// tutorial mid-way). The free game must hold digits 1 to 9 only, with at least
// one active cell. Text ids must be positive.
#include <optional>
#include <string>

#include "board/TutorialConfig.h"

namespace tenfold {

class TutorialConfigValidator {
 public:
  // The first broken rule, as a message naming the step; nullopt when sound.
  static std::optional<std::string> Validate(const TutorialConfig& config);
  static std::optional<std::string> ValidateStep(const TeachMergeStep& step);
  static std::optional<std::string> ValidateWinStep(const TeachWinStep& step);
};

}  // namespace tenfold
