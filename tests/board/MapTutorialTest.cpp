// The tutorial board: scripted steps accept only the due pair, texts come at
// each merge and the tip a second later, undo moves on to the next step, and the
// free game plays by the normal rules until clearing it opens the end screen.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "board/Map_Tutorial.h"
#include "board/seams/ITutorialHost.h"
#include "engine/core/Log.h"
#include "support/ScopedResourceRoot.h"
#include "foundation/Scheduler.h"

namespace tenfold::test {
namespace {

class RecordingHost final : public ITutorialHost {
 public:
  void ShowFinger(const std::string& anim) override { fingers.push_back(anim); }
  void HideFinger() override { ++hides; }
  void ShowGuideWin(int titleId, int contentId) override {
    ++wins;
    closing = std::to_string(titleId) + " " + std::to_string(contentId);
  }
  void SetCurrentBoard(MapBase* board) override { current = board; }

  std::vector<std::string> fingers;
  int hides = 0;
  int wins = 0;
  std::string closing;
  MapBase* current = nullptr;
};

// The overlay's messages, in order.
class GuideLog {
 public:
  GuideLog() {
    MessageCenter::AddListener(MessageID::GUIDE_SHOW_BTN, MAKE_CALLBACK(this, &GuideLog::OnBtn));
    MessageCenter::AddListener(MessageID::GUIDE_SHOW_TITLE, MAKE_CALLBACK(this, &GuideLog::OnTitle));
    MessageCenter::AddListener(MessageID::GUIDE_SHOW_CONTENT, MAKE_CALLBACK(this, &GuideLog::OnContent));
  }
  ~GuideLog() {
    MessageCenter::RemoveListener(MessageID::GUIDE_SHOW_BTN, MAKE_CALLBACK(this, &GuideLog::OnBtn));
    MessageCenter::RemoveListener(MessageID::GUIDE_SHOW_TITLE, MAKE_CALLBACK(this, &GuideLog::OnTitle));
    MessageCenter::RemoveListener(MessageID::GUIDE_SHOW_CONTENT, MAKE_CALLBACK(this, &GuideLog::OnContent));
  }
  void OnBtn() { events.push_back("btn"); }
  void OnTitle(int id) { events.push_back("title " + std::to_string(id)); }
  void OnContent(int id) { events.push_back("content " + std::to_string(id)); }
  std::vector<std::string> Take() { return std::exchange(events, {}); }

  std::vector<std::string> events;
};

using Events = std::vector<std::string>;

// Two short steps and a free game. Step 0 has matching pairs besides the due
// one (the 4s and the 3 with 7) and a row removal before its second merge.
const char* kConfig = R"({
  "MergeTutorial": [
    {"Nums": [1,1,-2,-2,-2,-2,-2,-2,-2, 4,4,3,7,5,5,6],
     "MergeList": [[0,1],[4,5]],
     "MergeFingerAnim": ["FingerA"],
     "TipList": [{"MergeIndex":0,"TitleID":11,"ContentID":12},{"MergeIndex":1,"TitleID":13,"ContentID":14}]},
    {"Nums": [2,8,6,9],
     "MergeList": [[0,1]],
     "MergeFingerAnim": ["FingerB"],
     "TipList": [{"MergeIndex":0,"TitleID":21,"ContentID":22}]}
  ],
  "WinStep": {"Nums": [1,9,3,3,8,2], "TipTitleID": 31, "TipContentID": 32},
  "FinishStep": {"TitleID": 41, "ContentID": 42}
})";

class MapTutorialTest : public BoardTest<Map_Tutorial> {
 protected:
  MapTutorialTest() {
    board->imgParent = &grid;
    board->scroll = &scroll;
    board->SetHost(&host);
    auto config = TutorialConfig::Parse(kConfig);
    EXPECT_TRUE(config.has_value());
    if (config) board->SetConfig(*config);
  }

  void Advance(double seconds) {
    tc.clock.SetTime(tc.clock.Time() + seconds);
    Scheduler::Instance().Update();
  }
  // Merges the pair as the selection handler does: judge first.
  bool Pick(int p, int q) {
    if (!board->Judge(At(p), At(q))) return false;
    board->Merge(At(p), At(q));
    return true;
  }
  std::vector<int> Tips() {
    std::vector<int> out;
    for (const NumNode* c : board->NodeList)
      if (c->IsTip) out.push_back(c->Index.Position());
    return out;
  }

  Log::ScopedCapture quiet;  // headless cells have no views: the merges say so
  FakeGrid grid;
  FakeScroll scroll;
  RecordingHost host;
  GuideLog guide;
};

TEST_F(MapTutorialTest, StartShowsTheFirstTextsAtOnceAndTheTipASecondLater) {
  ASSERT_TRUE(board->StartTutorial());
  EXPECT_EQ(host.current, board.get());
  EXPECT_EQ(Cmds().CurMap, board.get());
  EXPECT_EQ(seams.enabledBoard, board.get());
  EXPECT_EQ(seams.enabledScroll, &scroll);
  EXPECT_EQ(Text(*board), Squeeze("1,1,-2,-2,-2,-2,-2,-2,-2, 4,4,3,7,5,5,6"));
  EXPECT_EQ(grid.count, 16);
  EXPECT_EQ(guide.Take(), (Events{"title 11", "content 12"}));
  EXPECT_TRUE(Tips().empty());

  Advance(0.9);
  EXPECT_TRUE(Tips().empty());
  Advance(0.1);
  EXPECT_EQ(Tips(), (std::vector<int>{0, 1}));
  EXPECT_EQ(host.fingers, Events{"FingerA"});
  EXPECT_EQ(Scheduler::Instance().TimeEntryCount(), 0u);
}

TEST_F(MapTutorialTest, OnlyTheDuePairIsAcceptedInEitherOrder) {
  board->StartTutorial();
  EXPECT_FALSE(board->Judge(At(9), At(10)));   // 4 and 4, neighbours
  EXPECT_FALSE(board->Judge(At(11), At(12)));  // 3 and 7, neighbours
  EXPECT_FALSE(board->Judge(At(0), At(0)));
  EXPECT_FALSE(board->Judge(At(0), nullptr));
  EXPECT_TRUE(board->Judge(At(1), At(0)));
  EXPECT_TRUE(board->Judge(At(0), At(1)));
}

TEST_F(MapTutorialTest, EachMergeBringsItsTextsAndARearmedTip) {
  board->StartTutorial();
  guide.Take();
  Advance(0.5);
  // Row 0 goes with this merge: the 5s of the next merge now stand at 4 and 5.
  ASSERT_TRUE(Pick(0, 1));
  EXPECT_EQ(Text(*board), Squeeze("4,4,3,7,5,5,6"));
  EXPECT_EQ(board->DueMerge(), std::make_optional(std::pair{4, 5}));
  EXPECT_EQ(guide.Take(), (Events{"title 13", "content 14"}));
  // The first merge's timer would have fired now; it was cancelled.
  Advance(0.5);
  EXPECT_TRUE(Tips().empty());
  Advance(0.5);
  EXPECT_EQ(Tips(), (std::vector<int>{4, 5}));
  // MergeFingerAnim has no entry for merge 1: no finger.
  EXPECT_EQ(host.fingers, Events{});
  EXPECT_EQ(seams.userScore, 0);
  EXPECT_EQ(board->GetMapSaver().CurScore(), 0);
}

TEST_F(MapTutorialTest, StepsFollowInOrderAndEndInTheFreeGame) {
  board->StartTutorial();
  ASSERT_TRUE(Pick(0, 1));
  guide.Take();
  ASSERT_TRUE(Pick(5, 4));
  // Step 1 loads with a fresh undo stack.
  EXPECT_EQ(Text(*board), "2,8,6,9");
  EXPECT_FALSE(Cmds().CanUndo());
  EXPECT_EQ(board->StepIndex(), 2);
  EXPECT_EQ(guide.Take(), (Events{"title 21", "content 22"}));
  Advance(1);
  EXPECT_EQ(host.fingers, Events{"FingerB"});

  ASSERT_TRUE(Pick(0, 1));
  EXPECT_FALSE(board->IsScripted());
  EXPECT_EQ(Text(*board), "1,9,3,3,8,2");
  EXPECT_EQ(guide.Take(), (Events{"btn", "title 31", "content 32"}));
  // The free game's tip comes only when asked for.
  Advance(5);
  EXPECT_TRUE(Tips().empty());
  // Loading the free game again does nothing.
  board->DoStep(board->GetTutorialConfig()->WinStep);
  EXPECT_TRUE(guide.Take().empty());
}

TEST_F(MapTutorialTest, UndoDuringAScriptedStepMovesOnToTheNextStep) {
  board->StartTutorial();
  ASSERT_TRUE(Pick(0, 1));
  messages.canUndo.clear();
  guide.Take();
  board->UseUndo();
  // The move was taken back (the stack emptied by the undo itself), then the
  // next step replaced the board.
  EXPECT_EQ(messages.canUndo, (std::vector<bool>{false, false}));
  EXPECT_EQ(Text(*board), "2,8,6,9");
  EXPECT_EQ(board->DueMerge(), std::make_optional(std::pair{0, 1}));
  EXPECT_EQ(guide.Take(), (Events{"title 21", "content 22"}));
}

TEST_F(MapTutorialTest, TheFreeGamePlaysByTheNormalRulesAndItsClearOpensTheEndScreen) {
  board->StartTutorial();
  Pick(0, 1);
  Pick(4, 5);
  Pick(0, 1);
  ASSERT_FALSE(board->IsScripted());
  guide.Take();
  // 1,9,3,3,8,2: 1+9 and 3,3 and 8+2 are pairs, 9 and 3 are not.
  EXPECT_FALSE(board->Judge(At(1), At(2)));
  EXPECT_EQ(board->GetDefaultBoomCenter(), nullptr);
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(board->ShowTip());
    EXPECT_EQ(Tips(), (std::vector<int>{0, 1}));
  }
  EXPECT_EQ(grid.sightIndex, 0);

  ASSERT_TRUE(Pick(2, 3));
  // Undo in the free game only undoes.
  board->UseUndo();
  EXPECT_EQ(Text(*board), "1,9,3,3,8,2");
  EXPECT_FALSE(board->IsScripted());
  EXPECT_TRUE(guide.Take().empty());

  ASSERT_TRUE(Pick(2, 3));
  ASSERT_TRUE(Pick(4, 5));
  EXPECT_EQ(host.wins, 0);
  ASSERT_TRUE(Pick(0, 1));
  EXPECT_TRUE(board->NodeList.empty());
  EXPECT_EQ(host.wins, 1);
  EXPECT_EQ(host.closing, "41 42") << "the end screen gets the tutorial's closing tips";
  EXPECT_TRUE(guide.Take().empty());
  // The tutorial is not a level of the level flow and keeps no score.
  EXPECT_EQ(seams.levelSuccess, 0);
  EXPECT_EQ(seams.userScore, 0);
  board->Update();
  EXPECT_FALSE(tc.store.HasKey("Tutorial_key_CurNodeList"));
  EXPECT_FALSE(tc.store.HasKey("Tutorial_key_CurScore"));
}

TEST_F(MapTutorialTest, TheShippedTutorialPlaysThroughToTheEndScreen) {
  const ScopedResourceRoot assets(TENFOLD_ASSETS_DIR);
  ASSERT_TRUE(board->LoadConfig());
  ASSERT_TRUE(board->StartTutorial());
  const int steps = static_cast<int>(board->GetTutorialConfig()->MergeTutorial.size());
  int merges = 0;
  while (board->IsScripted()) {
    ASSERT_LT(merges, 100);
    Advance(1);
    const auto due = board->DueMerge();
    ASSERT_TRUE(due.has_value());
    EXPECT_EQ(Tips(),
              (std::vector<int>{std::min(due->first, due->second), std::max(due->first, due->second)}));
    ASSERT_TRUE(Pick(due->first, due->second));
    ++merges;
  }
  EXPECT_EQ(board->StepIndex(), steps);
  std::vector<int> freeGame;
  for (const NumNode* c : board->NodeList) freeGame.push_back(c->IsActive ? c->Number : -c->Number);
  EXPECT_EQ(freeGame, board->GetTutorialConfig()->WinStep.Nums);
  // Whatever the player picks, the free game ends cleared.
  for (int guard = 0; !board->NodeList.empty() && guard < 100; ++guard) {
    ASSERT_TRUE(board->ShowTip());
    ASSERT_TRUE(Pick(board->TipList[0]->Index.Position(), board->TipList[1]->Index.Position()));
  }
  EXPECT_EQ(host.wins, 1);
}

TEST_F(MapTutorialTest, MisuseIsLoggedNotFatal) {
  Log::ScopedCapture capture;
  // No step is playing yet: the scripted tip has nothing to show.
  EXPECT_FALSE(board->ShowTip());
  EXPECT_TRUE(capture.Contains("tutorial error"));

  Map_Tutorial empty;
  empty.Awake();
  EXPECT_FALSE(empty.StartTutorial());
  EXPECT_TRUE(capture.Contains("no tutorial content"));
}

TEST_F(MapTutorialTest, AStepWithoutMergesMovesStraightOn) {
  board->StartTutorial();
  TeachMergeStep none;
  none.Nums = {5, 6, 7};
  board->DoStep(none);
  EXPECT_EQ(Text(*board), "2,8,6,9");
}

TEST_F(MapTutorialTest, APendingTipDiesWithTheBoard) {
  board->StartTutorial();
  EXPECT_EQ(Scheduler::Instance().TimeEntryCount(), 1u);
  MapCmdManager::Instance().CurMap = nullptr;
  seams.currentMap = nullptr;
  board.reset();
  EXPECT_EQ(Scheduler::Instance().TimeEntryCount(), 0u);
  Advance(2);
}

}  // namespace
}  // namespace tenfold::test
