// The screen walk's states that only play reaches: games on their boards
// (with the scroll joystick and its explanation), the tutorial step by step
// with its finger, and the pop-ups that other pop-ups open, opened through
// their buttons as a player opens them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ScreenWalkCases.h"
#include "board/MapBase.h"
#include "board/Map_Tutorial.h"
#include "engine/scene/Node.h"
#include "play/game/GameManager.h"
#include "play/game/LevelManager.h"
#include "play/guide/GuideManager.h"
#include "play/presentation/GuideFinger.h"
#include "uikit/SceneHolder.h"
#include "uikit/UIManager.h"

namespace tenfold::testing {

namespace {

UIManager& UI() {
  return UIManager::Instance();
}

void StartMode(EGameMode mode) {
  GameManager::Instance().SetGameMode(mode);
  WalkFrames(30);
}

// The long classic game of a returning player (sixty rows, every other cell
// cleared), continued: the joystick shows beside the board.
void LongClassicGame() {
  std::vector<int> board;
  for (int i = 0; i < 60 * 9; ++i) board.push_back(i % 2 ? -(i % 9 + 1) : i % 9 + 1);
  LevelManager& level = LevelManager::Instance();
  level.CurMap = level.BoardOf(EGameMode::Classic);
  if (level.CurMap) level.CurMap->Init(board, true);
  StartMode(EGameMode::Classic);
}

// The tutorial, started from the settings as a player restarts it, played up
// to its `merges`th pair by tapping the cells the finger shows.
void Tutorial(int merges) {
  UI().ShowGameUI("MenuUI");
  GuideManager::Instance().ShowGuide(true);
  WalkFrames(10);
  for (int i = 0; i < merges; ++i) {
    Map_Tutorial* board = GuideManager::Instance().TutorialMap();
    const auto due = board ? board->DueMerge() : std::nullopt;
    if (!due) {
      ADD_FAILURE() << "the tutorial has no pair due at merge " << i;
      return;
    }
    WalkTapCell(due->first);
    WalkTapCell(due->second);
    WalkFrames(150);  // the row goes, the next step's board and words come
  }
}

// Waits for the finger and lets its cycle run to `phase` seconds by the
// time the walk looks (30 frames after this).
std::function<void()> FingerAt(float phase) {
  return [phase] {
    GuideFinger* finger = nullptr;
    const Scene& scene = SceneHolder::Instance().Current();
    for (size_t r = 0; r < scene.RootCount() && !finger; ++r)
      for (GuideFinger* f : scene.Root(r)->GetComponentsInChildren<GuideFinger>(true)) finger = f;
    for (int i = 0; i < 240 && finger && !finger->IsPlaying(); ++i) WalkFrames(1);
    WalkFrames(static_cast<int>((phase + GuideFinger::kCycle) * 60.f) - 30);
  };
}
// The finger's two presses, half way through each.
constexpr float kOnFirstCell = 0.35f;
constexpr float kOnSecondCell = 1.35f;

ScreenWalkCase FromSettings(const char* label, const char* button) {
  return {label, [] { return UIArgs{}; }, [] {}, [button] {
            UI().ShowGameUI("MenuUI");
            UI().ShowGameUI("SettingUI");
            WalkFrames(5);
            WalkTap(button);
          }};
}

}  // namespace

void AddPlayedStates(std::map<std::string, std::vector<ScreenWalkCase>>& rows) {
  auto add = [&rows](const std::string& screen, ScreenWalkCase row) { rows[screen].push_back(std::move(row)); };

  add("GameUI", {"classic game with the joystick", {}, {}, LongClassicGame});
  add("GameUI", {"survival game", {}, {}, [] { StartMode(EGameMode::Survival); }});

  add("GuideUI", {"equal pair, finger on the first cell", {}, FingerAt(kOnFirstCell), [] { Tutorial(0); }});
  add("GuideUI", {"equal pair, finger on the second cell", {}, FingerAt(kOnSecondCell), [] { Tutorial(0); }});
  add("GuideUI", {"pairs that make ten", {}, FingerAt(kOnFirstCell), [] { Tutorial(2); }});
  add("GuideUI", {"across cleared cells", {}, FingerAt(kOnSecondCell), [] { Tutorial(5); }});
  add("GuideUI", {"across a row's end", {}, FingerAt(kOnFirstCell), [] { Tutorial(6); }});
  add("GuideUI", {"up a column", {}, FingerAt(kOnSecondCell), [] { Tutorial(8); }});
  add("GuideUI", {"a row removed", {}, FingerAt(kOnFirstCell), [] { Tutorial(9); }});
  add("GuideUI", {"free game", {}, {}, [] { Tutorial(10); }});

  add("BtnSettingUI", {"from the settings", {}, {},
                       [] {
                         UI().ShowGameUI("MenuUI");
                         UI().ShowGameUI("SettingUI");
                         WalkFrames(5);
                         WalkTap("SettingUI/Content/BtnSlide/BtnSlide");
                       }});
  add("AccessibilityUI", FromSettings("from the settings", "SettingUI/Content/Access/BtnAccess"));
  add("SettingTextUI", FromSettings("terms of use from the settings", "SettingUI/Content/TermsOfUse/BtnTermsOfUse"));
  add("LocalProfileUI", FromSettings("from the settings", "SettingUI/Content/User/BtnUser"));
  add("DealCodeUI", {"from the opening choice", {}, {}, [] {
                       UI().ShowGameUI("ChooseLvInitUI");
                       WalkFrames(5);
                       WalkTap("ChooseLvInitUI/BG/EnterCode");
                     }});
}

}  // namespace tenfold::testing
