/*
 * Turns modes and props into their member names and back. The parsers keep no words of their own
 * but compare the name with what ToString gives, so both directions share one spelling and upper
 * and lower case matter.
 */
#include "board/rules/GameWords.h"

namespace tenfold {

const char* ToString(EGameMode mode) {
  switch (mode) {
    case EGameMode::Classic:
      return "Classic";
    case EGameMode::Dynamic:
      return "Dynamic";
    case EGameMode::Survival:
      return "Survival";
    case EGameMode::Easy:
      return "Easy";
    case EGameMode::Tutorial:
      return "Tutorial";
  }
  return "";
}

const char* ToString(EPropType prop) {
  switch (prop) {
    case EPropType::Tip:
      return "Tip";
    case EPropType::Boom:
      return "Boom";
    case EPropType::Undo:
      return "Undo";
    case EPropType::Swap:
      return "Swap";
  }
  return "";
}

std::optional<EGameMode> ParseGameMode(std::string_view name) {
  // A new mode must join this list as well as the switch in ToString, or its name will not parse.
  for (EGameMode m :
       {EGameMode::Classic, EGameMode::Dynamic, EGameMode::Survival, EGameMode::Easy, EGameMode::Tutorial}) {
    if (name == ToString(m)) return m;
  }
  return std::nullopt;
}

std::optional<EPropType> ParsePropType(std::string_view name) {
  for (EPropType p : {EPropType::Tip, EPropType::Boom, EPropType::Undo, EPropType::Swap}) {
    if (name == ToString(p)) return p;
  }
  return std::nullopt;
}

}  // namespace tenfold
