#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "board/deal/DailyDeal.h"
#include "board/deal/DailyStreak.h"
#include "board/deal/DealGenerator.h"

namespace tenfold {
namespace {

std::string Digits(const std::vector<int>& digits) {
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) out += (i && i % 9 == 0 ? " " : "") + std::to_string(digits[i]);
  return out;
}

// daily_deals.txt holds, for a table of dates, the seed, the number of seeds
// passed over and the deal: a change of the generator, of the seeds or of
// the solver's verdicts shows up here as a changed deal for everyone.
TEST(DailyDealTest, EachDateGivesTheDealCheckedInForIt) {
  std::ifstream in(std::string(TENFOLD_TESTS_DIR) + "/board/deal/daily_deals.txt");
  ASSERT_TRUE(in) << "daily_deals.txt";
  int rows = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    int y, m, d;
    char dash1, dash2;
    uint32_t seed;
    int attempt;
    fields >> y >> dash1 >> m >> dash2 >> d >> seed >> attempt;
    std::string rest;
    std::getline(fields, rest);
    const DailyDealInfo deal = DailyDeal::For({y, m, d});
    SCOPED_TRACE(line);
    EXPECT_EQ(deal.seed, seed);
    EXPECT_EQ(deal.attempt, attempt);
    EXPECT_EQ(" " + Digits(deal.digits), rest);
    // The certificate clears the deal it certifies.
    EndlessState board(deal.digits, EndlessRules::Classic());
    ASSERT_FALSE(deal.solution.empty());
    for (const auto& move : deal.solution) {
      ASSERT_TRUE(board.IsLegal(move));
      board.Apply(move);
    }
    EXPECT_TRUE(board.Cleared());
    ++rows;
  }
  EXPECT_GE(rows, 8);
}

TEST(DealGeneratorTest, DrawsTwentySevenDigitsFromTheBagOfEightOfEach) {
  for (uint32_t seed : {0u, 1u, 99u}) {
    const auto digits = DealGenerator::Classic(seed);
    ASSERT_EQ(digits.size(), 27u);
    int counts[10] = {};
    for (int d : digits) {
      ASSERT_GE(d, 1);
      ASSERT_LE(d, 9);
      ++counts[d];
    }
    for (int d = 1; d <= 9; ++d) EXPECT_LE(counts[d], 8);
  }
  EXPECT_NE(DealGenerator::Classic(1), DealGenerator::Classic(2));
}

TEST(DailyStreakTest, CountsDaysInARowOverAFixedCalendar) {
  struct Step {
    CalendarDate day;
    bool cleared;
    int current, best;
  };
  // Cleared three days across a month's end (one of them twice), a missed
  // day, then cleared again; read on the days between too.
  const std::vector<Step> steps = {
      {{2026, 11, 29}, true, 1, 1},  {{2026, 11, 30}, true, 2, 2}, {{2026, 11, 30}, true, 2, 2},
      {{2026, 12, 1}, false, 2, 2},  {{2026, 12, 1}, true, 3, 3},  {{2026, 12, 2}, false, 3, 3},
      {{2026, 12, 3}, false, 0, 3},  {{2026, 12, 4}, true, 1, 3},  {{2026, 12, 5}, true, 2, 3},
      {{2026, 12, 31}, true, 1, 3},  {{2027, 1, 1}, true, 2, 3},   {{2028, 2, 28}, true, 1, 3},
      {{2028, 2, 29}, true, 2, 3},   {{2028, 3, 1}, true, 3, 3},   {{2028, 3, 2}, true, 4, 4},
  };
  DailyStreakState state;
  for (const Step& s : steps) {
    SCOPED_TRACE(std::to_string(s.day.Number()));
    if (s.cleared) DailyStreak::RecordClear(state, s.day);
    EXPECT_EQ(DailyStreak::Current(state, s.day), s.current);
    EXPECT_EQ(state.best, s.best);
  }
}

}  // namespace
}  // namespace tenfold
