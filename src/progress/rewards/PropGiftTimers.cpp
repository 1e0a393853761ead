#include "progress/rewards/PropGiftTimers.h"

#include <string>

#include "progress/config/JsonArrayFile.h"

namespace tenfold {

LoadResult LoadPropGiftTimers(std::vector<PropGiftTimer>& out, std::string_view resPath) {
  out.clear();
  JsonArrayFile file(resPath, "LoadPropGiftTimers Error");
  if (LoadResult read = file.Read("gift steps"); !read) return read;
  std::vector<PropGiftTimer> steps;
  int lastTime = 0;
  for (const nlohmann::json& row : file.Root()) {
    const std::string where = "step " + std::to_string(steps.size() + 1);
    if (!row.is_object() || !row.contains("Time") || !row.contains("MaxCount") ||
        !row["Time"].is_number_integer() || !row["MaxCount"].is_number_integer())
      return file.Fail(where + " needs the integers Time and MaxCount");
    PropGiftTimer step{row["Time"].get<int>(), row["MaxCount"].get<int>()};
    if (step.Time <= lastTime) return file.Fail(where + ": Time must rise above " + std::to_string(lastTime));
    if (step.MaxCount < 0) return file.Fail(where + ": MaxCount must not be negative");
    lastTime = step.Time;
    steps.push_back(step);
  }
  // A new game starts from the first step's count, so there must be one.
  if (steps.empty()) return file.Fail("the table needs at least one step");
  out = std::move(steps);
  return LoadResult::Ok();
}

}  // namespace tenfold
