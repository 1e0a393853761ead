#include "progress/rewards/PropGiftTimers.h"

#include <string>

#include "progress/config/ConfigRecordReader.h"
#include "progress/config/JsonArrayFile.h"

namespace tenfold {

namespace {

constexpr std::string_view kTag = "LoadPropGiftTimers Error";
constexpr std::string_view kElements = "gift steps";

LoadResult ReadSteps(const JsonArrayFile& file, std::vector<PropGiftTimer>& out) {
  std::vector<PropGiftTimer> steps;
  int lastTime = 0;
  for (const nlohmann::json& row : file.Root()) {
    const std::string where = "step " + std::to_string(steps.size() + 1);
    if (!row.is_object()) return file.Fail(where + " needs the integers Time and MaxCount");
    // The reader checks the range too: a count of 666666660666 must not
    // wrap round to some other number of gifts.
    PropGiftTimer step;
    ConfigRecordReader reader(row);
    reader.Read("Time", step.Time);
    reader.Read("MaxCount", step.MaxCount);
    if (!reader.Ok()) return file.Fail(where + ": " + reader.Error());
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

}  // namespace

LoadResult LoadPropGiftTimers(std::vector<PropGiftTimer>& out, std::string_view resPath) {
  out.clear();
  JsonArrayFile file(resPath, kTag);
  if (LoadResult read = file.Read(kElements); !read) return read;
  return ReadSteps(file, out);
}

LoadResult ParsePropGiftTimers(std::string_view text, std::vector<PropGiftTimer>& out, std::string_view resPath) {
  out.clear();
  JsonArrayFile file(resPath, kTag);
  if (LoadResult read = file.Parse(text, kElements); !read) return read;
  return ReadSteps(file, out);
}

}  // namespace tenfold
