// Binding the boards, choosing modes, and the small helpers of play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayFixture.h"
#include "engine/core/Log.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "foundation/ObjectPool.h"
#include "play/game/BoardHolder.h"
#include "play/game/LevelManager.h"
#include "play/player/CommonFunction_Play.h"

namespace tenfold::test {
namespace {

// Adds nothing to the shared fixture; the name only groups these tests.
class LevelTest : public PlayFixture {};

TEST_F(LevelTest, InitMapRootBindsTheBoardsCarriedByTheScene) {
  LevelManager& level = LevelManager::Instance();
  // Drops the boards bound so far, so that what is bound afterwards can only have come from
  // holders in the scene.
  level.BindBoards(nullptr, nullptr, nullptr, nullptr);
  EXPECT_FALSE(level.InitMapRoot());  // no holders yet
  EXPECT_EQ(level.Map_Classic, nullptr);

  BoardHolder& endless = scene().Find("/Map_Classic")->AddComponent<BoardHolder>();
  endless.classic = classic.get();
  endless.dynamic = dynamic.get();
  endless.easy = easy.get();
  // The boards are spread over two holders, each with some fields unset, so the search has to
  // gather them from both and not let an empty field wipe out a board already found.
  scene().Find("/Map_Survival")->AddComponent<BoardHolder>().survival = survival.get();
  EXPECT_TRUE(level.InitMapRoot());
  EXPECT_EQ(level.BoardOf(EGameMode::Classic), classic.get());
  EXPECT_EQ(level.BoardOf(EGameMode::Dynamic), dynamic.get());
  EXPECT_EQ(level.BoardOf(EGameMode::Easy), easy.get());
  EXPECT_EQ(level.BoardOf(EGameMode::Survival), survival.get());
  // The tutorial has no board among the four, and asking for it gives null.
  EXPECT_EQ(level.BoardOf(EGameMode::Tutorial), nullptr);
}

TEST_F(LevelTest, ABoardOfANewSceneReplacesTheCurrentOne) {
  LevelManager& level = LevelManager::Instance();
  level.SetMode(EGameMode::Classic);
  ASSERT_EQ(level.CurMap, classic.get());
  Map_Classic other;
  other.Awake();
  level.BindBoards(&other, dynamic.get(), survival.get(), easy.get());
  // The current board follows the new binding without another SetMode; otherwise it would go on
  // pointing at the old scene's board.
  EXPECT_EQ(level.CurMap, &other);
  // The other board lives only until the end of this test, so the manager has to be given the
  // fixture's board back before that.
  level.BindBoards(classic.get(), dynamic.get(), survival.get(), easy.get());
}

TEST_F(LevelTest, ASavedBoardThatDoesNotReadBackCountsAsNoGame) {
  // Must be stored before the board below is built, since that is when the record is read; the x
  // is what keeps the list from being read as numbers.
  tc.store.SetString("Easy_key_CurNodeList", "1,2,x");
  Map_Easy damaged;  // reads the damaged record when built
  damaged.Awake();
  LevelManager::Instance().BindBoards(classic.get(), dynamic.get(), survival.get(), &damaged);
  // True is the answer for a mode without a saved game, so the damaged record leads to a new game
  // and not to a half-read board.
  EXPECT_TRUE(LevelManager::Instance().SetMode(EGameMode::Easy));
  EXPECT_TRUE(damaged.NodeList.empty());
  LevelManager::Instance().BindBoards(classic.get(), dynamic.get(), survival.get(), easy.get());
}

TEST_F(LevelTest, CellListsComeBackFromThePoolEmpty) {
  auto* list = ObjectPool::Spawn<std::vector<NumNode*>>();
  list->push_back(nullptr);
  ObjectPool::Recycle(list);
  // The pool keeps the object, so the pointer can still be read after recycling, and the next user
  // must not find the old cells in it.
  EXPECT_TRUE(list->empty());
}

TEST_F(LevelTest, PropIconsAndCaptions) {
  struct Case {
    EPropType type;
    const char* icon;
    const char* colour;
    int nameId;
  };
  for (const Case& c : {Case{EPropType::Tip, "Shop_hint", "#F0A23C", 1004},
                        Case{EPropType::Boom, "Shop_bomb", "#F04E33", 1005},
                        Case{EPropType::Undo, "Shop_undo", "#33EEF0", 1006},
                        Case{EPropType::Swap, "Shop_swap", "#33EEF0", 1007}}) {
    EXPECT_EQ(CommonFunction::GetIconNameByPropType(c.type), c.icon);
    // The name comes from the text table by its id, so the check does not hang on the wording.
    EXPECT_EQ(CommonFunction::GetPropNumDesByPropType(c.type, 5), std::string("<color=") + c.colour +
                                                                      "><size=32>5</size>\n<size=16 >" +
                                                                      Text(c.nameId) + "</size></color>");
  }
  // 0 is none of the four props; icon and caption both come back empty for it.
  EXPECT_EQ(CommonFunction::GetIconNameByPropType(static_cast<EPropType>(0)), "");
  EXPECT_EQ(CommonFunction::GetPropNumDesByPropType(static_cast<EPropType>(0), 5), "");
}

// Writes each message as one line of text, so a single comparison covers content, order and
// number. It reads the node's name unchecked and therefore relies on no message being sent for a
// null node.
struct FlyLog {
  void Fly(Node* from, EPropType type, int num, const std::string& way, const std::string& location) {
    calls.push_back(from->Name() + " " + ToString(type) + " " + std::to_string(num) + " " + way + " " +
                    location);
  }
  std::vector<std::string> calls;
};

TEST_F(LevelTest, FlyPropsShowsTheFlightAndSendsItOnlyForSomethingToFly) {
  FlyLog log;
  MessageCenter::AddListener(MessageID::FLY_PROP, MAKE_CALLBACK(&log, &FlyLog::Fly));
  Node& from = scene().CreateRoot("RewardBox");
  // A count of zero and a missing start node are each enough to stop both the screen and the
  // message.
  CommonFunction::FlyProps(&from, EPropType::Tip, 0, "get", "achievement_Classic");
  CommonFunction::FlyProps(nullptr, EPropType::Tip, 2, "get", "achievement_Classic");
  EXPECT_FALSE(Showing("FlyPropUI"));
  CommonFunction::FlyProps(&from, EPropType::Tip, 2, "get", "achievement_Classic");
  CommonFunction::FlyProps(&from, EPropType::Undo, 1, "get", "achievement_Classic");
  EXPECT_TRUE(Showing("FlyPropUI"));
  // The second flight uses the screen that is already open: two messages, but shown once.
  EXPECT_EQ(ShowCount("FlyPropUI"), 1);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"RewardBox Tip 2 get achievement_Classic",
                                                 "RewardBox Undo 1 get achievement_Classic"}));
  // The log is local to this test, and a listener left behind would point to a destroyed object.
  MessageCenter::RemoveListener(MessageID::FLY_PROP, MAKE_CALLBACK(&log, &FlyLog::Fly));
}

}  // namespace
}  // namespace tenfold::test

namespace tenfold::test {
namespace {

TEST_F(LevelTest, AStoredDealCodeNotInTheGamesFormIsDropped) {
  // The pause screen shows it as it is: a megabyte of text would cost
  // gigabytes of glyphs.
  tc.store.SetString("Classic_key_DealCode", std::string(1 << 20, 'A'));
  // Has to be in place before the code is read, as the error is logged during that call.
  Log::ScopedCapture capture;
  EXPECT_EQ(LevelManager::Instance().ClassicDealCode(), "");
  // Reading also clears the stored value, so the bad text is reported once and not met again at
  // the next reading.
  EXPECT_EQ(tc.store.GetString("Classic_key_DealCode"), "");
  EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace tenfold::test
