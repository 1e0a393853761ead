/*
 * Holds the board colours in use, next to the defaults they start from. The tables belong to the
 * current Context, so each accessor looks them up anew and returns a reference into them:
 * assigning through it changes what later callers in that context see. The Default functions build
 * fresh values and are not affected by such changes.
 */
#include "board/BoardColors.h"

#include "foundation/Context.h"

namespace tenfold::Const {

namespace {

// The board colours of the current run; a theme assigns its own.
struct ColorTables {
  Color inActive = DefaultColor_InActive();
  std::vector<Color> classic = DefaultColor_Classic();
  std::vector<Color> survival = DefaultColor_Survival();
};

ColorTables& Tables() {
  return Context::Current().Get<ColorTables>();
}

}  // namespace

Color& Color_InActive() {
  return Tables().inActive;
}
std::vector<Color>& Color_Classic() {
  return Tables().classic;
}
std::vector<Color>& Color_Survival() {
  return Tables().survival;
}

Color DefaultColor_InActive() {
  return Color::FromRGB255(208, 222, 192);
}

std::vector<Color> DefaultColor_Classic() {
  return {Color::FromRGB255(142, 131, 82),  Color::FromRGB255(82, 132, 150), Color::FromRGB255(145, 139, 56),
          Color::FromRGB255(72, 145, 127),  Color::FromRGB255(192, 110, 97), Color::FromRGB255(118, 145, 82),
          Color::FromRGB255(141, 119, 161), Color::FromRGB255(174, 97, 115)};
}

// Nine colours to the classic board's eight. The first eight match the classic ones except the
// third, whose blue is 51 and not 56.
std::vector<Color> DefaultColor_Survival() {
  return {Color::FromRGB255(142, 131, 82),  Color::FromRGB255(82, 132, 150), Color::FromRGB255(145, 139, 51),
          Color::FromRGB255(72, 145, 127),  Color::FromRGB255(192, 110, 97), Color::FromRGB255(118, 145, 82),
          Color::FromRGB255(141, 119, 161), Color::FromRGB255(174, 97, 115), Color::FromRGB255(114, 84, 69)};
}

}  // namespace tenfold::Const
