/*
 * Checks the accessibility switches: how they are stored and announced, and what they do to effect
 * times, shakes and digit size. The getters and setters are driven through one table, with a
 * listener on the message centre counting the announcements. The fixture's context supplies the
 * store that the switches read and write.
 */
#include "foundation/Accessibility.h"

#include <gtest/gtest.h>

#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "support/TestContext.h"

namespace tenfold {
namespace {

// Member pointers let one loop drive every switch; they are called as (a.*s.get)().
struct Switch {
  const char* key;
  bool (Accessibility::*get)() const;
  void (Accessibility::*set)(bool);
};

const Switch kSwitches[] = {
    {Accessibility::kReducedMotionKey, &Accessibility::ReducedMotion, &Accessibility::SetReducedMotion},
    {Accessibility::kHighContrastKey, &Accessibility::HighContrast, &Accessibility::SetHighContrast},
    {Accessibility::kLargerDigitsKey, &Accessibility::LargerDigits, &Accessibility::SetLargerDigits},
};

class AccessibilityTest : public ::testing::Test {
 public:
  // Public because test bodies are derived classes, which could not form
  // &AccessibilityTest::OnChange if it were protected.
  void OnChange() { ++changes; }

 protected:
  TestContext tc;
  int changes = 0;
};

TEST_F(AccessibilityTest, EachSwitchIsOffByDefaultStoredAndAnnouncedOnlyWhenItChanges) {
  MessageCenter::AddListener(MessageID::ACCESSIBILITY_CHANGE,
                             MAKE_CALLBACK(this, &AccessibilityTest::OnChange));
  Accessibility& a = Accessibility::Instance();
  for (const Switch& s : kSwitches) {
    SCOPED_TRACE(s.key);
    // One listener hears all the switches, so the count starts again for each.
    changes = 0;
    EXPECT_FALSE((a.*s.get)());
    (a.*s.set)(true);
    EXPECT_TRUE((a.*s.get)());
    EXPECT_EQ(tc.store.GetInt(s.key), 1);
    (a.*s.set)(true);
    EXPECT_EQ(changes, 1);  // setting the same value again says nothing
    (a.*s.set)(false);
    EXPECT_EQ(tc.store.GetInt(s.key), 0);
    EXPECT_EQ(changes, 2);
  }
}

TEST_F(AccessibilityTest, ReadsTheStoreEveryTimeAndTakesOnlyOneAsOn) {
  Accessibility& a = Accessibility::Instance();
  // Written straight to the store, past the setter, so a getter that kept its own copy would fail
  // here.
  tc.store.SetInt(Accessibility::kReducedMotionKey, 1);
  EXPECT_TRUE(a.ReducedMotion());
  tc.store.SetInt(Accessibility::kReducedMotionKey, 7);  // a damaged value is "off"
  EXPECT_FALSE(a.ReducedMotion());
}

TEST_F(AccessibilityTest, ReducedMotionShortensEffectsToAFewFramesAndStopsShakes) {
  Accessibility& a = Accessibility::Instance();
  EXPECT_FLOAT_EQ(a.MotionSeconds(0.8f), 0.8f);
  EXPECT_FLOAT_EQ(a.ShakeAmount(12.f), 12.f);
  EXPECT_FLOAT_EQ(a.DigitScale(), 1.f);
  a.SetReducedMotion(true);
  a.SetLargerDigits(true);
  // The effect's 0.8 seconds are replaced by a fixed number of frames at 60 a second.
  EXPECT_FLOAT_EQ(a.MotionSeconds(0.8f), Accessibility::kReducedMotionFrames / 60.f);
  // 0.01 seconds is less than one such frame (about 0.017), so the shorter time wins.
  EXPECT_FLOAT_EQ(a.MotionSeconds(0.01f), 0.01f);  // never longer than asked
  EXPECT_FLOAT_EQ(a.ShakeAmount(12.f), 0.f);
  EXPECT_GT(a.DigitScale(), 1.f);
}

}  // namespace
}  // namespace tenfold
