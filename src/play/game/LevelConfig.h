#pragma once
// LevelConfig: the pictures of the nine digits (NumberSptArr, digit d at
// index d - 1), used by the cell views and the flying digit of the easy
// merge. The active theme hands in its own names; until then the default
// theme's pictures "Image/num_1" .. "Image/num_9" are used.
#include <array>
#include <string>

#include "foundation/Singleton.h"

namespace tenfold {

class LevelConfig : public Singleton<LevelConfig> {
 public:
  static constexpr const char* kDefaultPattern = "Image/num_";

  LevelConfig();

  std::array<std::string, 9> NumberSptArr;

  // Replaces the nine names (a theme's pictures).
  void SetNumberSprites(const std::array<std::string, 9>& names) { NumberSptArr = names; }
  // The picture of digit 1..9; the empty text (with an error line) otherwise.
  const std::string& GetNumberSprite(int digit) const;
};

}  // namespace tenfold
