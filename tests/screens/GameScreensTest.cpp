// The screens of a game's flow, driven through their real templates: every
// path binds, the game screen follows its messages, the prop rows and the
// pause, win and lose screens lead where they should, and the keyboard
// shortcuts press buttons only as a finger could.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <set>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "engine/core/Log.h"
#include "engine/scene/Group.h"
#include "engine/scene/Text.h"
#include "engine/scene/Tween.h"
#include "foundation/Callback.h"
#include "foundation/Main.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "platform/LifecycleManager.h"
#include "play/game/GameManager.h"
#include "play/game/LevelManager.h"
#include "play/player/HintManager.h"
#include "play/player/PlayerData.h"
#include "play/presentation/BoomSelectHandler.h"
#include "play/presentation/SwapSelectHandler.h"
#include "screens/game/DynamicRefreshUI.h"
#include "screens/game/EasyGuideUI.h"
#include "screens/game/GameUI.h"
#include "screens/game/ModeTipUI.h"
#include "uikit/UIButton.h"
#include "uikit/UIManager.h"

namespace tenfold::test {
namespace {

using ::testing::ElementsAre;

// Each test starts a game through the fixture, changes state by a tap, a key, a message or a
// direct stock write, then reads the result back from the widgets by screen name and node path.
// The managers, the message centre and the select handlers are singletons, so what a test does
// reaches the open screens through the same events as in play. Several tests hook GameManager's
// events to record what held at the moment an event fired, which the widgets no longer show
// afterwards. Those listeners write into locals of the test, so their lifetime matters whenever a
// later step can raise the event again.
class GameScreensTest : public ScreensFixture {
 protected:
  UIManager& ui() { return UIManager::Instance(); }
  GameManager& game() { return GameManager::Instance(); }
  // Null when the path names no node or the node has no UIButton. Callers dereference the result
  // directly, so a path renamed in the template shows up as a crash, not as a failed expectation.
  UIButton* ButtonAt(const std::string& screen, const std::string& path) {
    Node* n = Widget(screen, path);
    return n ? n->GetComponent<UIButton>() : nullptr;
  }
  // Gives -1 when the row or its Group is missing. The tests compare with 0 and 1, so a lost row
  // fails the check and cannot pass for a hidden one.
  float RowAlpha(const std::string& row) {
    Node* n = Widget("GameUI", row);
    Group* g = n ? n->GetComponent<Group>() : nullptr;
    return g ? g->alpha : -1.f;
  }
  // The stock is written before the message goes out, so a screen that reads the count while
  // handling the message finds the new one.
  void SetStock(EPropType type, int count) {
    PlayerData::Instance().GetProp(type)->SetNum(count);
    MessageCenter::SendMessage(MessageID::UI_UPDATE_PROPNUM, type);
  }
};

// A screen to open and the arguments it opens with. Empty arguments are for screens opened without
// any; the others get the struct made for that screen, wrapped in UIArgs.
struct ScreenCase {
  const char* name;
  UIArgs args;
};

// The classic game opens GameUI first, which is why its captions can be read at the end although
// it is not in the list.
TEST_F(GameScreensTest, EveryScreenBuildsFromItsTemplateAndBindsEveryPathWithItsTexts) {
  StartClassic();
  const std::vector<ScreenCase> screens = {
      {"MenuUI", {}},
      {"ModeTipUI", ModeTipUIArgs{EGameMode::Survival}},
      {"ChooseLvInitUI", {}},
      {"ChooseThemeUI", {}},
      {"EasyGuideUI", EasyGuideUIArgs{false}},
      {"DynamicRefreshUI", DynamicRefreshUIArgs{4}},
      {"PauseUI", {}},
      {"GameWinUI", GameResult{EGameMode::Classic, false, true, 65, 120}},
      {"GameLoseUI", GameResult{EGameMode::Survival, false, false, 120, 80}},
  };
  // Capturing starts after the game is up, so only lines logged from here on are judged.
  Log::ScopedCapture log;
  // Every screen is closed before the next opens, so none is checked while another from the list
  // lies over it.
  for (const ScreenCase& screen : screens) {
    ui().ShowGameUI(screen.name, screen.args);
    EXPECT_TRUE(Showing(screen.name)) << screen.name;
    Frame();
    ui().CloseGameUI(screen.name);
  }
  // Warnings may pass; a line at Error or above fails the test and is printed with the failure.
  for (const auto& [level, line] : log.lines) EXPECT_LT(level, LogLevel::Error) << line;
  // Captions came from the text table.
  EXPECT_EQ(TextOf("PauseUI", "BG/Title"), Text(5201));
  // This screen and the pause screen were closed in the loop above, so these reads count on a
  // closed screen keeping its nodes and texts.
  EXPECT_EQ(TextOf("GameWinUI", "BG/Restart/Face/Text"), Text(5302));
  EXPECT_EQ(TextOf("GameUI", "NormalBtn/Tip/Cap"), Text(1004));
}

// Zero and a negative stock both read as a plus, so -3 never reaches the badge as a number; 1 and
// 12 are shown as they are.
TEST_F(GameScreensTest, PropCountsShowTheStockOrAPlusWhenUsedUp) {
  StartClassic();
  SetStock(EPropType::Tip, 0);
  SetStock(EPropType::Boom, 12);
  SetStock(EPropType::Undo, 1);
  SetStock(EPropType::Swap, -3);
  EXPECT_EQ(TextOf("GameUI", "NormalBtn/TipGroup/TipCount"), "+");
  EXPECT_EQ(TextOf("GameUI", "NormalBtn/TipGroup/BoomCount"), "12");
  EXPECT_EQ(TextOf("GameUI", "NormalBtn/TipGroup/UndoCount"), "1");
  EXPECT_EQ(TextOf("GameUI", "NormalBtn/TipGroup/SwapCount"), "+");
  // A long-kept stock fits its badge: three digits read "99+".
  const int size = Widget("GameUI", "NormalBtn/TipGroup/BoomCount")->GetComponent<tenfold::Text>()->fontSize;
  // 100 is the first count that is cut to "99+", and its three characters need a smaller font than
  // the "12" measured just before.
  SetStock(EPropType::Boom, 100);
  EXPECT_EQ(TextOf("GameUI", "NormalBtn/TipGroup/BoomCount"), "99+");
  EXPECT_LT(Widget("GameUI", "NormalBtn/TipGroup/BoomCount")->GetComponent<tenfold::Text>()->fontSize, size);
  // Back at 99 the full number and the first font size must return: the shrinking is worked out
  // for each count and must not stick.
  SetStock(EPropType::Boom, 99);
  EXPECT_EQ(TextOf("GameUI", "NormalBtn/TipGroup/BoomCount"), "99");
  EXPECT_EQ(Widget("GameUI", "NormalBtn/TipGroup/BoomCount")->GetComponent<tenfold::Text>()->fontSize, size);
}

// Times are given in seconds and the hour is always written, with minutes and seconds padded to
// two digits: 3725 is 3600 + 2 * 60 + 5, so 1:02:05, while 59 still reads 0:00:59.
TEST_F(GameScreensTest, TimerScoreFullBoardAndUndoFollowTheirMessages) {
  StartClassic();
  const std::vector<std::pair<int, std::string>> times = {
      {3600, "1:00:00"}, {59, "0:00:59"}, {3725, "1:02:05"}};
  for (const auto& [seconds, shown] : times) {
    MessageCenter::SendMessage(MessageID::MAP_UPDATE_TIMER, seconds);
    EXPECT_EQ(TextOf("GameUI", "Timer"), shown);
  }
  MessageCenter::SendMessage(MessageID::MAP_SCORE_CHANGE, 1234);
  EXPECT_EQ(TextOf("GameUI", "Score"), "1234");

  // The full-board message governs Add and the can-undo message governs Undo. Each is sent both
  // ways, so a button that is switched off but never on again would fail.
  MessageCenter::SendMessage(MessageID::MAP_IS_FULL, true);
  EXPECT_FALSE(ButtonAt("GameUI", "NormalBtn/Add")->interactable);
  EXPECT_LT(Widget("GameUI", "NormalBtn/Add")->GetComponent<Group>()->alpha, 1.f)
      << "a button out of use fades";
  MessageCenter::SendMessage(MessageID::MAP_IS_FULL, false);
  EXPECT_TRUE(ButtonAt("GameUI", "NormalBtn/Add")->interactable);
  MessageCenter::SendMessage(MessageID::MAP_CAN_UNDO, false);
  EXPECT_FALSE(ButtonAt("GameUI", "NormalBtn/Undo")->interactable);
  MessageCenter::SendMessage(MessageID::MAP_CAN_UNDO, true);
  EXPECT_TRUE(ButtonAt("GameUI", "NormalBtn/Undo")->interactable);

  // Closed, the screen hears nothing.
  ui().CloseGameUI("GameUI");
  // The label must keep 1234. A 9 here would mean that the closed screen was still subscribed.
  MessageCenter::SendMessage(MessageID::MAP_SCORE_CHANGE, 9);
  EXPECT_EQ(TextOf("GameUI", "Score"), "1234");
}

TEST_F(GameScreensTest, EachRefreshChanceDrawsANewMultipleAndTheOfferShowsTheLastOne) {
  StartWith(EGameMode::Dynamic, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  auto* gameUI = ui().GetGameUI<GameUI>();
  ASSERT_NE(gameUI, nullptr);
  // A set drops repeats, so its size is the number of different multiples seen in the forty draws.
  std::set<int> drawn;
  for (int i = 0; i < 40; ++i) {
    MessageCenter::SendMessage(MessageID::MAP_DYNAMIC_CAN_REFRESH, true);
    const int m = gameUI->DynamicMultiple();
    EXPECT_GE(m, GameUI::kMinRefreshMultiple);
    EXPECT_LE(m, GameUI::kMaxRefreshMultiple);
    drawn.insert(m);
  }
  EXPECT_GE(drawn.size(), 4u) << "a new multiple is drawn each time";
  // Refresh and Add trade places: while a refresh is on offer Add is hidden, and withdrawing the
  // offer below brings it back.
  EXPECT_TRUE(Shown("GameUI", "NormalBtn/Refresh"));
  EXPECT_FALSE(Shown("GameUI", "NormalBtn/Add"));

  // Read before the tap, so the offer is compared with the multiple of the fortieth message.
  // Opening the offer must not draw another.
  const int last = gameUI->DynamicMultiple();
  Tap("GameUI", "NormalBtn/Refresh");
  ASSERT_TRUE(Showing("DynamicRefreshUI"));
  EXPECT_EQ(TextOf("DynamicRefreshUI", "BG/Multiple"), "x" + std::to_string(last));
  EXPECT_NE(TextOf("DynamicRefreshUI", "BG/Content").find(std::to_string(last)), std::string::npos);

  MessageCenter::SendMessage(MessageID::MAP_DYNAMIC_CAN_REFRESH, false);
  EXPECT_FALSE(Shown("GameUI", "NormalBtn/Refresh"));
  EXPECT_TRUE(Shown("GameUI", "NormalBtn/Add"));
}

TEST_F(GameScreensTest, TheRefreshReshufflesWithTheOfferedMultiple) {
  StartWith(EGameMode::Dynamic, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  // Puts the refresh button on show first, so that finding it hidden after the refresh proves
  // something.
  MessageCenter::SendMessage(MessageID::MAP_DYNAMIC_CAN_REFRESH, true);
  const int before = dynamic->ScoreMultiple();
  // The offer is opened by hand with a fixed 6 in place of the random draw, so the expected gain
  // is known: a multiple of 1 would become 7.
  ui().ShowGameUI("DynamicRefreshUI", DynamicRefreshUIArgs{6});
  Tap("DynamicRefreshUI", "BG/Refresh");
  EXPECT_FALSE(Showing("DynamicRefreshUI"));
  EXPECT_FALSE(Shown("GameUI", "NormalBtn/Refresh")) << "the refresh is used up";
  EXPECT_EQ(dynamic->ScoreMultiple(), before + 6) << "the board raises its multiple by the offered one";
  EXPECT_EQ(TextOf("GameUI", "Multiple"), "×" + std::to_string(before + 6)) << "shown beside the score";
}

TEST_F(GameScreensTest, AFullClassicBoardWithNoPairSaysSoOnceAndOffersPropsAndANewGame) {
  // 182 rows of 1 2 1 2 ... shifted a place each row: no pair anywhere, and
  // the last cell (2) does not pair with the first (1) either.
  std::vector<int> stuck;
  // The value follows the parity of r + c, so neighbours in a row or a column always differ, and
  // so do the end of one row (c = 8) and the start of the next. The last cell has r + c = 181 + 8
  // = 189, which is odd and gives 2. In all 182 * 9 = 1638 cells are filled.
  for (int r = 0; r < 182; ++r)
    for (int c = 0; c < 9; ++c) stuck.push_back((r + c) % 2 ? 2 : 1);
  // The stock must be set before the game starts, because the message box is already put together
  // during the start and names only props that are left: one bomb, no swap.
  SetStock(EPropType::Boom, 1);
  SetStock(EPropType::Swap, 0);
  StartWith(EGameMode::Classic, stuck);  // its first save reports the full board
  ASSERT_TRUE(Showing("MessageBoxUI"));
  EXPECT_EQ(TextOf("MessageBoxUI", "BG/Title"), Text(5401));
  const std::string content = TextOf("MessageBoxUI", "BG/Content");
  EXPECT_NE(content.find(Text(1005)), std::string::npos) << "the bomb in stock is offered: " << content;
  EXPECT_EQ(content.find(Text(1007)), std::string::npos) << "no swap is left to offer: " << content;
  EXPECT_EQ(TextOf("MessageBoxUI", "BG/Yes/Text"), Text(6110));

  ui().CloseGameUI("MessageBoxUI");
  // The same report again with the board unchanged. The box was closed just before, so it would be
  // seen if it opened a second time.
  MessageCenter::SendMessage(MessageID::MAP_IS_FULL, true);
  EXPECT_FALSE(Showing("MessageBoxUI")) << "said once while the board stays stuck";
}

TEST_F(GameScreensTest, TheScoreMultipleShowsBesideTheScoreInTheDynamicModeOnly) {
  StartWith(EGameMode::Dynamic, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  EXPECT_TRUE(Shown("GameUI", "Multiple"));
  EXPECT_EQ(TextOf("GameUI", "Multiple"), "×" + std::to_string(dynamic->ScoreMultiple()));
  // The dynamic game's screen is closed first, so the classic game opens it anew and has to hide
  // the multiple itself.
  ui().CloseGameUI("GameUI");
  StartClassic();
  EXPECT_FALSE(Shown("GameUI", "Multiple"));
}

TEST_F(GameScreensTest, PausingWhileAimingTheBombLeavesTheAimBeforeThePauseOpens) {
  StartClassic();
  SetStock(EPropType::Boom, 1);
  Tap("GameUI", "NormalBtn/Boom");
  ASSERT_TRUE(BoomSelectHandler::Instance().IsEnable());
  EXPECT_EQ(RowAlpha("BoomBtn"), 1.f);
  EXPECT_EQ(RowAlpha("NormalBtn"), 0.f);

  // Starts as true so that the test also fails if the pause event never comes. The listener
  // samples the aim while the event is being raised; a look after the tap could not tell which of
  // the two came first.
  bool aimingWhenPaused = true;
  game().OnGamePause.Add(Callback<bool>::FromFunction(this, "pause", [&](bool paused) {
    if (paused) aimingWhenPaused = BoomSelectHandler::Instance().IsEnable();
  }));
  Tap("GameUI", "Pause");
  EXPECT_TRUE(Showing("PauseUI"));
  EXPECT_FALSE(aimingWhenPaused);
  EXPECT_EQ(RowAlpha("NormalBtn"), 1.f);
  EXPECT_EQ(RowAlpha("BoomBtn"), 0.f);
  EXPECT_FALSE(ui().GetGameUI<GameUI>()->IsChoosingBoom());
  EXPECT_EQ(PlayerData::Instance().GetPropCount(EPropType::Boom), 1) << "nothing spent";
}

// With nothing in stock the tap must change neither the row nor the handler; if only one of them
// switched, the player would see one state and the board would follow another.
TEST_F(GameScreensTest, AnEmptyPropStockKeepsTheRowAndTheAimingOff) {
  StartClassic();
  SetStock(EPropType::Boom, 0);
  SetStock(EPropType::Swap, 0);
  Tap("GameUI", "NormalBtn/Boom");
  Tap("GameUI", "NormalBtn/Swap");
  EXPECT_FALSE(BoomSelectHandler::Instance().IsEnable());
  EXPECT_FALSE(SwapSelectHandler::Instance().IsEnable());
  EXPECT_EQ(RowAlpha("NormalBtn"), 1.f);
}

TEST_F(GameScreensTest, SwapRowLeavesOnItsCancelAndOnTheSwapCompleting) {
  StartClassic();
  Tap("GameUI", "NormalBtn/Swap");
  ASSERT_TRUE(SwapSelectHandler::Instance().IsEnable());
  EXPECT_EQ(RowAlpha("SwapBtn"), 1.f);
  // Raises the event by hand, so the row's way out is tested without two cells really being
  // swapped. The cancel button below is the second way out.
  GameManager::Instance().OnSwapDone.Invoke();
  EXPECT_FALSE(SwapSelectHandler::Instance().IsEnable());
  EXPECT_EQ(RowAlpha("NormalBtn"), 1.f);
  EXPECT_EQ(RowAlpha("SwapBtn"), 0.f);

  Tap("GameUI", "NormalBtn/Swap");
  Tap("GameUI", "SwapBtn/SwapCancel");
  EXPECT_FALSE(SwapSelectHandler::Instance().IsEnable());
  EXPECT_EQ(RowAlpha("NormalBtn"), 1.f);
}

// The select handler is a singleton and outlives the closed screen, so both the rows and the
// handler have to be checked in the new game.
TEST_F(GameScreensTest, APendingSwapDoesNotSurviveIntoTheNextGame) {
  StartClassic();
  Tap("GameUI", "NormalBtn/Swap");
  ASSERT_EQ(RowAlpha("SwapBtn"), 1.f);
  ui().CloseGameUI("GameUI");  // the game ended with the swap still being chosen
  StartClassic();
  EXPECT_EQ(RowAlpha("NormalBtn"), 1.f);
  EXPECT_EQ(RowAlpha("SwapBtn"), 0.f);
  EXPECT_FALSE(SwapSelectHandler::Instance().IsEnable());
}

// Opening the pause screen must raise one pause event and closing it one resume event, in that
// order, with the rules text chosen by the game's mode.
TEST_F(GameScreensTest, ThePauseScreenPausesWhileOpenAndTellsTheModesRules) {
  StartWith(EGameMode::Survival, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  std::vector<bool> events;
  game().OnGamePause.Add(Callback<bool>::FromFunction(this, "pause", [&](bool p) { events.push_back(p); }));
  Tap("GameUI", "Pause");
  EXPECT_FALSE(game().IsPlaying());
  EXPECT_EQ(TextOf("PauseUI", "BG/Content"), Text(2003));
  Tap("PauseUI", "BG/Info");
  EXPECT_FALSE(Showing("PauseUI"));
  EXPECT_TRUE(game().IsPlaying());
  EXPECT_THAT(events, ElementsAre(true, false));

  // Already paused: opening raises nothing more.
  game().PauseGame(true);
  // Drops whatever the direct PauseGame call raised, so that only events from opening the screen
  // are counted.
  events.clear();
  ui().ShowGameUI("PauseUI");
  EXPECT_TRUE(events.empty());
  // The listener writes into this test's locals: it must not hear the pause
  // screen closing when the fixture tears the screens down.
  game().OnGamePause.Remove(Callback<bool>::FromFunction(this, "pause", {}));
}

TEST_F(GameScreensTest, RestartAnsweredNoLeavesTheGameRunningWithThePauseClosed) {
  StartClassic();
  const std::vector<int> before = BoardValues();
  Tap("GameUI", "Pause");
  Tap("PauseUI", "BG/Restart");
  // The pause screen has to be gone before the question is answered, since answering No leads
  // straight back to a running game with its board untouched.
  EXPECT_FALSE(Showing("PauseUI"));
  ASSERT_TRUE(Showing("MessageBoxUI"));
  EXPECT_EQ(TextOf("MessageBoxUI", "BG/Content"), Text(1001));
  Tap("MessageBoxUI", "BG/No");
  EXPECT_FALSE(Showing("MessageBoxUI"));
  EXPECT_FALSE(Showing("PauseUI"));
  EXPECT_TRUE(game().IsPlaying());
  EXPECT_EQ(BoardValues(), before);
}

TEST_F(GameScreensTest, PauseHomeLeavesTheGameForTheMenu) {
  StartClassic();
  Tap("GameUI", "Pause");
  Tap("PauseUI", "BG/Home");
  EXPECT_FALSE(Showing("PauseUI"));
  EXPECT_FALSE(Showing("GameUI"));
  EXPECT_TRUE(Showing("MenuUI"));
  EXPECT_EQ(Main::Instance().KeyEscapeCount(), 1u) << "every back-key entry was taken back (the home screen's quit question stays)";
}

// A result screen, the button that leaves it and the mode played. The last field tells whether the
// board must already differ from the played one when the game-end event fires.
struct LeaveCase {
  const char* screen;
  const char* button;
  EGameMode mode;
  bool replaced;
};

TEST_F(GameScreensTest, LeavingALostBoardReplacesItBeforeTheMenuAWonOneNot) {
  const std::vector<LeaveCase> cases = {
      {"GameLoseUI", "BG/Home", EGameMode::Survival, true},
      {"GameWinUI", "BG/Back", EGameMode::Classic, false},
  };
  for (const LeaveCase& c : cases) {
    SCOPED_TRACE(std::string(c.screen) + " " + c.button);
    const std::vector<int> played = {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3};
    StartWith(c.mode, played);
    const std::vector<int> before = BoardValues();
    std::vector<int> atMenu;
    // Starts as true so that an event that never fires is caught. An empty atMenu alone would not
    // do, because it differs from the played board and would satisfy the lost case.
    bool menuWasUp = true;
    game().OnGameEnd.Add(Callback<bool>::FromFunction(this, "end", [&](bool) {
      atMenu = BoardValues();
      menuWasUp = Showing("MenuUI");
    }));
    ui().ShowGameUI(c.screen, GameResult{c.mode, false, false, 10, 5});
    Tap(c.screen, c.button);
    // Removal goes by owner and name, so an empty body is enough. It must happen in every round,
    // because the listener refers to locals that end with the round.
    game().OnGameEnd.Remove(Callback<bool>::FromFunction(this, "end", [](bool) {}));
    EXPECT_FALSE(Showing(c.screen));
    EXPECT_TRUE(Showing("MenuUI"));
    EXPECT_FALSE(menuWasUp);
    if (c.replaced)
      EXPECT_NE(atMenu, before);
    else
      EXPECT_EQ(atMenu, before);
    // Takes the menu down again, so the next round's listener cannot find it still open from this
    // one.
    ui().CloseGameUI("MenuUI");
  }
}

TEST_F(GameScreensTest, TheBackKeyOnWinOrLoseLeavesAsTheirHomeButtonDoes) {
  // Home's own effects on both cards (a lost board replaced, a won one kept)
  // are checked above; here the key, with no close cross to stand for, must
  // take the same way out.
  Main::Instance().SetExitAction([] {});
  // The button stays empty because the back key is the way out here.
  for (const LeaveCase& c : {LeaveCase{"GameWinUI", "", EGameMode::Classic, false},
                             LeaveCase{"GameLoseUI", "", EGameMode::Survival, true}}) {
    SCOPED_TRACE(c.screen);
    StartWith(c.mode, {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3});
    // Counted with the game screen open and before the result screen shows, so the equal number
    // afterwards means one entry replaced another and the result screen left none behind.
    const std::size_t keys = Main::Instance().KeyEscapeCount();
    ui().ShowGameUI(c.screen, GameResult{c.mode, false, false, 10, 5});
    Main::Instance().OnBackKey();
    EXPECT_FALSE(Showing("PauseUI")) << "no offer to resume a game that has ended";
    EXPECT_FALSE(Showing(c.screen));
    EXPECT_TRUE(Showing("MenuUI"));
    EXPECT_EQ(Main::Instance().KeyEscapeCount(), keys) << "the game screen's entry went, the home screen's came";
    Main::Instance().OnBackKey();
    EXPECT_TRUE(Showing("MessageBoxUI")) << "home answers the next back key (the quit question)";
    EXPECT_FALSE(Showing("PauseUI"));
    ui().CloseGameUI("MessageBoxUI");
    ui().CloseGameUI("MenuUI");
  }
}

TEST_F(GameScreensTest, ReviveContinuesTheSameGame) {
  StartWith(EGameMode::Survival, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  int starts = 0;
  // Added after the game has started, so that start is not counted and any later one would make
  // the number 1.
  game().OnGameStart.Add(Callback<>::FromFunction(this, "start", [&] { ++starts; }));
  ui().ShowGameUI("GameLoseUI", GameResult{EGameMode::Survival, false, false, 10, 5});
  EXPECT_TRUE(Shown("GameLoseUI", "BG/Revive"));
  Tap("GameLoseUI", "BG/Revive");
  EXPECT_FALSE(Showing("GameLoseUI"));
  EXPECT_TRUE(Showing("GameUI"));
  EXPECT_EQ(starts, 0) << "no new game";
  EXPECT_FALSE(Shown("GameLoseUI", "BG/Revive")) << "hidden while closed";
}

// A key is followed by a frame before its effect is checked. The same letter serves both rows: the
// first b presses the bomb button, the second the cancel that has taken its place.
TEST_F(GameScreensTest, KeyboardShortcutsPressButtonsOnlyWhereAFingerCould) {
  StartClassic();
  SetStock(EPropType::Boom, 2);
  Key("b");
  Frame();
  EXPECT_TRUE(BoomSelectHandler::Instance().IsEnable());
  Key("b");  // the bomb row's cancel now lies under the key
  Frame();
  EXPECT_FALSE(BoomSelectHandler::Instance().IsEnable());
  EXPECT_EQ(RowAlpha("NormalBtn"), 1.f);

  SetStock(EPropType::Boom, 0);
  Key("b");
  Frame();
  EXPECT_FALSE(BoomSelectHandler::Instance().IsEnable()) << "an empty stock stops the key like the tap";

  Key("s");
  Frame();
  EXPECT_TRUE(SwapSelectHandler::Instance().IsEnable());
  Key("s");
  Frame();
  EXPECT_FALSE(SwapSelectHandler::Instance().IsEnable());

  Key("p");  // Space selects on the board now; P and Escape pause
  Frame();
  ASSERT_TRUE(Showing("PauseUI"));
  Key("s");  // covered by the pause screen
  Frame();
  EXPECT_FALSE(SwapSelectHandler::Instance().IsEnable());
  // P presses the pause button, which now lies under the pause screen, so a second P does not
  // close it.
  Key("p");
  Frame();
  EXPECT_TRUE(Showing("PauseUI"));
}

TEST_F(GameScreensTest, ComingBackToTheGameFromTheBackgroundPauses) {
  StartClassic();
  LifecycleManager::Instance().OnApplicationEnterForeground();
  EXPECT_TRUE(Showing("PauseUI"));
  EXPECT_FALSE(game().IsPlaying());
  // Going home ends the play, so the next return to the foreground finds no game to pause.
  Tap("PauseUI", "BG/Home");
  LifecycleManager::Instance().OnApplicationEnterForeground();
  EXPECT_FALSE(Showing("PauseUI")) << "the menu is not paused";
}

TEST_F(GameScreensTest, ThirtySecondsWithoutATouchPointAtTheTipButtonUntilItIsUsed) {
  StartClassic();
  Node* tip = Widget("GameUI", "NormalBtn/Tip");
  // At 60 frames a second this is 1740 frames or 29 seconds, just short of the limit. The next 120
  // frames bring it to 31 seconds, past it.
  for (int i = 0; i < 29 * 60; ++i) Frame();
  EXPECT_FALSE(scene().Tweens().IsTweening(*tip));
  for (int i = 0; i < 2 * 60; ++i) Frame();
  EXPECT_TRUE(scene().Tweens().IsTweening(*tip));
  Tap("GameUI", "NormalBtn/Tip");
  EXPECT_FALSE(scene().Tweens().IsTweening(*tip));
  // Using the button can stop the tween in the middle of a pulse, so the scale must be put back to
  // 1 or the button would stay at an odd size.
  EXPECT_EQ(tip->Transform().localScale, (Vec2{1.f, 1.f}));
}

TEST_F(GameScreensTest, UndoShortcutsFollowTheUndoButtonsState) {
  StartClassic();
  // No move has been made, so the message is sent by hand to make the undo button usable.
  MessageCenter::SendMessage(MessageID::MAP_CAN_UNDO, true);
  const int undos = PlayerData::Instance().GetPropCount(EPropType::Undo);
  Key("z", true);
  Frame();
  EXPECT_EQ(PlayerData::Instance().GetPropCount(EPropType::Undo), undos - 1);
  MessageCenter::SendMessage(MessageID::MAP_CAN_UNDO, false);
  Key("u");
  Frame();
  // Still one less than at the start: the first shortcut spent one undo, and the second must not
  // bring it to undos - 2.
  EXPECT_EQ(PlayerData::Instance().GetPropCount(EPropType::Undo), undos - 1)
      << "a disabled undo takes no key";
}

TEST_F(GameScreensTest, AUsedUpPropSaysWhereMoreComeFrom) {
  StartClassic();
  PlayerData::Instance().BoomNum().SetNum(0);
  // A change of 0 keeps the stock empty but goes through the player data's own update, so the
  // badge has to follow without the message that SetStock sends.
  PlayerData::Instance().ChangeProp(EPropType::Boom, 0);
  EXPECT_EQ(TextOf("GameUI", "NormalBtn/TipGroup/BoomCount"), "+");
  Tap("GameUI", "NormalBtn/Boom");
  EXPECT_EQ(HintManager::Instance().NeedShowInfo, Text(PlayerData::kPropEmptyText));
  EXPECT_TRUE(Showing("HintUI"));
  EXPECT_FALSE(UIManager::Instance().GetGameUI<GameUI>()->IsChoosingBoom());
}

}  // namespace
}  // namespace tenfold::test
