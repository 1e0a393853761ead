// The script steps as docs/automation.md documents them, on the real binary:
// its first steps behind the full loading cover, a cell tap right after rows
// went near the board's end, and an optional tap of a switched-off button.
#include <gtest/gtest.h>

#include <string>

#include "ScenarioRun.h"

namespace tenfold::e2e {
namespace {

using nlohmann::json;

using AutomationScenario = ScenarioRun;

TEST_F(AutomationScenario, TheDocumentedExampleTapsOnceTheLoadingCoverHasGone) {
  FirstStart();
  minLoading = true;
  PlayOk("automation_doc_example.jsonl");
  const json after = Dump("after_tap");
  EXPECT_FALSE(Showing(after, "LoadingUI")) << after.dump();
  // Classic's first game asks for its opening first.
  EXPECT_TRUE(Showing(after, "ChooseLvInitUI")) << after.dump();
}

TEST_F(AutomationScenario, ACellTapRightAfterRowsWentNearTheEndWaitsForTheListToSettle) {
  FirstStart();
  // Sixteen full rows, then two rows each holding one pair at their end.
  std::string full;
  for (int r = 0; r < 16; ++r)
    for (int c = 0; c < 9; ++c) full += (full.empty() ? "" : ",") + std::to_string(r % 2 ? 9 - c : c + 1);
  const std::string board = full + ",-1,-1,-1,-1,-1,-1,-1,4,6,-1,-1,-1,-1,-1,-1,-1,3,7";
  json values = ReadSettings();
  values["Classic_key_CurNodeList"] = {{"s", board}};
  // So long a board shows the scroll joystick; its explanation was seen before.
  values["key__completeScrollSpeedGuide"] = {{"i", 1}};
  WriteSettings(values);
  const int cells = 18 * 9;
  PlayOk("tap_after_row_removal.jsonl", {{"A", std::to_string(cells - 2)},
                                         {"B", std::to_string(cells - 1)},
                                         {"C", std::to_string(cells - 11)},
                                         {"D", std::to_string(cells - 10)},
                                         {"E", std::to_string(16 * 9 - 2)}});
  const json tapped = Dump("tapped");
  EXPECT_EQ(tapped["selected"], json::array({16 * 9 - 2})) << tapped.dump();
  EXPECT_EQ(tapped["board"], full) << "both emptied rows went";
}

TEST_F(AutomationScenario, AnOptionalTapSkipsASwitchedOffButtonAndAPlainOneFails) {
  FirstStart();
  const GameExit r = Play("optional_switched_off.jsonl");
  EXPECT_EQ(Dump("skipped")["can_undo"], false);
  EXPECT_EQ(r.code, 1) << r.err;
  EXPECT_NE(r.err.find("optional_switched_off.jsonl:10 (tap): GameUI/NormalBtn/Undo is not interactable"),
            std::string::npos)
      << r.err;
}

}  // namespace
}  // namespace tenfold::e2e
