// The game binary given hostile input: special files and huge files where it
// reads outside input, and a file-size limit on its saves. Nothing may hang,
// run out of memory or kill the game: each is refused at once with one line
// (a script or remote settings, before the game starts) or said to the
// player while the game goes on (the save).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace tenfold {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

int LineCount(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

struct Exit {
  int code = -1;  // -1: killed by a signal (or timed out)
  std::string err;
};

class HostileInput : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    work = fs::temp_directory_path() / ("tenfold_hostile_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    data = work / "data";
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(work, ec);
  }

  fs::path Write(const std::string& name, const std::string& text) const {
    std::ofstream(work / name, std::ios::binary) << text;
    return work / name;
  }
  fs::path Fifo(const std::string& name) const {
    const fs::path p = work / name;
    EXPECT_EQ(::mkfifo(p.c_str(), 0644), 0);
    return p;
  }
  // A script that waits, dumps the state into `dump` and quits.
  fs::path DumpScript(const std::string& dump, double seconds = 1.5) const {
    return Write("dump.jsonl", "{\"cmd\":\"wait\",\"seconds\":" + std::to_string(seconds) +
                                   "}\n{\"cmd\":\"dump\",\"file\":\"" + (work / dump).string() +
                                   "\"}\n{\"cmd\":\"quit\"}\n");
  }

  // The game headless with args; `limits` goes before it (prlimit options).
  // A game that hangs is ended after a minute and counts as killed.
  Exit Run(const std::vector<std::string>& args, const std::string& limits = "") const {
    const fs::path errFile = work / "stderr.txt";
    std::string cmd = "timeout -s KILL 60 " + limits + " env '" + std::string(TENFOLD_BINARY) +
                      "' --headless --no-min-loading --today 2026-03-01";
    for (const std::string& a : args) cmd += " '" + a + "'";
    cmd += " >/dev/null 2>'" + errFile.string() + "'";
    const int status = std::system(cmd.c_str());
    Exit r;
    r.code = WIFEXITED(status) && WEXITSTATUS(status) != 124 && WEXITSTATUS(status) != 137 ? WEXITSTATUS(status) : -1;
    r.err = ReadAll(errFile);
    return r;
  }

  nlohmann::json Dump(const std::string& name) const {
    return nlohmann::json::parse(ReadAll(work / name), nullptr, false);
  }
  static bool Showing(const nlohmann::json& dump, const std::string& screen) {
    if (!dump.is_object() || !dump.contains("screens")) return false;
    const auto& s = dump["screens"];
    return std::find(s.begin(), s.end(), screen) != s.end();
  }

  fs::path work, data;
};

TEST_F(HostileInput, AScriptOrRemoteSettingsThatIsNoFileOrTooLargeStopsTheStartWithOneLine) {
  const fs::path quit = Write("quit.jsonl", "{\"cmd\":\"quit\"}\n");
  const fs::path fifo = Fifo("fifo");
  const fs::path hugeScript = Write("huge.jsonl", std::string((16u << 20) + 1, '\n'));
  const fs::path hugeRemote = Write("huge.json", "{\"a\":\"" + std::string(1u << 20, 'x') + "\"}");
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string says;
  };
  const Case cases[] = {
      {"a FIFO as the script", {"--script", fifo.string()}, fifo.string() + ": is a FIFO, not a file"},
      {"a device as the script", {"--script", "/dev/zero"}, "/dev/zero: is a device, not a file"},
      {"a script over 16 MB", {"--script", hugeScript.string()}, "over the limit of 16 MB"},
      {"a FIFO as remote settings",
       {"--remote-config", fifo.string(), "--script", quit.string()},
       fifo.string() + ": is a FIFO, not a file"},
      {"remote settings over 1 MB",
       {"--remote-config", hugeRemote.string(), "--script", quit.string()},
       "over the limit of 1 MB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = {"--data-dir", data.string()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Exit r = Run(args);
    EXPECT_EQ(r.code, 2) << r.err;
    EXPECT_EQ(LineCount(r.err), 1) << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
  EXPECT_FALSE(fs::exists(data / "settings.json")) << "refused before the game touched its data";

  // The data folder's own remote settings follow the same rule.
  fs::create_directories(data);
  ASSERT_EQ(::mkfifo((data / "remote_config.json").c_str(), 0644), 0);
  const Exit r = Run({"--data-dir", data.string(), "--script", quit.string()});
  EXPECT_EQ(r.code, 2) << r.err;
  EXPECT_EQ(LineCount(r.err), 1) << r.err;
  EXPECT_NE(r.err.find("remote_config.json: is a FIFO, not a file"), std::string::npos) << r.err;
}

TEST_F(HostileInput, ASpecialFileInTheSavesPlaceNeitherHangsNorStopsTheGame) {
  const std::pair<const char*, void (*)(const fs::path&)> cases[] = {
      {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
      {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
  };
  for (const auto& [name, make] : cases) {
    SCOPED_TRACE(name);
    fs::remove_all(data);
    fs::create_directories(data);
    make(data / "settings.json");
    const Exit r = Run({"--data-dir", data.string(), "--script", DumpScript("state.json").string()});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("not a regular file"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("not being saved"), std::string::npos) << r.err;
    EXPECT_TRUE(Showing(Dump("state.json"), "HintUI")) << "the player is told";
    EXPECT_FALSE(fs::is_regular_file(data / "settings.json")) << "left as it was";
  }
}

TEST_F(HostileInput, AFileSizeLimitMakesSavesFailWithAToastNotAKill) {
  // The write test's three bytes and the dump fit; the first launch's save,
  // with a long value someone left in the file, does not.
  fs::create_directories(data);
  const std::string old = "{\"version\":1,\"values\":{\"padding\":{\"s\":\"" + std::string(8000, 'x') + "\"}}}";
  std::ofstream(data / "settings.json") << old;
  // The save fails on the writer's thread a second into the game; a scripted
  // run waits for it there, so the toast (two seconds long) shows half a
  // second later however busy the machine is.
  const Exit r = Run({"--data-dir", data.string(), "--script", DumpScript("state.json").string()},
                     "prlimit --fsize=6000");
  ASSERT_EQ(r.code, 0) << "killed instead of told: " << r.err;
  EXPECT_NE(r.err.find("could not save"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("File too large"), std::string::npos) << r.err;
  EXPECT_TRUE(Showing(Dump("state.json"), "HintUI")) << "the player is told";
  EXPECT_EQ(ReadAll(data / "settings.json"), old) << "the last good file stays";
}

}  // namespace
}  // namespace tenfold
