// The high-contrast palette's figures, recomputed: pairwise CIELAB distances
// under simulated colour-vision deficiencies and contrast on the board.
#include "play/presentation/HighContrastPalette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "ContrastRatio.h"

namespace tenfold {
namespace {

using contrast::Rgb;
using contrast::ToLinear;

// Clamping comes first because the simulation matrices hold negative entries and can push a
// channel outside 0 to 1, and std::pow of a negative base with this exponent would give NaN. The
// short linear branch covers the darkest values; at the top end 1.0 maps to 1.055 - 0.055 = 1.0.
double ToSrgb(double c) {
  c = std::clamp(c, 0.0, 1.0);
  return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

// Machado, Oliveira and Fernandes (2009), severity 1, on linear RGB.
using Matrix = std::array<std::array<double, 3>, 3>;
// The entries of each row, here and in the two matrices below, add up to 1 within rounding, so
// greys and white pass through unchanged and only hues shift. A mistyped entry would break that
// sum.
const Matrix kProtan = {
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
const Matrix kDeutan = {
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
const Matrix kTritan = {
    {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};

// A null matrix means normal vision and hands the colour back untouched. Otherwise the channels
// are made linear before the matrix is applied and encoded again afterwards, since the matrices
// are defined on linear light and not on sRGB values.
Rgb Simulate(const Rgb& c, const Matrix* m) {
  if (!m) return c;
  Rgb lin{ToLinear(c[0]), ToLinear(c[1]), ToLinear(c[2])};
  Rgb out{};
  for (int i = 0; i < 3; ++i)
    out[i] = ToSrgb((*m)[i][0] * lin[0] + (*m)[i][1] * lin[1] + (*m)[i][2] * lin[2]);
  return out;
}

using contrast::DeltaE;


Rgb Of(const Color& c) {
  return {c.r, c.g, c.b};
}

// Starting j at i + 1 visits each unordered pair once and never compares a colour with itself,
// which would give 0. Eight colours make 28 pairs and nine make 36.
template <std::size_t N>
double MinPairDistance(const std::array<Color, N>& colours, const Matrix* vision) {
  double smallest = 1e9;
  for (std::size_t i = 0; i < N; ++i)
    for (std::size_t j = i + 1; j < N; ++j)
      smallest =
          std::min(smallest, DeltaE(Simulate(Of(colours[i]), vision), Simulate(Of(colours[j]), vision)));
  return smallest;
}

// The figure is the smallest distance the Classic digits must keep under this vision; the Survival
// digits and the cleared colour are held to one shared limit across all four visions.
struct Vision {
  const char* name;
  const Matrix* matrix;
  float figure;
};

TEST(HighContrastPalette, EveryPairOfDigitsStaysApartForEachKindOfVision) {
  const Vision visions[] = {{"normal", nullptr, HighContrastPalette::kMinDeltaE_Normal},
                            {"protanopia", &kProtan, HighContrastPalette::kMinDeltaE_Protanopia},
                            {"deuteranopia", &kDeutan, HighContrastPalette::kMinDeltaE_Deuteranopia},
                            {"tritanopia", &kTritan, HighContrastPalette::kMinDeltaE_Tritanopia}};
  for (const Vision& v : visions) {
    EXPECT_GE(MinPairDistance(HighContrastPalette::Classic(), v.matrix), v.figure) << v.name;
    EXPECT_GE(MinPairDistance(HighContrastPalette::Survival(), v.matrix),
              HighContrastPalette::kMinDeltaE_Survival)
        << v.name;
    for (const Color& digit : HighContrastPalette::Survival())
      EXPECT_GE(
          DeltaE(Simulate(Of(digit), v.matrix), Simulate(Of(HighContrastPalette::InActive()), v.matrix)),
          HighContrastPalette::kMinDeltaE_Cleared)
          << v.name << ": a live digit too close to a cleared one";
  }
}

TEST(HighContrastPalette, DigitsStandOutOnTheBoardAndClearedCellsRecede) {
  // The ground is stored as 0 to 255 figures, while Ratio is given channels from 0 to 1 for the
  // digits, so it is scaled to match.
  const Rgb ground{HighContrastPalette::kBoardGround[0] / 255.0, HighContrastPalette::kBoardGround[1] / 255.0,
                   HighContrastPalette::kBoardGround[2] / 255.0};
  for (const Color& digit : HighContrastPalette::Survival())
    EXPECT_GE(contrast::Ratio(Of(digit), ground), HighContrastPalette::kMinContrast_Digits);
  // This is an upper limit, unlike the digits' lower one: a cleared cell must stay faint.
  EXPECT_LE(contrast::Ratio(Of(HighContrastPalette::InActive()), ground), HighContrastPalette::kMaxContrast_Cleared);
}

TEST(HighContrastPalette, TheSimulationSeesTheKnownConfusionOfTheThemesRedAndGreen) {
  // A check of the check: theme 0's green (72, 145, 127) and coral
  // (192, 110, 97) are told apart with normal vision and far less so without
  // the red-green axis, as the simulation must show.
  const Rgb green{72 / 255.0, 145 / 255.0, 127 / 255.0}, coral{192 / 255.0, 110 / 255.0, 97 / 255.0};
  const double normal = DeltaE(green, coral);
  const double deutan = DeltaE(Simulate(green, &kDeutan), Simulate(coral, &kDeutan));
  EXPECT_GT(normal, 40.0);
  EXPECT_LT(deutan, normal / 2);
}

}  // namespace
}  // namespace tenfold
