// The daily deal played by the real binary on the scenarios' fixed day:
// started from the home screen, one pair, left through the pause screen,
// continued in a new process, and still continued the next day; and the
// code of a generated classic deal.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "ScenarioRun.h"
#include "board/deal/DailyDeal.h"
#include "board/deal/DealCode.h"
#include "board/deal/DealGenerator.h"

namespace tenfold::e2e {
namespace {

using nlohmann::json;

CalendarDate Day(const char* text) {
  int y = 0, m = 0, d = 0;
  std::sscanf(text, "%d-%d-%d", &y, &m, &d);
  return {y, m, d};
}

std::string BoardText(const std::vector<int>& digits) {
  std::string out;
  for (int d : digits) out += (out.empty() ? "" : ",") + std::to_string(d);
  return out;
}

// A pair side by side in a row or one above the other.
std::pair<int, int> FirstPair(const std::vector<int>& d) {
  const int n = static_cast<int>(d.size());
  auto pair = [&d](int a, int b) { return d[a] == d[b] || d[a] + d[b] == 10; };
  for (int i = 0; i < n; ++i) {
    if (i % 9 != 8 && i + 1 < n && pair(i, i + 1)) return {i, i + 1};
    if (i + 9 < n && pair(i, i + 9)) return {i, i + 9};
  }
  return {-1, -1};
}

std::string BoardOf(const json& dump) {
  return dump.contains("board") && dump["board"].is_string() ? dump["board"].get<std::string>() : "";
}

class DailyScenario : public ScenarioRun {};

TEST_F(DailyScenario, StartedFromTheHomeScreenLeftAndContinuedInANewProcess) {
  const std::vector<int> deal = DailyDeal::For(Day(kScenarioDay)).digits;
  const auto [a, b] = FirstPair(deal);
  ASSERT_GE(a, 0) << "the day's deal has no pair side by side";
  std::vector<int> afterPair = deal;
  afterPair[a] = -afterPair[a];
  afterPair[b] = -afterPair[b];
  const std::string kDeal = BoardText(deal), kAfterPair = BoardText(afterPair);

  FirstStart();
  PlayOk("daily_start.jsonl", {{"A", std::to_string(a)}, {"B", std::to_string(b)}});
  const json start = Dump("start");
  EXPECT_EQ(BoardOf(start), kDeal);
  EXPECT_EQ(start["mode"], "Classic");
  EXPECT_EQ(start["playing"], true);
  EXPECT_FALSE(Showing(start, "ChooseLvInitUI")) << "the daily deal asks for no opening";
  EXPECT_EQ(BoardOf(Dump("moved")), kAfterPair) << "the dump did not show the board being played";
  const json home = Dump("home");
  EXPECT_EQ(Screens(home), std::vector<std::string>{"MenuUI"});
  EXPECT_EQ(BoardOf(home), kAfterPair);

  json settings = ReadSettings();
  EXPECT_EQ(settings["Daily_key_CurNodeList"]["s"], kAfterPair);
  EXPECT_EQ(settings["Daily_key_Date"]["i"], Day(kScenarioDay).Number());
  EXPECT_FALSE(settings.contains("Classic_key_CurNodeList") &&
               !settings["Classic_key_CurNodeList"]["s"].get<std::string>().empty())
      << "the daily game was saved as the classic game";

  PlayOk("daily_continue.jsonl");
  const json continued = Dump("continued");
  EXPECT_EQ(BoardOf(continued), kAfterPair);
  EXPECT_EQ(continued["score"], home["score"]);
  EXPECT_EQ(continued["can_undo"], true) << "the undo history did not survive the quit";

  // And the pair can be taken back in the next process too (on a copy of the
  // folder: the days below go on from the pair).
  const std::filesystem::path kept = data.string() + ".kept";
  std::filesystem::remove_all(kept);
  std::filesystem::copy(data, kept, std::filesystem::copy_options::recursive);
  PlayOk("continue_undo.jsonl", {{"MODE", "Daily"}});
  EXPECT_EQ(BoardOf(Dump("undone")), kDeal);
  EXPECT_EQ(Dump("undone")["score"], 0);
  std::filesystem::remove_all(data);
  std::filesystem::rename(kept, data);
  EXPECT_EQ(continued["playing"], true);

  // The next day (its pop-ups seen): the unfinished deal is still that day's
  // game, and goes on.
  const char* const kNextDay = "2026-03-06";
  settings = ReadSettings();
  settings["DailyRewardManager_rewardDate"] = {{"s", std::string(kNextDay) + " 12:00:00"}};
  settings["_lastShowDateStr"] = {{"s", kNextDay}};
  WriteSettings(settings);
  extraArgs = std::string("--today ") + kNextDay;
  PlayOk("daily_continue.jsonl");
  const json nextDay = Dump("continued");
  EXPECT_EQ(BoardOf(nextDay), kAfterPair);
  EXPECT_EQ(nextDay["score"], home["score"]);
  EXPECT_EQ(ReadSettings()["Daily_key_Date"]["i"], Day(kScenarioDay).Number());
}

// The game ends at each frame of a move (a pair tapped, scored and saved) in
// turn; the next start continues the daily game as it was when it ended:
// never the opening with the pair's points kept, never a step back.
TEST_F(DailyScenario, QuitAtEveryFrameOfAMoveContinuesTheGameAsItWas) {
  const std::vector<int> deal = DailyDeal::For(Day(kScenarioDay)).digits;
  const auto [a, b] = FirstPair(deal);
  ASSERT_GE(a, 0) << "the day's deal has no pair side by side";
  std::vector<int> afterPair = deal;
  afterPair[a] = -afterPair[a];
  afterPair[b] = -afterPair[b];
  const std::string kDeal = BoardText(deal), kAfterPair = BoardText(afterPair);

  FirstStart();
  const std::filesystem::path fresh = work / "fresh";
  std::filesystem::copy(data, fresh, std::filesystem::copy_options::recursive);
  for (int waited : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15, 20, 30, 60}) {
    SCOPED_TRACE("quit " + std::to_string(waited) + " frames after the second tap");
    std::filesystem::remove_all(data);
    std::filesystem::copy(fresh, data, std::filesystem::copy_options::recursive);
    const std::string wait =
        waited == 0 ? "" : R"({"cmd":"wait","frames":)" + std::to_string(waited) + "}";
    PlayOk("daily_quit.jsonl",
           {{"A", std::to_string(a)}, {"B", std::to_string(b)}, {"WAIT", wait}, {"WAITED", std::to_string(waited)}});
    const json before = Dump("before"), last = Dump("last");
    ASSERT_EQ(BoardOf(before), kDeal);
    ASSERT_EQ(before["score"], 0);

    PlayOk("daily_continue.jsonl");
    const json continued = Dump("continued");
    EXPECT_EQ(continued["playing"], true);
    const std::string board = BoardOf(continued);
    ASSERT_TRUE(board == kDeal || board == kAfterPair) << board;
    // The points and the board that earned them come back together.
    EXPECT_EQ(continued["score"] == 0, board == kDeal) << "score " << continued["score"] << " on " << board;
    // Nothing the last dump saw is lost: the game ended a frame after it.
    if (BoardOf(last) == kAfterPair) {
      EXPECT_EQ(board, kAfterPair);
    }
    EXPECT_GE(continued["score"].get<int>(), last["score"].get<int>());
    EXPECT_GE(continued["seconds"].get<int>(), last["seconds"].get<int>());
    EXPECT_LE(continued["seconds"].get<int>(), last["seconds"].get<int>() + 1);
    EXPECT_GE(last["seconds"].get<int>(), 2);
  }
}

// The daily deal's own face in the real binary, in both themes and both
// languages (the pictures go to the build's e2e-shots folder): a saved daily
// game one pair from the end (3 and 7 through a cleared 1) is in progress on
// the home card, won with its day's result on the card, shared, done on the
// home card, and played again as practice.
TEST_F(DailyScenario, TheDailyDealsFaceInBothThemesAndLanguages) {
  const std::vector<int> deal = DailyDeal::For(Day(kScenarioDay)).digits;
  const auto [a, b] = FirstPair(deal);
  ASSERT_GE(a, 0);
  for (int theme : {0, 1}) {
    for (const char* lang : {"zh", "en"}) {
      const std::string suffix = std::string(theme == 0 ? "sunny_" : "blossom_") + lang;
      SCOPED_TRACE(suffix);
      // Today's deal, one pair in, after a first start (its props given).
      extraArgs = std::string("--lang ") + lang;
      FirstStart();
      json first = ReadSettings();
      first["_themeIndex"] = {{"i", theme}};
      WriteSettings(first);
      PlayOk("daily_shot.jsonl", {{"SUFFIX", suffix}, {"A", std::to_string(a)}, {"B", std::to_string(b)}});
      EXPECT_GT(Dump("moved")["score"].get<int>(), 0);

      WriteSettings(WithPopupsSeen({{"MainIsFirstLaunchGame", {{"i", 1}}},
                                    {"GuideManager", {{"i", 1}}},
                                    {"_themeIndex", {{"i", theme}}},
                                    {"Daily_key_CurNodeList", {{"s", "3,-1,7"}}},
                                    {"Daily_key_Date", {{"i", Day(kScenarioDay).Number()}}},
                                    {"Daily_key_CurScore", {{"i", 500}}},
                                    {"Daily_key_CurTimer", {{"i", 222}}},
                                    {"Daily_key_CurMoves", {{"i", 23}}},
                                    {"Classic_key_CurNodeList", {{"s", "1,2,3,4,5,6,7,8,9"}}}}));
      PlayOk("daily_face.jsonl", {{"SUFFIX", suffix}});
      EXPECT_EQ(Screens(Dump("home")), std::vector<std::string>{"MenuUI"});
      EXPECT_EQ(Screens(Dump("continued")), std::vector<std::string>{"GameUI"});
      EXPECT_EQ(BoardOf(Dump("continued")), "3,-1,7");
      const json won = Dump("won");
      EXPECT_EQ(Screens(won), (std::vector<std::string>{"GameUI", "GameWinUI"})) << "the card alone, on top";
      EXPECT_TRUE(Showing(Dump("shared"), "HintUI")) << "Share said nothing";
      const json settings = ReadSettings();
      EXPECT_EQ(settings["key_DailyLastClearedDay"]["i"], Day(kScenarioDay).Number());
      EXPECT_EQ(settings["key_DailyResultMoves"]["i"], 24);
      EXPECT_GE(settings["key_DailyResultSeconds"]["i"].get<int>(), 222);
      EXPECT_EQ(settings["key_DailyStreakRun"]["i"], 1);
      const json practice = Dump("practice");
      EXPECT_EQ(practice["playing"], true);
      EXPECT_EQ(BoardOf(practice), BoardText(DailyDeal::For(Day(kScenarioDay)).digits)) << "practice is the day's deal";
      std::filesystem::remove_all(data);
      std::filesystem::create_directories(data);
    }
  }
}

// A generated classic opening is the deal of the code the game keeps for
// it, and the pause screen shows that code.
TEST_F(DailyScenario, AGeneratedClassicOpeningIsTheDealOfItsCode) {
  FirstStart();
  PlayOk("deal_code.jsonl");
  const std::string code = ReadSettings()["Classic_key_DealCode"]["s"];
  std::string why;
  const std::optional<DealId> id = DealCode::Decode(code, &why);
  ASSERT_TRUE(id) << code << ": " << why;
  EXPECT_EQ(BoardOf(Dump("dealt")), BoardText(DealGenerator::Classic(id->seed)));
  EXPECT_TRUE(Showing(Dump("paused"), "PauseUI"));
}

// "Enter a code": a mistyped code is refused on the keypad screen, the
// mended one starts that exact deal.
TEST_F(DailyScenario, AnEnteredCodeStartsItsDealAndAMistypedOneIsRefused) {
  const uint32_t seed = 123456789;
  std::string code = DealCode::Encode({DealGenerator::kVersion, seed});
  code.erase(code.find('-'), 1);
  ASSERT_EQ(code.size(), 10u);
  const char last = code.back();
  const char typo = last == '0' ? '1' : '0';
  std::string keys;
  for (std::size_t i = 0; i + 1 < code.size(); ++i)
    keys += std::string(R"({"cmd":"tap","path":"DealCodeUI/BG/Keys/K)") + code[i] + "\"}\n";
  keys += std::string(R"({"cmd":"tap","path":"DealCodeUI/BG/Keys/K)") + typo + "\"}";
  FirstStart();
  PlayOk("enter_code.jsonl", {{"KEYS", keys}, {"LAST", std::string(1, last)}});
  const json refused = Dump("refused");
  EXPECT_TRUE(Showing(refused, "DealCodeUI")) << refused.dump();
  const json started = Dump("started");
  EXPECT_FALSE(Showing(started, "DealCodeUI")) << started.dump();
  EXPECT_FALSE(Showing(started, "ChooseLvInitUI")) << started.dump();
  EXPECT_EQ(started["playing"], true);
  EXPECT_EQ(BoardOf(started), BoardText(DealGenerator::Classic(seed)));
  EXPECT_EQ(ReadSettings()["Classic_key_DealCode"]["s"], DealCode::Encode({DealGenerator::kVersion, seed}));
}

}  // namespace
}  // namespace tenfold::e2e
