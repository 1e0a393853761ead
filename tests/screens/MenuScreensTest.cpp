// The home screen and the mode choice: the menu's buttons, the buttons of
// screens that are not in the game yet, the mode descriptions and the
// classic opening chooser.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "board/rules/BoardRules.h"
#include "board/records/MapSaver.h"
#include "foundation/Main.h"
#include "platform/Host.h"
#include "platform/InlandSdkTools.h"
#include "platform/LifecycleManager.h"
#include "play/game/GameManager.h"
#include "play/game/LevelManager.h"
#include "play/guide/GuideManager.h"
#include "play/player/HintManager.h"
#include "play/player/PlayRules.h"
#include "screens/game/ModeTipUI.h"
#include "uikit/UIManager.h"

namespace tenfold::test {
namespace {

class MenuScreensTest : public ScreensFixture {
 protected:
  UIManager& ui() { return UIManager::Instance(); }
  // Seconds played in the current game.
  int Seconds() const { return LevelManager::Instance().CurMap->GetMapSaver().CurTimer(); }
};

class ChannelHost final : public Host {
 public:
  explicit ChannelHost(std::string channel) : _channel(std::move(channel)) {}
  HostValue Call(const std::string& name, const HostArgs&) override {
    if (name == "getChannelName") return _channel;
    return {};
  }

 private:
  std::string _channel;
};

class PlainScreen final : public UIBase {};

TEST_F(MenuScreensTest, ButtonsOfScreensNotInTheGameYetStayHidden) {
  ui().ShowGameUI("MenuUI");
  for (const char* path : {"OppoCenter"}) EXPECT_FALSE(Shown("MenuUI", path)) << path;
  for (const char* path : {"Classic", "Classic/ClassicTip", "Dynamic", "Survival", "Easy", "Easy/EasyTip",
                           "LeaderBoard", "Menu_RankItem", "Btm/Rank", "Btm/Achieve", "Btm/Setting"})
    EXPECT_TRUE(Shown("MenuUI", path)) << path;
}

TEST_F(MenuScreensTest, ASettingsScreenAndTheOppoChannelBringTheirButtons) {
  ui().Registry().Register("SettingUI", [] { return std::make_unique<PlainScreen>(); });
  InlandSdkTools::Instance().SetHost(std::make_shared<ChannelHost>("oppo"));
  ui().ShowGameUI("MenuUI");
  EXPECT_TRUE(Shown("MenuUI", "Btm/Setting"));
  EXPECT_TRUE(Shown("MenuUI", "OppoCenter"));
  EXPECT_TRUE(Shown("MenuUI", "LeaderBoard")) << "the leaderboard is part of the game";
  InlandSdkTools::Instance().SetHost(nullptr);
}

TEST_F(MenuScreensTest, DynamicAndSurvivalExplainThemselvesOverTheirFirstGameOnly) {
  for (EGameMode mode : {EGameMode::Dynamic, EGameMode::Survival}) {
    SCOPED_TRACE(ToString(mode));
    const std::string button = mode == EGameMode::Dynamic ? "Dynamic" : "Survival";
    ui().ShowGameUI("MenuUI");
    Tap("MenuUI", button);
    EXPECT_FALSE(Showing("MenuUI"));
    EXPECT_TRUE(Showing("GameUI"));
    EXPECT_TRUE(GameManager::Instance().IsGameStart());
    ASSERT_TRUE(Showing("ModeTipUI"));
    EXPECT_EQ(TextOf("ModeTipUI", "BG/Title"), Text(ModeTipUI::TextsOf(mode).title));
    // Reading the description is no playing time.
    Frames(3 * 60);
    EXPECT_TRUE(GameManager::Instance().IsPause());
    EXPECT_EQ(Seconds(), 0);
    Tap("ModeTipUI", "BG/Close");
    EXPECT_FALSE(Showing("ModeTipUI"));
    EXPECT_TRUE(GameManager::Instance().IsPlaying());
    Frames(2 * 60 + 2);
    EXPECT_EQ(Seconds(), 2) << "the clock runs once the description is closed";

    GameManager::Instance().BackToMenu();
    Tap("MenuUI", button);
    EXPECT_TRUE(Showing("GameUI"));
    EXPECT_FALSE(Showing("ModeTipUI")) << "the second time only the game starts";
    GameManager::Instance().BackToMenu();
  }
}

TEST_F(MenuScreensTest, EasyOpensItsExplanationOnceWithALateCloseButton) {
  ui().ShowGameUI("MenuUI");
  Tap("MenuUI", "Easy");
  ASSERT_TRUE(Showing("EasyGuideUI"));
  EXPECT_TRUE(GuideManager::Instance().IsEasyModeGuideFinish());
  EXPECT_FALSE(Shown("EasyGuideUI", "BG/Close"));
  const int frames = static_cast<int>(Const::DelayShowCloseEasyGuideBtn * 60) + 2;
  Frames(frames);
  EXPECT_TRUE(Shown("EasyGuideUI", "BG/Close"));
  EXPECT_EQ(Seconds(), 0) << "the seconds spent reading are not played";
  Tap("EasyGuideUI", "BG/Close");
  EXPECT_FALSE(Showing("EasyGuideUI"));
  EXPECT_TRUE(GameManager::Instance().IsPlaying());

  GameManager::Instance().BackToMenu();
  Tap("MenuUI", "Easy/EasyTip");  // the help button: closable at once
  ASSERT_TRUE(Showing("EasyGuideUI"));
  EXPECT_TRUE(Shown("EasyGuideUI", "BG/Close"));
  EXPECT_FALSE(Showing("GameUI")) << "the help button starts no game";
  Tap("EasyGuideUI", "BG/Close");
  EXPECT_FALSE(GameManager::Instance().IsPause()) << "closing it leaves no pause behind";
}

struct ModeTipCase {
  EGameMode mode;
  int title;
  int content;
  std::vector<std::string> shown;
};

const std::vector<std::string> kModePictures = {"BG/ClassicRole", "BG/DynamicRole", "BG/SurvivalRole",
                                                "ClearMark",        "MultipleMark",    "SurvivalObj"};

TEST_F(MenuScreensTest, ModeTipShowsEachModesTextsAndOnlyItsPictures) {
  const std::vector<ModeTipCase> cases = {
      {EGameMode::Classic, 4201, 4204, {"BG/ClassicRole", "ClearMark"}},
      {EGameMode::Dynamic, 4202, 4205, {"BG/DynamicRole", "MultipleMark"}},
      {EGameMode::Survival, 4203, 4206, {"BG/SurvivalRole", "SurvivalObj"}},
      {EGameMode::Easy, 4210, 4211, {}},
  };
  for (const ModeTipCase& c : cases) {
    SCOPED_TRACE(ToString(c.mode));
    ui().ShowGameUI("ModeTipUI", ModeTipUIArgs{c.mode});
    EXPECT_EQ(TextOf("ModeTipUI", "BG/Title"), Text(c.title));
    EXPECT_EQ(TextOf("ModeTipUI", "BG/ModeTip"), Text(c.content));
    for (const std::string& picture : kModePictures) {
      const bool expected = std::find(c.shown.begin(), c.shown.end(), picture) != c.shown.end();
      EXPECT_EQ(Shown("ModeTipUI", picture), expected) << picture;
    }
    ui().CloseGameUI("ModeTipUI");
  }
  // Another mode leaves the texts as they were.
  ui().ShowGameUI("ModeTipUI", ModeTipUIArgs{EGameMode::Tutorial});
  EXPECT_EQ(TextOf("ModeTipUI", "BG/Title"), Text(4210));
}

TEST_F(MenuScreensTest, TheMenusTipButtonsDescribeTheirModesWithoutStartingOne) {
  ui().ShowGameUI("MenuUI");
  Tap("MenuUI", "Survival/SurvivalTip");
  ASSERT_TRUE(Showing("ModeTipUI"));
  EXPECT_EQ(TextOf("ModeTipUI", "BG/Title"), Text(4203));
  EXPECT_TRUE(Showing("MenuUI"));
  EXPECT_FALSE(Showing("GameUI"));
}

struct OpeningCase {
  const char* button;  // nullptr: the back key
  bool fixed;
};

TEST_F(MenuScreensTest, TheClassicOpeningChooserStartsTheChosenOpening) {
  const std::vector<int> fixedOpening(Const::ClassicFixedMap.begin(), Const::ClassicFixedMap.end());
  for (const OpeningCase& c :
       std::vector<OpeningCase>{{"BG/OneTo19", true}, {"BG/Close", true}, {"BG/Random", false}, {nullptr, true}}) {
    SCOPED_TRACE(c.button ? c.button : "back key");
    int exits = 0;
    Main::Instance().SetExitAction([&exits] { ++exits; });
    classic->Init(std::vector<int>{}, true);  // no saved classic game
    Frame();
    ui().ShowGameUI("MenuUI");
    Tap("MenuUI", "Classic");
    ASSERT_TRUE(Showing("ChooseLvInitUI"));
    EXPECT_FALSE(Showing("GameUI")) << "nothing starts before the choice";
    if (c.button)
      Tap("ChooseLvInitUI", c.button);
    else
      Main::Instance().OnBackKey();  // as the close button: the game must not end
    EXPECT_EQ(exits, 0);
    EXPECT_FALSE(Showing("ChooseLvInitUI"));
    EXPECT_TRUE(Showing("GameUI"));
    EXPECT_TRUE(GameManager::Instance().IsPlaying());
    // The chooser's back-key entry went with it, the game screen's stays.
    Main::Instance().OnBackKey();
    EXPECT_TRUE(Showing("PauseUI"));
    ui().CloseGameUI("PauseUI");
    EXPECT_EQ(GameManager::Instance().IsFixedClassic(), c.fixed);
    if (c.fixed)
      EXPECT_EQ(BoardValues(), fixedOpening);
    else
      EXPECT_NE(BoardValues(), fixedOpening);
    GameManager::Instance().BackToMenu();
    ui().CloseGameUI("MenuUI");
  }
}

// Pop-ups over the menu or a game: the back key does what their close does,
// never ending the application with the pop-up open nor pausing the game
// beneath it.
TEST_F(MenuScreensTest, TheBackKeyOnAPopUpDoesWhatItsCloseDoes) {
  int exits = 0;
  Main::Instance().SetExitAction([&exits] { ++exits; });
  struct PopUp {
    const char* name;
    std::function<void()> open;
  };
  const std::vector<PopUp> popUps = {
      {"ModeTipUI", [&] { Tap("MenuUI", "Dynamic/DynamicTip"); }},
      {"EasyGuideUI", [&] { Tap("MenuUI", "Easy/EasyTip"); }},
      {"ChooseThemeUI", [&] { ui().ShowGameUI("ChooseThemeUI"); }},
      {"MessageBoxUI", [&] { HintManager::Instance().ShowMessageBox("?"); }},
  };
  for (const PopUp& p : popUps) {
    SCOPED_TRACE(p.name);
    ui().ShowGameUI("MenuUI");
    const std::size_t keys = Main::Instance().KeyEscapeCount();
    p.open();
    ASSERT_TRUE(Showing(p.name));
    Main::Instance().OnBackKey();
    EXPECT_FALSE(Showing(p.name));
    EXPECT_EQ(exits, 0) << "the back key ended the game with the pop-up open";
    EXPECT_EQ(Main::Instance().KeyEscapeCount(), keys);
    EXPECT_TRUE(Showing("MenuUI"));
    ui().CloseGameUI("MenuUI");
  }

  // Over a game, the message box (a restart question) closes and the game
  // goes on; no pause opens beneath it.
  StartClassic();
  HintManager::Instance().ShowMessageBox("?");
  Main::Instance().OnBackKey();
  EXPECT_FALSE(Showing("MessageBoxUI"));
  EXPECT_FALSE(Showing("PauseUI"));
  EXPECT_TRUE(GameManager::Instance().IsPlaying());
  GameManager::Instance().BackToMenu();
}

TEST_F(MenuScreensTest, ComingBackToTheAppUnderAModesDescriptionKeepsTheGameStill) {
  ui().ShowGameUI("MenuUI");
  Tap("MenuUI", "Survival");
  ASSERT_TRUE(Showing("ModeTipUI"));
  LifecycleManager::Instance().OnApplicationEnterForeground();
  Frames(2);
  EXPECT_FALSE(Showing("PauseUI")) << "no pause screen over the description";
  EXPECT_TRUE(GameManager::Instance().IsPause());
  Tap("ModeTipUI", "BG/Close");
  EXPECT_TRUE(GameManager::Instance().IsPlaying());
  // Once playing, coming back pauses as always.
  LifecycleManager::Instance().OnApplicationEnterForeground();
  Frames(2);
  EXPECT_TRUE(Showing("PauseUI"));
}

TEST_F(MenuScreensTest, TheBackKeyWaitsForTheEasyExplanationsCloseButton) {
  ui().ShowGameUI("MenuUI");
  Tap("MenuUI", "Easy");
  ASSERT_TRUE(Showing("EasyGuideUI"));
  Main::Instance().OnBackKey();
  EXPECT_TRUE(Showing("EasyGuideUI")) << "read once: not before its close button shows";
  EXPECT_FALSE(Showing("PauseUI"));
  EXPECT_TRUE(GameManager::Instance().IsPause()) << "the game stays still under the explanation";
  Frames(static_cast<int>(Const::DelayShowCloseEasyGuideBtn * 60) + 2);
  Main::Instance().OnBackKey();
  EXPECT_FALSE(Showing("EasyGuideUI"));
  EXPECT_FALSE(Showing("PauseUI"));
  EXPECT_TRUE(GameManager::Instance().IsPlaying());
}

}  // namespace
}  // namespace tenfold::test
