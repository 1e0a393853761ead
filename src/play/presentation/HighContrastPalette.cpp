/*
 * Builds the digit and cleared-cell colours from 0xRRGGBB values. Each table is made once, on
 * first use, and handed out by reference to a static.
 */
#include "play/presentation/HighContrastPalette.h"

namespace tenfold::HighContrastPalette {

namespace {
Color Hex(int rgb) {
  // 0x743D0F splits into 0x74, 0x3D and 0x0F, that is 116, 61 and 15.
  return Color::FromRGB255((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}
}  // namespace

const std::array<Color, 8>& Classic() {
  static const std::array<Color, 8> colours = {Hex(0x743D0F), Hex(0x0616F1), Hex(0x000000), Hex(0x7E099E),
                                               Hex(0x7C062A), Hex(0x095642), Hex(0x0A2453), Hex(0x3D1500)};
  return colours;
}

const std::array<Color, 9>& Survival() {
  static const std::array<Color, 9> colours = [] {
    std::array<Color, 9> out{};
    for (std::size_t i = 0; i < 8; ++i) out[i] = Classic()[i];
    out[8] = Hex(0x5C4378);
    return out;
  }();
  return colours;
}

const Color& InActive() {
  static const Color colour = Hex(0xE4E0D8);
  return colour;
}

}  // namespace tenfold::HighContrastPalette
