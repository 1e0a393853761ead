#pragma once
// WCAG relative luminance and contrast ratio of sRGB colours (channels 0..1),
// for the tests that check how well colours stand apart.
#include <algorithm>
#include <array>
#include <cmath>

namespace tenfold::contrast {

using Rgb = std::array<double, 3>;  // 0..1, sRGB

inline double ToLinear(double c) {
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
inline double Luminance(const Rgb& c) {
  return 0.2126 * ToLinear(c[0]) + 0.7152 * ToLinear(c[1]) + 0.0722 * ToLinear(c[2]);
}
inline double Ratio(const Rgb& a, const Rgb& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace tenfold::contrast
