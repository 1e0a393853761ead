// The props through the controller: the tip and undo, aiming and setting off
// the bomb, choosing and swapping two cells; stock kept by PlayerData.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "PlayFixture.h"
#include "engine/scene/Group.h"
#include "foundation/Context.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "play/game/GameManager.h"
#include "play/game/LevelManager.h"
#include "play/guide/GuideManager.h"
#include "play/input/SelectHandler.h"
#include "play/player/HintManager.h"
#include "play/player/PlayerData.h"
#include "play/presentation/BoomSelectHandler.h"
#include "play/presentation/SwapSelectHandler.h"

namespace tenfold::test {
namespace {

// Counts what the game announces. The methods serve as callbacks, so their parameters must match
// what each message sends: the prop type for a stock change, nothing for the other two.
struct MessageLog {
  void PropNum(EPropType type) { props.push_back(type); }
  void SwapComplete() { ++swapCompletes; }
  void AddGuide() { ++addGuides; }
  std::vector<EPropType> props;
  int swapCompletes = 0;
  int addGuides = 0;
};

// Listens for stock changes, finished swaps and the add button's guide during each test. The
// fixture's constructor has already started the managers, so the starting stock of 3 tips, 1 bomb,
// 3 undos and 3 swaps is given before the log listens and does not appear in it.
class PropTest : public PlayFixture {
 protected:
  PropTest() {
    MessageCenter::AddListener(MessageID::UI_UPDATE_PROPNUM, MAKE_CALLBACK(&log, &MessageLog::PropNum));
    GameManager::Instance().OnSwapDone.Add(MAKE_CALLBACK(&log, &MessageLog::SwapComplete));
    MessageCenter::AddListener(MessageID::GUIDE_ADD_BTN_GUIDE, MAKE_CALLBACK(&log, &MessageLog::AddGuide));
  }
  // The listeners point at `log`, which dies right after this body while the base fixture's
  // managers still live, so each one is removed here with the same object and method it was added
  // with.
  ~PropTest() override {
    MessageCenter::RemoveListener(MessageID::UI_UPDATE_PROPNUM, MAKE_CALLBACK(&log, &MessageLog::PropNum));
    GameManager::Instance().OnSwapDone.Remove(MAKE_CALLBACK(&log, &MessageLog::SwapComplete));
    MessageCenter::RemoveListener(MessageID::GUIDE_ADD_BTN_GUIDE, MAKE_CALLBACK(&log, &MessageLog::AddGuide));
  }

  int Stock(EPropType type) { return PlayerData::Instance().GetPropCount(type); }
  // Positions of the cleared cells in board order, counted along rows of nine, so results can be
  // compared with sorted lists.
  std::vector<int> Inactive() const {
    std::vector<int> out;
    for (NumNode* cell : Cur().NodeList)
      if (!cell->IsActive) out.push_back(cell->Index.Position());
    return out;
  }
  // Makes the two frames the swap handler expects under a root of their own. The pivot is a
  // parameter because placing a frame on a cell must allow for the difference between the two
  // pivots.
  std::vector<Node*> MakeFrames(Vec2 pivot) {
    Node& root = scene().CreateRoot("SwapFrames");
    std::vector<Node*> frames;
    for (const char* name : {"SelectBG0", "SelectBG1"}) {
      Node& frame = root.CreateChild(name);
      frame.Transform().pivot = pivot;
      frames.push_back(&frame);
    }
    return frames;
  }

  MessageLog log;
};

// ---- stock ----------------------------------------------------------------------

TEST_F(PropTest, TheFirstLaunchGivesTheStartingStockOnce) {
  // No tutorial screen here: the first launch gives the stock all the same.
  EXPECT_FALSE(GuideManager::Instance().IsFirstGuide);
  EXPECT_EQ(tc.store.GetInt("GuideManager"), 1);
  EXPECT_EQ((std::vector<int>{Stock(EPropType::Tip), Stock(EPropType::Boom), Stock(EPropType::Undo),
                              Stock(EPropType::Swap)}),
            (std::vector<int>{3, 1, 3, 3}));
  // Stored masked: the settings file does not show the plain count.
  ASSERT_TRUE(tc.store.HasKey("key_PropCount_Tip"));
  EXPECT_NE(tc.store.GetInt("key_PropCount_Tip"), 3);
  // Moves the tips to 3 + 4 = 7, a count that neither a fresh gift nor a second one on top could
  // produce by chance: the next launch must read 7, not 3 or 10.
  PlayerData::Instance().ChangeProp(EPropType::Tip, 4);

  // The next launch reads the stock back and gives nothing.
  Context next(tc.store, tc.clock);
  // With the new Context in place, Instance() leads to managers that start from the store alone,
  // as a second launch would.
  GuideManager::Instance().Initialize();
  EXPECT_FALSE(GuideManager::Instance().IsFirstGuide);
  EXPECT_EQ(PlayerData::Instance().TipNum().Count(), 7);
  EXPECT_EQ(PlayerData::Instance().BoomNum().Count(), 1);
}

TEST_F(PropTest, ChangePropClampsAtZeroAndAlwaysAnnounces) {
  PlayerData& player = PlayerData::Instance();
  player.BoomNum().SetNum(2);
  // Asks for more than there is: 2 - 5 ends at 0, and the listener still hears of it once.
  player.ChangeProp(EPropType::Boom, -5);
  EXPECT_EQ(Stock(EPropType::Boom), 0);
  EXPECT_TRUE(player.IsPropEmpty(EPropType::Boom, true));
  // A type outside the known props has no stock to change. It is still announced, and it does not
  // read as empty.
  const auto unknown = static_cast<EPropType>(9);
  player.ChangeProp(unknown, 3);
  EXPECT_FALSE(player.IsPropEmpty(unknown, true));
  EXPECT_EQ(log.props, (std::vector<EPropType>{EPropType::Boom, unknown}));
  // The list form adds each item to its own stock, 3 + 2 tips and 3 + 1 undos. A null list is
  // accepted and leaves both counts as they are.
  const std::vector<ShopDataItem> gift = {{EPropType::Tip, 2}, {EPropType::Undo, 1}};
  player.ChangeProp(&gift, "ads", "gamebeginning");
  player.ChangeProp(nullptr, "ads", "gamebeginning");
  EXPECT_EQ(Stock(EPropType::Tip), 5);
  EXPECT_EQ(Stock(EPropType::Undo), 4);
}

// ---- tip and undo -----------------------------------------------------------------

TEST_F(PropTest, ATipThatShowsAPairCostsOne) {
  StartFixedClassic();
  PlayerData::Instance().TipNum().SetNum(1);
  GameManager::Instance().UserAct_Tip();
  EXPECT_EQ(Stock(EPropType::Tip), 0);
  ASSERT_EQ(classic->TipList.size(), 2u);
  EXPECT_TRUE(classic->TipList[0]->IsTip);
  EXPECT_TRUE(classic->TipList[1]->IsTip);
  EXPECT_TRUE(classic->Judge(classic->TipList[0], classic->TipList[1]));
  // The grid notes the position it was asked to bring into sight, here that of the pair's first
  // cell.
  EXPECT_EQ(classicGrid->sightIndex, classic->TipList[0]->Index.Position());
  EXPECT_FALSE(GuideManager::Instance().IsShowingAddBtnGuide());
}

TEST_F(PropTest, ATipPressedAgainOnAnUnchangedBoardShowsItsPairAgainForFree) {
  StartFixedClassic();
  PlayerData::Instance().TipNum().SetNum(2);
  GameManager::Instance().UserAct_Tip();
  ASSERT_EQ(classic->TipList.size(), 2u);
  // A copy, because the board's own list may change with the next tip while the comparison needs
  // the earlier pair.
  const NodeList_t pair = classic->TipList;
  classicGrid->sightIndex = -1;  // the player scrolled away
  GameManager::Instance().UserAct_Tip();
  EXPECT_EQ(Stock(EPropType::Tip), 1) << "the marked pair is not paid for twice";
  EXPECT_EQ(classic->TipList, pair);
  EXPECT_EQ(classicGrid->sightIndex, pair[0]->Index.Position()) << "it comes back into view";

  // Merging on the board directly, without touches, is enough to make the remembered pair stale.
  // The second paid tip then takes the stock from 1 to 0.
  classic->Merge(pair[0], pair[1]);  // the board changed: the next tip is a new one
  GameManager::Instance().UserAct_Tip();
  EXPECT_EQ(Stock(EPropType::Tip), 0);
}

TEST_F(PropTest, ATipWithoutAPairIsFreeAndPointsAtTheAddButton) {
  // These five digits leave no pair to show, so the tip finds nothing, keeps its price and opens a
  // hint instead.
  StartWith(EGameMode::Classic, {1, 2, 4, 1, 2});
  PlayerData::Instance().TipNum().SetNum(1);
  GameManager::Instance().UserAct_Tip();
  EXPECT_EQ(Stock(EPropType::Tip), 1);
  EXPECT_TRUE(classic->TipList.empty());
  EXPECT_TRUE(Showing("HintUI"));
  EXPECT_EQ(HintManager::Instance().NeedShowInfo, Text(4100));
  EXPECT_EQ(log.addGuides, 1);

  // Pressing add ends the guide for good, once.
  GuideManager& guide = GuideManager::Instance();
  // The first call reports that it ended the guide and stores the flag; the second finds it ended
  // and returns false.
  EXPECT_TRUE(guide.AddBtnGuideFinish());
  EXPECT_EQ(tc.store.GetInt("_addBtnGuideFinish"), 1);
  EXPECT_FALSE(guide.AddBtnGuideFinish());
}

TEST_F(PropTest, UndoTakesBackTheMoveAndOneUndo) {
  StartFixedClassic();
  // Positions 0 and 9 are one above the other in the first column, and the fixed opening lets them
  // merge. Other tests use the same two taps to get cleared cells.
  Tap(0);
  Tap(9);
  ASSERT_EQ(Inactive(), (std::vector<int>{0, 9}));
  GameManager::Instance().UserAct_Undo();
  EXPECT_TRUE(Inactive().empty());
  EXPECT_EQ(Stock(EPropType::Undo), 2);
}

// ---- bomb ---------------------------------------------------------------------------

TEST_F(PropTest, AimingTheBombShowsTheDefaultCentreGrowingIn) {
  StartFixedClassic();
  BoomSelectHandler& boom = BoomSelectHandler::Instance();
  boom.EnableHandler();
  EXPECT_EQ(SelectHandler::Instance().SelectType, ESelectType::Bomb);
  ASSERT_EQ(boom.BoomCenter(), Cell(22));  // middle column, four rows below the top of the view, clipped
  EXPECT_TRUE(Cell(22)->IsBoomCenter);
  Node* marker = boom.Marker();
  ASSERT_NE(marker, nullptr);
  // Growth starts at half size. The waits bracket its length: still under way after 0.05 s,
  // finished by 0.11 s.
  EXPECT_FLOAT_EQ(marker->Transform().localScale.x, 0.5f);
  Wait(0.05f);
  EXPECT_GT(marker->Transform().localScale.x, 0.5f);
  EXPECT_LT(marker->Transform().localScale.x, 1.f);
  Wait(0.06f);
  EXPECT_FLOAT_EQ(marker->Transform().localScale.x, classic->MapScale);
  EXPECT_FLOAT_EQ(marker->GetComponent<Group>()->alpha, 1.f);
  // The marker lives under Map_Bottom, not in the list, so the two are compared by world position
  // and not by their local ones.
  const Vec2 centre = View(22)->GetNode().WorldCenter();
  EXPECT_NEAR(marker->WorldCenter().x, centre.x, 0.01f);
  EXPECT_NEAR(marker->WorldCenter().y, centre.y, 0.01f);
  // It frames the 3x3 block, whatever size the board's cells have.
  const Vec2 cell = View(22)->GetNode().Size();
  // With the fixture's cells of 60 the frame is 180 on each side.
  EXPECT_FLOAT_EQ(marker->Size().x, 3.f * cell.x);
  EXPECT_FLOAT_EQ(marker->Size().y, 3.f * cell.y);
  EXPECT_EQ(Stock(EPropType::Boom), 1);
}

TEST_F(PropTest, PressingAndDraggingMoveTheCentreWithoutScrolling) {
  StartFixedClassic();
  Tap(0);
  Tap(9);  // two cleared cells
  BoomSelectHandler& boom = BoomSelectHandler::Instance();
  boom.EnableHandler();
  // Pressed without a release, so the finger stays down through the moves below. Scrolling is
  // locked for that time, or a drag across rows would pull the list along with the marker.
  Down(4);
  Frame();
  EXPECT_EQ(boom.BoomCenter(), Cell(4));
  EXPECT_FALSE(boardScroll->IsVerticalScroll());
  // No frame runs between the move and the check: the centre follows the touch event itself.
  MoveTo(5);
  EXPECT_EQ(boom.BoomCenter(), Cell(5));
  MoveTo(14);
  EXPECT_EQ(boom.BoomCenter(), Cell(14));
  EXPECT_FALSE(Cell(4)->IsBoomCenter);
  EXPECT_FALSE(Cell(5)->IsBoomCenter);
  Up();
  Frame();
  EXPECT_TRUE(boardScroll->IsVerticalScroll());
  Tap(9);  // a cleared cell is a centre like any other
  EXPECT_EQ(boom.BoomCenter(), Cell(9));
  // Touches made while aiming must not leak into the pair selection used for merging.
  EXPECT_TRUE(SelectHandler::Instance().SelectNums().empty());
}

TEST_F(PropTest, TheMarkerHidesWhileItsViewShowsAnotherCellAndComesBack) {
  StartFixedClassic();
  BoomSelectHandler& boom = BoomSelectHandler::Instance();
  boom.EnableHandler();
  Wait(0.2f);
  ASSERT_FALSE(boom.IsTipHidden());
  // The grid collects the view as the row scrolls out of sight ...
  View(22)->Uninit();
  // The marker's state is brought up to date by the per-frame step, so a frame is needed after the
  // view changes hands. The centre cell itself stays chosen all the while.
  Frame();
  EXPECT_TRUE(boom.IsTipHidden());
  EXPECT_FLOAT_EQ(boom.Marker()->GetComponent<Group>()->alpha, 0.f);
  // ... and binds one to the centre again when it scrolls back.
  View(22)->InitItem(Cell(22));
  Frame();
  EXPECT_FALSE(boom.IsTipHidden());
  // Coming back replays the growth from half size; the marker does not jump to full size.
  EXPECT_FLOAT_EQ(boom.Marker()->Transform().localScale.x, 0.5f);
  Wait(0.15f);
  EXPECT_FLOAT_EQ(boom.Marker()->Transform().localScale.x, 1.f);
}

TEST_F(PropTest, TheBombCostsOnlyWhenSetOff) {
  StartFixedClassic();
  BoomSelectHandler& boom = BoomSelectHandler::Instance();
  boom.EnableHandler();
  // Leaving without setting the bomb off returns to merging, clears the centre mark and touches
  // neither cells nor stock.
  boom.DisableHandler();
  EXPECT_EQ(Stock(EPropType::Boom), 1);
  EXPECT_EQ(SelectHandler::Instance().SelectType, ESelectType::Merge);
  EXPECT_FALSE(Cell(22)->IsBoomCenter);
  EXPECT_TRUE(Inactive().empty());

  boom.EnableHandler();
  EXPECT_TRUE(boom.SubmitTheBoom());
  EXPECT_EQ(Stock(EPropType::Boom), 0);
  EXPECT_FALSE(boom.IsEnable());
  EXPECT_EQ(SelectHandler::Instance().SelectType, ESelectType::Merge);
  // The 3 x 3 block around row 2, column 4, clipped to the board.
  EXPECT_EQ(Inactive(), (std::vector<int>{12, 13, 14, 21, 22, 23}));
}

TEST_F(PropTest, SettingOffTheBombWithoutACentreOnScreenKeepsAiming) {
  // Twelve rows of nine, the first two filled with 1 to 9 and the rest 0.
  std::vector<int> values(108, 0);
  for (int p = 0; p < 18; ++p) values[p] = 1 + p % 9;
  StartWith(EGameMode::Survival, values);  // no cell views here
  BoomSelectHandler& boom = BoomSelectHandler::Instance();
  boom.EnableHandler();
  // The refusal is reported by the return value and a hint, and the handler stays enabled with the
  // bomb unspent, so the player can still pick a centre.
  EXPECT_FALSE(boom.SubmitTheBoom());
  EXPECT_EQ(HintManager::Instance().NeedShowInfo, Text(2021));
  EXPECT_TRUE(boom.IsEnable());
  EXPECT_EQ(Stock(EPropType::Boom), 1);
}

// ---- swap ---------------------------------------------------------------------------

TEST_F(PropTest, TwoCellsAreSwappedAFifthOfASecondAfterTheSecondTouch) {
  SwapSelectHandler& swap = SwapSelectHandler::Instance();
  // Pivots at the corner, unlike the cells' centred ones, make the offset between frame and cell
  // visible further down.
  swap.BindScene(MakeFrames({0.f, 0.f}));
  StartFixedClassic();
  Tap(0);
  Tap(9);  // 0 and 9 cleared
  swap.EnableHandler();
  EXPECT_EQ(SelectHandler::Instance().SelectType, ESelectType::Swap);
  EXPECT_EQ(swap.CurrentParent(), listContent);

  Tap(0);  // cleared: ignored
  EXPECT_EQ(swap.First(), nullptr);
  Tap(1);
  ASSERT_EQ(swap.First(), Cell(1));
  Node* frame = swap.Frame(0);
  EXPECT_TRUE(frame->ActiveSelf());
  EXPECT_EQ(frame->Parent(), listContent);
  EXPECT_EQ(frame->SiblingIndex(), 0u);  // beneath the cells
  // Frame pivot at its corner, cell pivot at its centre: half a cell back.
  const Vec2 cellPos = View(1)->GetNode().Transform().anchoredPosition;
  // Cell 1 is centred at x = 90, y = -30, so the corner of its frame belongs at 60, -60.
  EXPECT_FLOAT_EQ(frame->Transform().anchoredPosition.x, cellPos.x - 30.f);
  EXPECT_FLOAT_EQ(frame->Transform().anchoredPosition.y, cellPos.y - 30.f);
  Tap(1);  // the first cell again: nothing
  // Taken just before the press, as the delay counts from the touch. The touch and the tap on cell
  // 5 use four frames, about 0.07 s, so the digits are still unswapped at the checks that follow.
  const double secondTouch = tc.clock.Time();
  Down(26);
  Frame();
  Up();
  Frame();
  ASSERT_EQ(swap.Second(), Cell(26));
  Tap(5);  // a third cell: nothing
  EXPECT_EQ(swap.Second(), Cell(26));
  EXPECT_EQ(Cell(1)->Number, 2);
  EXPECT_EQ(Stock(EPropType::Swap), 3);

  while (Cell(1)->Number == 2 && tc.clock.Time() < secondTouch + 1.0) Frame();
  // The tolerance is one and a half frames, since the swap can go off only on a frame boundary.
  // The loop above gives up after a second, so a swap that never comes fails here instead of
  // hanging.
  EXPECT_NEAR(tc.clock.Time() - secondTouch, 0.2, 1.5 / 60);
  EXPECT_EQ(Cell(1)->Number, 9);
  EXPECT_EQ(Cell(26)->Number, 2);
  // The prop is paid for when the digits change places, not when the second cell is chosen.
  EXPECT_EQ(Stock(EPropType::Swap), 2);
  EXPECT_FLOAT_EQ(swap.Frame(1)->Transform().localScale.x, 1.05f);
  // The two waits bracket the completion message: it comes more than 0.55 s after the digits
  // change and within about 0.65 s, and once only.
  Wait(0.55f);
  EXPECT_EQ(log.swapCompletes, 0);
  Wait(0.1f);
  EXPECT_EQ(log.swapCompletes, 1);
}

TEST_F(PropTest, CancellingASwapBeforeItGoesOffSpendsNothing) {
  SwapSelectHandler& swap = SwapSelectHandler::Instance();
  swap.BindScene(MakeFrames({0.5f, 0.5f}));
  StartFixedClassic();
  swap.EnableHandler();
  Tap(1);
  Tap(26);
  // Only the two frames of the last tap have passed since the second choice, well inside the 0.2 s
  // delay.
  swap.DisableHandler();
  // Waits far beyond the delay and the closing animation, so a timer that survived the cancel
  // would have shown itself.
  Wait(1.f);
  EXPECT_EQ(Cell(1)->Number, 2);
  EXPECT_EQ(Cell(26)->Number, 9);
  EXPECT_EQ(Stock(EPropType::Swap), 3);
  EXPECT_EQ(log.swapCompletes, 0);
  EXPECT_FALSE(swap.Frame(0)->ActiveSelf());
  EXPECT_FALSE(swap.Frame(1)->ActiveSelf());
  EXPECT_EQ(SelectHandler::Instance().SelectType, ESelectType::Merge);
  Tap(1);  // merge selection again
  EXPECT_TRUE(Cell(1)->IsSelected);
}

TEST_F(PropTest, ASceneWithoutExactlyTwoSwapFramesIsRefused) {
  std::vector<Node*> frames = MakeFrames({0.5f, 0.5f});
  SwapSelectHandler& swap = SwapSelectHandler::Instance();
  // One frame, none and three: the count must be exactly two, and the third case fails although
  // its pointers are all valid.
  for (const std::vector<Node*>& bad : {std::vector<Node*>{frames[0]}, std::vector<Node*>{},
                                        std::vector<Node*>{frames[0], frames[1], frames[0]}}) {
    try {
      swap.SetSceneParts(bad, listContent, nullptr);
      // Reached only when nothing was thrown, which would mean that the bad list was taken.
      ADD_FAILURE() << "accepted " << bad.size() << " frames";
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), "交换道具的场景配置有误");
    }
  }
}

TEST_F(PropTest, SwapOnTheSurvivalBoardUsesItsGrid) {
  SwapSelectHandler& swap = SwapSelectHandler::Instance();
  // Bound before the game starts, as in the classic test. The parent for the frames is settled
  // later from the board in play, so one binding serves both kinds of board.
  swap.BindScene(MakeFrames({0.5f, 0.5f}));
  std::vector<int> values(108, 0);
  for (int p = 0; p < 18; ++p) values[p] = 1 + p % 9;
  StartWith(EGameMode::Survival, values);
  swap.EnableHandler();
  // The fixture created this node by name, with no cell views below it, so choosing the parent
  // must not depend on a view being there.
  EXPECT_EQ(swap.CurrentParent(), scene().Find("/Map_Survival/MapGrid"));
}

}  // namespace
}  // namespace tenfold::test
