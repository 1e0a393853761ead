/*
 * Sends a message to one place: the innermost live capture, else the sink, else stderr. The level
 * filter applies only to the last two. Captures nest by each remembering the one it replaced.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <string>

namespace tenfold {

const char* ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "Info";
    case LogLevel::Warning:
      return "Warning";
    case LogLevel::Error:
      return "Error";
  }
  return "Unknown";
}

namespace Log {
namespace {

struct LogState {
  LogLevel filter = LogLevel::Error;
  Sink sink;                         // empty: stderr
  ScopedCapture* capture = nullptr;  // innermost live capture, if any
};

// Built on first use, so logging from another file's static initializer finds it ready.
LogState& State() {
  static LogState state;
  return state;
}

void WriteStderr(LogLevel level, std::string_view msg) {
  // One fputs per line so lines from a crash-time flush do not interleave.
  std::string line;
  // Brackets, space and newline take 4, the longest name, Warning, 7: 11 in all.
  line.reserve(msg.size() + 12);
  line += '[';
  line += ToString(level);
  line += "] ";
  line += msg;
  line += '\n';
  std::fputs(line.c_str(), stderr);
}

}  // namespace

void Write(LogLevel level, std::string_view msg) {
  LogState& state = State();
  // Captured before the filter is checked, so Info lines are kept even at the default Error
  // filter.
  if (state.capture) {
    state.capture->lines.emplace_back(level, std::string(msg));
    return;
  }
  if (static_cast<int>(level) < static_cast<int>(state.filter)) return;
  if (state.sink)
    state.sink(level, msg);
  else
    WriteStderr(level, msg);
}

void SetFilter(LogLevel minLevel) {
  State().filter = minLevel;
}

LogLevel Filter() {
  return State().filter;
}

void SetSink(Sink sink) {
  State().sink = std::move(sink);
}

ScopedCapture::ScopedCapture() : _previous(State().capture) {
  State().capture = this;
}

// Captures must end in reverse order of creation; otherwise this restores a pointer to one already
// gone.
ScopedCapture::~ScopedCapture() {
  State().capture = _previous;
}

std::vector<std::string> ScopedCapture::Lines(LogLevel level) const {
  std::vector<std::string> out;
  for (const auto& [lineLevel, text] : lines)
    if (lineLevel == level) out.push_back(text);
  return out;
}

int ScopedCapture::Count(LogLevel level) const {
  int n = 0;
  for (const auto& line : lines)
    if (line.first == level) ++n;
  return n;
}

bool ScopedCapture::Contains(std::string_view text) const {
  for (const auto& line : lines)
    if (line.second.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace Log
}  // namespace tenfold
