#pragma once
// The harness of the play scenarios: each test owns a work folder with a
// data folder for the game, runs the real game binary headless on script
// templates from tests/e2e/scripts/ and reads back what the scripts dumped.
//
// A template is a JSON-lines script with placeholders in braces, filled in
// before the run: {OUT} (the work folder, where dumps go), {SHOTS} (the
// build's picture folder) and whatever the test passes ({MODE}, {A}, ...).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tenfold::e2e {

struct GameExit {
  int code = -1;
  std::string err;
};

// Every scripted run plays on this day (the game's --today), so nothing a
// scenario sees depends on the date it runs.
inline constexpr const char* kScenarioDay = "2026-03-05";
// ... and draws its random numbers from this seed (the game's --seed) unless
// the test passes its own in extraArgs.
inline constexpr const char* kScenarioSeed = "1";

class ScenarioRun : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs the template tests/e2e/scripts/<name> on the data folder.
  GameExit Play(const std::string& name, const std::map<std::string, std::string>& fill = {});
  // The same, failing the test (with the game's stderr) unless it exits with 0.
  void PlayOk(const std::string& name, const std::map<std::string, std::string>& fill = {});
  // A first start of the data folder that only quits: it leaves the folder
  // as a player's is after the first launch (default props, first run over,
  // the theme offer answered), with the day's pop-ups already seen (so the
  // home screen shows alone).
  void FirstStart();
  // The stored values plus those of a player who has answered the theme
  // offer, seen the day's pop-ups and the joystick's explanation, and played
  // every mode a few times (so "First Steps" is already earned).
  static nlohmann::json WithPopupsSeen(nlohmann::json values);
  // A returning player's folder whose classic game is sixty rows long, every
  // other cell cleared and never a whole row: a board that needs scrolling.
  void WriteLongHalfClearedClassicBoard() const;

  // A dump the last script wrote into the work folder (name without .json).
  nlohmann::json Dump(const std::string& name) const;
  bool HasDump(const std::string& name) const;

  // The settings store of the data folder, as key -> {"i"|"s": value}.
  nlohmann::json ReadSettings() const;
  void WriteSettings(const nlohmann::json& values) const;

  std::filesystem::path work, data, shots;
  // More options for the game binary's next runs ("--lang en").
  std::string extraArgs;
  // More environment for them ("NAME=value ...").
  std::string extraEnv;
  // Runs keep the loading cover's full second, as a player's start does.
  bool minLoading = false;
  // "W H": the runs play in a real window on a bare X server of that many
  // pixels (Xvfb, fixtures/bare_x_run.sh), the desktop's path, not headless.
  std::string bareX;
};

// The screens a dump lists as showing.
std::vector<std::string> Screens(const nlohmann::json& dump);
bool Showing(const nlohmann::json& dump, const std::string& screen);

}  // namespace tenfold::e2e
