#include "KillSoakPlayer.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "KillSoakLog.h"
#include "ScreensFixture.h"
#include "SoakBot.h"
#include "board/MapBase.h"
#include "board/cmd/MapCmdManager.h"
#include "board/cmd/UndoHistory.h"
#include "engine/core/FileSettingsStore.h"
#include "engine/core/Log.h"
#include "engine/core/SettingsFileFormat.h"
#include "engine/core/SettingsValues.h"
#include "foundation/Main.h"
#include "play/game/GameManager.h"
#include "play/game/LevelManager.h"

namespace tenfold::test {
namespace {

namespace fs = std::filesystem;

// Lines to the parent. Each line is one write, so a kill never leaves half
// of one in the middle of the next.
class Reporter {
 public:
  explicit Reporter(int fd) : _fd(fd) {}
  void Line(std::string text) const {
    text += '\n';
    for (size_t done = 0; done < text.size();) {
      const ssize_t n = ::write(_fd, text.data() + done, text.size() - done);
      if (n <= 0) return;  // the parent is gone: nobody to tell
      done += static_cast<size_t>(n);
    }
  }

 private:
  int _fd;
};

struct Progress {
  int move = 0;
  double time = 0;
  std::optional<double> unsavedSince;  // the store's, before this frame's Tick
};

// The board text each saved game holds in a snapshot: the key the boards'
// record keeper writes ("{mode}_key_CurNodeList", "Daily_key_CurNodeList",
// docs/storage.md).
std::string BoardsOnTheWire(const SettingsMap& values) {
  std::string text;
  for (const SoakBot::Game& game : SoakBot::kAllGames) {
    const std::string board = SettingsGetString(values, std::string(game.name) + "_key_CurNodeList", "");
    text += ' ';
    text += Wire(board);
  }
  return text;
}

// A short name for a whole snapshot of the values, as the file holds them.
std::string Fingerprint(const SettingsMap& values) {
  return std::to_string(std::hash<std::string>{}(SettingsFileFormat::Encode(values)));
}

// The file as it is before the game opens it: "none" when there is none.
std::string FileFingerprint(const fs::path& file) {
  std::string content;
  const AtomicFile::ReadOutcome read = AtomicFile::Read(file, content);
  if (!read.Ok()) return read.status == AtomicFile::ReadStatus::Missing ? "none" : "unreadable";
  std::string error;
  SettingsMap values;
  return SettingsFileFormat::Decode(content, values, &error) ? Fingerprint(values) : "damaged";
}

// The game's own writer, telling the parent what it was handed and what
// reached the disk.
class ReportingWriter : public SettingsWriter {
 public:
  ReportingWriter(std::unique_ptr<SettingsWriter> inner, const Reporter& out, const Progress& progress)
      : _inner(std::move(inner)), _out(out), _progress(progress) {}

  void Submit(SettingsWriteJob job) override {
    _submittedAt[job.generation] = std::chrono::steady_clock::now();
    _out.Line("submit " + std::to_string(job.generation) + " " + std::to_string(_progress.move) + " " +
              std::to_string(_progress.time) + " " +
              std::to_string(_progress.time - _progress.unsavedSince.value_or(_progress.time)) + " " +
              Fingerprint(job.values) + BoardsOnTheWire(job.values));
    _inner->Submit(std::move(job));
  }
  void WaitIdle() override { _inner->WaitIdle(); }
  std::optional<SettingsWriteResult> TakeResult() override {
    auto result = _inner->TakeResult();
    if (result && result->ok) {
      const auto it = _submittedAt.find(result->generation);
      const double ms = it == _submittedAt.end() ? 0.0
                        : std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - it->second).count();
      _out.Line("durable " + std::to_string(result->generation) + " " + std::to_string(ms));
    }
    if (result) _submittedAt.erase(_submittedAt.begin(), _submittedAt.upper_bound(result->generation));
    return result;
  }
  bool Busy() const override { return _inner->Busy(); }

 private:
  std::unique_ptr<SettingsWriter> _inner;
  const Reporter& _out;
  const Progress& _progress;
  // When each snapshot was handed over, for the time its write took.
  std::map<uint64_t, std::chrono::steady_clock::time_point> _submittedAt;
};

std::atomic<int> gStepsLeft{0};
AtomicFile::Step gDieStep = AtomicFile::Step::Renamed;

void DieAtStep(AtomicFile::Step step) {
  if (step == gDieStep && --gStepsLeft == 0) ::raise(SIGKILL);
}

class KillSoakGame : public ScreensFixture {
 public:
  KillSoakGame(FileSettingsStore& store, uint32_t seed, const Reporter& out, Progress& progress)
      : ScreensFixture(store), _store(store), _out(out), _progress(progress), _bot(seed, [this] { Step(); }), _rng(seed + 1) {}
  void TestBody() override {}

  // Every saved game (the daily deal's too) is continued once, as the player
  // would find it: its undo history must replay onto it, whole, and in about
  // half the starts it is all undone, which must give a board that keeps
  // the rules and is the one the history began on.
  void CheckRestore() {
    for (int game = 0; game < SoakBot::kGameCount; ++game) {
      const char* name = SoakBot::kAllGames[game].name;
      const std::string history = _store.GetString(std::string(name) + "_key_UndoHistory", "");
      const bool fresh = SoakBot::Choose(game);
      if (fresh) {
        _out.Line(std::string("new ") + name);
        SoakBot::Deal(game);
      } else {
        _out.Line(std::string("restored ") + name + " " + std::string(Wire(SoakBot::SavedForm(SoakBot::Board()))));
      }
      GameManager::Instance().StartGame();
      Step();
      _bot.CheckInvariants(0);
      if (::testing::Test::HasFailure()) return;
      if (!fresh && !history.empty()) CheckUndoHistory(name, history);
      if (::testing::Test::HasFailure()) return;
      GameManager::Instance().BackToMenu();
      Step();
    }
  }

  void CheckUndoHistory(const char* name, const std::string& history) {
    std::string why;
    const auto stored = UndoHistory::Parse(history, &why);
    ASSERT_TRUE(stored.has_value()) << name << ": the game wrote an undo history that " << why;
    const int steps = static_cast<int>(stored->steps.size());
    MapCmdManager& stack = MapCmdManager::Instance();
    ASSERT_EQ(stack.StepCount(), steps) << name << ": the restored undo history did not replay onto the restored board";
    const bool undoAll = std::uniform_int_distribution<int>(0, 1)(_rng) == 1;
    if (undoAll) {
      for (int i = 0; i < steps; ++i) {
        SoakBot::Board().Undo();
        Step();
        _bot.CheckInvariants(0);
        if (::testing::Test::HasFailure()) return;
      }
      EXPECT_FALSE(stack.CanUndo()) << name;
      const std::vector<int8_t> board = SoakBot::Board().Snapshot();
      EXPECT_EQ(std::vector<int>(board.begin(), board.end()), UndoHistory::BoardValues(stored->board))
          << name << ": undoing the whole history did not give the board it began on";
    }
    _out.Line(std::string("undo ") + name + " " + std::to_string(steps) + (undoAll ? " 1" : " 0"));
  }

  // Moves until `moves` are made (0: until killed).
  void Play(int moves, Log::ScopedCapture& log) {
    _bot.StartRandomMode();
    for (int move = 1; moves == 0 || move <= moves; ++move) {
      if (SoakBot::GameEnded()) _bot.StartRandomMode();
      // Now and then the player switches away: the game saves at once, the
      // moment a phone's system may end it.
      if (std::uniform_int_distribution<int>(0, 49)(_rng) == 0) {
        Main::Instance().OnApplicationPause(true);
        Main::Instance().OnApplicationPause(false);
      } else {
        _bot.Move();
      }
      Step();
      _bot.CheckInvariants(move);
      for (const auto& [level, line] : log.lines)
        if (level == LogLevel::Error && line.rfind("Settings", 0) == 0) ADD_FAILURE() << line;
      log.lines.clear();  // headless views and ended games log as they go
      if (::testing::Test::HasFailure()) return;
      _progress.move = move;
      _out.Line("move " + std::to_string(move) + " " + std::to_string(_progress.time));
    }
  }

 private:
  // A frame of the game, then the store's turn, as the game's loop does.
  void Step() {
    Frame();
    _progress.time = tc.clock.Time();
    _progress.unsavedSince = _store.UnsavedSince();
    _store.Tick(_progress.time);
    // The store's promise: a change reaches the writer within its interval.
    if (const auto since = _store.UnsavedSince()) {
      EXPECT_LT(_progress.time - *since, FileSettingsStore::WriteInterval + 1.5 / 60) << "a change waits unsaved";
    }
  }

  FileSettingsStore& _store;
  const Reporter& _out;
  Progress& _progress;
  SoakBot _bot;
  std::mt19937 _rng;
};

// The start-up left the folder as it was: no file set aside, nothing blocked.
void CheckFolder(const fs::path& dir, const FileSettingsStore& store) {
  EXPECT_FALSE(store.SavingBlocked()) << *store.SavingBlocked();
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    EXPECT_EQ(name.find(".damaged-"), std::string::npos) << "set aside as damaged: " << name;
    EXPECT_EQ(name.find(".refused-"), std::string::npos) << "a stored value was refused: " << name;
  }
}

}  // namespace

void RunPlayer(const PlayerOptions& options) {
  const Reporter out(options.reportFd);
  Progress progress;
  if (options.dieAtStep) {
    gDieStep = *options.dieAtStep;
    gStepsLeft = options.dieAtCount;
    AtomicFile::SetStepHook(&DieAtStep);
  }
  const fs::path file = options.dataDir / "settings.json";
  out.Line("file " + FileFingerprint(file));
  Log::ScopedCapture log;
  FileSettingsStore store(file,
                          std::make_unique<ReportingWriter>(options.inlineWriter
                                                                ? std::make_unique<InlineSettingsWriter>()
                                                                : SettingsWriter::CreateDefault(),
                                                            out, progress));
  for (const std::string& line : log.Lines(LogLevel::Error)) ADD_FAILURE() << "loading the settings: " << line;
  CheckFolder(options.dataDir, store);
  if (!::testing::Test::HasFailure()) {
    KillSoakGame game(store, options.seed, out, progress);
    game.CheckRestore();
    CheckFolder(options.dataDir, store);  // a refused board text is set aside when read
    if (!::testing::Test::HasFailure()) {
      out.Line("ready");
      log.lines.clear();
      game.Play(options.moves, log);
    }
  }
  if (::testing::Test::HasFailure()) {
    out.Line("fail");
    return;
  }
  out.Line("done");
}

}  // namespace tenfold::test
