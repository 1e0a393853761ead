/*
 * Exercises the settings store against real files in a temporary folder: values surviving a round
 * trip, the timing of writes, recovery from the backup, failed writes and the check of the data
 * folder. Many tests write with one store and read with a second on the same path, so that the
 * values checked come from the disk and not from memory. Time is passed to Tick as a number, and
 * tests that look at the disk straight after a Tick use a writer that works within the call. A log
 * capture has to exist before the store whose loading messages it counts.
 */
#include "engine/core/FileSettingsStore.h"

#include "TempDir.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <unistd.h>
#include <cmath>
#include <limits>
#include <thread>

namespace tenfold {
namespace {

namespace fs = std::filesystem;

// `dir` must stay the first field, because the two paths are built from it.
struct FileSettingsStoreTest : ::testing::Test {
  test::TempDir dir;
  fs::path file = dir / "settings.json";
  fs::path backup = dir / "settings.json.bak";

  // Two saves: the file holds "v" = 2, the backup "v" = 1.
  void WriteTwoGenerations() {
    // The local store is closed on return, so a test can damage or remove the files without a
    // store still holding their values.
    FileSettingsStore store(file);
    store.SetInt("v", 1);
    store.SetString("only-in-first", "x");
    store.Save();
    store.SetInt("v", 2);
    store.Save();
  }
};

// The values are picked to break a careless JSON round trip: the int limits, floats that need full
// precision or have no JSON form, text with escapes, and bytes that aren't text at all.
TEST_F(FileSettingsStoreTest, SavedValuesSurviveIntoANewStore) {
  const std::string tricky =
      "quote \" backslash \\ tab \t newline \n nul-free unicode \xE6\xB8\xB8\xE6\x88\x8F \xF0\x9F\x8E\xB2";
  // 0xFF and 0xFE never occur in UTF-8, while JSON text is UTF-8, so these bytes can't be stored
  // as an ordinary JSON string.
  const std::string notUtf8 = std::string("bytes \xFF\xFE\x80 end");
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  {
    FileSettingsStore store(file);
    store.SetInt("max", INT_MAX);
    store.SetInt("min", INT_MIN);
    store.SetInt("zero", 0);
    store.SetFloat("tenth", 0.1f);
    store.SetFloat("whole", 3.f);
    // The smallest positive float turns into zero if it is written with too few digits or read
    // back carelessly.
    store.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    // JSON has no number for NaN or the infinities, so these three need a form of their own in the
    // file.
    store.SetFloat("nan", nan);
    store.SetFloat("inf", inf);
    store.SetFloat("-inf", -inf);
    store.SetString("tricky", tricky);
    store.SetString("empty", "");
    store.SetString("raw", notUtf8);
    store.SetString("\xE9\x94\xAE key with \"quotes\"", "k");
    store.SetInt("deleted", 5);
    store.DeleteKey("deleted");
    Log::ScopedCapture capture;
    store.Save();
    EXPECT_TRUE(capture.lines.empty());
    EXPECT_FALSE(store.IsDirty());
  }
  Log::ScopedCapture capture;
  FileSettingsStore again(file);
  EXPECT_TRUE(capture.lines.empty());
  EXPECT_EQ(again.GetInt("max"), INT_MAX);
  EXPECT_EQ(again.GetInt("min"), INT_MIN);
  EXPECT_TRUE(again.HasKey("zero"));
  // The default differs from the stored value, so a lost key would give 1 and fail. The "d" for
  // the empty string below serves the same end.
  EXPECT_EQ(again.GetInt("zero", 1), 0);
  // Exact equality is meant here: a float has to come back as the very same value, not merely a
  // close one.
  EXPECT_EQ(again.GetFloat("tenth"), 0.1f);
  EXPECT_EQ(again.GetFloat("whole"), 3.f);
  EXPECT_EQ(again.GetInt("whole", -1), -1) << "a whole float must not come back as an int";
  EXPECT_EQ(again.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
  // NaN is unequal to itself, so EXPECT_EQ could never pass here.
  EXPECT_TRUE(std::isnan(again.GetFloat("nan")));
  EXPECT_EQ(again.GetFloat("inf"), inf);
  EXPECT_EQ(again.GetFloat("-inf"), -inf);
  EXPECT_EQ(again.GetString("tricky"), tricky);
  EXPECT_TRUE(again.HasKey("empty"));
  EXPECT_EQ(again.GetString("empty", "d"), "");
  EXPECT_EQ(again.GetString("raw"), notUtf8);
  EXPECT_EQ(again.GetString("\xE9\x94\xAE key with \"quotes\""), "k");
  EXPECT_FALSE(again.HasKey("deleted"));
}

TEST_F(FileSettingsStoreTest, TickWritesWithinOneSecondOfTheFirstChange) {
  // The Tick schedule, with writes done in the call so the disk shows them at once.
  FileSettingsStore store(file, std::make_unique<InlineSettingsWriter>());
  // This also sets the clock. The change that follows counts from here and not from the tick at
  // 10.5, so its write is due at 11.0; at 10.99 only 0.99 seconds have passed.
  store.Tick(10.0);
  EXPECT_FALSE(fs::exists(file)) << "a clean store writes nothing";

  store.SetInt("a", 1);
  store.Tick(10.5);
  store.SetInt("a", 2);  // a later change does not push the write back
  store.Tick(10.99);
  EXPECT_FALSE(fs::exists(file)) << "written before the interval passed";
  store.Tick(11.0);
  ASSERT_TRUE(fs::exists(file));
  EXPECT_FALSE(store.IsDirty());
  EXPECT_EQ(FileSettingsStore(file).GetInt("a"), 2);

  // Clean again: Tick must not touch the disk (the removed file stays gone).
  fs::remove(file);
  // Two ticks ten seconds apart would surely write if the store still thought it had a change.
  store.Tick(20.0);
  store.Tick(30.0);
  EXPECT_FALSE(fs::exists(file));

  // Setting a value to what it already is is not a change.
  store.SetInt("a", 2);
  EXPECT_FALSE(store.IsDirty());
}

TEST_F(FileSettingsStoreTest, UnsavedChangesAreWrittenWhenTheStoreCloses) {
  {
    // No Tick or Save is called, so the write can only come from the store's destructor at the end
    // of the block.
    FileSettingsStore store(file);
    store.SetInt("a", 4);
    EXPECT_FALSE(fs::exists(file));
  }
  EXPECT_EQ(FileSettingsStore(file).GetInt("a"), 4);
}

TEST_F(FileSettingsStoreTest, ChangeBeforeAnyTickCountsFromTheFirstTick) {
  // The Tick schedule, with writes done in the call so the disk shows them at once.
  FileSettingsStore store(file, std::make_unique<InlineSettingsWriter>());
  store.SetString("s", "x");
  // With no earlier tick to count from, the change is dated 100.0. The write is therefore not due
  // at 100.9 but is at 101.0.
  store.Tick(100.0);
  store.Tick(100.9);
  EXPECT_FALSE(fs::exists(file));
  store.Tick(101.0);
  EXPECT_TRUE(fs::exists(file));
}

TEST_F(FileSettingsStoreTest, SaveWritesAtOnceAndTickThenHasNothingToDo) {
  FileSettingsStore store(file);
  store.Tick(0.0);
  store.SetInt("a", 1);
  store.Save();
  EXPECT_EQ(FileSettingsStore(file).GetInt("a"), 1);
  // With the file gone, a needless write at the next tick would show as the file coming back.
  fs::remove(file);
  store.Tick(5.0);
  EXPECT_FALSE(fs::exists(file));
}

TEST_F(FileSettingsStoreTest, KeepsThePreviousGoodFileAsBackup) {
  WriteTwoGenerations();
  EXPECT_EQ(FileSettingsStore(file).GetInt("v"), 2);
  ASSERT_TRUE(fs::exists(backup));
  // The backup has the same format as the main file, so a store can be opened on it directly.
  FileSettingsStore fromBackup(backup);
  EXPECT_EQ(fromBackup.GetInt("v"), 1);
  EXPECT_EQ(fromBackup.GetString("only-in-first"), "x");
  // No stray temporary files are left in the folder.
  int files = 0;
  for (const auto& entry : fs::directory_iterator(dir.Path())) {
    (void)entry;
    ++files;
  }
  // The two are the settings file and its backup.
  EXPECT_EQ(files, 2);
}

TEST_F(FileSettingsStoreTest, MissingFileIsAFreshStoreWithoutComplaint) {
  Log::ScopedCapture capture;
  FileSettingsStore store(file);
  EXPECT_TRUE(capture.lines.empty());
  EXPECT_FALSE(store.HasKey("v"));
  // A store that counted as changed here would write a file nobody asked for when it closes.
  EXPECT_FALSE(store.IsDirty());
}

// Each case damages the main file in a different way and expects the same recovery. A zero-length
// file counts as damaged, unlike a missing one, and one bad value condemns the whole file.
// 4294967296 is 2^32, which would become 0 if cut to 32 bits instead of being refused.
TEST_F(FileSettingsStoreTest, DamagedFileIsMovedAsideAndTheBackupIsUsed) {
  WriteTwoGenerations();
  const std::string good = test::ReadFile(file);
  const std::pair<const char*, std::string> cases[] = {
      {"garbage", "\x01\x02 this is not json at all"},
      {"truncated", good.substr(0, good.size() / 2)},
      {"empty", ""},
      {"array", "[1, 2, 3]"},
      {"no values", "{\"version\":1}"},
      {"wrong version", "{\"version\":99,\"values\":{}}"},
      {"untyped value", "{\"version\":1,\"values\":{\"v\":3}}"},
      {"int too big", "{\"version\":1,\"values\":{\"v\":{\"i\":4294967296}}}"},
      {"string as int", "{\"version\":1,\"values\":{\"v\":{\"i\":\"3\"}}}"},
  };
  int damagedCount = 0;
  for (const auto& [name, content] : cases) {
    SCOPED_TRACE(name);
    test::WriteFile(file, content);
    ++damagedCount;
    // Files set aside by earlier cases stay in the folder, so the number rises with each one: the
    // first goes to damaged-1, the ninth to damaged-9.
    const fs::path aside = dir / ("settings.json.damaged-" + std::to_string(damagedCount));

    Log::ScopedCapture capture;
    FileSettingsStore store(file);
    ASSERT_EQ(capture.lines.size(), 1u);
    EXPECT_EQ(capture.lines[0].first, LogLevel::Error);
    EXPECT_TRUE(capture.Contains(file.string())) << capture.lines[0].second;
    EXPECT_TRUE(capture.Contains(aside.string())) << capture.lines[0].second;

    EXPECT_EQ(store.GetInt("v"), 1) << "the backup's values are used";
    EXPECT_EQ(store.GetString("only-in-first"), "x");
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(test::ReadFile(aside), content) << "the damaged file is kept untouched";

    // The recovered state is written back as a good file soon, and the
    // backup is not replaced by anything damaged.
    EXPECT_TRUE(store.IsDirty());
    // Recovery counts as an unsaved change. The first tick dates it and the second, one second
    // later, makes its write due.
    store.Tick(0.0);
    store.Tick(1.0);
    EXPECT_EQ(FileSettingsStore(file).GetInt("v"), 1);
    // The next case depends on this too, since it recovers from the same backup.
    EXPECT_EQ(FileSettingsStore(backup).GetInt("v"), 1);
  }
}

TEST_F(FileSettingsStoreTest, DamagedFileAndBackupStartEmptyWithBothReported) {
  WriteTwoGenerations();
  test::WriteFile(file, "{\"version\":1,\"values\":{");
  test::WriteFile(backup, "nonsense");

  Log::ScopedCapture capture;
  FileSettingsStore store(file);
  EXPECT_FALSE(store.HasKey("v"));
  // One error for each file. Each is set aside under its own name, so both have the number 1.
  ASSERT_EQ(capture.Count(LogLevel::Error), 2);
  EXPECT_TRUE(capture.Contains(file.string()));
  EXPECT_TRUE(capture.Contains(backup.string()));
  EXPECT_TRUE(fs::exists(dir / "settings.json.damaged-1"));
  EXPECT_TRUE(fs::exists(dir / "settings.json.bak.damaged-1"));

  // The store still works from here on.
  store.SetInt("v", 7);
  store.Save();
  EXPECT_EQ(FileSettingsStore(file).GetInt("v"), 7);
}

TEST_F(FileSettingsStoreTest, DamagedFileWithoutBackupStartsEmpty) {
  test::WriteFile(file, "garbage");
  Log::ScopedCapture capture;
  FileSettingsStore store(file);
  EXPECT_FALSE(store.HasKey("v"));
  ASSERT_EQ(capture.lines.size(), 1u);
  EXPECT_EQ(capture.lines[0].first, LogLevel::Error);
  EXPECT_TRUE(capture.Contains("no backup"));
}

TEST_F(FileSettingsStoreTest, MissingFileWithABackupUsesTheBackup) {
  WriteTwoGenerations();
  fs::remove(file);
  Log::ScopedCapture capture;
  FileSettingsStore store(file);
  EXPECT_EQ(store.GetInt("v"), 1);
  EXPECT_EQ(capture.Count(LogLevel::Error), 0);
  // Losing the main file while a backup exists merits a warning, though not an error, since
  // nothing damaged was found. With neither file present the load is silent.
  EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
}

// PeekString needs no store. It follows the same order, file first and then backup, but moves
// nothing aside and logs nothing. A missing key, a value of another type and the lack of any
// usable file all give nullopt.
TEST_F(FileSettingsStoreTest, PeekReadsWhatTheStoreWouldAndTouchesNothing) {
  {
    FileSettingsStore store(file);
    store.SetString("s", "first");
    store.Save();
    store.SetString("s", "second");
    store.SetInt("n", 3);
    store.Save();
  }
  EXPECT_EQ(FileSettingsStore::PeekString(file, "s"), "second");
  EXPECT_EQ(FileSettingsStore::PeekString(file, "missing"), std::nullopt);
  EXPECT_EQ(FileSettingsStore::PeekString(file, "n"), std::nullopt) << "an int is no string";

  // A damaged file: the backup's value, as the store would restore it, and
  // the damaged file stays where it is for the store to set aside.
  test::WriteFile(file, "{\"version\":1,\"values\":{");
  Log::ScopedCapture capture;
  EXPECT_EQ(FileSettingsStore::PeekString(file, "s"), "first");
  EXPECT_EQ(test::ReadFile(file), "{\"version\":1,\"values\":{");
  EXPECT_FALSE(fs::exists(dir / "settings.json.damaged-1"));
  EXPECT_TRUE(capture.lines.empty());

  fs::remove(backup);
  EXPECT_EQ(FileSettingsStore::PeekString(file, "s"), std::nullopt);
  fs::remove(file);
  EXPECT_EQ(FileSettingsStore::PeekString(file, "s"), std::nullopt);
}

TEST_F(FileSettingsStoreTest, WriteFailureIsLoggedAndTheValuesStay) {
  // The folder doesn't exist yet, so saving fails until the test creates it.
  const fs::path missingDir = dir / "not-yet";
  const fs::path target = missingDir / "settings.json";
  // The Tick schedule, with writes done in the call so the disk shows them at once.
  FileSettingsStore store(target, std::make_unique<InlineSettingsWriter>());
  store.SetInt("a", 1);

  Log::ScopedCapture capture;
  EXPECT_NO_THROW(store.Save());
  ASSERT_EQ(capture.Count(LogLevel::Error), 1);
  EXPECT_TRUE(capture.Contains(target.string()));
  EXPECT_TRUE(store.IsDirty());
  EXPECT_EQ(store.GetInt("a"), 1);

  // Tick retries once per interval, without repeating the error every time.
  store.Tick(0.0);
  store.Tick(1.0);
  store.Tick(2.0);
  EXPECT_EQ(capture.Count(LogLevel::Error), 1);

  fs::create_directory(missingDir);
  store.Tick(3.0);
  EXPECT_FALSE(store.IsDirty());
  EXPECT_EQ(FileSettingsStore(target).GetInt("a"), 1);
}

TEST_F(FileSettingsStoreTest, AFailedSaveIsToldOnceAndRetriedUntilItWorks) {
  // A folder where the temporary file goes: every write fails until it goes.
  const fs::path temp = dir / "settings.json.tmp";
  // A directory can't be opened for writing as a file, so it blocks the temporary file whatever
  // rights the test runs with.
  fs::create_directory(temp);
  FileSettingsStore store(file, std::make_unique<InlineSettingsWriter>());
  Log::ScopedCapture capture;
  store.SetInt("a", 1);
  store.Tick(0.0);
  store.Tick(1.0);
  const auto told = store.TakeSaveFailure();
  ASSERT_TRUE(told);
  EXPECT_NE(told->find(temp.string()), std::string::npos) << *told;
  store.SetInt("a", 2);
  // These ten ticks span several intervals, and the Save adds one more attempt. The failure was
  // already taken above, so none of them may report it anew.
  for (double t = 1.5; t <= 6; t += 0.5) store.Tick(t);
  store.Save();
  EXPECT_FALSE(store.TakeSaveFailure()) << "once, not at every retry";
  EXPECT_FALSE(fs::exists(file));

  // The progress made meanwhile is written at the first retry that can.
  fs::remove(temp);
  store.SetInt("b", 3);
  // The two ticks lie a full second apart, so a retry falls due by the second one whatever moment
  // the last failure counted from.
  store.Tick(6.5);
  store.Tick(7.5);
  EXPECT_FALSE(store.IsDirty());
  FileSettingsStore written(file);
  EXPECT_EQ(written.GetInt("a"), 2);
  EXPECT_EQ(written.GetInt("b"), 3);

  // A new failure after a success is told again.
  fs::create_directory(temp);
  store.SetInt("a", 4);
  // The success in between resets the once-only report, so this failure counts as new.
  store.Save();
  EXPECT_TRUE(store.TakeSaveFailure());
}

// A writer on a thread of its own that takes its time, as on a busy disk.
class SlowWriter : public SettingsWriter {
 public:
  // Destroying a std::thread that is still joinable ends the program, and the thread uses this
  // object's fields, so it has to be joined first.
  ~SlowWriter() override { WaitIdle(); }
  void Submit(SettingsWriteJob job) override {
    // One job at a time: assigning to a thread that is still joinable would end the program as
    // well.
    WaitIdle();
    // The job is moved into the lambda, so it lives as long as the thread that works on it.
    _thread = std::thread([this, job = std::move(job)] {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      _done = Perform(job, false);
    });
  }
  void WaitIdle() override {
    if (_thread.joinable()) _thread.join();
    // The join comes first, so reading `_done` needs no lock. It is emptied here, and the test on
    // it keeps a second wait from wiping an outcome nobody has taken yet.
    if (_done) _result = std::exchange(_done, std::nullopt);
  }
  std::optional<SettingsWriteResult> TakeResult() override {
    // A thread stays joinable after its work ends, so an outcome appears only once WaitIdle has
    // joined it, however long ago the write finished.
    return _thread.joinable() ? std::nullopt : std::exchange(_result, std::nullopt);
  }
  // An outcome that hasn't been taken still counts as busy, so it isn't forgotten once the thread
  // is gone.
  bool Busy() const override { return _thread.joinable() || _result.has_value(); }

 private:
  std::thread _thread;
  // The thread writes only `_done`; `_result` is touched only by the caller's side, after the
  // join.
  std::optional<SettingsWriteResult> _done, _result;
};

TEST_F(FileSettingsStoreTest, WaitingForWritesTakesTheirOutcomeAsTickWould) {
  fs::create_directory(dir / "settings.json.tmp");  // every write fails
  FileSettingsStore store(file, std::make_unique<SlowWriter>());
  Log::ScopedCapture capture;
  store.SetInt("a", 1);
  store.Tick(0.0);
  // One second after the first tick the write is handed to the thread. Nothing has joined it yet,
  // so the check below sees no failure.
  store.Tick(1.0);
  ASSERT_FALSE(store.TakeSaveFailure()) << "the write is still in hand";
  store.WaitForWrites();
  EXPECT_TRUE(store.TakeSaveFailure()) << "known once the wait is over";
  EXPECT_EQ(capture.Count(LogLevel::Error), 1);
  EXPECT_TRUE(store.IsDirty()) << "to be written again";

  fs::remove(dir / "settings.json.tmp");
  // A second after the last attempt the retry is due, and with the directory gone it succeeds.
  store.Tick(2.0);
  store.WaitForWrites();
  EXPECT_FALSE(store.IsDirty());
  EXPECT_EQ(FileSettingsStore(file).GetInt("a"), 1);
  store.WaitForWrites();  // nothing in hand: returns at once
}

TEST_F(FileSettingsStoreTest, CanWriteChecksTheDataFolder) {
  std::string why;
  EXPECT_TRUE(FileSettingsStore::CanWrite(dir.Path(), &why)) << why;
  // Missing folders are created on the way, both levels of them here, and stay behind once the
  // check is over.
  EXPECT_TRUE(FileSettingsStore::CanWrite(dir / "new/nested", &why)) << why;
  EXPECT_TRUE(fs::is_directory(dir / "new/nested"));
  EXPECT_TRUE(fs::is_empty(dir / "new/nested")) << "the probe file is removed";

  // A start killed during its write test left its files; a live process's stay.
  const std::string gone = std::to_string(INT_MAX - 1);  // above any pid the system hands out
  // The parent process is a live one other than the test itself, so its file must not be taken for
  // a leftover.
  const std::string live = std::to_string(::getppid());
  // The explicit std::string on the last name gives the braced list a single element type, as the
  // others are already strings.
  for (const std::string& name : {".tenfold-write-test-" + gone, ".tenfold-write-test-" + gone + ".tmp",
                                  ".tenfold-write-test-" + live + ".tmp", std::string(".tenfold-write-test-x")})
    test::WriteFile(dir / name, "ok\n");
  EXPECT_TRUE(FileSettingsStore::CanWrite(dir.Path(), &why)) << why;
  EXPECT_FALSE(fs::exists(dir / (".tenfold-write-test-" + gone)));
  EXPECT_FALSE(fs::exists(dir / (".tenfold-write-test-" + gone + ".tmp")));
  EXPECT_TRUE(fs::exists(dir / (".tenfold-write-test-" + live + ".tmp")));
  EXPECT_TRUE(fs::exists(dir / ".tenfold-write-test-x")) << "not a name of ours";

  test::WriteFile(dir / "plain-file", "x");
  // No folder can be made below a plain file, so the check has to fail and name the path. The
  // plain file itself, checked after it, exists but is no folder.
  const fs::path impossible = dir / "plain-file/sub";
  EXPECT_FALSE(FileSettingsStore::CanWrite(impossible, &why));
  EXPECT_NE(why.find(impossible.string()), std::string::npos) << why;
  EXPECT_FALSE(FileSettingsStore::CanWrite(dir / "plain-file", &why));
  EXPECT_NE(why.find("plain-file"), std::string::npos) << why;
}

}  // namespace
}  // namespace tenfold
