/*
 * Turns each reported event into a single log line and counts it.
 */
#include "platform/AnalyticsService.h"

#include "foundation/MDebug.h"

namespace tenfold {

void AnalyticsService::Initialize() {
  MDebug::Log("[Analytics] initialized (events go to the log)");
}

void AnalyticsService::ReportEvent(const std::string& name, const AnalyticsParams& params) {
  // The count rises even when the log filter hides the line.
  ++_eventCount;
  std::string line = "[Analytics] " + name;
  // An event without parameters is logged as its bare name, with no empty braces.
  if (!params.empty()) {
    line += " {";
    for (size_t i = 0; i < params.size(); ++i) {
      if (i > 0) line += ", ";
      line += params[i].first + "=" + params[i].second;
    }
    line += "}";
  }
  MDebug::Log(line);
}

}  // namespace tenfold
