/*
 * Builds the digit colours from 0xRRGGBB values on first use and returns references to
 * function-local statics, so callers need no copy. The nine-colour set copies the eight-colour one
 * and appends one entry, which keeps the first eight identical in both.
 */
#include "play/presentation/HighContrastPalette.h"

namespace tenfold::HighContrastPalette {

namespace {
Color Hex(int rgb) {
  return Color::FromRGB255((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}
}  // namespace

const std::array<Color, 8>& Classic() {
  static const std::array<Color, 8> colours = {Hex(0xA6761D), Hex(0x762A83), Hex(0x000000), Hex(0xAA3377),
                                               Hex(0xEE6677), Hex(0x1B7837), Hex(0x4393C3), Hex(0x7F3B08)};
  return colours;
}

const std::array<Color, 9>& Survival() {
  static const std::array<Color, 9> colours = [] {
    std::array<Color, 9> out{};
    for (std::size_t i = 0; i < 8; ++i) out[i] = Classic()[i];
    out[8] = Hex(0x2166AC);
    return out;
  }();
  return colours;
}

const Color& InActive() {
  static const Color colour = Hex(0xE4E0D8);
  return colour;
}

}  // namespace tenfold::HighContrastPalette
