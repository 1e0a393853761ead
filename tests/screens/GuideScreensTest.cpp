// The tutorial as a player meets it: the first launch gives the starting props
// and starts the tutorial a second later without a close button; the settings
// path starts it with one; the steps are played by tapping the cells through
// the real overlay and board view, the free game is cleared with the overlay's
// tip, and the end screen leads home. Also the joystick's placement screen.
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "board/Map_Tutorial.h"
#include "engine/scene/EventSystem.h"
#include "engine/scene/Group.h"
#include "foundation/Main.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "play/game/LevelManager.h"
#include "play/guide/GuideManager.h"
#include "play/input/ScrollSpeedControl.h"
#include "play/input/SelectHandler.h"
#include "play/player/PlayRules.h"
#include "play/player/PlayerData.h"
#include "play/presentation/CellViewFinder.h"
#include "screens/guide/BtnSettingUI.h"
#include "screens/guide/GuideUI.h"
#include "uikit/UIManager.h"

namespace tenfold::test {
namespace {

class GuideScreensTest : public ScreensFixture {
 protected:
  GuideManager& guide() { return GuideManager::Instance(); }

  // A tap on the view of a board position, as a finger would.
  void TapCell(int position) {
    std::string why;
    Node* view = CellViewFinder::ViewOf(position, why);
    ASSERT_NE(view, nullptr) << why;
    const Vec2 at = view->WorldCenter();
    scene().Events().PointerDown(at);
    Frame();
    scene().Events().PointerUp(at);
    Frame();
  }
  void Wait(float seconds) { Frames(static_cast<int>(seconds * 60.f) + 1); }
};

TEST_F(GuideScreensTest, FirstLaunchGivesThePropsThenStartsTheTutorialASecondLaterWithoutClose) {
  tc.store.SetInt(GuideManager::kLaunchKey, 0);
  PlayerData::Instance().ChangeProp(EPropType::Tip, -PlayerData::Instance().GetPropCount(EPropType::Tip));
  guide().Initialize();
  EXPECT_EQ(PlayerData::Instance().GetPropCount(EPropType::Tip), Const::DefaultTipNum) << "props come first";
  EXPECT_TRUE(guide().IsFirstGuide);
  EXPECT_EQ(tc.store.GetInt(GuideManager::kLaunchKey), GuideManager::kFirstGuidePending);

  // The game ended before the tutorial did: the next launch plays it again
  // and leaves the stock, since grown, alone.
  PlayerData::Instance().ChangeProp(EPropType::Tip, 4);
  guide().Initialize();
  EXPECT_TRUE(guide().IsFirstGuide);
  EXPECT_EQ(PlayerData::Instance().GetPropCount(EPropType::Tip), Const::DefaultTipNum + 4)
      << "the starting props were given twice";

  Frames(55);  // 0.92 s
  EXPECT_FALSE(Showing(GuideUI::NAME));
  Frames(8);
  ASSERT_TRUE(Showing(GuideUI::NAME));
  EXPECT_TRUE(guide().IsGuideShowing());
  EXPECT_FALSE(Shown(GuideUI::NAME, "Close")) << "the first-launch tutorial cannot be skipped";
  EXPECT_EQ(tc.store.GetInt(GuideManager::kLaunchKey), GuideManager::kFirstGuidePending);

  // Ended, it is done: a later launch starts nothing.
  guide().CloseGuide(true);
  EXPECT_EQ(tc.store.GetInt(GuideManager::kLaunchKey), GuideManager::kFirstGuideDone);
  guide().Initialize();
  EXPECT_FALSE(guide().IsFirstGuide);
  Wait(1.5f);
  EXPECT_FALSE(Showing(GuideUI::NAME));
}

TEST_F(GuideScreensTest, FromTheSettingsPathItHasACloseButtonThatLeadsHome) {
  UIManager::Instance().ShowGameUI("MenuUI");
  ASSERT_TRUE(guide().ShowGuide(true));
  Frame();
  EXPECT_FALSE(Showing("MenuUI"));
  ASSERT_TRUE(Showing(GuideUI::NAME));
  EXPECT_TRUE(Shown(GuideUI::NAME, "Close"));
  Map_Tutorial* board = guide().TutorialMap();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(LevelManager::Instance().CurMap, board);
  EXPECT_EQ(SelectHandler::Instance().CurrentMap(), board);

  Tap(GuideUI::NAME, "Close");
  EXPECT_FALSE(Showing(GuideUI::NAME));
  EXPECT_TRUE(Showing("MenuUI"));
  EXPECT_FALSE(guide().IsGuideShowing());
  EXPECT_EQ(LevelManager::Instance().CurMap, nullptr) << "nothing may point at the gone board";
  EXPECT_NE(SelectHandler::Instance().CurrentMap(), board);
  EXPECT_EQ(scene().Find("/Map_Tutorial"), nullptr);

  // The back key leaves it the same way.
  ASSERT_TRUE(guide().ShowGuide(true));
  Frame();
  Main::Instance().OnBackKey();
  Frame();
  EXPECT_FALSE(guide().IsGuideShowing());
  EXPECT_TRUE(Showing("MenuUI"));
}

TEST_F(GuideScreensTest, PlayedByTapsToTheEndScreenAndHome) {
  ASSERT_TRUE(guide().ShowGuide(false));
  Map_Tutorial* board = guide().TutorialMap();
  ASSERT_NE(board, nullptr);
  const int steps = static_cast<int>(board->GetTutorialConfig()->MergeTutorial.size());

  // Scripted steps: the step's first texts at once, the finger a second later.
  int merges = 0;
  while (board->IsScripted()) {
    const auto due = board->DueMerge();
    ASSERT_TRUE(due.has_value());
    Wait(1.1f);
    EXPECT_TRUE(board->NodeList[due->first]->IsTip && board->NodeList[due->second]->IsTip);
    EXPECT_FALSE(Shown(GuideUI::NAME, "NormalBtn/Tip") &&
                 Widget(GuideUI::NAME, "NormalBtn")->GetComponent<Group>()->alpha > 0.f)
        << "no prop buttons during the scripted steps";
    TapCell(due->first);
    TapCell(due->second);
    ++merges;
    Wait(1.5f);  // a removed row slides away first
    ASSERT_LT(merges, 40) << "the steps never end";
  }
  EXPECT_EQ(board->StepIndex(), steps);
  EXPECT_EQ(TextOf(GuideUI::NAME, "Title"), Text(board->GetTutorialConfig()->WinStep.TipTitleID));
  EXPECT_EQ(Widget(GuideUI::NAME, "NormalBtn")->GetComponent<Group>()->alpha, 1.f);

  // The free game, cleared with the overlay's tip (it is unlimited).
  const int tipsBefore = PlayerData::Instance().GetPropCount(EPropType::Tip);
  for (int moves = 0; !Showing("GuideWinUI"); ++moves) {
    ASSERT_LT(moves, 30) << "the free game did not end";
    Tap(GuideUI::NAME, "NormalBtn/Tip");
    std::vector<int> marked;
    for (NumNode* cell : board->NodeList)
      if (cell->IsTip) marked.push_back(cell->Index.Position());
    ASSERT_EQ(marked.size(), 2u) << "the tip found no pair";
    TapCell(marked[0]);
    TapCell(marked[1]);
    Wait(1.5f);
  }
  EXPECT_EQ(PlayerData::Instance().GetPropCount(EPropType::Tip), tipsBefore)
      << "the tutorial's tips are free";
  // The end screen says the tutorial's own closing tips.
  const TeachContentStep& closing = board->GetTutorialConfig()->FinishStep;
  EXPECT_EQ(TextOf("GuideWinUI", "BG/Title"), Text(closing.TitleID));
  EXPECT_EQ(TextOf("GuideWinUI", "BG/Content"), Text(closing.ContentID));

  Tap("GuideWinUI", "BG/Close");
  EXPECT_FALSE(Showing("GuideWinUI"));
  EXPECT_FALSE(Showing(GuideUI::NAME));
  EXPECT_TRUE(Showing("MenuUI"));
  EXPECT_FALSE(guide().IsGuideShowing());
}

TEST_F(GuideScreensTest, TheEndScreenSaysTheClosingTipsItIsHanded) {
  UIManager::Instance().ShowGameUI("GuideWinUI", GuideWinUIArgs{3030, 1001});
  EXPECT_EQ(TextOf("GuideWinUI", "BG/Title"), Text(3030));
  EXPECT_EQ(TextOf("GuideWinUI", "BG/Content"), Text(1001));
}

TEST_F(GuideScreensTest, TheSameTitleTwiceLeavesItAloneAndANewOneSlidesIn) {
  ASSERT_TRUE(guide().ShowGuide(true));
  Wait(1.5f);
  Node* title = Widget(GuideUI::NAME, "Title");
  ASSERT_NE(title, nullptr);
  const int first = guide().TutorialMap()->GetTutorialConfig()->MergeTutorial[0].TipList[0].TitleID;
  EXPECT_EQ(TextOf(GuideUI::NAME, "Title"), Text(first));
  EXPECT_FLOAT_EQ(title->Transform().anchoredPosition.x, 0.f);
  EXPECT_FLOAT_EQ(title->Transform().anchoredPosition.y, GuideUI::kTitleY);

  MessageCenter::SendMessage(MessageID::GUIDE_SHOW_TITLE, first);
  Wait(0.3f);
  EXPECT_FLOAT_EQ(title->Transform().anchoredPosition.x, 0.f);

  MessageCenter::SendMessage(MessageID::GUIDE_SHOW_TITLE, 3025);
  Wait(0.25f);  // faded out, then placed at the right edge to slide in
  EXPECT_EQ(TextOf(GuideUI::NAME, "Title"), Text(3025));
  EXPECT_GT(title->Transform().anchoredPosition.x, 300.f);
  Wait(1.1f);
  EXPECT_FLOAT_EQ(title->Transform().anchoredPosition.x, 0.f);
  guide().CloseGuide(false);
}

}  // namespace
}  // namespace tenfold::test

namespace tenfold::test {
namespace {

class PlacementScreenTest : public ScreensFixture {
 protected:
  PlacementScreenTest() {
    std::vector<NodeHandle> roots;
    EXPECT_TRUE(ScrollSpeedControl::BuildView(scene(), "Prefabs/UI/ScrollSpeedControl", roots));
    UIManager::Instance().ShowGameUI("MenuUI");
  }
  Node* Target() { return Widget(BtnSettingUI::NAME, "target"); }
  void DragTargetBy(Vec2 by) {
    const Vec2 from = Target()->WorldCenter();
    scene().Events().PointerDown(from);
    Frame();
    for (int i = 1; i <= 8; ++i) {
      scene().Events().PointerMove({from.x + by.x * i / 8.f, from.y + by.y * i / 8.f});
      Frame();
    }
    scene().Events().PointerUp({from.x + by.x, from.y + by.y});
    Frame();
  }
};

TEST_F(PlacementScreenTest, TheTargetFollowsTheFingerSaveStoresItTruncatedAndMovesTheJoystick) {
  ScrollSpeedControl* control = ScrollSpeedControl::Current();
  ASSERT_NE(control, nullptr);
  UIManager::Instance().ShowGameUI(BtnSettingUI::NAME);
  Frame();
  EXPECT_FALSE(Showing("MenuUI"));
  EXPECT_EQ(classic->MapGroup.alpha, 1.f) << "the board shows behind";
  const Vec2 start = Target()->Transform().anchoredPosition;
  EXPECT_EQ(start, control->AnchorPosition());

  DragTargetBy({-200.4f, 120.6f});
  const Vec2 moved = Target()->Transform().anchoredPosition;
  EXPECT_NEAR(moved.x, start.x - 200.4f, 0.01f) << "it stays where it is let go";
  EXPECT_NEAR(moved.y, start.y + 120.6f, 0.01f);
  Target()->Transform().anchoredPosition = {-120.7f, 35.9f};
  Tap(BtnSettingUI::NAME, "Save");
  EXPECT_EQ(tc.store.GetInt("key__btnLocateAnchorX"), -120);
  EXPECT_EQ(tc.store.GetInt("key__btnLocateAnchorY"), 35);
  EXPECT_EQ(scene().Find("/ScrollSpeedControl/Btn")->Transform().anchoredPosition, (Vec2{-120.f, 35.f}));
  EXPECT_FALSE(Showing(BtnSettingUI::NAME));
  EXPECT_TRUE(Showing("MenuUI"));
  EXPECT_EQ(classic->MapGroup.alpha, 0.f);

  // Reset puts the target at the preset; the back key leaves without saving.
  UIManager::Instance().ShowGameUI(BtnSettingUI::NAME);
  Frame();
  EXPECT_EQ(Target()->Transform().anchoredPosition, (Vec2{-120.f, 35.f}));
  Tap(BtnSettingUI::NAME, "Reset");
  EXPECT_EQ(Target()->Transform().anchoredPosition, control->RightBtnPos.AnchorPosition);
  Main::Instance().OnBackKey();
  Frame();
  EXPECT_FALSE(Showing(BtnSettingUI::NAME));
  EXPECT_EQ(tc.store.GetInt("key__btnLocateAnchorX"), -120);
}

}  // namespace
}  // namespace tenfold::test
