#pragma once
// Usage events. There is no analytics service on this machine, so every event
// becomes one info line "[Analytics] name {key=value, ...}": invisible in a
// normal run (only errors pass the log filter), readable with --verbose, and
// checkable by tests through a log capture. Parameters keep the caller's order.

#include <string>
#include <utility>
#include <vector>

#include "foundation/Singleton.h"

namespace tenfold {

using AnalyticsParams = std::vector<std::pair<std::string, std::string>>;

class AnalyticsService : public Singleton<AnalyticsService> {
 public:
  void Initialize() override;
  void ReportEvent(const std::string& name, const AnalyticsParams& params = {});

  // Events reported in this run (the stand-in's only state; handy in tests and dumps).
  int EventCount() const { return _eventCount; }

 private:
  int _eventCount = 0;
};

}  // namespace tenfold
