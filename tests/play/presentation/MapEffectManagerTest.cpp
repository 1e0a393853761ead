// The board effects on the default theme's scene: a merge's two clear bursts
// (0.1 s apart, 1 s each, back in their pool), the "+score" label at the
// second cell, the board scale applied to every effect, the row sweep at the
// row's height, and the flying digit's path, ease and early landing.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "PresentationTestSupport.h"
#include "board/rules/BoardRules.h"
#include "board/Map_Classic.h"
#include "board/NumNode.h"
#include "board/cmd/MapCmdManager.h"
#include "engine/scene/RectMask.h"
#include "engine/scene/Template.h"
#include "engine/scene/Text.h"
#include "foundation/Accessibility.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "platform/InlandSdkTools.h"
#include "platform/RecordingHost.h"
#include "platform/VibratorTool.h"
#include "play/presentation/FlyScoreControl.h"
#include "play/presentation/MapEffectManager.h"
#include "play/presentation/NumItem.h"
#include "play/presentation/Placement.h"

namespace tenfold {
namespace {

using presentation_test::PresentationTest;

// The flying score label as the game screen carries it.
constexpr const char* kFlyScoreLabel = R"({
  "name": "FlyScore", "stretch": true, "components": [ { "type": "FlyScoreControl" } ],
  "children": [ { "name": "Item", "active": false, "size": [240, 64], "children": [
    { "name": "Score", "stretch": true, "components": [
      { "type": "Text", "text": "+0", "fontSize": 44, "color": "#D9823B" },
      { "type": "TweenAnim", "kind": "moveBy", "by": [0, 60], "duration": 0.8, "ease": "outSine" },
      { "type": "TweenAnim", "kind": "fade", "to": 0, "duration": 0.8, "ease": "inSine" } ] } ] } ]
})";

float Distance(Vec2 a, Vec2 b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

class MapEffectTest : public PresentationTest {
 protected:
  // The theme scene has to be loaded before the level is touched, since loading it binds the
  // boards that board is read from. The effects manager is picked up after one frame has run.
  void StartClassic() {
    LoadThemeScene();
    LevelManager& level = LevelManager::Instance();
    level.SetMode(EGameMode::Classic);
    level.ResetCurMapFixed(std::vector<int>(Const::ClassicFixedMap.begin(), Const::ClassicFixedMap.end()));
    level.LevelStart();
    // What the controller's game-start event does for the undo stack.
    MapCmdManager::Instance().OnGameStart();
    Step();
    board = level.Map_Classic;
    fx = MapEffectManager::Current();
    ASSERT_NE(fx, nullptr) << "the theme's effects layer installs itself";
  }
  // Positions index NodeList row by row, nine cells to a row, so 9 and 10 are the first two cells
  // of the second row and 13 is its fifth.
  Node& ViewOf(int position) {
    Node* node = Placement::NodeOfView(board->ViewOf(board->NodeList[static_cast<size_t>(position)]));
    EXPECT_NE(node, nullptr) << "cell " << position << " is in sight";
    return *node;
  }
  // The effects of one kind showing now.
  std::vector<Node*> Showing(const std::string& name) const {
    // Pooled effects stay children of the layer but are inactive, so the ActiveSelf test keeps
    // finished ones out of the result.
    std::vector<Node*> out;
    Node& layer = fx->GetNode();
    for (Node* child : layer.ChildrenSnapshot())
      if (child->Name() == name && child->ActiveSelf()) out.push_back(child);
    return out;
  }

  Map_Classic* board = nullptr;
  MapEffectManager* fx = nullptr;
};

TEST_F(MapEffectTest, AMergeBurstsBothCellsATenthApartForOneSecondAndScoresAtTheSecond) {
  StartClassic();
  TemplatePtr label = TemplateLoader::Parse(kFlyScoreLabel, "fly score label");
  ASSERT_TRUE(label);
  FlyScoreControl* fly = label->InstantiateAsRoot(scene).GetComponent<FlyScoreControl>();
  // The label has to be listening before the merge, because the score message is sent while Merge
  // runs.
  fly->OnShow();

  // Row 1 reads 1 1 1 2 ...: the first two cells are an equal pair worth 8 each.
  NumNode* first = board->NodeList[9];
  NumNode* second = board->NodeList[10];
  // The positions are taken before the merge, so that the bursts are compared with where the cells
  // stood when they were paired.
  const Vec2 firstAt = ViewOf(9).WorldCenter();
  const Vec2 secondAt = ViewOf(10).WorldCenter();
  ASSERT_TRUE(board->Judge(first, second));
  board->Merge(first, second);

  const auto& pool = fx->ClearBurstPool();
  ASSERT_EQ(pool.countActive(), 1) << "the first cell bursts at once";
  EXPECT_LT(Distance(Showing("eff_clearBurst")[0]->WorldCenter(), firstAt), 0.5f);
  // Run rounds to whole frames of 1/60 s, so the checks fall at these totals: 0.08 s is 5 frames
  // (0.083 s), 0.04 s adds 2 (0.117 s, past the second burst's start at 0.1 s), 0.86 s adds 52 (59
  // frames, 0.983 s), 0.04 s adds 2 (61 frames, just past the first burst's end) and 0.1 s adds 6
  // (67 frames, past the second's end at 1.1 s).
  Run(0.08f);
  EXPECT_EQ(pool.countActive(), 1) << "the second waits a tenth of a second";
  Run(0.04f);
  ASSERT_EQ(pool.countActive(), 2);
  const std::vector<Node*> both = Showing("eff_clearBurst");
  // Both bursts share one name and the layer's child order is not part of the rule, so either of
  // them may be the one at the second cell.
  EXPECT_TRUE(std::any_of(both.begin(), both.end(),
                          [&](Node* n) { return Distance(n->WorldCenter(), secondAt) < 0.5f; }));
  Run(0.86f);  // 0.98 s after the merge
  EXPECT_EQ(pool.countActive(), 2);
  Run(0.04f);
  EXPECT_EQ(pool.countActive(), 1) << "the first burst is back in its pool after 1 s";
  Run(0.1f);
  EXPECT_EQ(pool.countActive(), 0);
  // countAll counts the bursts in use and those at rest together, so 2 shows that the merge did
  // not make the pool grow.
  EXPECT_EQ(pool.countAll, 2) << "the two pooled bursts served the merge";

  ASSERT_NE(fly->ScoreText(), nullptr);
  EXPECT_EQ(fly->ScoreText()->text, "+16");
  EXPECT_TRUE(fly->Item()->ActiveSelf());
  fly->OnClose();
  EXPECT_FALSE(fly->IsListening());
}

TEST_F(MapEffectTest, TheFlyingScoreRisesFromTheSecondCellAndReplaysForEveryScore) {
  StartClassic();
  TemplatePtr label = TemplateLoader::Parse(kFlyScoreLabel, "fly score label");
  ASSERT_TRUE(label);
  FlyScoreControl* fly = label->InstantiateAsRoot(scene).GetComponent<FlyScoreControl>();
  fly->OnShow();
  const Vec2 secondAt = ViewOf(10).WorldCenter();
  board->Merge(board->NodeList[9], board->NodeList[10]);
  Node* text = &fly->ScoreText()->GetNode();
  // At the second cell, or a little lower where its rise would leave the board.
  const float startY = text->WorldCenter().y;
  EXPECT_LE(startY, secondAt.y + 0.5f);
  EXPECT_GT(startY, secondAt.y - 30.f) << "the label starts at the second cell";
  // 48 frames, the full 0.8 s of both tweens in the label: the move has added its 60 units and the
  // fade has reached 0.
  Run(0.8f);
  EXPECT_NEAR(text->WorldCenter().y - startY, 60.f, 1.f);
  EXPECT_NEAR(fly->ScoreText()->color.a, 0.f, 0.01f);

  // Sending the message directly replays the label without another merge. Cell 4 is in the top
  // row, where the label may start lower than its cell, so only x is compared.
  MessageCenter::SendMessage(MessageID::MAP_FLY_SCORE, board->ViewOf(board->NodeList[4]), 5);
  EXPECT_EQ(fly->ScoreText()->text, "+5");
  EXPECT_NEAR(text->WorldCenter().x, ViewOf(4).WorldCenter().x, 0.5f) << "restarted from its beginning";
  // Alpha was 0 a moment ago; a value of 1 shows that the fade was rewound along with the move.
  EXPECT_NEAR(fly->ScoreText()->color.a, 1.f, 0.01f);

  fly->OnClose();
  // The message carries a 7, so a label that still listened would read +7.
  MessageCenter::SendMessage(MessageID::MAP_FLY_SCORE, board->ViewOf(board->NodeList[1]), 7);
  EXPECT_EQ(fly->ScoreText()->text, "+5") << "a closed game screen does not listen";
}

TEST_F(MapEffectTest, TheFlyingScoreStaysOnTheBoardAtItsEdgesForItsWholeRise) {
  StartClassic();
  TemplatePtr label = TemplateLoader::Parse(kFlyScoreLabel, "fly score label");
  ASSERT_TRUE(label);
  FlyScoreControl* fly = label->InstantiateAsRoot(scene).GetComponent<FlyScoreControl>();
  fly->OnShow();
  // The clipping area is found by climbing from a cell's view to the nearest ancestor with a
  // RectMask, so the test does not depend on the depth of the scene's hierarchy.
  const Node* viewport = &ViewOf(0);
  while (viewport && !viewport->GetComponent<RectMask>()) viewport = viewport->Parent();
  ASSERT_NE(viewport, nullptr) << "the board's cells are clipped by a viewport";
  const Rect area = viewport->WorldRect();
  // The top row's first and last cells and the first cell of the second row.
  for (int position : {0, 8, 9}) {
    SCOPED_TRACE("score at cell " + std::to_string(position));
    MessageCenter::SendMessage(MessageID::MAP_FLY_SCORE, board->ViewOf(board->NodeList[position]), 16);
    // The steps add up, so the label is measured at 0, 0.4 and 0.8 s: at its start, halfway and at
    // the top of its rise. Run(0) advances no frame.
    for (float t : {0.f, 0.4f, 0.4f}) {
      Run(t);
      const Rect at = fly->ScoreText()->GetNode().WorldRect();
      EXPECT_GE(at.x, area.x - 0.5f);
      EXPECT_LE(at.x + at.w, area.x + area.w + 0.5f);
      // y grows upwards, so y + h is the label's top edge, the one its rise could carry off the
      // board. The bottom edge is not checked.
      EXPECT_LE(at.y + at.h, area.y + area.h + 0.5f);
    }
  }
  fly->OnClose();
}

TEST_F(MapEffectTest, EveryEffectIsDrawnAtTheBoardScale) {
  StartClassic();
  // The scale is set before the effects are started, as each is checked right after its call with
  // no frame run in between.
  board->MapScale = 0.8f;
  ICellView* view = board->ViewOf(board->NodeList[13]);
  fx->ShowClearBurst(view, 0.f);
  fx->ShowExplosion(view);
  fx->ShowRowSweep(view);
  fx->FlyNumber(4, Color::FromRGB255(82, 132, 150), view, board->ViewOf(board->NodeList[4]), {});
  for (const char* name : {"eff_clearBurst", "eff_explosion", "eff_rowSweep", "eff_flyNumber"}) {
    const std::vector<Node*> shown = Showing(name);
    ASSERT_EQ(shown.size(), 1u) << name;
    EXPECT_FLOAT_EQ(shown[0]->Transform().localScale.x, 0.8f) << name;
    EXPECT_FLOAT_EQ(shown[0]->Transform().localScale.y, 0.8f) << name;
  }
  // Comparing the whole list fixes the order of the two sounds and also fails if one of the four
  // calls adds another.
  EXPECT_EQ(sound.played, (std::vector<std::string>{"bomb", "number_delete_hang"}));

  // The row sweep runs across the whole board at the row's height.
  const Vec2 row = Placement::PivotLocal(*Showing("eff_rowSweep")[0]);
  EXPECT_NEAR(row.x, 0.f, 0.01f);
  EXPECT_NEAR(row.y, fx->TranslatePos(ViewOf(13)).y, 0.01f);
  // 63 frames, enough for the three timed effects to return to their pools. The flying digit is
  // not part of this sum.
  Run(1.05f);
  EXPECT_EQ(
      fx->ExplosionPool().countActive() + fx->RowSweepPool().countActive() + fx->ClearBurstPool().countActive(), 0);
}

// The flight is sampled at 6, 24 and 31 frames: 0.1 s while the ease is still behind its start,
// 0.4 s while it is on its way, and 0.517 s, just past the half second.
TEST_F(MapEffectTest, ADigitFliesInHalfASecondPullingBackFirstAndCanLandAtOnce) {
  StartClassic();
  ICellView* from = board->ViewOf(board->NodeList[0]);
  ICellView* to = board->ViewOf(board->NodeList[4]);
  const Vec2 start = ViewOf(0).WorldCenter();
  const Vec2 end = ViewOf(4).WorldCenter();
  int landed = 0;
  auto flight = fx->FlyNumber(6, Color::FromRGB255(192, 110, 97), from, to, [&] { ++landed; });
  ASSERT_TRUE(flight);
  const std::vector<Node*> digits = Showing("eff_flyNumber");
  ASSERT_EQ(digits.size(), 1u);
  Node* digit = digits[0];
  EXPECT_EQ(digit->GetComponent<Text>()->text, "6");
  EXPECT_LT(Distance(digit->WorldCenter(), start), 0.5f);
  Run(0.1f);
  EXPECT_GT(Distance(digit->WorldCenter(), end), Distance(start, end)) << "the in-back ease pulls back first";
  Run(0.3f);
  EXPECT_EQ(landed, 0);
  EXPECT_TRUE(flight->IsRunning());
  Run(0.12f);
  EXPECT_EQ(landed, 1);
  EXPECT_FALSE(flight->IsRunning());
  // The node keeps its last position when it goes back to the pool, so the landing point can still
  // be read from the hidden digit.
  EXPECT_LT(Distance(digit->WorldCenter(), end), 0.5f);
  EXPECT_FALSE(digit->ActiveSelf()) << "the digit is back in its pool";

  auto early = fx->FlyNumber(6, Color::FromRGB255(192, 110, 97), from, to, [&] { ++landed; });
  Run(0.2f);
  early->Complete();
  EXPECT_EQ(landed, 2) << "Complete lands the digit now";
  early->Complete();
  // The early flight was completed at 0.2 s; another 0.5 s passes its natural end, where a tween
  // left running would call the landing a second time.
  Run(0.5f);
  EXPECT_EQ(landed, 2) << "and only once";
  EXPECT_EQ(fx->FlyNumberPool().countActive(), 0);
}

TEST_F(MapEffectTest, WithReducedMotionBurstsAndFlightsLastAFewFramesAndTheBoardStillGetsItsLanding) {
  // The switch is thrown before the game starts, so that everything shown from the first frame on
  // is already under reduced motion.
  Accessibility::Instance().SetReducedMotion(true);
  StartClassic();
  NumNode* first = board->NodeList[9];
  NumNode* second = board->NodeList[10];
  ASSERT_TRUE(board->Judge(first, second));
  board->Merge(first, second);
  const auto& pool = fx->ClearBurstPool();
  // At least one is asked for here, not exactly one, because the delay before the second burst is
  // not pinned down in this mode.
  EXPECT_GE(pool.countActive(), 1);
  for (int frame = 0; frame < 3 * Accessibility::kReducedMotionFrames; ++frame) Step();
  EXPECT_EQ(pool.countActive(), 0) << "both bursts are over within a few frames";

  int landed = 0;
  auto flight = fx->FlyNumber(6, Color::FromRGB255(192, 110, 97), board->ViewOf(board->NodeList[0]),
                              board->ViewOf(board->NodeList[4]), [&] { ++landed; });
  ASSERT_TRUE(flight);
  // The <= runs one frame more than the limit, which leaves room for the landing to be called on
  // the frame after the last one of the flight.
  for (int frame = 0; frame <= Accessibility::kReducedMotionFrames; ++frame) Step();
  EXPECT_EQ(landed, 1);
  EXPECT_EQ(fx->FlyNumberPool().countActive(), 0);
}

TEST_F(MapEffectTest, ABombAndARemovedRowShakeTheDeviceWhileVibrationIsOn) {
  auto host = std::make_shared<testing::RecordingHost>();
  // The host records the platform calls, so a vibration can be counted as a StartShock call. It is
  // taken out again at the end of the test because InlandSdkTools is a shared instance.
  InlandSdkTools::Instance().SetHost(host);
  StartClassic();
  ICellView* view = board->ViewOf(board->NodeList[0]);
  fx->ShowExplosion(view);
  Run(0.1f);
  fx->ShowRowSweep(view);
  Run(0.1f);
  EXPECT_EQ(host->CountOf("StartShock"), 2);
  VibratorTool::Instance().SetVibratorState(false);
  // The explosion is asked for again with vibration off, and the count has to stay at the 2 calls
  // from the explosion and the row sweep.
  fx->ShowExplosion(view);
  Run(0.1f);
  EXPECT_EQ(host->CountOf("StartShock"), 2) << "the switch is off";
  InlandSdkTools::Instance().SetHost(nullptr);
}

TEST_F(MapEffectTest, WithoutViewsNothingShowsAndAFlightCompletesAtOnce) {
  StartClassic();
  int landed = 0;
  // No flight object comes back, yet the landing callback runs before the call returns. A board
  // that waits for the landing to go on is therefore not left hanging when a view is out of sight.
  EXPECT_EQ(fx->FlyNumber(3, Color{}, nullptr, board->ViewOf(board->NodeList[0]), [&] { ++landed; }), nullptr);
  EXPECT_EQ(landed, 1);
  fx->ShowClearBurst(nullptr, 0.1f);
  fx->ShowExplosion(nullptr);
  // 12 frames, longer than the 0.1 s delay asked for above, so a burst that was merely postponed
  // would show up in the count.
  Run(0.2f);
  EXPECT_EQ(fx->ClearBurstPool().countActive() + fx->ExplosionPool().countActive(), 0);
}

}  // namespace
}  // namespace tenfold
