/*
 * Checks how long the loading cover stays up: it closes once the work is done and the minimum show
 * time, one second unless changed, has passed since ShowLoading. Time moves only through Frames,
 * which steps the manual clock and hands each delta to the manager, so calls made between two
 * Frames happen at the same instant.
 */
#include "uikit/LoadingManager.h"

#include <gtest/gtest.h>

#include "support/ScopedResourceRoot.h"
#include "engine/scene/Template.h"
#include "support/TestContext.h"
#include "uikit/UIManager.h"

namespace tenfold {
namespace {

// The cover's driving class stands in for the real one (which lives above
// this layer); the template is the game's own.
class CoverUI : public UIBase {
 public:
  EUICanvas GetUICanvas() override { return EUICanvas::Top; }
};

class LoadingManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UIManager::Instance().SetScreenTable([](UIManager_GetUIClass& r) {
      r.Register(LoadingManager::kLoadingUIName, [] { return std::make_unique<CoverUI>(); });
    });
    UIManager::Instance().Initialize();
  }
  // Frames of 1/60 s, counted down as the application frame does.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      t.clock.Step();
      loading.Update(t.clock.DeltaTime());
    }
  }
  bool CoverUp() const { return UIManager::Instance().IsTheUIShowing(LoadingManager::kLoadingUIName); }

  const ScopedResourceRoot _root{TENFOLD_ASSETS_DIR};
  TestContext t;
  // Declared after t because members are built in order, and Instance() must find this test's
  // context.
  LoadingManager& loading = LoadingManager::Instance();
};

TEST_F(LoadingManagerTest, WorkDoneEarlyKeepsTheCoverForTheWholeSecond) {
  loading.ShowLoading();
  ASSERT_TRUE(CoverUp());
  EXPECT_EQ(UIManager::Instance().GetGameUIRoot("LoadingUI")->Parent(), UIManager::Instance().TopCanvas());
  Frames(12);  // 0.2 s
  loading.CloseLoading();
  EXPECT_TRUE(CoverUp());
  // 12 + 46 = 58 frames, two short of a second, though the work ended at frame 12.
  Frames(46);  // 0.97 s
  EXPECT_TRUE(CoverUp());
  EXPECT_TRUE(loading.IsLoading());
  // Frame 61, one more than a second needs, so rounding in the summed deltas cannot decide the
  // result.
  Frames(3);  // past 1 s
  EXPECT_FALSE(CoverUp());
  EXPECT_FALSE(loading.IsLoading());
}

TEST_F(LoadingManagerTest, WorkDoneLateClosesTheCoverAtOnce) {
  loading.ShowLoading();
  Frames(180);  // 3 s
  EXPECT_TRUE(CoverUp());
  // The minimum is long past, so the call itself takes the cover down, with no further frame.
  loading.CloseLoading();
  EXPECT_FALSE(CoverUp());
}

TEST_F(LoadingManagerTest, ASecondLoadCountsItsOwnSecond) {
  loading.ShowLoading();
  loading.CloseLoading();
  Frames(61);
  ASSERT_FALSE(CoverUp());

  loading.ShowLoading();  // changing the theme
  loading.CloseLoading();
  // Counted from the first ShowLoading this would be frame 91 and the cover would be gone.
  Frames(30);
  EXPECT_TRUE(CoverUp());
  Frames(31);
  EXPECT_FALSE(CoverUp());
}

TEST_F(LoadingManagerTest, AWaivedMinimumClosesWithTheWork) {
  loading.SetMinimumShowTime(0.f);
  loading.ShowLoading();
  EXPECT_TRUE(CoverUp());
  loading.CloseLoading();
  EXPECT_FALSE(CoverUp());
}

}  // namespace
}  // namespace tenfold
