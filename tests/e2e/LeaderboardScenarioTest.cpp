// The lifelong total and the leaderboard, played by the real binary from a
// fresh data folder: points from a game move the home strip, the guest sees
// the sign-in panel, signing in gives the gift and a 50-place list with the
// player's row marked, and everything is kept in the settings file.
#include <gtest/gtest.h>

#include "ScenarioRun.h"

namespace tenfold::e2e {
namespace {

using nlohmann::json;

class LeaderboardScenario : public ScenarioRun {};

json Board(const json& dump) {
  return dump.value("leaderboard", json::object());
}

TEST_F(LeaderboardScenario, PointsMoveTheStripAndSigningInShowsTheMarkedPlayerAmongFifty) {
  FirstStart();
  json settings = ReadSettings();
  settings["UserManagerIsNativeLogin"] = {{"i", 0}};  // so the device account offers the sign-in
  WriteSettings(settings);
  PlayOk("leaderboard.jsonl");

  EXPECT_EQ(Board(Dump("home0")).value("total", -1), 0);
  const json home1 = Board(Dump("home1"));
  EXPECT_GT(home1.value("total", 0), 0) << "a pair's points reach the lifelong total";
  EXPECT_EQ(home1.value("band", 0), 1);

  const json guest = Dump("guest");
  EXPECT_TRUE(Showing(guest, "LeaderBoardUI"));
  EXPECT_FALSE(Board(guest).value("signed_in", true));
  EXPECT_TRUE(Board(guest).value("list", json::array()).empty());

  EXPECT_TRUE(Showing(Dump("binding"), "FBBindingUI"));

  const json reward = Dump("reward");
  EXPECT_TRUE(Showing(reward, "RewardUI"));
  EXPECT_FALSE(Showing(reward, "FBBindingUI")) << "the offer closes once signed in";
  const int tipsBefore = Dump("home1")["props"].value("Tip", -1);
  EXPECT_EQ(reward["props"].value("Tip", -1), tipsBefore + 2);
  EXPECT_EQ(reward["props"].value("Undo", -1), Dump("home1")["props"].value("Undo", -1) + 1);

  const json signedIn = Board(Dump("signed"));
  EXPECT_TRUE(signedIn.value("signed_in", false));
  EXPECT_EQ(signedIn.value("total", -1), home1.value("total", -2)) << "the guest's points carry over";
  const json list = signedIn.value("list", json::array());
  ASSERT_EQ(list.size(), 50u);
  std::string me;
  for (std::size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(list[i].value("rank", 0), static_cast<int>(i) + 1);
    if (list[i].value("self", false)) me = list[i].value("name", "");
  }
  ASSERT_FALSE(me.empty());
  EXPECT_EQ(signedIn.value("marked_rows", json::array()), json::array({me}));

  const json kept = ReadSettings();
  EXPECT_EQ(kept["serManagerGuest_getLoginReward"].value("i", 0), 1);
  EXPECT_EQ(kept["UserSDK_SignedIn"].value("i", 0), 1);
  const json opponents = json::parse(kept["LeaderBoardManagerRankList"].value("s", ""), nullptr, false);
  ASSERT_TRUE(opponents.is_object());
  EXPECT_EQ(opponents["RankID"], 1);
  EXPECT_EQ(opponents["Rank"].size(), 49u);

  // The next run: signed in again by itself, the same opponents, no second gift.
  PlayOk("leaderboard_again.jsonl");
  const json again = Dump("again");
  EXPECT_FALSE(Showing(again, "RewardUI"));
  EXPECT_EQ(again["props"], Dump("signed")["props"]);
  const json board = Board(again);
  EXPECT_TRUE(board.value("signed_in", false));
  EXPECT_EQ(board.value("total", -1), signedIn.value("total", -2));
  EXPECT_EQ(board.value("list", json::array()).size(), 50u);
  EXPECT_EQ(ReadSettings()["LeaderBoardManagerRankList"], kept["LeaderBoardManagerRankList"]);
}

}  // namespace
}  // namespace tenfold::e2e
