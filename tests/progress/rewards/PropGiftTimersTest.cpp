// The prop gifts' step table: the shipped table reads, and a table that
// breaks a rule is refused as a whole with one error line naming the step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "progress/rewards/PropGiftTimers.h"

namespace tenfold {
namespace {

TEST(PropGiftTimers, ReadsTheStepsInOrder) {
  std::vector<PropGiftTimer> steps;
  ASSERT_TRUE(ParsePropGiftTimers(R"([{"Time": 120, "MaxCount": 1}, {"Time": 360, "MaxCount": 0}])", steps));
  EXPECT_EQ(steps, (std::vector<PropGiftTimer>{{120, 1}, {360, 0}}));
}

TEST(PropGiftTimers, RefusesATableThatBreaksARule) {
  const struct {
    const char* text;
    const char* why;
  } cases[] = {
      // Read as an int, this count wrapped round to some other number of gifts.
      {R"([{"Time": 120, "MaxCount": 666666660666}])", "step 1: field \"MaxCount\" must be a 32-bit integer"},
      {R"([{"Time": 4294967416, "MaxCount": 1}])", "step 1: field \"Time\" must be a 32-bit integer"},
      {R"([{"Time": 120}])", "step 1: missing field \"MaxCount\""},
      {R"([{"Time": 120, "MaxCount": 1.5}])", "field \"MaxCount\" must be a 32-bit integer"},
      {R"([{"Time": 120, "MaxCount": 1}, {"Time": 120, "MaxCount": 1}])", "step 2: Time must rise above 120"},
      {R"([{"Time": 120, "MaxCount": -1}])", "MaxCount must not be negative"},
      {R"([])", "at least one step"},
      {R"([3])", "step 1 needs the integers Time and MaxCount"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Log::ScopedCapture log;
    std::vector<PropGiftTimer> steps;
    const LoadResult result = ParsePropGiftTimers(c.text, steps);
    EXPECT_FALSE(result);
    EXPECT_TRUE(steps.empty());
    EXPECT_NE(result.Message().find("Config/PropGiftTimers.json"), std::string::npos) << result.Message();
    EXPECT_NE(result.Message().find(c.why), std::string::npos) << result.Message();
    EXPECT_EQ(log.lines.size(), 1u);
  }
}

}  // namespace
}  // namespace tenfold
