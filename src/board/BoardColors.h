#pragma once
// The board's colour tables. They are not constants: a theme replaces them at
// run time, so they live in the current Context (start-up values below, the
// first theme's) and are reached through accessors that hand out the table
// itself for reading and replacing.

#include <vector>

#include "foundation/Color.h"

namespace tenfold::Const {

// Colour tables of the current Context; assign to replace (themes do).
Color& Color_InActive();
std::vector<Color>& Color_Classic();   // 8 entries, by row band
std::vector<Color>& Color_Survival();  // 9 entries, by number - 1

// The start-up values (the first theme's), e.g. to restore them.
Color DefaultColor_InActive();
std::vector<Color> DefaultColor_Classic();
std::vector<Color> DefaultColor_Survival();

}  // namespace tenfold::Const
