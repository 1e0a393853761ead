#pragma once
// MDebug: the game's log calls. Every failure in play is reported here at
// error level and the game goes on. Lines go through the engine log, whose
// filter decides what is emitted (only errors at run time).

#include <string_view>

namespace tenfold::MDebug {

void Log(std::string_view msg);
// Written as "[tag] msg".
void Log(std::string_view tag, std::string_view msg);
void LogWarning(std::string_view msg);
void LogError(std::string_view msg);

}  // namespace tenfold::MDebug
