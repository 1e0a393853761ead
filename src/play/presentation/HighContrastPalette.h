#pragma once
// The high-contrast digit colours (the accessibility switch "high-contrast
// digits"): used instead of the theme's board colours, in either theme.
//
// Dark enough for 7:1 against every board's ground, in either theme (the
// theme's own digit colours reach 3:1), and chosen so that the digits stay
// apart for players with the common colour-vision deficiencies and stand out
// from cleared cells. The figures below are measured, not hoped for: CIELAB
// distances (CIE76 delta E, D65) between the colours as seen with full
// protanopia, deuteranopia and tritanopia (the simulations of Machado,
// Oliveira and Fernandes 2009) and with normal vision, and WCAG contrast
// ratios against the darkest ground a digit is drawn on. The palette test
// and the digit contrast test recompute every figure.
#include <array>

#include "foundation/Color.h"

namespace tenfold::HighContrastPalette {

// Brown, blue, black, purple, red, green, navy, dark brown.
const std::array<Color, 8>& Classic();
// The eight above and a violet.
const std::array<Color, 9>& Survival();
// Cleared cells: a pale grey far from every live digit.
const Color& InActive();

// The darkest ground a digit is drawn on: the first theme's survival tile,
// at its bottom (#F6EEDD); the digit contrast test checks that no board's
// ground is darker.
inline constexpr int kBoardGround[3] = {0xF6, 0xEE, 0xDD};

// Smallest distance between two of the eight classic colours, for each
// kind of vision (delta E; 10 is "clearly different" at a glance).
inline constexpr float kMinDeltaE_Normal = 25.f;
inline constexpr float kMinDeltaE_Protanopia = 15.f;
inline constexpr float kMinDeltaE_Deuteranopia = 14.f;
inline constexpr float kMinDeltaE_Tritanopia = 20.f;
// With the ninth survival colour, over every kind of vision.
inline constexpr float kMinDeltaE_Survival = 14.f;
// Smallest distance of a live digit from a cleared one, over every kind.
inline constexpr float kMinDeltaE_Cleared = 30.f;
// Every digit against the darkest ground (WCAG ratio; 7 is the enhanced
// level), and a cleared cell, which is meant to recede.
inline constexpr float kMinContrast_Digits = 7.f;
inline constexpr float kMaxContrast_Cleared = 1.4f;

}  // namespace tenfold::HighContrastPalette
