/*
 * Runs raw bytes through the game's readers and aborts through Broken() when an answer contradicts
 * itself. Where a writer exists, the check is a round trip: read the bytes, write the result, read
 * that text and compare. Elsewhere it asks only that a refusal carries a reason, or that the
 * reader survives the bytes. Targets() joins these functions with the lists from TableTargets()
 * and StoredValueTargets(), and callers pick from the result by name.
 */
#include "fuzz/FuzzTargets.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/automation/Script.h"
#include "board/Map_Survival.h"
#include "board/TutorialConfig.h"
#include "board/records/GameHistory.h"
#include "board/records/MapSaver.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MemorySettingsStore.h"
#include "engine/core/SettingsFileFormat.h"
#include "engine/scene/SceneServices.h"
#include "engine/scene/Template.h"
#include "foundation/Context.h"
#include "fuzz/FuzzSupport.h"
#include "platform/DesktopHost.h"
#include "play/presentation/ThemeData.h"
#include "progress/leaderboard/UserInfo.h"

namespace tenfold::fuzz {
namespace {

// Puts commas between the numbers only, so {1, 9, 5} becomes "1,9,5" and an empty list becomes
// empty text.
std::string Join(const std::vector<int>& values) {
  std::string text;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i) text += ',';
    text += std::to_string(values[i]);
  }
  return text;
}

void SettingsFile(const uint8_t* data, size_t size) {
  SettingsMap values;
  std::string why;
  if (!SettingsFileFormat::Decode(Text(data, size), values, &why)) {
    if (why.empty()) Broken("settings_file", "refused without a reason");
    return;
  }
  // The round trip starts from this text, not from the input, so an input spelled differently from
  // what Encode writes is no failure.
  const std::string written = SettingsFileFormat::Encode(values);
  SettingsMap again;
  if (!SettingsFileFormat::Decode(written, again, &why)) Broken("settings_file", "its own text refused: " + why);
  // Compared as text: a stored NaN is equal to itself only there.
  if (SettingsFileFormat::Encode(again) != written) Broken("settings_file", "values changed on the way back");
}

void BoardText(const uint8_t* data, size_t size) {
  Quiet quiet;
  // A refusal brings no reason to check here, so only accepted texts are tested further.
  const auto values = MapSaver::ParseBoardText(Text(data, size));
  if (!values) return;
  const auto again = MapSaver::ParseBoardText(Join(*values));
  if (!again || *again != *values) Broken("board_text", "the written text reads differently");
}

// The survival board built from a stored text, saved and built again.
void SurvivalBoard(const uint8_t* data, size_t size) {
  Quiet quiet;
  const auto values = MapSaver::ParseBoardText(Text(data, size));
  // At most 360 values reach the board; a text of 361 ends the target before anything is built.
  if (!values || values->size() > 9 * 40) return;  // the grid's rows are few; longer texts are refused by it
  // Declared before the context, so the store and clock outlive it. Both boards share this one
  // store, which is how the second can continue what the first saved.
  MemorySettingsStore store;
  ManualClock clock;
  Context context(store, clock);
  Map_Survival board;
  board.Awake();
  board.Init(*values, false);
  board.SaveMap();
  const std::string saved = board.GetMapSaver().CurNodeListText();
  Map_Survival continued;
  continued.Awake();
  // Init() without values continues from the saved board. It may fail only if the first board
  // saved an empty text; any other refusal is a broken promise.
  if (!continued.Init()) {
    if (!saved.empty()) Broken("survival_board", "its own saved board refused: " + saved);
    return;
  }
  // No move is made between loading and saving, so the two texts must match exactly.
  continued.SaveMap();
  if (continued.GetMapSaver().CurNodeListText() != saved) Broken("survival_board", "saved board changed: " + saved);
}

void Opponents(const uint8_t* data, size_t size) {
  Quiet quiet;
  const auto list = RankList::FromJson(Text(data, size));
  if (!list) return;
  const std::string written = list->ToJson();
  const auto again = RankList::FromJson(written);
  // Lists are compared through their JSON, so only what ToJson() writes takes part.
  if (!again || again->ToJson() != written) Broken("opponents", "the written list reads differently");
}

void GameHistoryText(const uint8_t* data, size_t size) {
  Quiet quiet;
  const auto games = GameHistory::Parse(Text(data, size));
  // Parse() offers no refusal to test, so every input, even an empty one, takes the round trip.
  const std::string written = GameHistory::Format(games);
  if (GameHistory::Format(GameHistory::Parse(written)) != written)
    Broken("game_history", "the written history reads differently");
}

void ScreenTemplate(const uint8_t* data, size_t size) {
  Quiet quiet;
  // Each input on fresh services: the engine's component types, nothing cached.
  const SceneServices services;
  (void)TemplateLoader::Parse(Text(data, size), "fuzz");
}

void TutorialSteps(const uint8_t* data, size_t size) {
  std::string error;
  if (!TutorialConfig::Parse(Text(data, size), &error) && error.empty())
    Broken("tutorial_config", "refused without a reason");
}

// Inside the body, the name before :: is looked up among types and namespaces only, so
// ThemeTable::Parse means the type's method although this function has the same name.
void ThemeTable(const uint8_t* data, size_t size) {
  std::string error;
  if (!ThemeTable::Parse(Text(data, size), error) && error.empty()) Broken("theme_table", "refused without a reason");
}

void RemoteConfig(const uint8_t* data, size_t size) {
  Quiet quiet;
  // A new host for each input, so no input depends on a host that an earlier one loaded.
  DesktopHost host;
  (void)host.LoadRemoteConfigText(std::string(Text(data, size)), "fuzz");
}

void AutomationScript(const uint8_t* data, size_t size) {
  std::string error;
  if (!ParseScript(std::string(Text(data, size)), "fuzz.jsonl", error) && error.empty())
    Broken("automation_script", "refused without a reason");
}

}  // namespace

const std::vector<NamedTarget>& Targets() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  static const std::vector<NamedTarget> targets = [] {
    std::vector<NamedTarget> all = {
      {"settings_file", SettingsFile},       {"board_text", BoardText},
      {"survival_board", SurvivalBoard},     {"opponents", Opponents},
      {"game_history", GameHistoryText},     {"screen_template", ScreenTemplate},
      {"tutorial_config", TutorialSteps},    {"theme_table", ThemeTable},
      {"remote_config", RemoteConfig},       {"automation_script", AutomationScript},
    };
    // Names must stay unique across the three lists: the fuzzer's entry point runs the first
    // match, and the corpus replay uses each name as a folder and as a test name.
    for (const NamedTarget& t : TableTargets()) all.push_back(t);
    for (const NamedTarget& t : StoredValueTargets()) all.push_back(t);
    return all;
  }();
  return targets;
}

}  // namespace tenfold::fuzz
