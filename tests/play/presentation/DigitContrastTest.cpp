// Every digit a board draws can be read: the theme's digit colours reach 3:1
// against every ground they are drawn on (the board's face, the survival
// tiles, the tutorial's board: the top and the bottom of each gradient), the
// high-contrast digits 7:1 in either theme, and the row bands stay apart.
// The colours come from the theme table and the grounds from the theme
// scenes, so a change to either is measured here.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ContrastRatio.h"
#include "PresentationTestSupport.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "play/presentation/HighContrastPalette.h"
#include "play/presentation/ThemeData.h"

namespace tenfold {
namespace {

using contrast::Rgb;

Rgb Of(const Color& c) {
  return {c.r, c.g, c.b};
}
Rgb Of(const Rgba& c) {
  return {c.r, c.g, c.b};
}

// The first theme's cleared-cell check reads its grounds; WCAG's levels.
constexpr double kDigitContrast = 3.0;
constexpr double kHighContrast = 7.0;
// Row bands: neighbours far apart, any two clearly different at a glance.
constexpr double kNeighbourBands = 20.0;
constexpr double kAnyTwoBands = 10.0;

struct Ground {
  std::string where;
  Rgb colour;
};

// Both ends of a node's gradient (or its colour).
void GroundsOf(const Node& root, const std::string& path, const std::string& where, std::vector<Ground>& out) {
  const Node* node = root.Find(path);
  ASSERT_NE(node, nullptr) << where << ": no " << path;
  const Image* image = node->GetComponent<Image>();
  ASSERT_NE(image, nullptr) << where << ": " << path << " draws nothing";
  out.push_back({where + " " + path + " (top)", Of(image->ColorAt(1.f))});
  out.push_back({where + " " + path + " (bottom)", Of(image->ColorAt(0.f))});
}

class DigitContrast : public presentation_test::PresentationTest {
 protected:
  void SetUp() override {
    std::string error;
    auto table = ThemeTable::Load(error);
    ASSERT_TRUE(table) << error;
    themes = *table;
    ASSERT_EQ(themes.size(), 2u);
    for (const ThemeData& theme : themes) {
      TemplatePtr scene = TemplateLoader::Load("Scenes/" + theme.SceneName);
      TemplatePtr tutorial = TemplateLoader::Load("Prefabs/Guide/" + theme.TutorialPrefabName);
      ASSERT_TRUE(scene && tutorial) << theme.SceneName;
      std::vector<Ground> endless, survival;
      GroundsOf(scene->Prototype(), "Map_Classic/Panel/Face", theme.SceneName, endless);
      GroundsOf(tutorial->Prototype(), "Panel/Face", theme.TutorialPrefabName, endless);
      GroundsOf(scene->Prototype(), "Map_Survival/Templates/NumItem_Survival/Tile", theme.SceneName, survival);
      endlessGrounds.push_back(endless);
      survivalGrounds.push_back(survival);
    }
  }

  static void AllReach(const std::vector<Color>& digits, const std::vector<Ground>& grounds, double least,
                       const std::string& what) {
    for (std::size_t i = 0; i < digits.size(); ++i)
      for (const Ground& g : grounds)
        EXPECT_GE(contrast::Ratio(Of(digits[i]), g.colour), least)
            << what << " colour " << i << " on " << g.where;
  }

  std::vector<ThemeData> themes;
  std::vector<std::vector<Ground>> endlessGrounds, survivalGrounds;
};

TEST_F(DigitContrast, EveryThemesDigitsReachThreeToOneOnEveryGroundTheyAreDrawnOn) {
  for (std::size_t t = 0; t < themes.size(); ++t) {
    AllReach(themes[t].Color_Classic, endlessGrounds[t], kDigitContrast, themes[t].SceneName + " Color_Classic");
    AllReach(themes[t].Color_Survival, survivalGrounds[t], kDigitContrast, themes[t].SceneName + " Color_Survival");
  }
}

TEST_F(DigitContrast, TheHighContrastDigitsReachSevenToOneInEitherTheme) {
  std::vector<Ground> all;
  for (std::size_t t = 0; t < themes.size(); ++t) {
    all.insert(all.end(), endlessGrounds[t].begin(), endlessGrounds[t].end());
    all.insert(all.end(), survivalGrounds[t].begin(), survivalGrounds[t].end());
  }
  const auto& hc = HighContrastPalette::Survival();
  AllReach(std::vector<Color>(hc.begin(), hc.end()), all, kHighContrast, "high-contrast");
  // The palette's own figures are measured against its darkest ground.
  const Rgb stated{HighContrastPalette::kBoardGround[0] / 255.0, HighContrastPalette::kBoardGround[1] / 255.0,
                   HighContrastPalette::kBoardGround[2] / 255.0};
  for (const Ground& g : all)
    EXPECT_GE(contrast::Luminance(g.colour), contrast::Luminance(stated) - 1e-9)
        << g.where << " is darker than the ground the palette's figures are measured against";
}

TEST_F(DigitContrast, TheRowBandsStayApart) {
  for (const ThemeData& theme : themes) {
    const std::vector<Color>& bands = theme.Color_Classic;
    for (std::size_t i = 0; i < bands.size(); ++i)
      for (std::size_t j = i + 1; j < bands.size(); ++j)
        EXPECT_GE(contrast::DeltaE(Of(bands[i]), Of(bands[j])), j == i + 1 ? kNeighbourBands : kAnyTwoBands)
            << theme.SceneName << " bands " << i << " and " << j;
  }
}

}  // namespace
}  // namespace tenfold
