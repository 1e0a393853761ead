// The kill soak: player processes on one data folder, each killed with
// SIGKILL at a random moment (seeded): at a chosen step inside a save (the
// writer's step hook), at a random time during start-up, or at a random time
// in play. Each next player starts on the same folder and must find the
// settings file loading as it is (nothing set aside, nothing blocked) and
// holding, whole, one snapshot the killed player had handed to the writer
// since its last one known to be on disk (that one, or a later one whose
// write was under way); the games it continues (the four modes' and the
// daily deal's) must be that snapshot's and obey the board's rules, and each
// stored undo history must replay onto its restored board (in about half the
// starts it is then undone to the board it began on). Then it plays on. A last player makes its moves and
// ends normally. Every other player saves with the writer that works in the
// frame (the browser build's), the rest with the build's threaded one.
//
// The players are this test program again (the test in child mode), so
// every restart is a fresh process. TENFOLD_SOAK_KILLS (default 6) and
// TENFOLD_SOAK_SEED choose the run; scripts/soak --kills N runs a long one.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "KillSoakLog.h"
#include "KillSoakPlayer.h"
#include "SoakBot.h"
#include "board/rules/GameWords.h"

namespace tenfold::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kChildDirEnv = "TENFOLD_SOAK_CHILD";

int EnvInt(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : fallback;
}

// The player side: this process was started by the test below.
void RunAsPlayer() {
  PlayerOptions options;
  options.dataDir = std::getenv(kChildDirEnv);
  options.reportFd = EnvInt("TENFOLD_SOAK_CHILD_FD", -1);
  options.seed = static_cast<uint32_t>(EnvInt("TENFOLD_SOAK_SEED", 1));
  options.moves = EnvInt("TENFOLD_SOAK_CHILD_MOVES", 0);
  options.inlineWriter = EnvInt("TENFOLD_SOAK_INLINE_WRITER", 0) != 0;
  if (const int step = EnvInt("TENFOLD_SOAK_DIE_AT_STEP", -1); step >= 0) {
    options.dieAtStep = static_cast<AtomicFile::Step>(step);
    options.dieAtCount = EnvInt("TENFOLD_SOAK_DIE_AT_COUNT", 1);
  }
  RunPlayer(options);
}

constexpr AtomicFile::Step kSteps[] = {AtomicFile::Step::BackupMade, AtomicFile::Step::TempWritten,
                                       AtomicFile::Step::TempSynced, AtomicFile::Step::Renamed,
                                       AtomicFile::Step::FolderSynced};

// How one player is ended.
struct KillPlan {
  enum Kind { AtStep, InStartUp, InPlay, None } kind = None;
  AtomicFile::Step step = AtomicFile::Step::Renamed;
  int count = 1;
  Clock::duration after{0};
};

struct PlayerRun {
  PlayerLog log;
  int status = 0;  // from waitpid
  bool killedByUs = false;
  std::optional<Clock::duration> startUp;  // until the player was ready
};

// Starts the player and reads its lines until it ends or the plan kills it.
PlayerRun RunPlayerProcess(const fs::path& dir, uint32_t seed, const KillPlan& plan, int moves, bool inlineWriter) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  const std::string self = fs::read_symlink("/proc/self/exe").string();
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(fds[1], 3);  // the one descriptor the player writes to (dup2 clears close-on-exec)
    ::setenv(kChildDirEnv, dir.c_str(), 1);
    ::setenv("TENFOLD_SOAK_CHILD_FD", "3", 1);
    ::setenv("TENFOLD_SOAK_SEED", std::to_string(seed).c_str(), 1);
    ::setenv("TENFOLD_SOAK_CHILD_MOVES", std::to_string(moves).c_str(), 1);
    ::setenv("TENFOLD_SOAK_INLINE_WRITER", inlineWriter ? "1" : "0", 1);
    if (plan.kind == KillPlan::AtStep) {
      ::setenv("TENFOLD_SOAK_DIE_AT_STEP", std::to_string(static_cast<int>(plan.step)).c_str(), 1);
      ::setenv("TENFOLD_SOAK_DIE_AT_COUNT", std::to_string(plan.count).c_str(), 1);
    }
    const char* const argv[] = {self.c_str(), "--gtest_filter=KillSoak.*", "--gtest_brief=1", nullptr};
    ::execv(self.c_str(), const_cast<char* const*>(argv));
    ::_exit(127);
  }
  ::close(fds[1]);
  PlayerRun run;
  const auto started = Clock::now();
  std::optional<Clock::time_point> readyAt;
  std::string buffer;
  char chunk[1 << 16];
  for (bool open = true; open;) {
    const auto now = Clock::now();
    std::optional<Clock::time_point> killAt;
    if (plan.kind == KillPlan::InStartUp) killAt = started + plan.after;
    if (plan.kind == KillPlan::InPlay && readyAt) killAt = *readyAt + plan.after;
    // A step that is never reached, or a player that hangs, ends here.
    const auto limit = started + (plan.kind == KillPlan::None ? std::chrono::seconds(60) : std::chrono::seconds(8));
    if (!run.killedByUs && (now >= limit || (killAt && now >= *killAt))) {
      ::kill(pid, SIGKILL);
      run.killedByUs = true;
    }
    pollfd p{fds[0], POLLIN, 0};
    if (::poll(&p, 1, 2) > 0) {
      const ssize_t n = ::read(fds[0], chunk, sizeof chunk);
      if (n <= 0) {
        open = false;
      } else {
        buffer.append(chunk, static_cast<size_t>(n));
        run.log.Feed(buffer);
        if (run.log.ready && !readyAt) {
          readyAt = Clock::now();
          run.startUp = *readyAt - started;
        }
      }
    }
  }
  ::close(fds[0]);
  ::waitpid(pid, &run.status, 0);
  return run;
}

// A live cell is a positive entry of the board text.
bool HasLiveCell(const std::string& board) {
  for (size_t i = 0; i < board.size(); ++i)
    if (board[i] >= '1' && board[i] <= '9' && (i == 0 || board[i - 1] == ',')) return true;
  return false;
}

// Whether the restored games are the boards of this snapshot.
bool RestoredFrom(const PlayerLog& log, const Snapshot& s) {
  for (size_t m = 0; m < log.restored.size(); ++m) {
    if (log.restored[m] ? *log.restored[m] != s.boards[m] : HasLiveCell(s.boards[m])) return false;
  }
  return true;
}

// A board text for a message: its start and its length.
std::string Brief(const std::string& board) {
  if (board.size() <= 48) return board.empty() ? "(none)" : board;
  return board.substr(0, 48) + "... (" + std::to_string(board.size()) + " characters)";
}

std::string Describe(const PlayerLog& log, const std::vector<Snapshot>& candidates) {
  std::string text = "found: file " + log.file.value_or("?");
  for (size_t m = 0; m < log.restored.size(); ++m)
    text += std::string("\n  ") + SoakBot::kAllGames[m].name + ": " +
            (log.restored[m] ? Brief(*log.restored[m]) : "(new game)");
  for (const Snapshot& s : candidates) {
    text += "\nsnapshot " + std::to_string(s.gen) + " of player " + std::to_string(s.round) + " (move " +
            std::to_string(s.move) + ", file " + s.fingerprint + "):";
    for (size_t m = 0; m < s.boards.size(); ++m)
      text += std::string("\n  ") + SoakBot::kAllGames[m].name + ": " + Brief(s.boards[m]);
  }
  return text;
}

// startUp: how long the last player took to be ready, so a kill in start-up
// lands anywhere in it (loading the settings, building the game, continuing
// each mode's saved game).
KillPlan ChoosePlan(std::mt19937& rng, Clock::duration startUp) {
  KillPlan plan;
  const int roll = std::uniform_int_distribution<int>(0, 9)(rng);
  if (roll < 5) {
    plan.kind = KillPlan::AtStep;
    plan.step = kSteps[std::uniform_int_distribution<int>(0, 4)(rng)];
    plan.count = std::uniform_int_distribution<int>(1, 12)(rng);
  } else if (roll < 7) {
    plan.kind = KillPlan::InStartUp;
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(startUp).count();
    plan.after = std::chrono::microseconds(std::uniform_int_distribution<long long>(0, us)(rng));
  } else {
    plan.kind = KillPlan::InPlay;
    plan.after = std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 500)(rng));  // in play
  }
  return plan;
}

TEST(KillSoak, KilledPlayersRestartFromTheirLastDurableSave) {
  if (std::getenv(kChildDirEnv)) return RunAsPlayer();

  const int kills = EnvInt("TENFOLD_SOAK_KILLS", 6);
  const int lastMoves = EnvInt("TENFOLD_SOAK_MOVES", 300);
  const uint32_t seed = static_cast<uint32_t>(EnvInt("TENFOLD_SOAK_SEED", 20241224));
  std::mt19937 rng(seed);
  const fs::path dir = fs::temp_directory_path() / ("tenfold-kill-soak-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);

  // What may be on disk: before the first player, nothing.
  std::vector<Snapshot> candidates = {Snapshot{}};
  candidates[0].round = -2;
  std::optional<PlayerLog> previous;
  int restartsChecked = 0, movesPlayed = 0, writes = 0, duringWrite = 0;
  int historiesReplayed = 0, historySteps = 0, historiesUndone = 0;
  int lostMovesMax = 0;
  double lostSecondsMax = 0;
  double longestWriteMs = 0;
  double longestWaitSeconds = 0;
  std::map<std::string, int> stepKills;
  Clock::duration startUp = std::chrono::milliseconds(100);  // until one is measured
  int startUpKills = 0;
  const auto began = Clock::now();

  for (int round = 0; round <= kills; ++round) {
    const bool last = round == kills;
    const KillPlan plan = last ? KillPlan{} : ChoosePlan(rng, startUp);
    // Every other player saves with the writer that works in the frame.
    const PlayerRun run = RunPlayerProcess(dir, seed * 1000 + static_cast<uint32_t>(round), plan,
                                           last ? lastMoves : 0, round % 2 == 1);
    const PlayerLog& log = run.log;
    if (run.startUp) startUp = *run.startUp;
    if (plan.kind == KillPlan::InStartUp) ++startUpKills;
    SCOPED_TRACE("player " + std::to_string(round));
    ASSERT_FALSE(log.failed) << "the player found a fault (its output above says which)";
    if (last) {
      ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0 && log.done)
          << "the last player did not finish its moves (status " << run.status << ")";
    } else {
      ASSERT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGKILL)
          << "the player ended other than by the kill (status " << run.status << ")";
    }

    // The file the player found is one of the snapshots that may have been
    // on disk, whole; the newest that fits (snapshots without a change look
    // alike). Its saved games are the ones the player continued.
    if (log.file) {
      const auto newest = std::find_if(candidates.rbegin(), candidates.rend(),
                                       [&](const Snapshot& s) { return s.fingerprint == *log.file; });
      ASSERT_NE(newest, candidates.rend()) << "the settings file (" << *log.file
                                           << ") is none of the snapshots that may be on disk\n"
                                           << Describe(log, candidates);
      const Snapshot found = *std::prev(newest.base());
      if (log.restoredModes == SoakBot::kGameCount) {
        ASSERT_TRUE(RestoredFrom(log, found)) << "the games continued are not the file's\n" << Describe(log, {found});
        ++restartsChecked;
      }
      if (previous) {
        // The killed player's play after the snapshot found (all of it when
        // the snapshot is older than that player).
        const bool itsOwn = found.round == round - 1;
        lostMovesMax = std::max(lostMovesMax, previous->lastMove - (itsOwn ? found.move : 0));
        lostSecondsMax = std::max(lostSecondsMax, previous->lastTime - (itsOwn ? found.time : 0));
      }
      candidates = {found};
    }
    // What this player leaves: its last snapshot known on disk (or what it
    // found, if none), and every later one that may have landed.
    if (log.lastDurable) candidates = {*log.lastDurable};
    for (const auto& [gen, s] : log.submitted) candidates.push_back(s);
    for (Snapshot& s : candidates)
      if (s.round < 0) s.round = round;
    if (!log.submitted.empty()) ++duringWrite;
    if (plan.kind == KillPlan::AtStep && run.killedByUs == false) ++stepKills[AtomicFile::StepName(plan.step)];
    movesPlayed += log.lastMove;
    writes += log.writes;
    historiesReplayed += log.historiesReplayed;
    historySteps += log.historySteps;
    historiesUndone += log.historiesUndone;
    longestWriteMs = std::max(longestWriteMs, log.longestWriteMs);
    longestWaitSeconds = std::max(longestWaitSeconds, log.longestWaitSeconds);
    previous = log;
  }
  fs::remove_all(dir);

  std::string steps;
  for (const auto& [name, count] : stepKills) steps += (steps.empty() ? "" : ", ") + name + " " + std::to_string(count);
  const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
  std::printf("kill soak: %d kills (at a write step: %s; in start-up: %d; with a save not yet confirmed: %d), "
              "%d starts checked, %d stored undo histories replayed onto their boards (%d steps; %d undone "
              "to their first board), "
              "%d moves, %d snapshots written (the longest write %.1f ms), lost at a kill at most %d moves "
              "(%.2f s of game time: a change waited at most %.2f s for its write, the rest was a write under way), %.1f s\n",
              kills, steps.empty() ? "none" : steps.c_str(), startUpKills, duringWrite, restartsChecked,
              historiesReplayed, historySteps, historiesUndone, movesPlayed, writes,
              longestWriteMs, lostMovesMax, lostSecondsMax, longestWaitSeconds, seconds);
  EXPECT_GT(restartsChecked, kills / 2) << "too few players lived to check their start";
}

}  // namespace
}  // namespace tenfold::test
