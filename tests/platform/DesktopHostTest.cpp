#include "platform/DesktopHost.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>

#include <unistd.h>

#include "engine/core/Log.h"

namespace tenfold {
namespace {

// A scratch folder per test, removed afterwards.
class DesktopHostTest : public ::testing::Test {
 protected:
  // The process id separates test processes running at the same time, and the counter separates
  // the tests within one process, so no two share a folder.
  void SetUp() override {
    static std::atomic<int> counter{0};
    dir = std::filesystem::temp_directory_path() /
          ("tenfold-desktophost-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // The name is fixed, so a second Write replaces the first file. It is also the name
  // LoadRemoteConfigFor finds in a data folder. The temporary stream closes at the end of its
  // statement, so the text is complete on disk before anyone loads it.
  std::filesystem::path Write(const std::string& text) {
    std::filesystem::path file = dir / DesktopHost::kRemoteConfigFileName;
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }

  std::filesystem::path dir;
  DesktopHost host;
};

TEST_F(DesktopHostTest, GoodFileAnswersEachReadByType) {
  Log::ScopedCapture log;
  ASSERT_TRUE(host.LoadRemoteConfig(
      Write(R"({"Increase_controller": 1, "RewardedVideoGiftAmount_bomb": 5, "name": "abc",
                  "ratio": 0.5, "flag": true, "big": 10000000000})"),
      true));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(host.CallInt("GetConfigInt", {std::string("Increase_controller")}), 1);
  EXPECT_EQ(host.CallInt("GetConfigInt", {std::string("RewardedVideoGiftAmount_bomb")}), 5);
  EXPECT_EQ(host.CallString("GetConfigString", {std::string("name")}), "abc");
  EXPECT_DOUBLE_EQ(host.CallDouble("GetConfigDouble", {std::string("ratio")}), 0.5);
  EXPECT_FLOAT_EQ(host.CallFloat("GetConfigFloat", {std::string("ratio")}), 0.5f);
  EXPECT_TRUE(host.CallBool("GetConfigBoolean", {std::string("flag")}));
  // Ten billion does not fit in 32 bits, so this read shows that the value is not narrowed on the
  // way.
  EXPECT_EQ(host.CallLong("GetConfigLong", {std::string("big")}), 10000000000LL);
}

// The raw call returns the empty variant, and the typed calls turn that into an empty text or
// false. A missing key is normal and logs no error.
TEST_F(DesktopHostTest, MissingKeyAnswersNothing) {
  ASSERT_TRUE(host.LoadRemoteConfig(Write(R"({"a": 3})"), true));
  Log::ScopedCapture log;
  EXPECT_TRUE(std::holds_alternative<std::monostate>(host.Call("GetConfigInt", {std::string("b")})));
  EXPECT_EQ(host.CallString("GetConfigString", {std::string("b")}), "");
  EXPECT_FALSE(host.CallBool("GetConfigBoolean", {std::string("b")}));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// The second argument says whether the file was asked for by name. Loading fails either way, but
// only then is the absence logged as an error.
TEST_F(DesktopHostTest, MissingFileInTheDataFolderIsQuietButANamedOneIsAnError) {
  {
    Log::ScopedCapture log;
    EXPECT_FALSE(host.LoadRemoteConfig(dir / "absent.json", false));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
  }
  {
    Log::ScopedCapture log;
    EXPECT_FALSE(host.LoadRemoteConfig(dir / "absent.json", true));
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("absent.json"));
  }
  EXPECT_EQ(host.CallInt("GetConfigInt", {std::string("a")}), 0);
}

// The texts are a cut-off object, an empty file, and two that are valid JSON but not an object.
// Each follows a good load of a = 9, so reading 0 afterwards proves that the old values were
// dropped.
TEST_F(DesktopHostTest, DamagedFileIsIgnoredWithOneErrorLine) {
  for (const char* text : {R"({"a": 3,)", "", "[1, 2]", "17"}) {
    DesktopHost fresh;
    ASSERT_TRUE(fresh.LoadRemoteConfig(Write(R"({"a": 9})"), true));
    Log::ScopedCapture log;
    EXPECT_FALSE(fresh.LoadRemoteConfig(Write(text), true)) << text;
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << text;
    // Nothing of the earlier file survives: every key reads as missing.
    EXPECT_EQ(fresh.CallInt("GetConfigInt", {std::string("a")}), 0) << text;
  }
}

TEST_F(DesktopHostTest, ValueOfTheWrongKindReadsAsMissingWithAnError) {
  ASSERT_TRUE(
      host.LoadRemoteConfig(Write(R"({"s": "5", "f": 2.5, "huge": 99999999999, "list": [1]})"), true));
  // Nothing is converted to fit: the text "5" is not parsed, 2.5 is not cut to 2, and 99999999999
  // is above the 32-bit limit of 2147483647. Each read gives 0 and one error line.
  for (const char* key : {"s", "f", "huge", "list"}) {
    Log::ScopedCapture log;
    EXPECT_EQ(host.CallInt("GetConfigInt", {std::string(key)}), 0) << key;
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << key;
  }
}

// With no file named, the data folder's own file is used. A named file that is absent fails
// outright instead of falling back, so a mistyped path does not quietly run with other values.
TEST_F(DesktopHostTest, StartUpPrefersTheNamedFileOverTheDataFolder) {
  Write(R"({"a": 4})");
  ASSERT_TRUE(host.LoadRemoteConfigFor(std::nullopt, dir));
  EXPECT_EQ(host.CallInt("GetConfigInt", {std::string("a")}), 4);

  std::filesystem::path named = dir / "other.json";
  std::ofstream(named) << R"({"a": 8})";
  ASSERT_TRUE(host.LoadRemoteConfigFor(named, dir));
  EXPECT_EQ(host.CallInt("GetConfigInt", {std::string("a")}), 8);

  Log::ScopedCapture log;
  EXPECT_FALSE(host.LoadRemoteConfigFor(dir / "typo.json", dir));
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_EQ(host.CallInt("GetConfigInt", {std::string("a")}), 0);  // not the data folder's 4 either
}

// The request can be seen in two ways: a flag to poll and a callback, called once here.
TEST_F(DesktopHostTest, ExitRaisesTheQuitRequest) {
  int callbacks = 0;
  host.SetExitCallback([&] { ++callbacks; });
  EXPECT_FALSE(host.ExitRequested());
  host.CallVoid("exit");
  EXPECT_TRUE(host.ExitRequested());
  EXPECT_EQ(callbacks, 1);
}

TEST_F(DesktopHostTest, DesktopAnswersForThePhoneOnlyCalls) {
  EXPECT_EQ(host.CallString("getChannelName"), "desktop");
  // Opened after the channel name is read, so only the three calls below are counted. They leave
  // two Info lines between them, so not each of them logs one.
  Log::ScopedCapture log;
  host.CallVoid("showUserCenter");
  host.CallVoid("LeisureGameSubject");
  host.CallVoid("StartShock", {int64_t{50}, 6});
  EXPECT_EQ(log.Count(LogLevel::Info), 2);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_FALSE(host.ExitRequested());
}

}  // namespace
}  // namespace tenfold
