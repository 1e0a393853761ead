// Bands, rank-up rewards, the opponents' scores and drift, the stored list
// and the ranked global and friends lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "LeaderboardFixture.h"
#include "board/rules/GameWords.h"
#include "engine/core/Random.h"
#include "foundation/Main.h"
#include "progress/leaderboard/LeaderboardScoreConfig.h"

namespace tenfold::test {
namespace {

class LeaderBoardManagerTest : public LeaderboardFixture {
 protected:
  LeaderBoardManagerTest() {
    // Neighbouring bands share an edge, and the edge belongs to the upper one: 100 is band 2. A
    // reward lists prop and count pairs, so "1:2,3:1" is two Tip and one Undo, and "4:2" is two
    // Swap.
    SetBands({{1, 0, 100, "0"}, {2, 100, 300, "1:2,3:1"}, {3, 300, 1000, "1:3,2:1"}, {4, 1000, 2000, "4:2"}});
    // More names than the 49 opponents of a list, so the names do not wrap unless a test installs
    // a shorter table.
    SetNames(60);
  }
};

TEST_F(LeaderBoardManagerTest, BandOfATotal) {
  Start();
  struct Case {
    int score;
    uint32_t band;  // 0: none
  } cases[] = {{0, 1}, {99, 1}, {100, 2}, {299, 2}, {300, 3}, {1999, 4}, {2000, 4}, {5000, 4}, {-1, 0}};
  for (const Case& c : cases) {
    const RankData* band = board().GetRankDataByScore(c.score);
    // A null band is turned into 0, which no band uses as its ID. Totals at or past the top edge,
    // such as 2000 and 5000, stay in band 4, while -1 has no band.
    EXPECT_EQ(band ? band->ID : 0u, c.band) << "score " << c.score;
  }
}

TEST(LeaderBoardBands, TotalInAGapHasNoBand) {
  TestContext tc;
  auto table = std::make_unique<RankDataConfig>();
  for (auto [id, lo, hi] : {std::tuple{1u, 0, 100}, std::tuple{2u, 200, 300}}) {
    auto r = std::make_unique<RankData>();
    r->ID = id;
    r->MinScore = lo;
    r->MaxScore = hi;
    table->AddData(std::move(r));
  }
  ConfigManager::Instance().SetRankConfig(std::move(table));
  ConfigManager::Instance().SetAINameConfig(std::make_unique<AINameDataConfig>());
  UserManager::Instance().Initialize();
  LeaderBoardManager::Instance().Initialize();
  EXPECT_EQ(LeaderBoardManager::Instance().GetRankDataByScore(150), nullptr);
  EXPECT_EQ(LeaderBoardManager::Instance().GetRankDataByScore(300)->ID, 2u);  // beyond the top band
}

TEST_F(LeaderBoardManagerTest, OnePointAcrossABandRewardsOnceAndWithinABandNothing) {
  Start();
  // The counts are taken before the points, so the checks below measure the gain and do not depend
  // on what a new player starts with.
  const int tips = PlayerData::Instance().GetPropCount(EPropType::Tip);
  const int undos = PlayerData::Instance().GetPropCount(EPropType::Undo);
  // 99 is the last total of band 1, so one more point is enough to cross.
  user().AddScore(99);
  EXPECT_TRUE(log.rewards.empty());
  user().AddScore(1);  // 99 -> 100
  ASSERT_EQ(log.rewards.size(), 1u);
  const std::vector<ShopDataItem> band2{{EPropType::Tip, 2}, {EPropType::Undo, 1}};
  EXPECT_EQ(log.rewards[0].items, band2);
  EXPECT_EQ(log.rewards[0].icon, "Rank_2");
  EXPECT_EQ(log.rewards[0].text, "恭喜你晋升为【段2】！");
  EXPECT_EQ(PlayerData::Instance().GetPropCount(EPropType::Tip), tips + 2);
  EXPECT_EQ(PlayerData::Instance().GetPropCount(EPropType::Undo), undos + 1);
  // 100 + 150 = 250 stays below 300, so no second reward is due.
  user().AddScore(150);  // still band 2
  EXPECT_EQ(log.rewards.size(), 1u);
  EXPECT_EQ(user().GuestScore(), 250);
}

TEST_F(LeaderBoardManagerTest, TheRankUpTextNamesTheBandInTheGamesLanguage) {
  Start();
  // Switched before the points are added, since the text is made when the reward is handed out.
  ASSERT_TRUE(LocalizeManager::Instance().SetLanguage(EAppLanguage::English));
  user().AddScore(100);
  ASSERT_EQ(log.rewards.size(), 1u);
  EXPECT_EQ(log.rewards[0].text, "Congratulations! You reached Band2!");
}

TEST_F(LeaderBoardManagerTest, CrossingSeveralBandsGivesOnlyTheHighest) {
  Start();
  // The total passes the edges at 100, 300 and 1000 in one step; the rewards of bands 2 and 3 are
  // skipped, not added up.
  user().AddScore(1500);  // 0 -> band 4
  ASSERT_EQ(log.rewards.size(), 1u);
  EXPECT_EQ(log.rewards[0].items, (std::vector<ShopDataItem>{{EPropType::Swap, 2}}));
}

TEST_F(LeaderBoardManagerTest, NoPointsChangeNothing) {
  Start();
  user().AddScore(0);
  user().AddScore(-5);  // nothing to add (an undo hands points back through TakeBackScore)
  EXPECT_EQ(user().GuestScore(), 0);
  EXPECT_EQ(log.scoreChanges, 0);
  user().AddScore(3);
  EXPECT_EQ(log.scoreChanges, 1);
  EXPECT_EQ(store.GetInt(UserManager::kGuestScoreKey), 3);
}

TEST(LeaderboardScoreConfigTest, RoundsHalvesToEven) {
  // A tie goes to the even neighbour, so 2.5 goes down to 2 while 3.5 goes up to 4. Other values
  // go to the nearest whole number.
  EXPECT_EQ(LeaderboardScoreConfig::R(2.5f), 2);
  EXPECT_EQ(LeaderboardScoreConfig::R(3.5f), 4);
  EXPECT_EQ(LeaderboardScoreConfig::R(-0.5f), 0);
  EXPECT_EQ(LeaderboardScoreConfig::R(849.6f), 850);
}

TEST(LeaderboardScoreConfigTest, WidthThousandFillsTheThreeZones) {
  LeaderboardScoreConfig config;
  config.Init();
  // Several seeds, because the limits must hold whatever is drawn.
  for (uint32_t seed : {1u, 2u, 999u}) {
    Random random(seed);
    const std::vector<int> s = config.GetRandomScoreList(0, 1000, random);
    // 5 + 10 + 34 scores, which with the player make the 50 places of the global list.
    ASSERT_EQ(s.size(), 49u);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(s[i] >= 950 && s[i] < 1000) << i << ": " << s[i];
    for (int i = 5; i < 15; ++i) EXPECT_TRUE(s[i] >= 850 && s[i] < 950) << i << ": " << s[i];
    for (int k = 0; k < 34; ++k) {
      // The lower zone is cut into slices 25 wide, one score in each: slice 0 covers 825 to 849
      // and slice 33 covers 0 to 24, so 34 slices use up the 850 points exactly.
      const int v = s[15 + k];
      EXPECT_TRUE(v >= 850 - 25 * (k + 1) && v < 850 - 25 * k) << "slice " << k << ": " << v;
    }
  }
}

TEST(LeaderboardScoreConfigTest, EmptyRangesGiveTheirFloorAndTheLastIsNeverBelowMin) {
  LeaderboardScoreConfig config;
  config.Init();
  Random random(3);
  // A band of width 10: the top zone [R(109.5), 110) is empty and yields its
  // floor, 110 (halves go to even); the slices near the bottom round to min.
  const std::vector<int> s = config.GetRandomScoreList(100, 110, random);
  ASSERT_EQ(s.size(), 49u);
  EXPECT_EQ(s[0], 110);
  // Here 110 is allowed although it is the band's upper edge, because an empty range gives back
  // its floor.
  for (int v : s) EXPECT_TRUE(v >= 100 && v <= 110) << v;
  EXPECT_EQ(s.back(), 100);
}

TEST_F(LeaderBoardManagerTest, GlobalListHasFiftyPlacesWithThePlayer) {
  Start();
  // Places the player in band 3, from 300 up to 1000, which the opponents' scores are checked
  // against below.
  user().AddScore(450);
  SignIn();
  const std::vector<RankInfo> list = board().GetGlobalRank();
  ASSERT_EQ(list.size(), 50u);
  EXPECT_EQ(board().GlobalRankPlayerCount(), 50);
  int players = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(list[i].Rank, static_cast<int>(i) + 1);
    if (i > 0) {
      // Equal scores are allowed next to each other; the rank still follows the position, so tied
      // entries get different ranks.
      EXPECT_GE(list[i - 1].User.Score, list[i].User.Score);
    }
    // The player is recognised by ID, and the rank kept apart in UserRank must agree with the
    // place in the list.
    if (list[i].User.ID == user().UserInfo().ID) {
      ++players;
      EXPECT_EQ(board().UserRank().Rank, list[i].Rank);
    } else {
      EXPECT_TRUE(list[i].User.ID.starts_with("plcu_"));
      EXPECT_TRUE(list[i].User.Score >= 300 && list[i].User.Score < 1000);  // the player's band
    }
  }
  EXPECT_EQ(players, 1);
  EXPECT_EQ(board().CurRankData()->ID, 3u);
  EXPECT_EQ(board().StoredRankList().RankID, 3u);
}

TEST_F(LeaderBoardManagerTest, OpponentNamesWrapAroundTheTable) {
  // Replaces the sixty names of the constructor; this works because the managers have not started
  // yet.
  SetNames(3);
  store.SetInt(LeaderBoardManager::kAiNameIndexKey, 7);  // past the end: starts again at 0
  Start();
  SignIn();
  const auto& opponents = board().GetGlobalRank();
  ASSERT_EQ(opponents.size(), 50u);
  const auto& stored = board().StoredRankList().Rank;
  for (std::size_t i = 0; i < stored.size(); ++i)
    EXPECT_EQ(stored[i].User.Name, "Bot" + std::to_string(i % 3 + 1)) << i;
  // 49 opponents use the three names sixteen times and one more, so the next list would begin at
  // index 1. Making the list twice would leave another index.
  EXPECT_EQ(store.GetInt(LeaderBoardManager::kAiNameIndexKey), 49 % 3);
}

TEST_F(LeaderBoardManagerTest, StoredListIsTheExactJsonAndReadsBack) {
  RankList one;
  one.RankID = 3;
  RankInfo r;
  r.User.ID = "plcu_7";
  r.User.Name = "Brezel_Bob";
  r.User.Country = "DE";
  r.User.Score = 421;
  one.Rank.push_back(r);
  // Pins the field order and shows that empty and zero fields are written out too.
  EXPECT_EQ(
      one.ToJson(),
      R"({"RankID":3,"Rank":[{"User":{"ID":"plcu_7","Name":"Brezel_Bob","Country":"DE","PicUrl":"","Score":421},"Rank":0}]})");

  Start();
  user().AddScore(450);
  SignIn();
  board().RefreshGlobalRank();
  const RankList made = board().StoredRankList();
  // Read from the store and not from made.ToJson(), so the test covers what was really saved.
  const auto back = RankList::FromJson(store.GetString(LeaderBoardManager::kRankListKey));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->RankID, made.RankID);
  ASSERT_EQ(back->Rank.size(), made.Rank.size());
  for (std::size_t i = 0; i < made.Rank.size(); ++i) {
    EXPECT_EQ(back->Rank[i].User.ID, made.Rank[i].User.ID);
    EXPECT_EQ(back->Rank[i].User.Name, made.Rank[i].User.Name);
    EXPECT_EQ(back->Rank[i].User.Country, made.Rank[i].User.Country);
    EXPECT_EQ(back->Rank[i].User.PicUrl, made.Rank[i].User.PicUrl);
    EXPECT_EQ(back->Rank[i].User.Score, made.Rank[i].User.Score);
    EXPECT_EQ(back->Rank[i].Rank, made.Rank[i].Rank);
  }
}

TEST_F(LeaderBoardManagerTest, ADamagedStoredListIsReplacedWithoutACrash) {
  // Four kinds of damage: text that is not JSON, a list where an object belongs, a number in place
  // of a text ID, and a negative band ID.
  for (const char* damaged :
       {"{not json", "[]", R"({"RankID":3,"Rank":[{"User":{"ID":7}}]})", R"({"RankID":-1,"Rank":[]})"}) {
    EXPECT_FALSE(RankList::FromJson(damaged).has_value()) << damaged;
  }
  // Cut off in the middle of an entry and stored before Start, so the manager meets it while
  // starting.
  store.SetString(LeaderBoardManager::kRankListKey, R"({"RankID":3,"Rank":[{"User":)");
  Start();
  // RankID 0 means that no list is held; the next request then makes a full one and overwrites the
  // damaged text.
  EXPECT_EQ(board().StoredRankList().RankID, 0u);
  user().AddScore(450);
  SignIn();
  EXPECT_EQ(board().GetGlobalRank().size(), 50u);
  EXPECT_TRUE(RankList::FromJson(store.GetString(LeaderBoardManager::kRankListKey)).has_value());
}

TEST_F(LeaderBoardManagerTest, AStoredListBeyondWhatARowShowsIsRefused) {
  auto entry = [](const std::string& name, const std::string& score) {
    return R"({"User":{"ID":"plcu_1","Name":")" + name + R"(","Country":"DE","PicUrl":"","Score":)" + score +
           R"(},"Rank":0})";
  };
  auto list = [](const std::string& entries) { return R"({"RankID":3,"Rank":[)" + entries + "]}"; };
  std::string many;
  for (std::size_t i = 0; i <= RankList::kMaxEntries; ++i) many += (i ? "," : "") + entry("Bob", "1");
  EXPECT_TRUE(RankList::FromJson(list(entry("Bob", "2147483647"))).has_value());
  const std::pair<const char*, std::string> refused[] = {
      {"a name of a megabyte", list(entry(std::string(1 << 20, 'n'), "1"))},
      {"a score past the int range", list(entry("Bob", "4294967296"))},
      {"a negative score", list(entry("Bob", "-5"))},
      {"a band past 32 bits", R"({"RankID":4294967296,"Rank":[]})"},
      {"more rows than a board has", list(many)},
  };
  for (const auto& [name, text] : refused) EXPECT_FALSE(RankList::FromJson(text).has_value()) << name;
}

TEST_F(LeaderBoardManagerTest, UpdateCountFromTheStoredTime) {
  Start();
  // An update is due for each full 8 hours, rounded down and capped at ten: 7 hours give 0, 80
  // give 10, and 1000 would give 125 but also stop at 10. A time in the future or one that cannot
  // be read counts as 0.
  struct Case {
    std::string stored;
    int count;
  } cases[] = {
      {FormatDateTime(kNow), 0},
      {FormatDateTime(kNow - std::chrono::hours(7)), 0},
      {FormatDateTime(kNow - std::chrono::hours(8)), 1},
      {FormatDateTime(kNow - std::chrono::hours(80)), 10},
      {FormatDateTime(kNow - std::chrono::hours(1000)), 10},
      {FormatDateTime(kNow + std::chrono::hours(30)), 0},  // a clock set back
      {"yesterday", 0},
      {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(board().UpdateCountSince(c.stored, kNow), c.count) << c.stored;
}

TEST_F(LeaderBoardManagerTest, OpponentsDriftAndTheClockKeepsTheRemainder) {
  Start();
  user().AddScore(450);
  SignIn();
  board().RefreshGlobalRank();
  // A copy, because the next refresh changes the stored list.
  const RankList before = board().StoredRankList();
  EXPECT_EQ(store.GetString(LeaderBoardManager::kUpdateTimeKey), FormatDateTime(kNow));

  now = kNow + std::chrono::hours(17);  // two updates and one hour left over
  board().RefreshGlobalRank();
  const RankList after = board().StoredRankList();
  // The stored time moves on by the two updates used, 16 hours, and not to the present. The hour
  // left over thus counts towards the next update.
  EXPECT_EQ(store.GetString(LeaderBoardManager::kUpdateTimeKey),
            FormatDateTime(kNow + std::chrono::hours(16)));
  ASSERT_EQ(after.Rank.size(), 49u);
  EXPECT_NE(after.ToJson(), before.ToJson());
  // Nobody who stayed lost points; newcomers score within the band.
  for (const RankInfo& a : after.Rank) {
    // Opponents are matched by ID, since drifting scores may change their order. An ID not found
    // before belongs to a newcomer.
    auto old = std::find_if(before.Rank.begin(), before.Rank.end(),
                            [&](const RankInfo& b) { return b.User.ID == a.User.ID; });
    if (old != before.Rank.end())
      EXPECT_GE(a.User.Score, old->User.Score);
    else
      EXPECT_TRUE(a.User.Score >= 300 && a.User.Score < 1000);
  }

  now = kNow + std::chrono::hours(1000);  // capped at ten; the clock starts again from now
  board().RefreshGlobalRank();
  // 984 hours have passed since the stored time, worth 123 updates. Past the cap the surplus is
  // dropped, or the following refreshes would keep catching up.
  EXPECT_EQ(store.GetString(LeaderBoardManager::kUpdateTimeKey), FormatDateTime(now));
}

TEST_F(LeaderBoardManagerTest, AnotherBandMakesNewOpponents) {
  Start();
  user().AddScore(450);
  SignIn();
  board().RefreshGlobalRank();
  // 450 + 700 = 1150 leaves band 3, so the stored opponents no longer fit and the whole list is
  // made anew.
  user().AddScore(700);  // band 4
  board().RefreshGlobalRank();
  EXPECT_EQ(board().StoredRankList().RankID, 4u);
  for (const RankInfo& r : board().StoredRankList().Rank)
    EXPECT_TRUE(r.User.Score >= 1000 && r.User.Score < 2000) << r.User.Score;
}

TEST_F(LeaderBoardManagerTest, RequestsAnswerOnlyWhenSignedIn) {
  Start();
  board().RequestLeaderboard(ELeaderboardType::Global);
  board().RequestLeaderboard(ELeaderboardType::Friend);
  // Friends' answers take some frames, so the wait shows that they were refused and are not just
  // late.
  Frames(3);
  EXPECT_TRUE(log.globals.empty());
  EXPECT_TRUE(log.friends.empty());

  SignIn();
  board().RequestLeaderboard(ELeaderboardType::Global);
  // The global list arrives within the call, with no frame in between. A size of one also shows
  // that signing in sends no list by itself.
  ASSERT_EQ(log.globals.size(), 1u);
  EXPECT_EQ(log.globals[0].size(), 50u);

  board().RequestLeaderboard(ELeaderboardType::Friend);
  Frames(3);
  ASSERT_EQ(log.friends.size(), 1u);
  ASSERT_EQ(log.friends[0].size(), 1u);  // nobody but the player
  EXPECT_EQ(log.friends[0][0].Rank, 1);
}

TEST_F(LeaderBoardManagerTest, AFriendAnswerAfterSwitchingBackIsDropped) {
  Start();
  SignIn();
  board().RequestLeaderboard(ELeaderboardType::Friend);
  board().RequestLeaderboard(ELeaderboardType::Global);
  // Long enough for the friends' answer to have arrived, had the later request for the global list
  // not displaced it.
  Frames(3);
  EXPECT_TRUE(log.friends.empty());
}

}  // namespace
}  // namespace tenfold::test
