#pragma once
// Engine log: one line per message, each prefixed with its level.
//
// A run-time filter decides which levels reach the sink; by default only errors
// pass, so a normal run stays quiet and failures stand out. The sink defaults to
// stderr. Tests use Log::ScopedCapture to see every line whatever the filter.
// Everything runs on the frame thread; the log is not meant to be thread safe
// beyond a single writer.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tenfold {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

// "Info", "Warning", "Error".
const char* ToString(LogLevel level);

namespace Log {

using Sink = std::function<void(LogLevel, std::string_view)>;

void Write(LogLevel level, std::string_view msg);
void SetFilter(LogLevel minLevel);
LogLevel Filter();
// nullptr restores the default sink (stderr).
void SetSink(Sink sink);

inline void Info(std::string_view msg) {
  Write(LogLevel::Info, msg);
}
inline void Warning(std::string_view msg) {
  Write(LogLevel::Warning, msg);
}
inline void Error(std::string_view msg) {
  Write(LogLevel::Error, msg);
}

// Collects every line written while it lives, regardless of the filter, and
// restores the previous sink and capture on destruction. Captures nest: the
// innermost one receives the lines.
class ScopedCapture {
 public:
  ScopedCapture();
  ~ScopedCapture();
  ScopedCapture(const ScopedCapture&) = delete;
  ScopedCapture& operator=(const ScopedCapture&) = delete;

  // Lines of the given level, and how many there are.
  std::vector<std::string> Lines(LogLevel level) const;
  int Count(LogLevel level) const;
  // True when any captured line (of any level) contains the text.
  bool Contains(std::string_view text) const;

  std::vector<std::pair<LogLevel, std::string>> lines;

 private:
  ScopedCapture* _previous;
};

}  // namespace Log
}  // namespace tenfold
