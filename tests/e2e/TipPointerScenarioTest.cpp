// The arrow towards a tip's far partner, played by the real binary in both
// themes: it points down from the bottom edge over the partner's column, up
// from the top once a jump has carried the partner past the view, and a tap
// on it brings the partner into view; the tip pressed again points again
// without being paid for, and playing the pair takes the arrow away.
#include <gtest/gtest.h>

#include <string>

#include "ScenarioRun.h"
#include "support/FarTipPair.h"

namespace tenfold::e2e {
namespace {

using nlohmann::json;

using far_tip_pair::kFirst;
using far_tip_pair::kPartner;
// A row far below the partner.
constexpr int kFar = 50 * 9;
// The board's rows, in design units, and how much of them the view shows.
constexpr double kRowHeight = 60;
constexpr double kViewHeight = 840;

bool RowInView(const json& dump, int position) {
  const double offset = dump["board_scroll"].get<double>();
  const double top = kRowHeight * (position / 9);
  return top >= offset - 0.5 && top + kRowHeight <= offset + kViewHeight + 0.5;
}

json Pointing(int partner, const char* side) {
  return {{"partner", partner}, {"side", side}};
}

class TipPointerScenario : public ScenarioRun, public ::testing::WithParamInterface<int> {};

TEST_P(TipPointerScenario, TheArrowPointsAtAFarPartnerAndATapOnItBringsThePartnerIntoView) {
  FirstStart();
  json values = ReadSettings();
  values["_themeIndex"] = {{"i", GetParam()}};
  values["Classic_key_CurNodeList"] = {{"s", far_tip_pair::Text()}};
  WriteSettings(values);
  PlayOk("tip_pointer.jsonl", {{"THEME", std::to_string(GetParam())},
                               {"FIRST", std::to_string(kFirst)},
                               {"PARTNER", std::to_string(kPartner)},
                               {"FAR", std::to_string(kFar)}});

  EXPECT_EQ(Dump("before")["tip_pointer"], nullptr);
  const json below = Dump("below");
  EXPECT_EQ(below["tip_marked"], json::array({kFirst, kPartner}));
  EXPECT_TRUE(RowInView(below, kFirst));
  EXPECT_FALSE(RowInView(below, kPartner));
  EXPECT_EQ(below["tip_pointer"], Pointing(kPartner, "below"));

  const json above = Dump("above");
  EXPECT_EQ(above["tip_pointer"], Pointing(kPartner, "above")) << "the partner now lies above the view";

  const json revealed = Dump("revealed");
  EXPECT_TRUE(RowInView(revealed, kPartner)) << revealed.dump();
  EXPECT_EQ(revealed["tip_pointer"], nullptr);
  EXPECT_EQ(revealed["tip_marked"], json::array({kFirst, kPartner}));

  const json again = Dump("again");
  EXPECT_EQ(again["tip_pointer"], Pointing(kPartner, "below"));
  EXPECT_EQ(again["props"]["Tip"], below["props"]["Tip"]) << "the marked tip is not paid for again";

  const json played = Dump("played");
  EXPECT_EQ(played["tip_marked"], json::array());
  EXPECT_EQ(played["tip_pointer"], nullptr);
  EXPECT_NE(played["board"], below["board"]) << "the pair was not played";
}

INSTANTIATE_TEST_SUITE_P(Themes, TipPointerScenario, ::testing::Values(0, 1),
                         [](const auto& info) { return "Theme" + std::to_string(info.param + 1); });

}  // namespace
}  // namespace tenfold::e2e
