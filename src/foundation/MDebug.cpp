/*
 * Forwards each message to the engine log at a fixed level, joining tag and text into one line
 * first where a tag is given.
 */
#include "foundation/MDebug.h"

#include <string>

#include "engine/core/Log.h"

namespace tenfold::MDebug {

void Log(std::string_view msg) {
  ::tenfold::Log::Write(LogLevel::Info, msg);
}

void Log(std::string_view tag, std::string_view msg) {
  std::string line;
  // The extra 3 are the two brackets and the space.
  line.reserve(tag.size() + msg.size() + 3);
  line.append("[").append(tag).append("] ").append(msg);
  ::tenfold::Log::Write(LogLevel::Info, line);
}

void LogWarning(std::string_view msg) {
  ::tenfold::Log::Write(LogLevel::Warning, msg);
}

void LogError(std::string_view msg) {
  ::tenfold::Log::Write(LogLevel::Error, msg);
}

}  // namespace tenfold::MDebug
