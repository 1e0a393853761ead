#pragma once
// An RGBA colour with channels in 0..1.

namespace tenfold {

struct Color {
  float r = 0.f;
  float g = 0.f;
  float b = 0.f;
  float a = 1.f;

  // From 0..255 channels, the form the colour tables are written in.
  static constexpr Color FromRGB255(int red, int green, int blue, int alpha = 255) {
    return Color{red / 255.f, green / 255.f, blue / 255.f, alpha / 255.f};
  }

  friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace tenfold
