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
#include "screens/menu/MenuUI.h"
#include "uikit/UIManager.h"

namespace tenfold::test {
namespace {

// Screens are addressed by their registered name and widgets by their path below the screen, so a
// node renamed in a template shows up as a failing test here, not as a compile error.
class MenuScreensTest : public ScreensFixture {
 protected:
  UIManager& ui() { return UIManager::Instance(); }
  // Seconds played in the current game.
  int Seconds() const { return LevelManager::Instance().CurMap->GetMapSaver().CurTimer(); }
};

// Answers the channel name with the text it was built with, and any other call with an empty
// value.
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

// Adds nothing to UIBase. It gives the registry something to create under a screen's name.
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
  // The screen is registered and the host set before the menu opens, so this covers what the menu
  // finds while opening, not a change made under an open menu.
  ui().ShowGameUI("MenuUI");
  EXPECT_TRUE(Shown("MenuUI", "Btm/Setting"));
  EXPECT_TRUE(Shown("MenuUI", "OppoCenter"));
  EXPECT_TRUE(Shown("MenuUI", "LeaderBoard")) << "the leaderboard is part of the game";
  // InlandSdkTools is reached through a singleton, so the host is taken out again and not left to
  // a later test. The checks above are EXPECTs, which let the test run on to this line even when
  // one of them fails.
  InlandSdkTools::Instance().SetHost(nullptr);
}

TEST_F(MenuScreensTest, DynamicAndSurvivalExplainThemselvesOverTheirFirstGameOnly) {
  for (EGameMode mode : {EGameMode::Dynamic, EGameMode::Survival}) {
    SCOPED_TRACE(ToString(mode));
    const std::string button = mode == EGameMode::Dynamic ? "Dynamic" : "Survival";
    ui().ShowGameUI("MenuUI");
    // One tap does two things: it starts the game and lays the description over it. That is why
    // the game counts as started below and is still paused.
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
    // Two seconds at 60 frames each. The two spare frames keep a rounding error in the summed
    // frame times from leaving the clock at 1, and are far too few to reach 3.
    Frames(2 * 60 + 2);
    EXPECT_EQ(Seconds(), 2) << "the clock runs once the description is closed";

    GameManager::Instance().BackToMenu();
    // The menu is not shown by hand here, so BackToMenu itself has to bring it back for this tap
    // to land.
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
  // The guide counts as finished as soon as it opens, not when it is closed.
  EXPECT_TRUE(GuideManager::Instance().IsEasyModeGuideFinish());
  EXPECT_FALSE(Shown("EasyGuideUI", "BG/Close"));
  // The delay is in seconds, so times 60 it becomes frames. The cast cuts off any fraction, and
  // the two extra frames make up for it.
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

// One mode with the ids of its two texts, which Text() turns into the expected strings, and the
// pictures that have to be visible. Any path of kModePictures missing from shown has to be hidden.
struct ModeTipCase {
  EGameMode mode;
  int title;
  int content;
  std::vector<std::string> shown;
};

// The pictures looked at for each mode. One that is added to the template but not to this list
// goes unchecked.
const std::vector<std::string> kModePictures = {"BG/ClassicRole", "BG/DynamicRole", "BG/SurvivalRole",
                                                "ClearMark",        "MultipleMark",    "SurvivalObj"};

TEST_F(MenuScreensTest, ModeTipShowsEachModesTextsAndOnlyItsPictures) {
  const std::vector<ModeTipCase> cases = {
      {EGameMode::Classic, 4201, 4204, {"BG/ClassicRole", "ClearMark"}},
      {EGameMode::Dynamic, 4202, 4205, {"BG/DynamicRole", "MultipleMark"}},
      {EGameMode::Survival, 4203, 4206, {"BG/SurvivalRole", "SurvivalObj"}},
      {EGameMode::Easy, 4210, 4211, {}},
  };
  // The same screen is opened once per mode, so a picture left on by the mode before is caught:
  // after Classic, the Dynamic round wants BG/ClassicRole and ClearMark hidden again, and the Easy
  // round wants all six hidden.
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
  // 4210 is the title of Easy, the last mode the loop has shown. Another case added after it
  // changes the number expected here.
  EXPECT_EQ(TextOf("ModeTipUI", "BG/Title"), Text(4210));
}

TEST_F(MenuScreensTest, TheMenusTipButtonsDescribeTheirModesWithoutStartingOne) {
  ui().ShowGameUI("MenuUI");
  // SurvivalTip is a child of the Survival button, so a tap on it must not also count as a tap on
  // its parent, which would start the game.
  Tap("MenuUI", "Survival/SurvivalTip");
  ASSERT_TRUE(Showing("ModeTipUI"));
  EXPECT_EQ(TextOf("ModeTipUI", "BG/Title"), Text(4203));
  EXPECT_TRUE(Showing("MenuUI"));
  EXPECT_FALSE(Showing("GameUI"));
}

TEST_F(MenuScreensTest, TheClassicOpeningChooserStartsTheChosenOpening) {
  // Copied into a vector so that it can be compared directly with what BoardValues returns.
  const std::vector<int> fixedOpening(Const::ClassicFixedMap.begin(), Const::ClassicFixedMap.end());
  for (const auto& [button, fixed] : std::vector<std::pair<const char*, bool>>{{"BG/OneTo19", true}, {"BG/Random", false}}) {
    SCOPED_TRACE(button);
    // Repeated in each round, so that the game played in the first one cannot stand in for a fresh
    // start in the second.
    classic->Init(std::vector<int>{}, true);  // no saved classic game
    Frame();
    ui().ShowGameUI("MenuUI");
    Tap("MenuUI", "Classic");
    ASSERT_TRUE(Showing("ChooseLvInitUI"));
    EXPECT_FALSE(Showing("GameUI")) << "nothing starts before the choice";
    Tap("ChooseLvInitUI", button);
    EXPECT_FALSE(Showing("ChooseLvInitUI"));
    EXPECT_TRUE(Showing("GameUI"));
    EXPECT_TRUE(GameManager::Instance().IsPlaying());
    // The chooser's back-key entry went with it, the game screen's stays.
    Main::Instance().OnBackKey();
    EXPECT_TRUE(Showing("PauseUI"));
    ui().CloseGameUI("PauseUI");
    EXPECT_EQ(GameManager::Instance().IsFixedClassic(), fixed);
    // The random opening has no expected board of its own. It is enough that it differs from the
    // fixed one.
    if (fixed)
      EXPECT_EQ(BoardValues(), fixedOpening);
    else
      EXPECT_NE(BoardValues(), fixedOpening);
    GameManager::Instance().BackToMenu();
    ui().CloseGameUI("MenuUI");
  }
}

// Closing the chooser (its cross or the back key) chooses nothing: asked for
// from home, it goes back home; asked for by a restart, the game goes on.
TEST_F(MenuScreensTest, ClosingTheOpeningChooserStartsNothingAndGoesBack) {
  int exits = 0;
  Main::Instance().SetExitAction([&exits] { ++exits; });
  // Both ways of closing go through the same checks below, so the cross and the back key have to
  // stay equal in effect.
  const auto close = [&](bool backKey) {
    if (backKey)
      Main::Instance().OnBackKey();
    else
      Tap("ChooseLvInitUI", "BG/Close");
  };
  for (bool backKey : {false, true}) {
    SCOPED_TRACE(backKey ? "back key" : "close button");
    classic->Init(std::vector<int>{}, true);
    Frame();
    ui().ShowGameUI("MenuUI");
    // A running total, so it is compared with its value before the tap. It also catches a game
    // that was started and dropped again at once, which IsGameStart alone would miss.
    const int started = GameManager::Instance().GamesStarted();
    Tap("MenuUI", "Classic");
    ASSERT_TRUE(Showing("ChooseLvInitUI"));
    close(backKey);
    Frame();
    EXPECT_FALSE(Showing("ChooseLvInitUI"));
    EXPECT_TRUE(Showing("MenuUI"));
    EXPECT_FALSE(Showing("GameUI"));
    EXPECT_FALSE(GameManager::Instance().IsGameStart());
    EXPECT_EQ(GameManager::Instance().GamesStarted(), started);
    EXPECT_TRUE(classic->GetMapSaver().IsMapEmpty()) << "no opening was saved";
    EXPECT_EQ(exits, 0);

    // A restart asked for and confirmed, then the chooser closed: the game
    // that was to be replaced goes on where it was.
    Tap("MenuUI", "Classic");
    Tap("ChooseLvInitUI", "BG/Random");
    ASSERT_TRUE(GameManager::Instance().IsPlaying());
    // Taken before the restart is asked for. The opening is a random one, so finding the same
    // values afterwards shows that the old game went on and no new one was dealt.
    const std::vector<int> board = BoardValues();
    // The way to a restart has three steps: the back key over a running game opens the pause
    // screen, its Restart button asks in a message box, and Yes leads to the chooser.
    Main::Instance().OnBackKey();
    Tap("PauseUI", "BG/Restart");
    Tap("MessageBoxUI", "BG/Yes");
    ASSERT_TRUE(Showing("ChooseLvInitUI"));
    close(backKey);
    Frame();
    EXPECT_FALSE(Showing("ChooseLvInitUI"));
    EXPECT_TRUE(Showing("GameUI"));
    EXPECT_FALSE(Showing("MenuUI"));
    EXPECT_TRUE(GameManager::Instance().IsPlaying());
    EXPECT_EQ(BoardValues(), board);
    EXPECT_EQ(exits, 0);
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
  // The name to look for and the way to open it. open runs with the menu already showing, because
  // two of the entries tap buttons on it.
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
    // Counted after the menu has opened, so the menu's own entry is included. The same count after
    // the pop-up has closed means that it took away exactly what it had added: an entry left
    // behind would swallow the next back key, and one too many removed would leave the menu
    // without its own.
    const std::size_t keys = Main::Instance().KeyEscapeCount();
    p.open();
    ASSERT_TRUE(Showing(p.name));
    Main::Instance().OnBackKey();
    EXPECT_FALSE(Showing(p.name));
    EXPECT_EQ(exits, 0) << "the back key ended the game with the pop-up open";
    EXPECT_EQ(Main::Instance().KeyEscapeCount(), keys);
    EXPECT_TRUE(Showing("MenuUI"));
    // Closed so that the next round opens the menu anew and counts from the same state.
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

TEST_F(MenuScreensTest, TheBackKeyOnHomeAsksBeforeQuittingAndDoesNothingWithNothingToQuitTo) {
  int exits = 0;
  Main::Instance().SetExitAction([&exits] { ++exits; });
  ui().ShowGameUI("MenuUI");
  Main::Instance().OnBackKey();
  ASSERT_TRUE(Showing("MessageBoxUI"));
  EXPECT_EQ(TextOf("MessageBoxUI", "BG/Title"), Text(MenuUI::kQuitTitleText));
  EXPECT_EQ(TextOf("MessageBoxUI", "BG/Yes/Text"), Text(MenuUI::kQuitText));
  EXPECT_EQ(TextOf("MessageBoxUI", "BG/No/Text"), Text(MenuUI::kCancelText));
  EXPECT_EQ(exits, 0) << "asked first";
  // The back key again, or Cancel: still home.
  Main::Instance().OnBackKey();
  EXPECT_FALSE(Showing("MessageBoxUI"));
  // Asks the question a second time, so that Cancel can be tried after the back key.
  Main::Instance().OnBackKey();
  Tap("MessageBoxUI", "BG/No");
  EXPECT_FALSE(Showing("MessageBoxUI"));
  EXPECT_TRUE(Showing("MenuUI"));
  EXPECT_EQ(exits, 0);
  Main::Instance().OnBackKey();
  Tap("MessageBoxUI", "BG/Yes");
  // Exactly one: opening the question three times and turning it down twice must not have run the
  // exit action.
  EXPECT_EQ(exits, 1);

  // A browser's page has nothing to quit to: no question, nothing happens.
  Main::Instance().SetExitAction({});
  Main::Instance().OnBackKey();
  EXPECT_FALSE(Showing("MessageBoxUI"));
  EXPECT_TRUE(Showing("MenuUI"));
}

// Coming back to the app normally opens the pause screen. Under a description the game is paused
// already, so a pause screen there would cover it and leave two things to close. The same call is
// made again once the game is playing, to show that the exception ends with the description.
TEST_F(MenuScreensTest, ComingBackToTheAppUnderAModesDescriptionKeepsTheGameStill) {
  ui().ShowGameUI("MenuUI");
  Tap("MenuUI", "Survival");
  ASSERT_TRUE(Showing("ModeTipUI"));
  LifecycleManager::Instance().OnApplicationEnterForeground();
  // Two frames pass before looking, so a pause screen that opens a little late is caught as well.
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
  // Pressed before the delay is over. The key has to be swallowed: it may neither close the
  // explanation nor fall through to the game beneath and open its pause screen.
  Main::Instance().OnBackKey();
  EXPECT_TRUE(Showing("EasyGuideUI")) << "read once: not before its close button shows";
  EXPECT_FALSE(Showing("PauseUI"));
  EXPECT_TRUE(GameManager::Instance().IsPause()) << "the game stays still under the explanation";
  Frames(static_cast<int>(Const::DelayShowCloseEasyGuideBtn * 60) + 2);
  // The same key again, now with the close button showing: this time it closes the explanation and
  // the game starts to run.
  Main::Instance().OnBackKey();
  EXPECT_FALSE(Showing("EasyGuideUI"));
  EXPECT_FALSE(Showing("PauseUI"));
  EXPECT_TRUE(GameManager::Instance().IsPlaying());
}

}  // namespace
}  // namespace tenfold::test
