/*
 * Checks the rewarded-video service against a hand-driven clock and scheduler. A request is
 * answered through its callback on a later scheduler update, not inside ShowRewarded, so the tests
 * ask, confirm that nothing has arrived, run a frame and then look at the results. Availability
 * depends on the scene name and on a stored setting that switches the gift scenes on.
 */
#include "platform/AdService.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "foundation/Scheduler.h"
#include "support/TestContext.h"

namespace tenfold {
namespace {

class AdServiceTest : public ::testing::Test {
 protected:
  // One frame of the game loop, as far as the ad service is concerned.
  void Frame() {
    // The clock moves first, so whatever the scheduler runs sees the new frame's time.
    t.clock.Step();
    Scheduler::Instance().Update();
  }

  // Members are initialised in declaration order, so the context exists before Instance() is
  // called for ads.
  TestContext t;
  AdService& ads = AdService::Instance();
};

TEST_F(AdServiceTest, AvailabilityByScene) {
  EXPECT_TRUE(ads.IsRewardedAvailable("refresh"));
  EXPECT_TRUE(ads.IsRewardedAvailable("revive"));
  EXPECT_FALSE(ads.IsRewardedAvailable("preprop"));
  EXPECT_FALSE(ads.IsRewardedAvailable("firstopen"));
  EXPECT_FALSE(ads.IsRewardedAvailable(""));

  // The setting takes effect on the next question, without rebuilding the service.
  t.store.SetInt(AdService::kGiftScenesKey, 1);
  EXPECT_TRUE(ads.IsRewardedAvailable("preprop"));
  EXPECT_TRUE(ads.IsRewardedAvailable("firstopen"));
}

TEST_F(AdServiceTest, RewardedVideoCompletesOnTheNextFrameWithSuccess) {
  std::vector<bool> results;
  ads.ShowRewarded("revive", [&](bool ok) { results.push_back(ok); });
  EXPECT_TRUE(results.empty());  // never inside the call
  EXPECT_TRUE(ads.IsShowingRewarded());

  Frame();
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_FALSE(ads.IsShowingRewarded());
  // Two more frames show that the callback is not called again.
  Frame();
  Frame();
  EXPECT_EQ(results.size(), 1u);
}

TEST_F(AdServiceTest, RefusedRequestsCompleteNextFrameWithFailure) {
  std::vector<std::pair<std::string, bool>> results;
  // The name is captured by value because the parameter is gone once record returns, while the
  // callbacks run a frame later.
  auto record = [&](std::string who) { return [&, who](bool ok) { results.emplace_back(who, ok); }; };
  ads.ShowRewarded("refresh", record("first"));
  ads.ShowRewarded("refresh", record("second"));  // one at a time
  ads.ShowRewarded("preprop", record("gift"));    // gift scenes are off
  EXPECT_TRUE(results.empty());

  Frame();
  ASSERT_EQ(results.size(), 3u);
  // Looked up by name, so the test does not depend on the order in which the three callbacks ran.
  std::map<std::string, bool> byName(results.begin(), results.end());
  EXPECT_TRUE(byName["first"]);
  EXPECT_FALSE(byName["second"]);
  EXPECT_FALSE(byName["gift"]);

  // Once the first has finished, the next one is shown.
  std::optional<bool> again;
  ads.ShowRewarded("refresh", [&](bool ok) { again = ok; });
  Frame();
  EXPECT_EQ(again, true);
}

// The service must be free for a new request by the time it calls back, or the inner one would be
// refused with false. The chained video still waits for its own frame, so one result arrives per
// frame.
TEST_F(AdServiceTest, CompletionMayChainAnotherVideo) {
  std::vector<bool> results;
  ads.ShowRewarded("revive", [&](bool ok) {
    results.push_back(ok);
    ads.ShowRewarded("revive", [&](bool ok2) { results.push_back(ok2); });
  });
  Frame();
  EXPECT_EQ(results, std::vector<bool>{true});
  Frame();
  EXPECT_EQ(results, (std::vector<bool>{true, true}));
}

TEST_F(AdServiceTest, ButtonsHearAvailabilityAtOnceAndOnRefresh) {
  std::vector<bool> gift, revive;
  // Only the addresses matter: they identify the buttons when registering and unregistering.
  int a = 0, b = 0;
  ads.RegisterButton("firstopen", &a, [&](bool on) { gift.push_back(on); });
  ads.RegisterButton("revive", &b, [&](bool on) { revive.push_back(on); });
  EXPECT_EQ(gift, std::vector<bool>{false});
  EXPECT_EQ(revive, std::vector<bool>{true});

  t.store.SetInt(AdService::kGiftScenesKey, 1);
  // Removed before the refresh, so revive keeps just the one answer it got on registering.
  ads.UnregisterButton("revive", &b);
  ads.RefreshButtons();
  EXPECT_EQ(gift, (std::vector<bool>{false, true}));
  EXPECT_EQ(revive.size(), 1u);
}

// Clearing the service takes its entry off the scheduler, from 1 to 0, so the later Update has no
// callback left to run.
TEST(AdServiceLifetimeTest, PendingCompletionIsDroppedWithTheService) {
  TestContext t;
  bool called = false;
  AdService::Instance().ShowRewarded("revive", [&](bool) { called = true; });
  EXPECT_EQ(Scheduler::Instance().FrameEntryCount(), 1u);
  t.ctx.Set<AdService>(nullptr);
  EXPECT_EQ(Scheduler::Instance().FrameEntryCount(), 0u);
  Scheduler::Instance().Update();
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace tenfold
