// The screen walk's states that only play reaches: games on their boards
// (with the scroll joystick and its explanation), the tutorial step by step
// with its finger, and the pop-ups that other pop-ups open, opened through
// their buttons as a player opens them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>

#include "ScreenWalkCases.h"
#include "board/BoardColors.h"
#include "board/MapBase.h"
#include "board/Map_Tutorial.h"
#include "engine/scene/Group.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "foundation/Context.h"
#include "foundation/Main.h"
#include "play/game/GameManager.h"
#include "play/game/LevelManager.h"
#include "play/guide/GuideManager.h"
#include "play/input/ScrollSpeedControl.h"
#include "play/input/ScrollSpeedGuide.h"
#include "play/leaderboard/LeaderBoardConst.h"
#include "play/leaderboard/UserManager.h"
#include "play/rewards/RewardShow.h"
#include "play/presentation/GuideFinger.h"
#include "uikit/SceneHolder.h"
#include "uikit/UIManager.h"
#include "screens/common/LocalizeText.h"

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

// The joystick's explanation as a first long board shows it.
void ExplanationUnseen() {
  ScrollSpeedControl* control = ScrollSpeedControl::Current();
  ScrollSpeedGuide* guide = control ? control->GuideControl() : nullptr;
  if (!guide) return;
  Context::Current().Store().SetInt(std::string("key_") + ScrollSpeedGuide::kCompleteKey, 0);
  guide->Init();
}

SlideGuideRoot* Explanation() {
  ScrollSpeedControl* control = ScrollSpeedControl::Current();
  ScrollSpeedGuide* guide = control ? control->GuideControl() : nullptr;
  return guide ? guide->GuideRoot() : nullptr;
}

// A node of a showing screen is on screen: it and its parents are active and
// no group on the way fades it out.
bool Visible(const std::string& screenPath) {
  const size_t slash = screenPath.find('/');
  Node* root = UI().GetGameUIRoot(screenPath.substr(0, slash));
  const Node* node = root && slash != std::string::npos ? root->Find(screenPath.substr(slash + 1)) : root;
  if (!node || !node->ActiveInHierarchy()) return false;
  for (const Node* n = node; n; n = n->Parent())
    if (const Group* g = n->GetComponent<Group>(); g && g->enabled && g->alpha <= 0.f) return false;
  return true;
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

// Waits for the finger to point at the due pair and lets its cycle run to
// `phase` seconds by the time the walk looks (30 frames after this).
std::function<void()> FingerAt(float phase) {
  return [phase] {
    GuideFinger* finger = nullptr;
    const Scene& scene = SceneHolder::Instance().Current();
    for (size_t r = 0; r < scene.RootCount() && !finger; ++r)
      for (GuideFinger* f : scene.Root(r)->GetComponentsInChildren<GuideFinger>(true)) finger = f;
    if (!finger) return;
    WalkFrames(70);  // the tip, and the finger, come a second after the step's words
    const float at = std::fmod(phase - 0.5f + GuideFinger::kCycle, GuideFinger::kCycle);
    for (int i = 0; i < 240 && !(finger->IsPlaying() && std::abs(finger->CycleTime() - at) < 0.02f); ++i)
      WalkFrames(1);
  };
}
// The statistics lines a survival game never fills: wins and removed rows.
constexpr int kGamesWonText = 6511;
constexpr int kRowsRemovedText = 6514;
constexpr int kBestTimeText = 6517;

// The finger's two presses, half way through each.
constexpr float kOnFirstCell = 0.35f;
constexpr float kOnSecondCell = 1.35f;

// A pop-up opened from the settings; the back key leaves it for the settings.
// The tutorial's words name what the board draws: cleared cells are not
// called grey where they are drawn in a colour.
void ClearedCellsNamedAsDrawn(const std::string& where) {
  const Color cleared = Const::Color_InActive();
  const float chroma = std::max({cleared.r, cleared.g, cleared.b}) - std::min({cleared.r, cleared.g, cleared.b});
  Node* root = UI().GetGameUIRoot("GuideUI");
  const Node* content = root ? root->Find("Content") : nullptr;
  const Text* text = content ? content->GetComponent<Text>() : nullptr;
  ASSERT_NE(text, nullptr) << where;
  if (chroma < 0.05f) return;
  for (const char* grey : {"grey", "gray", "Grey", "灰"})
    EXPECT_EQ(text->text.find(grey), std::string::npos)
        << where << " the words call cleared cells grey, the board draws them in colour: \"" << text->text << "\"";
}

Node* Find(const std::string& screenPath) {
  const size_t slash = screenPath.find('/');
  Node* root = UI().GetGameUIRoot(screenPath.substr(0, slash));
  return root && slash != std::string::npos ? root->Find(screenPath.substr(slash + 1)) : root;
}

const Text* TextAt(const std::string& screenPath) {
  const Node* node = Find(screenPath);
  return node ? node->GetComponent<Text>() : nullptr;
}

// The statistics show times as the game screen does: hours, minutes, seconds.
void TimesAsTheGameShowsThem(const std::string& where) {
  const std::regex clock(R"(\d+:\d\d:\d\d)");
  for (const char* line : {"StatisticsUI/Lines/Line7/Value", "StatisticsUI/Lines/Line8/Value"}) {
    const Text* text = TextAt(line);
    if (!text || !Visible(line)) continue;
    EXPECT_TRUE(std::regex_match(text->text, clock))
        << where << " " << line << " shows \"" << text->text << "\", not the game's h:mm:ss";
  }
}

// A survival game is never won and removes no rows: its tab lists neither.
void NothingAboutWins(const std::string& where) {
  TimesAsTheGameShowsThem(where);
  Node* root = UI().GetGameUIRoot("StatisticsUI");
  ASSERT_NE(root, nullptr);
  for (const LocalizeText* text : root->GetComponentsInChildren<LocalizeText>()) {
    if (text->TextID != kGamesWonText && text->TextID != kRowsRemovedText && text->TextID != kBestTimeText) continue;
    EXPECT_FALSE(text->GetNode().ActiveInHierarchy())
        << where << " " << text->GetNode().Path() << " speaks of wins or removed rows on the survival tab";
  }
}

ScreenWalkCase FromSettings(const char* label, const char* button) {
  return {label, [] { return UIArgs{}; }, [] {},
          [button] {
            UI().ShowGameUI("MenuUI");
            UI().ShowGameUI("SettingUI");
            WalkFrames(5);
            WalkTap(button);
          },
          [](const std::string& where) {
            Main::Instance().OnBackKey();
            WalkFrames(5);
            EXPECT_TRUE(UI().IsTheUIShowing("SettingUI")) << where << " the back key does not lead back to the settings";
          }};
}

}  // namespace

void AddPlayedStates(std::map<std::string, std::vector<ScreenWalkCase>>& rows) {
  auto add = [&rows](const std::string& screen, ScreenWalkCase row) { rows[screen].push_back(std::move(row)); };

  add("GameUI", {"classic game with the joystick", {}, {}, LongClassicGame});
  add("GameUI", {"survival game", {}, {}, [] { StartMode(EGameMode::Survival); }});
  add("GameUI", {"joystick explanation", {}, {},
                 [] {
                   ExplanationUnseen();
                   LongClassicGame();
                 },
                 [](const std::string& where) {
                   ASSERT_TRUE(Explanation() && Explanation()->IsShowing()) << where << " no explanation";
                   // It dims the game like a pop-up; it does not take the game away.
                   for (const char* part : {"GameUI/Header", "GameUI/Pause", "GameUI/NormalBtn/Add"})
                     EXPECT_TRUE(Visible(part)) << where << " " << part << " is gone while the explanation shows";
                   // The back key leaves it, and the game goes on.
                   Main::Instance().OnBackKey();
                   WalkFrames(5);
                   EXPECT_EQ(Explanation(), nullptr) << where << " the back key does not leave the explanation";
                   EXPECT_TRUE(GameManager::Instance().IsPlaying()) << where;
                 }});
  add("GameUI", {"joystick explanation, second step", {}, {},
                 [] {
                   ExplanationUnseen();
                   LongClassicGame();
                   WalkFrames(70);  // a step stays at least a second
                   if (SlideGuideRoot* explanation = Explanation()) explanation->ClickMask();
                 },
                 [](const std::string& where) {
                   ASSERT_TRUE(Explanation() && Explanation()->IsShowing()) << where << " no explanation";
                   EXPECT_EQ(Explanation()->StepIndex(), 1) << where;
                 }});
  add("MenuUI", {"after a game left during the joystick explanation", {}, {},
                 [] {
                   ExplanationUnseen();
                   LongClassicGame();
                   GameManager::Instance().BackToMenu();
                 },
                 [](const std::string& where) {
                   EXPECT_EQ(Explanation(), nullptr) << where << " the explanation stays over the home screen";
                 }});

  add("GuideUI", {"equal pair, finger on the first cell", {}, FingerAt(kOnFirstCell), [] { Tutorial(0); }});
  add("GuideUI", {"equal pair, finger on the second cell", {}, FingerAt(kOnSecondCell), [] { Tutorial(0); }});
  add("GuideUI", {"pairs that make ten", {}, FingerAt(kOnFirstCell), [] { Tutorial(2); }});
  add("GuideUI", {"across cleared cells", {}, FingerAt(kOnSecondCell), [] { Tutorial(5); },
                  ClearedCellsNamedAsDrawn});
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
                       },
                       [](const std::string& where) {
                         WalkTap("BtnSettingUI/Save");
                         WalkFrames(5);
                         EXPECT_TRUE(UI().IsTheUIShowing("SettingUI"))
                             << where << " Save does not lead back to the settings";
                       }});
  add("AccessibilityUI", FromSettings("from the settings", "SettingUI/Content/Access/BtnAccess"));
  add("SettingTextUI", FromSettings("terms of use from the settings", "SettingUI/Content/TermsOfUse/BtnTermsOfUse"));
  add("LocalProfileUI", FromSettings("from the settings", "SettingUI/Content/User/BtnUser"));
  add("RewardUI", {"the sign-in gift over the profile opened from the settings", {}, {},
                   [] {
                     UI().ShowGameUI("MenuUI");
                     UI().ShowGameUI("SettingUI");
                     WalkFrames(5);
                     WalkTap("SettingUI/Content/User/BtnUser");
                     // What the profile's first sign-in shows (the gift is given once a data folder).
                     CommonFunction::ShowReward(UserManager::LoginRewards(), Const::LoginRewardsIcon, "");
                     WalkFrames(5);
                   },
                   [](const std::string& where) {
                     ASSERT_TRUE(UI().IsTheUIShowing("RewardUI")) << where << " no sign-in gift";
                     // Collected, it goes back to the profile, and the profile to the settings.
                     WalkTap("RewardUI/BG/BtnClose");
                     EXPECT_TRUE(UI().IsTheUIShowing("LocalProfileUI")) << where << " the gift does not lead back to the profile";
                     EXPECT_FALSE(UI().IsTheUIShowing("SettingUI")) << where;
                     Main::Instance().OnBackKey();
                     WalkFrames(5);
                     EXPECT_TRUE(UI().IsTheUIShowing("SettingUI")) << where << " the profile does not lead back to the settings";
                   }});
  add("StatisticsUI", {"classic tab", {}, {},
                       [] {
                         UI().ShowGameUI("StatisticsUI");
                         WalkFrames(2);
                         WalkTap("StatisticsUI/Tabs/Classic");
                       },
                       TimesAsTheGameShowsThem});
  add("StatisticsUI", {"survival tab", {}, {},
                       [] {
                         UI().ShowGameUI("StatisticsUI");
                         WalkFrames(2);
                         WalkTap("StatisticsUI/Tabs/Survival");
                       },
                       NothingAboutWins});
  add("RateUI", {"as it opens", {}, {}, [] { UI().ShowGameUI("RateUI"); },
                 [](const std::string& where) {
                   // The player gives the stars; none is given for them.
                   for (int i = 0; i < 5; ++i) {
                     const std::string star = "RateUI/BG/stars/Star" + std::to_string(i) + "/Face/Fill";
                     const Text* fill = TextAt(star);
                     ASSERT_NE(fill, nullptr) << star;
                     EXPECT_LE(fill->color.a, 0.f) << where << " star " << i + 1 << " is filled before any is chosen";
                   }
                 }});
  add("DealCodeUI", {"from the opening choice", {}, {},
                     [] {
                       UI().ShowGameUI("ChooseLvInitUI");
                       WalkFrames(5);
                       WalkTap("ChooseLvInitUI/BG/EnterCode");
                     },
                     [](const std::string& where) {
                       WalkTap("DealCodeUI/BG/Close");
                       WalkFrames(5);
                       EXPECT_TRUE(UI().IsTheUIShowing("ChooseLvInitUI"))
                           << where << " closing the keypad does not lead back to the opening choice";
                     }});
}

}  // namespace tenfold::testing
