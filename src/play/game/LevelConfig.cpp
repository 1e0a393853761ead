/*
 * Fills and serves nine picture names, one for each digit from 1 to 9, and answers other digits
 * with a logged error and an empty text.
 */
#include "play/game/LevelConfig.h"

#include "foundation/MDebug.h"

namespace tenfold {

LevelConfig::LevelConfig() {
  for (std::size_t i = 0; i < NumberSptArr.size(); ++i)
    NumberSptArr[i] = std::string(kDefaultPattern) + std::to_string(i + 1);
}

const std::string& LevelConfig::GetNumberSprite(int digit) const {
  // Static, so the returned reference stays valid after the call.
  static const std::string none;
  if (digit < 1 || digit > static_cast<int>(NumberSptArr.size())) {
    MDebug::LogError("[LevelConfig] no picture for digit " + std::to_string(digit));
    return none;
  }
  return NumberSptArr[static_cast<std::size_t>(digit - 1)];
}

}  // namespace tenfold
