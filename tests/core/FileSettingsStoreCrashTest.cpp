// A writer process killed at random moments must never leave the settings in
// a state that fails to load or that lost a save it had completed (with the
// build's default writer, the threaded one where there are threads).

#include "engine/core/FileSettingsStore.h"

#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdio>

namespace tenfold {
namespace {

// Big enough that a save takes a while, so kills land inside writes too; it
// depends on the sequence number so a torn or mixed file would be noticed.
std::string PayloadFor(int seq) {
  std::string text = "seq " + std::to_string(seq) + " \xE2\x9C\x93 \"quoted\"\n";
  std::string payload;
  while (payload.size() < 32 * 1024) payload += text;
  return payload;
}

// The child: loads the store and saves forever, reporting each completed
// Save's sequence number through the pipe. It only ends by being killed.
[[noreturn]] void RunWriter(const std::filesystem::path& file, int reportFd) {
  FileSettingsStore store(file);
  int seq = store.GetInt("seq");
  for (;;) {
    ++seq;
    store.SetInt("seq", seq);
    store.SetString("payload", PayloadFor(seq));
    store.SetFloat("half", static_cast<float>(seq) * 0.5f);
    store.Save();
    if (::write(reportFd, &seq, sizeof seq) != sizeof seq) ::_exit(3);
  }
}

// Highest sequence number the child reported before it died.
int ReadLastReported(int fd, int previous) {
  int last = previous;
  int seq = 0;
  while (::read(fd, &seq, sizeof seq) == sizeof seq) last = std::max(last, seq);
  return last;
}

TEST(FileSettingsStoreCrashTest, KilledWriterNeverLosesACompletedSave) {
  test::TempDir dir;
  const auto file = dir / "settings.json";
  const uint32_t seed = Random::SystemSeed();
  SCOPED_TRACE("seed " + std::to_string(seed));
  Random random(seed);

  constexpr int Rounds = 50;
  int lastReported = 0;
  int roundsWithSaves = 0;
  int killedMidWrite = 0;
  for (int round = 0; round < Rounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      RunWriter(file, fds[1]);
    }
    ::close(fds[1]);
    // Most kills come once the writer is saving, however slow the machine;
    // the rest hit it anywhere, start-up included.
    int before = lastReported;
    const int savesToWait = random.Range(0, 4);
    for (int i = 0; i < savesToWait; ++i) {
      int seq = 0;
      ASSERT_EQ(::read(fds[0], &seq, sizeof seq), static_cast<ssize_t>(sizeof seq));
      lastReported = std::max(lastReported, seq);
    }
    ::usleep(static_cast<useconds_t>(random.Range(0, 4000)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own, status " << status;

    lastReported = ReadLastReported(fds[0], lastReported);
    ::close(fds[0]);
    roundsWithSaves += lastReported > before;
    // A temporary file left behind means the kill landed inside a write.
    killedMidWrite += std::filesystem::exists(dir / "settings.json.tmp");

    Log::ScopedCapture capture;
    FileSettingsStore store(file);
    ASSERT_EQ(capture.Count(LogLevel::Error), 0) << capture.lines.front().second;
    const int seq = store.GetInt("seq");
    ASSERT_GE(seq, lastReported);
    if (seq > 0) {
      // Every value comes from the same save.
      ASSERT_EQ(store.GetString("payload"), PayloadFor(seq));
      ASSERT_EQ(store.GetFloat("half"), static_cast<float>(seq) * 0.5f);
    }
  }
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
    EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
  // Where the kills land depends on the machine's speed (under a sanitizer
  // hardly any land inside a write); the crash-point test in
  // FileSettingsStoreFaultTest stops a writer at every step deterministically,
  // so this one is the random, whole-process complement and only reports.
  std::printf("[ info ] %d kills, %d after completed saves, %d inside a write, last save %d\n", Rounds,
              roundsWithSaves, killedMidWrite, lastReported);
}

}  // namespace
}  // namespace tenfold
