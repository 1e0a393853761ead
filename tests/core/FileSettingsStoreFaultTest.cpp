// The settings file under hostile conditions: a file that cannot be read, a
// planted link, an oversized file, a refused value, and a crash at every step
// of a write, for both writers.

#include "engine/core/FileSettingsStore.h"

#include "TempDir.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/ThreadSettingsWriter.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <thread>

namespace tenfold {
namespace {

namespace fs = std::filesystem;

enum class WriterKind { Inline, Thread };

// Each call builds a new writer, because the store takes it over through the unique_ptr.
std::unique_ptr<SettingsWriter> MakeWriter(WriterKind kind) {
  if (kind == WriterKind::Inline) return std::make_unique<InlineSettingsWriter>();
  return std::make_unique<ThreadSettingsWriter>();
}

std::string KindName(const ::testing::TestParamInfo<WriterKind>& info) {
  return info.param == WriterKind::Inline ? "Inline" : "Thread";
}

// The test body runs once for each writer kind. `dir` has to stay the first field, since the
// initialisers of `file` and `backup` read it.
struct StoreFaults : ::testing::TestWithParam<WriterKind> {
  test::TempDir dir;
  fs::path file = dir / "settings.json";
  fs::path backup = dir / "settings.json.bak";

  // The store reads its file while it is constructed, so a test must put files, links and read
  // hooks in place before it calls this.
  std::unique_ptr<FileSettingsStore> Open() { return std::make_unique<FileSettingsStore>(file, MakeWriter(GetParam())); }

  // The file holds "v" = 2, the backup "v" = 1; both hold "kept".
  void WriteTwoGenerations() {
    // The second Save is what produces the backup: the file with "v" = 1 is kept under the
    // backup's name when the one with "v" = 2 takes its place. "kept" is set once and carried into
    // both.
    auto store = Open();
    store->SetInt("v", 1);
    store->SetString("kept", "x");
    store->Save();
    store->SetInt("v", 2);
    store->Save();
  }

  // Directory order is unspecified, so compare the whole result only where at most one name is
  // expected, and otherwise its size.
  std::vector<std::string> FilesWith(const std::string& part) const {
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator(dir.Path()))
      if (entry.path().filename().string().find(part) != std::string::npos)
        out.push_back(entry.path().filename().string());
    return out;
  }
};

// The main settings file cannot be read (root reads mode 000 files, so the
// seam stands in for the permission).
fs::path g_unreadable;
// A non-zero return is the errno the read is to fail with, and 0 lets it go ahead. Only the exact
// path matches, so the backup stays readable.
int DenyUnreadable(const fs::path& path) {
  return path == g_unreadable ? EACCES : 0;
}

// The hook and the path are globals, so only one guard can be in force at a time. The destructor
// clears the hook even when a failed ASSERT leaves the test early, which keeps the denial out of
// later tests; clearing it twice does no harm.
struct UnreadableFile {
  explicit UnreadableFile(const fs::path& file) {
    g_unreadable = file;
    AtomicFile::SetReadHook(&DenyUnreadable);
  }
  ~UnreadableFile() { Readable(); }
  void Readable() { AtomicFile::SetReadHook(nullptr); }
};

// Runs the same story with and without a backup: load while the file is denied, change values, try
// hard to save, then lift the denial and check that the changes were merged over what the file
// held.
TEST_P(StoreFaults, AFileThatCannotBeReadIsNeverOverwritten) {
  for (const bool withBackup : {true, false}) {
    SCOPED_TRACE(withBackup ? "with a backup" : "without a backup");
    WriteTwoGenerations();
    if (!withBackup) fs::remove(backup);
    const std::string onDisk = test::ReadFile(file);

    // The guard comes before Open, because the denial has to be met by the load itself. The
    // capture also precedes Open, so that the load's one error is counted.
    UnreadableFile deny(file);
    Log::ScopedCapture capture;
    auto store = Open();
    ASSERT_EQ(capture.Count(LogLevel::Error), 1) << "said once";
    EXPECT_TRUE(capture.Contains("cannot be read"));
    EXPECT_TRUE(capture.Contains("not being saved"));
    ASSERT_TRUE(store->SavingBlocked());
    EXPECT_NE(store->SavingBlocked()->find(file.string()), std::string::npos);
    // The game runs from memory: the backup's values where there is one.
    EXPECT_EQ(store->GetInt("v"), withBackup ? 1 : 0);

    store->SetInt("v", 5);
    store->SetInt("new", 7);
    store->DeleteKey("kept");
    store->Save();
    // These are 21 ticks over ten seconds, enough for many write intervals to fall due. With the
    // explicit saves around them, none may touch the file or log a second error.
    for (double t = 0; t <= 10; t += 0.5) store->Tick(t);
    store->Save();
    EXPECT_EQ(test::ReadFile(file), onDisk) << "the unreadable file was replaced";
    EXPECT_EQ(capture.Count(LogLevel::Error), 1) << "the retries are quiet";
    EXPECT_TRUE(store->IsDirty());

    // Readable again: its values come back under the changes made meanwhile,
    // and saving resumes.
    deny.Readable();
    // This tick both rereads the file and lifts the block. The file still says "v" = 2 and "kept"
    // = "x", so the checks below show that sets and the deletion alike are replayed over it.
    store->Tick(12.0);
    EXPECT_FALSE(store->SavingBlocked());
    EXPECT_EQ(store->GetInt("v"), 5);
    EXPECT_EQ(store->GetInt("new"), 7);
    EXPECT_FALSE(store->HasKey("kept"));
    store->Save();
    // The store is closed before others open the same paths, so no write of its own can come
    // between their reads.
    store.reset();
    FileSettingsStore again(file);
    EXPECT_EQ(again.GetInt("v"), 5);
    EXPECT_FALSE(again.HasKey("kept"));
    EXPECT_EQ(FileSettingsStore(backup).GetInt("v"), 2) << "the file that came back is the backup now";
    // The second pass needs an empty folder, or the backup from this one would blur the case
    // without a backup.
    fs::remove(file);
    fs::remove(backup);
  }
}

// BeginPlay divides the changes made while the file is denied: those before it give way to the
// file's values, those after it win. So "v" goes from 9 to the file's 2 and "startup" vanishes,
// while "player" stays 5.
TEST_P(StoreFaults, OnlyThePlayersChangesGoOverTheFileThatComesBack) {
  WriteTwoGenerations();
  UnreadableFile deny(file);
  Log::ScopedCapture capture;
  auto store = Open();
  // The start-up, on the backup's values: a first launch's defaults.
  store->SetInt("v", 9);
  store->SetInt("startup", 1);
  store->BeginPlay();
  // The player.
  store->SetInt("player", 5);
  store->Tick(0.0);
  EXPECT_FALSE(store->TakeReloaded());

  deny.Readable();
  store->Tick(3.0);
  EXPECT_FALSE(store->SavingBlocked());
  EXPECT_TRUE(store->TakeReloaded()) << "the game is told to read its values anew";
  EXPECT_FALSE(store->TakeReloaded()) << "once";
  EXPECT_EQ(store->GetInt("v"), 2) << "the file's value, not the start-up's";
  EXPECT_FALSE(store->HasKey("startup"));
  EXPECT_EQ(store->GetInt("player"), 5);
  EXPECT_EQ(store->GetString("kept"), "x");
  store->Save();
  EXPECT_EQ(FileSettingsStore(file).GetInt("v"), 2);
  EXPECT_EQ(FileSettingsStore(file).GetInt("player"), 5);
}

// Covers a link at the file's temporary name, one at the backup's, and one whose target doesn't
// exist, where following it would create the target.
TEST_P(StoreFaults, APlantedTemporaryLinkIsNeverFollowed) {
  const fs::path outside = dir / "outside.txt";
  const fs::path dangling = dir / "nowhere.txt";
  test::WriteFile(outside, "keep");
  for (const auto& [temp, target] : {std::pair{dir / "settings.json.tmp", outside},
                                     std::pair{dir / "settings.json.bak.tmp", outside},
                                     std::pair{dir / "settings.json.tmp", dangling}}) {
    SCOPED_TRACE(temp.filename().string() + " -> " + target.filename().string());
    fs::remove(temp);
    fs::create_symlink(target, temp);
    auto store = Open();
    // Adding one to the stored number makes each pass a real change, 1, then 2, then 3, so that
    // Save has something to write.
    store->SetInt("n", store->GetInt("n") + 1);
    Log::ScopedCapture capture;
    store->Save();
    EXPECT_EQ(capture.Count(LogLevel::Error), 0) << (capture.lines.empty() ? "" : capture.lines[0].second);
    EXPECT_EQ(test::ReadFile(outside), "keep");
    EXPECT_FALSE(fs::exists(dangling)) << "the save created the link's target";
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_FALSE(fs::is_symlink(backup));
    // symlink_status looks at the link itself. A plain exists follows it and would report false
    // for a dangling link that was still there.
    EXPECT_FALSE(fs::exists(fs::symlink_status(temp))) << "the stale link stays behind";
    store.reset();
    EXPECT_GT(FileSettingsStore(file).GetInt("n"), 0);
  }
}

TEST_P(StoreFaults, AnOversizedFileIsSetAsideAndTheBackupUsed) {
  WriteTwoGenerations();
  // Well-formed, but beyond the limit.
  const std::string huge = "{\"version\":1,\"values\":{\"v\":{\"s\":\"" +
                           std::string(SettingsWriter::MaxFileBytes, 'a') + "\"}}}";
  // The string alone fills the limit, so the JSON around it takes the file over.
  test::WriteFile(file, huge);
  Log::ScopedCapture capture;
  auto store = Open();
  ASSERT_EQ(capture.Count(LogLevel::Error), 1);
  EXPECT_TRUE(capture.Contains("over the limit of " + std::to_string(SettingsWriter::MaxFileBytes)));
  EXPECT_EQ(store->GetInt("v"), 1);
  EXPECT_EQ(FilesWith("damaged"), std::vector<std::string>{"settings.json.damaged-1"});
  EXPECT_EQ(fs::file_size(dir / "settings.json.damaged-1"), huge.size());

  // Values that would make such a file are not written: the last good file stays.
  store->Save();
  // The recovered values were just saved, so this is a good file to compare with after the
  // oversized save is turned down.
  const std::string good = test::ReadFile(file);
  store->SetString("big", std::string(SettingsWriter::MaxFileBytes, 'b'));
  store->Save();
  EXPECT_TRUE(capture.Contains("over the limit"));
  EXPECT_EQ(test::ReadFile(file), good);
}

TEST_P(StoreFaults, ARefusedValueIsKeptInAFileOfItsOwn) {
  auto store = Open();
  store->SetString("Classic_key_CurNodeList", "1,2,x,4");
  store->SetInt("count", 3);
  Log::ScopedCapture capture;
  // A string is kept as its bare text, while the int's file also names its key. The number at the
  // end runs on across keys, giving 1 and 2 for the list and 3 for "count". The missing key leaves
  // neither a file nor an error, hence three of each from four calls.
  store->SetAside("Classic_key_CurNodeList", "entry 3 is not a number");
  store->SetAside("Classic_key_CurNodeList", "again");
  store->SetAside("count", "negative");
  store->SetAside("no such key", "nothing to keep");
  EXPECT_EQ(test::ReadFile(dir / "settings.json.refused-Classic_key_CurNodeList-1"), "1,2,x,4");
  EXPECT_EQ(test::ReadFile(dir / "settings.json.refused-Classic_key_CurNodeList-2"), "1,2,x,4");
  EXPECT_NE(test::ReadFile(dir / "settings.json.refused-count-3").find("\"count\""), std::string::npos);
  EXPECT_EQ(FilesWith("refused").size(), 3u);
  EXPECT_EQ(capture.Count(LogLevel::Error), 3);
  EXPECT_TRUE(capture.Contains("entry 3 is not a number"));
  EXPECT_EQ(store->GetString("Classic_key_CurNodeList"), "1,2,x,4") << "setting aside changes nothing";
}

TEST_P(StoreFaults, TheWriteRunsWhereTheWriterSays) {
  // Static, so that the hook's lambda can reach it without a capture. It is read only after Save
  // has waited for the write, so the threads don't race on it.
  static std::thread::id writerThread;
  AtomicFile::SetStepHook([](AtomicFile::Step step) {
    if (step == AtomicFile::Step::TempWritten) writerThread = std::this_thread::get_id();
  });
  auto store = Open();
  store->SetInt("a", 1);
  store->Tick(0.0);
  store->Tick(1.0);  // hands the change over
  store->Save();     // waits for it
  AtomicFile::SetStepHook(nullptr);
  EXPECT_FALSE(store->IsDirty());
  EXPECT_EQ(writerThread == std::this_thread::get_id(), GetParam() == WriterKind::Inline);
  EXPECT_EQ(FileSettingsStore(file).GetInt("a"), 1);
}

// --- a crash at each step of a write ---

AtomicFile::Step g_crashAt;
// _exit runs no destructors, so the store can't finish its write on closing. The code 42 tells a
// reached crash point from the child's normal 0.
void CrashAtStep(AtomicFile::Step step) {
  if (step == g_crashAt) ::_exit(42);
}

TEST_P(StoreFaults, ACrashAtAnyStepOfAWriteLosesNothingSaved) {
  using AtomicFile::Step;
  for (const Step step : {Step::BackupMade, Step::TempWritten, Step::TempSynced, Step::Renamed, Step::FolderSynced}) {
    SCOPED_TRACE(AtomicFile::StepName(step));
    WriteTwoGenerations();
    // The hook is set in the child only, so the parent's own stores run to the end. The store from
    // WriteTwoGenerations is already closed at the fork.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      g_crashAt = step;
      AtomicFile::SetStepHook(&CrashAtStep);
      auto store = Open();
      store->SetInt("v", 3);
      store->SetString("kept", "y");
      store->Save();
      ::_exit(0);  // the crash point was never reached
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 42) << "the write never reached this step";

    // Before the rename the old file stands; from it on, the new one. Either
    // way every value comes from one save, and nothing reads as damaged.
    const bool renamed = step == Step::Renamed || step == Step::FolderSynced;
    {
      Log::ScopedCapture capture;
      auto store = Open();
      EXPECT_EQ(capture.Count(LogLevel::Error), 0) << (capture.lines.empty() ? "" : capture.lines[0].second);
      EXPECT_EQ(store->GetInt("v"), renamed ? 3 : 2);
      EXPECT_EQ(store->GetString("kept"), renamed ? "y" : "x");
      // This holds from BackupMade on: there the file and the backup both hold 2, and after the
      // rename the file holds 3 and the backup still 2.
      EXPECT_EQ(FileSettingsStore(backup).GetInt("v"), 2) << "the backup is the last good file before";
      // The next save cleans up after the crash.
      store->SetInt("v", 4);
      store->Save();
    }
    EXPECT_EQ(FileSettingsStore(file).GetInt("v"), 4);
    EXPECT_TRUE(FilesWith("damaged").empty());
    EXPECT_TRUE(FilesWith(".tmp").empty());
    // Each step starts from an empty folder, so leftovers of one crash can't pass for those of the
    // next.
    for (const auto& name : FilesWith("settings")) fs::remove(dir / name);
  }
}

INSTANTIATE_TEST_SUITE_P(Writers, StoreFaults, ::testing::Values(WriterKind::Inline, WriterKind::Thread),
                         KindName);

}  // namespace
}  // namespace tenfold
