// The settings store in a hostile data folder: special files where its files
// belong are refused at once (never waited on, never read without bound,
// never replaced), and a damaged file with every numbered name taken is
// still kept, never overwritten.

#include "engine/core/FileSettingsStore.h"

#include "TempDir.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

namespace tenfold {
namespace {

namespace fs = std::filesystem;

struct HostileDataFolder : ::testing::Test {
  // Has to stay the first member: file and backup are built from it, and members are initialised
  // in the order they are declared.
  test::TempDir dir;
  fs::path file = dir / "settings.json";
  fs::path backup = dir / "settings.json.bak";

  // A good file ("v" = 2) with a backup ("v" = 1).
  void WriteTwoGenerations() {
    FileSettingsStore store(file);
    store.SetInt("v", 1);
    store.Save();
    store.SetInt("v", 2);
    // This second save is what makes the backup: the generation holding 1 ends up in
    // settings.json.bak while the file gets 2, so a value read later tells which of the two it
    // came from.
    store.Save();
  }
};

TEST_F(HostileDataFolder, ASpecialFileInTheSavesPlaceIsRefusedAtOnceAndLeftAlone) {
  // What each case puts in the file's place, and how to tell it is still there.
  struct Case {
    const char* name;
    // Plain function pointers are enough because the lambdas capture nothing; one with a capture
    // would not convert.
    void (*make)(const fs::path&);
    bool (*still)(const fs::path&);
  };
  const Case cases[] = {
      {"a FIFO with no writer", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
       [](const fs::path& p) { return fs::is_fifo(p); }},
      {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
       [](const fs::path& p) { return fs::is_symlink(p); }},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); },
       [](const fs::path& p) { return fs::is_directory(p); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteTwoGenerations();
    // The regular file has to go first, since mkfifo and create_symlink fail on a name that
    // already exists.
    fs::remove(file);
    c.make(file);
    const auto began = std::chrono::steady_clock::now();
    Log::ScopedCapture capture;
    {
      // The inner scope ends the store before the checks below, so the elapsed time and the error
      // count take in its destructor too.
      FileSettingsStore store(file, std::make_unique<InlineSettingsWriter>());
      EXPECT_TRUE(store.SavingBlocked());
      EXPECT_EQ(store.GetInt("v"), 1) << "the backup's values";
      store.SetInt("v", 3);
      // Eleven ticks, 0 to 5 in halves, passed in as numbers, so the loop itself spends no real
      // time waiting.
      for (double t = 0; t <= 5; t += 0.5) store.Tick(t);  // the retries refuse it again
      store.Save();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(5)) << "nothing waited";
    EXPECT_EQ(capture.Count(LogLevel::Error), 1) << "said once";
    EXPECT_TRUE(capture.Contains("not a regular file")) << capture.lines.front().second;
    EXPECT_TRUE(c.still(file)) << "left as it was";
    // Opens the backup as a store's main file; a 1 here shows that the 3 set above did not reach
    // it.
    EXPECT_EQ(FileSettingsStore(backup).GetInt("v"), 1) << "the backup is untouched";
    // The cases share one folder, so each clears its names for the next; remove_all also takes a
    // directory, and removes a link without following it.
    fs::remove_all(file);
    fs::remove(backup);
  }
}

TEST_F(HostileDataFolder, ReadRefusesSpecialFilesAndBoundsWhatItTakes) {
  std::string content = "stale";
  // The device never ends, so NotAFile rather than TooLarge shows that the kind decides before the
  // 1 MiB limit does.
  AtomicFile::ReadOutcome r = AtomicFile::Read("/dev/zero", content, 1 << 20);
  EXPECT_EQ(r.status, AtomicFile::ReadStatus::NotAFile);
  EXPECT_EQ(r.kind, "a device");
  // Starting from "stale" proves that a refused read empties the output instead of leaving old
  // text in it.
  EXPECT_TRUE(content.empty());

  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
  r = AtomicFile::Read(dir / "fifo", content);
  EXPECT_EQ(r.status, AtomicFile::ReadStatus::NotAFile);
  EXPECT_EQ(r.kind, "a FIFO");
  EXPECT_EQ(AtomicFile::NotAFileKind(dir / "fifo"), "a FIFO");
  EXPECT_EQ(AtomicFile::NotAFileKind(dir.Path()), "a folder");
  EXPECT_EQ(AtomicFile::NotAFileKind(dir / "absent"), "");

  test::WriteFile(dir / "big", std::string(101, 'x'));
  r = AtomicFile::Read(dir / "big", content, 100);
  EXPECT_EQ(r.status, AtomicFile::ReadStatus::TooLarge);
  EXPECT_EQ(r.size, 101u);
  // The limit is inclusive: 101 bytes are too many for 100 but pass at 101.
  EXPECT_TRUE(AtomicFile::Read(dir / "big", content, 101).Ok());
  EXPECT_EQ(content.size(), 101u);
  EXPECT_EQ(AtomicFile::Read(dir / "absent", content).status, AtomicFile::ReadStatus::Missing);
}

TEST_F(HostileDataFolder, ADamagedFileWithEveryNumberedNameTakenIsKeptUnderAnotherName) {
  WriteTwoGenerations();
  for (int n = 1; n < 10000; ++n) test::WriteFile(dir / ("settings.json.damaged-" + std::to_string(n)), "old");
  // Version 2 without a checksum is refused; its 9 differs from both saved generations, so loading
  // it by mistake would show.
  const std::string damaged = "{\"version\":2,\"values\":{\"v\":{\"i\":9}}}";
  test::WriteFile(file, damaged);
  {
    Log::ScopedCapture capture;
    FileSettingsStore store(file);
    // Unlike a special file, a damaged one can be moved aside, so saving stays open.
    EXPECT_FALSE(store.SavingBlocked());
    EXPECT_EQ(store.GetInt("v"), 1) << "the backup's values";
    store.SetInt("v", 4);
    store.Save();
  }
  EXPECT_EQ(FileSettingsStore(file).GetInt("v"), 4);
  int kept = 0;
  int untouched = 0;
  for (const auto& entry : fs::directory_iterator(dir.Path())) {
    const std::string name = entry.path().filename().string();
    // A match at position 0 makes this a prefix test, which skips settings.json and its backup.
    if (name.rfind("settings.json.damaged-", 0) != 0) continue;
    const std::string content = test::ReadFile(entry.path());
    kept += content == damaged;
    untouched += content == "old";
  }
  EXPECT_EQ(kept, 1) << "the damaged file is kept, byte for byte, under a free name";
  EXPECT_EQ(untouched, 9999) << "no earlier damaged file was replaced";
}

}  // namespace
}  // namespace tenfold
