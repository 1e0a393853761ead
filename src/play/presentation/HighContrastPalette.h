#pragma once
// The high-contrast digit colours (the accessibility switch "high-contrast
// digits"): used instead of the theme's board colours, in either theme.
//
// Chosen so that the digits stay apart for players with the common
// colour-vision deficiencies and stand out from the board and from cleared
// cells. The figures below are measured, not hoped for: CIELAB distances
// (CIE76 delta E, D65) between the colours as seen with full protanopia,
// deuteranopia and tritanopia (the simulations of Machado, Oliveira and
// Fernandes 2009) and with normal vision, and WCAG contrast ratios against
// the board's ground. The palette test recomputes every figure.
#include <array>

#include "foundation/Color.h"

namespace tenfold::HighContrastPalette {

// Ochre, purple, black, magenta, coral red, green, sky blue, brown.
const std::array<Color, 8>& Classic();
// The eight above and a dark blue.
const std::array<Color, 9>& Survival();
// Cleared cells: a pale grey far from every live digit.
const Color& InActive();

// The board's ground the contrast ratios are measured against (#FFFCF5).
inline constexpr int kBoardGround[3] = {0xFF, 0xFC, 0xF5};

// Smallest distance between two of the eight classic colours, for each
// kind of vision (delta E; 10 is "clearly different" at a glance).
inline constexpr float kMinDeltaE_Normal = 26.f;
inline constexpr float kMinDeltaE_Protanopia = 17.f;
inline constexpr float kMinDeltaE_Deuteranopia = 18.f;
inline constexpr float kMinDeltaE_Tritanopia = 18.f;
// With the ninth survival colour, over every kind of vision.
inline constexpr float kMinDeltaE_Survival = 14.f;
// Smallest distance of a live digit from a cleared one, over every kind.
inline constexpr float kMinDeltaE_Cleared = 30.f;
// Every digit against the board's ground (WCAG ratio; 3 is the minimum for
// large text), and a cleared cell, which is meant to recede.
inline constexpr float kMinContrast_Digits = 3.f;
inline constexpr float kMaxContrast_Cleared = 1.4f;

}  // namespace tenfold::HighContrastPalette
