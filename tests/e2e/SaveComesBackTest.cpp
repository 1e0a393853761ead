// A save that cannot be read as the game starts, and becomes readable while
// it runs (a permission fixed, a slow disk that answers): its values win over
// the backup's or the defaults the run started with, the screens show them,
// and only what the player does from then on is laid over them. The test
// holds the save back with a FIFO in its place, then puts the file there
// while the game waits on a dump into a pipe.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "ScenarioRun.h"

namespace tenfold::e2e {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A prop count as the file holds it (masked; see docs/storage.md).
json MaskedCount(int count) {
  return {{"i", static_cast<int>(static_cast<uint32_t>(count) ^ 0x5A17C3E9u)}};
}

json Props(int tip, int boom, int undo, int swap) {
  return {{"Tip", tip}, {"Boom", boom}, {"Undo", undo}, {"Swap", swap}};
}

class SaveComesBack : public ScenarioRun, public ::testing::WithParamInterface<bool> {
 protected:
  // A returning player's file with the given tip count and 40/30/20 of the rest.
  std::string SaveWithTips(int tips) const {
    json values = WithPopupsSeen({{"MainIsFirstLaunchGame", {{"i", 1}}}, {"GuideManager", {{"i", 1}}}});
    values["key_PropCount_Tip"] = MaskedCount(tips);
    values["key_PropCount_Boom"] = MaskedCount(40);
    values["key_PropCount_Undo"] = MaskedCount(30);
    values["key_PropCount_Swap"] = MaskedCount(20);
    return json{{"version", 1}, {"values", values}}.dump() + "\n";
  }
};

TEST_P(SaveComesBack, ItsValuesWinAndThePlayersChangesGoOnTop) {
  const bool withOlderBackup = GetParam();
  fs::create_directories(data);
  const fs::path save = data / "settings.json";
  ASSERT_EQ(::mkfifo(save.c_str(), 0644), 0);
  if (withOlderBackup) std::ofstream(data / "settings.json.bak") << SaveWithTips(3);
  const fs::path comesBack = work / "comes-back.json";
  std::ofstream(comesBack) << SaveWithTips(50);

  // The game's dumps into these pipes wait for the test to read them.
  const fs::path blockedPipe = work / "blocked.pipe";
  const fs::path holdPipe = work / "hold.pipe";
  for (const fs::path& pipe : {blockedPipe, holdPipe}) ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  GameExit exit;
  std::atomic<bool> over = false;
  std::atomic<bool> read = false;
  std::thread game([&] {
    exit = Play("save_comes_back.jsonl");
    over = true;
    // A game that ended early never opened the pipes: open them for the
    // reader, which then reads nothing instead of waiting for ever.
    for (int i = 0; i < 500 && !read; ++i) {
      for (const fs::path& pipe : {blockedPipe, holdPipe})
        if (const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK); fd >= 0) ::close(fd);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  });
  auto readPipe = [&](const fs::path& pipe) {
    std::ifstream in(pipe);
    std::ostringstream text;
    text << in.rdbuf();
    return json::parse(text.str(), nullptr, false);
  };
  const json blocked = readPipe(blockedPipe);
  // The game now waits on its second dump: the file comes back in one step
  // (a rename over the FIFO) before the game goes on.
  if (!over) fs::rename(comesBack, save);
  (void)readPipe(holdPipe);
  read = true;
  game.join();
  ASSERT_EQ(exit.code, 0) << exit.err;

  EXPECT_TRUE(Showing(blocked, "HintUI")) << "the player was told it is not being saved";
  EXPECT_EQ(blocked["props"], withOlderBackup ? Props(3, 40, 30, 20) : Props(3, 1, 3, 3))
      << "the run started from the backup or a first launch's defaults";

  const json back = Dump("back");
  EXPECT_EQ(back["props"], Props(50, 40, 30, 20)) << "the screens show the values that came back";
  EXPECT_TRUE(Showing(back, "MenuUI")) << back.dump();
  EXPECT_FALSE(Showing(back, "GuideUI")) << "a returning player gets no first-launch tutorial";

  EXPECT_EQ(Dump("tipped")["props"]["Tip"], 49) << "the tip came out of the stock that came back";
  const json stored = ReadSettings();
  EXPECT_EQ(stored["key_PropCount_Tip"], MaskedCount(49));
  EXPECT_EQ(stored["key_PropCount_Boom"], MaskedCount(40));
  EXPECT_NE(exit.err.find("can be read again"), std::string::npos) << exit.err;
}

INSTANTIATE_TEST_SUITE_P(Starts, SaveComesBack, ::testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "FromAnOlderBackup" : "AsAFirstLaunch");
});

}  // namespace
}  // namespace tenfold::e2e
