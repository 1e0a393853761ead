#pragma once
// What the kill soak's player process tells its parent, one line at a time
// through a pipe, and the parent's reading of it. A line cut short by the
// kill is simply not read.
//
//   file <fingerprint>             the settings file found at start-up
//                                  ("none" when there was none)
//   restored <game> <board text>   a saved game continued at start-up
//                                  (a mode, or Daily for the daily deal)
//   new <game>                     no saved game of the mode
//   undo <game> <steps> <all>      its stored undo history replayed onto it
//                                  with that many steps (all: 1 when they
//                                  were then all undone)
//   ready                          the restore is checked; play begins
//   submit <gen> <move> <time> <waited> <fingerprint> <board>x5   a
//                                  snapshot handed to the writer (waited: how
//                                  long its oldest change had waited; a
//                                  fingerprint of all its values; the five
//                                  games' board texts, "-" for none)
//   durable <gen> <ms>             that snapshot is on disk, written in ms
//                                  (real time, from being handed over)
//   move <n> <time>                a move played (time: the game's clock)
//   fail                           a check failed (the player said why)
//   done                           the player finished its moves
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "SoakBot.h"

namespace tenfold::test {

// Board texts of the five saved games, in SoakBot::kAllGames order.
using Boards = std::array<std::string, SoakBot::kGameCount>;

struct Snapshot {
  uint64_t gen = 0;
  int move = 0;
  double time = 0;
  std::string fingerprint = "none";  // of all the values ("none": no file)
  Boards boards;
  int round = -1;  // the player that made it (the parent's count; -1 until known)
};

// One player process's account, read line by line.
struct PlayerLog {
  std::optional<std::string> file;  // the fingerprint of the file found
  std::array<std::optional<std::string>, SoakBot::kGameCount> restored;  // nullopt: "new"
  int restoredModes = 0;
  bool ready = false;
  bool failed = false;
  bool done = false;
  std::map<uint64_t, Snapshot> submitted;  // since the last durable one
  std::optional<Snapshot> lastDurable;
  int lastMove = 0;
  double lastTime = 0;
  int writes = 0;  // snapshots handed over
  int historiesReplayed = 0;  // stored undo histories replayed at start-up
  int historySteps = 0;       // their steps
  int historiesUndone = 0;    // of them, undone to their first board
  double longestWriteMs = 0;
  double longestWaitSeconds = 0;

  // Feeds the complete lines of `buffer` and keeps an unfinished last one.
  void Feed(std::string& buffer);
  void Line(std::string_view line);
};

// The pieces of a line, split at spaces.
std::vector<std::string_view> Words(std::string_view line);
// "-" stands for the empty board text on the wire.
inline std::string_view Wire(const std::string& text) { return text.empty() ? std::string_view("-") : text; }

}  // namespace tenfold::test
