/*
 * Turns a player's text log into a record of its moves, saves and restored boards. Feed cuts
 * complete lines from a buffer, and Line splits each with Words and acts on its first word. A
 * submit line files a snapshot under its generation; a later durable line makes it the last one
 * known to be written.
 */
#include "KillSoakLog.h"

#include <algorithm>
#include <cstdlib>

#include "SoakBot.h"

namespace tenfold::test {

// Neighbouring spaces give empty words, and an empty line gives one empty word, so w[0] in Line
// always exists. The views point into the caller's text.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t start = 0;
  while (start <= line.size()) {
    const size_t end = std::min(line.find(' ', start), line.size());
    words.push_back(line.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

// An unfinished line stays for the next call: "ready\nmo" leaves "mo". Erasing waits until the
// loop ends because the lines are views into the buffer.
void PlayerLog::Feed(std::string& buffer) {
  size_t start = 0;
  for (size_t end; (end = buffer.find('\n', start)) != std::string::npos; start = end + 1)
    Line(std::string_view(buffer).substr(start, end - start));
  buffer.erase(0, start);
}

namespace {

int GameSlot(std::string_view name) {
  for (int i = 0; i < SoakBot::kGameCount; ++i)
    if (name == SoakBot::kAllGames[i].name) return i;
  return -1;
}

std::string FromWire(std::string_view text) {
  return text == "-" ? std::string() : std::string(text);
}

}  // namespace

// A line with the wrong number of words is ignored. Numbers are copied into strings first, as
// views have no terminating zero.
void PlayerLog::Line(std::string_view line) {
  const auto w = Words(line);
  const std::string_view kind = w[0];
  if (kind == "move" && w.size() == 3) {
    lastMove = std::atoi(std::string(w[1]).c_str());
    lastTime = std::atof(std::string(w[2]).c_str());
  } else if (kind == "file" && w.size() == 2) {
    file = std::string(w[1]);
  } else if (kind == "submit" && w.size() == 6 + SoakBot::kGameCount) {
    Snapshot s;
    s.gen = std::strtoull(std::string(w[1]).c_str(), nullptr, 10);
    s.move = std::atoi(std::string(w[2]).c_str());
    s.time = std::atof(std::string(w[3]).c_str());
    longestWaitSeconds = std::max(longestWaitSeconds, std::atof(std::string(w[4]).c_str()));
    s.fingerprint = std::string(w[5]);
    for (int i = 0; i < SoakBot::kGameCount; ++i) s.boards[static_cast<size_t>(i)] = FromWire(w[6 + i]);
    submitted[s.gen] = std::move(s);
    ++writes;
  } else if (kind == "durable" && w.size() == 3) {
    const uint64_t gen = std::strtoull(std::string(w[1]).c_str(), nullptr, 10);
    longestWriteMs = std::max(longestWriteMs, std::atof(std::string(w[2]).c_str()));
    const auto it = submitted.find(gen);
    // An unknown generation leaves lastDurable unchanged.
    if (it != submitted.end()) lastDurable = it->second;
    // The file holds this one now; older snapshots can no longer come back.
    submitted.erase(submitted.begin(), submitted.upper_bound(gen));
  } else if ((kind == "restored" && w.size() == 3) || (kind == "new" && w.size() == 2)) {
    const int slot = GameSlot(w[1]);
    // An unknown game name is not counted; a "new" one is, without a board.
    if (slot < 0) return;
    if (kind == "restored") restored[static_cast<size_t>(slot)] = FromWire(w[2]);
    ++restoredModes;
  } else if (kind == "undo" && w.size() == 4) {
    ++historiesReplayed;
    historySteps += std::atoi(std::string(w[2]).c_str());
    historiesUndone += w[3] == "1" ? 1 : 0;
  } else if (kind == "ready") {
    ready = true;
  } else if (kind == "fail") {
    failed = true;
  } else if (kind == "done") {
    done = true;
  }
}

}  // namespace tenfold::test
