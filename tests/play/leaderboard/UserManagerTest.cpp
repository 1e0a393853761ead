// The lifelong total, the guest, signing in and out through the local
// profile service, and the one-time sign-in reward.
#include <gtest/gtest.h>

#include <climits>

#include "LeaderboardFixture.h"
#include "board/rules/GameWords.h"
#include "board/seams/BoardSeams.h"

namespace tenfold::test {
namespace {

// Fixture for the score and sign-in tests. A test calls Start, drives user() or the board seam,
// and then compares three things: the manager's own state, the events gathered in log and the
// values kept in store. A settings store may be passed in, so that two fixtures can run one after
// the other over the same saved data, which is how the restart test imitates a second launch.
class UserManagerTest : public LeaderboardFixture {
 public:
  // The default argument keeps the class default constructible, as TEST_F requires. Bands and
  // names are set here so that they are in place before a test calls Start.
  explicit UserManagerTest(MemorySettingsStore* shared = nullptr) : LeaderboardFixture(shared) {
    SetBands({{1, 0, 1000, "0"}, {2, 1000, 3000, "1:2,3:1"}});
    SetNames(60);
  }
};

TEST_F(UserManagerTest, BoardsScoreIntoTheTotal) {
  Start();
  // The points go in through the board's seam and are read back through user(), so the test also
  // shows that both reach the same total.
  BoardSeams::Get().User().AddScore(40);
  BoardSeams::Get().User().AddScore(2);
  EXPECT_EQ(user().GuestScore(), 42);
  EXPECT_EQ(user().ShownScore(), 42);
  // One event for each AddScore call: two calls, two events.
  EXPECT_EQ(log.scoreChanges, 2);
}

TEST_F(UserManagerTest, SignInRaisesTheAccountToTheGuestTotalAndRewardsOnce) {
  Start();
  user().AddScore(120);
  // Tips are counted before signing in and compared as a difference, so the test does not depend
  // on how many the player starts with.
  const int tips = PlayerData::Instance().GetPropCount(EPropType::Tip);
  SignIn();
  EXPECT_TRUE(user().IsLogin && user().IsGetUser && user().IsGetScore);
  // The new account is lifted to the guest's 120; the guest total itself stays as it was, as the
  // later checks show.
  EXPECT_EQ(user().UserInfo().Score, 120);
  EXPECT_FALSE(user().UserInfo().Name.empty());
  EXPECT_EQ(log.gotScores, 1);
  // Fatal on purpose: back() on an empty vector is undefined.
  ASSERT_FALSE(log.loginStates.empty());
  EXPECT_TRUE(log.loginStates.back());
  ASSERT_EQ(log.rewards.size(), 1u);
  EXPECT_EQ(log.rewards[0].items, UserManager::LoginRewards());
  EXPECT_EQ(log.rewards[0].icon, "UI_FB_reward");
  EXPECT_EQ(log.rewards[0].text, "");
  EXPECT_EQ(PlayerData::Instance().GetPropCount(EPropType::Tip), tips + 2);
  EXPECT_TRUE(store.GetInt(UserManager::kGotLoginRewardKey) == 1);

  // Signed in, points go to the account and stay with the profile.
  user().AddScore(30);
  // 120 + 30 = 150 on the account, while the guest total stays at 120. The stored profile must
  // follow at once, because the next sign-in reads it.
  EXPECT_EQ(user().UserInfo().Score, 150);
  EXPECT_EQ(user().GuestScore(), 120);
  EXPECT_EQ(UserSDK::Instance().Profile()->Score, 150);

  user().Logout();
  EXPECT_FALSE(user().IsLogin || user().IsGetUser || user().IsGetScore);
  EXPECT_FALSE(log.loginStates.back());
  // After signing out, the shown score falls back to the guest's 120 and no longer shows the
  // account's 150.
  EXPECT_EQ(user().ShownScore(), 120);

  SignIn();  // the same profile again, no second reward
  // The account keeps the larger value: the guest's 120 neither overwrites the saved 150 nor is
  // added to it.
  EXPECT_EQ(user().UserInfo().Score, 150);
  EXPECT_EQ(log.rewards.size(), 1u);
}

TEST_F(UserManagerTest, ATakeBackNeverGoesBelowZeroNorBelowTheGamesStartNorAcrossASignIn) {
  Start();
  user().AddScore(100);  // an earlier game's points
  user().BeginGame(0);
  EXPECT_EQ(user().AddScore(30), 30);
  user().TakeBackScore(50);  // more than this game gave
  EXPECT_EQ(user().GuestScore(), 100) << "below the total at the game's start";
  user().TakeBackScore(10);
  EXPECT_EQ(user().GuestScore(), 100);

  // A continued game whose restored steps gave 40 may take those back, no more.
  user().BeginGame(40);
  user().TakeBackScore(25);
  user().TakeBackScore(25);
  EXPECT_EQ(user().GuestScore(), 60);

  // Never below zero, whatever the stack claims.
  user().BeginGame(1000);
  user().TakeBackScore(500);
  EXPECT_EQ(user().GuestScore(), 0);

  // Points scored as a guest cannot come off the account signed in since.
  user().BeginGame(0);
  user().AddScore(5);
  SignIn();
  const int account = user().UserInfo().Score;
  user().TakeBackScore(5);
  EXPECT_EQ(user().UserInfo().Score, account);
  EXPECT_EQ(user().AddScore(7), 7);
  user().TakeBackScore(7);
  EXPECT_EQ(user().UserInfo().Score, account);
  EXPECT_EQ(UserSDK::Instance().Profile()->Score, account) << "the profile keeps the account's total";

  // At the top of the range the total takes what fits, and gives back that.
  user().AddScore(INT_MAX - 5 - account);
  user().BeginGame(0);
  EXPECT_EQ(user().AddScore(20), 5);
  user().TakeBackScore(5);
  EXPECT_EQ(user().UserInfo().Score, INT_MAX - 5);
}

TEST_F(UserManagerTest, AStoredTotalBelowZeroReadsAsZero) {
  store.SetInt(UserManager::kGuestScoreKey, -5);
  Start();
  EXPECT_EQ(user().GuestScore(), 0);
  EXPECT_EQ(store.GetInt(UserManager::kGuestScoreKey), 0);
  user().AddScore(3);
  EXPECT_EQ(user().GuestScore(), 3);
}

TEST_F(UserManagerTest, AGuestSeesNothingFromAFailedOrMissingSignIn) {
  Start();
  // The failed result is handed straight to the callback; the two frames give anything deferred
  // the time to show up.
  user().OnUserLogin(false);
  Frames(2);
  EXPECT_FALSE(user().IsLogin);
  EXPECT_TRUE(log.loginStates.empty());
  EXPECT_TRUE(log.rewards.empty());
}

TEST_F(UserManagerTest, SigningOutAGuestDoesNothing) {
  Start();
  user().Logout();
  EXPECT_TRUE(log.loginStates.empty());
}

TEST_F(UserManagerTest, NativeSignInIsStored) {
  // Written before Start, so the manager begins from a known "off" whatever its default is.
  store.SetInt(UserManager::kNativeLoginKey, 0);
  Start();
  EXPECT_FALSE(user().IsNativeLogin());
  user().NativeLogin();
  EXPECT_TRUE(user().IsNativeLogin());
  EXPECT_EQ(store.GetInt(UserManager::kNativeLoginKey), 1);
}

// A plain TEST, because two fixtures are needed in turn and are built by hand. The shared store is
// declared first and outlives both; the inner scope ends the first run before the second begins.
TEST(UserManagerRestart, ASignedInPlayerIsSignedInAgainWithoutAReward) {
  MemorySettingsStore shared;
  std::string id;
  {
    // TestBody is pure virtual in the test base class, so an empty override is needed to create
    // the object directly.
    struct First : UserManagerTest {
      explicit First(MemorySettingsStore* s) : UserManagerTest(s) {}
      void TestBody() override {}
    } first(&shared);
    first.Start();
    first.user().AddScore(10);
    first.SignIn();
    first.user().AddScore(5);
    id = first.user().UserInfo().ID;
    EXPECT_EQ(first.log.rewards.size(), 1u);
  }
  struct Second : UserManagerTest {
    explicit Second(MemorySettingsStore* s) : UserManagerTest(s) {}
    void TestBody() override {}
  } second(&shared);
  second.Start();
  // SignIn is not called here: the frames let the sign-in remembered in the store finish by
  // itself.
  second.Frames(3);
  EXPECT_TRUE(second.user().IsGetScore);
  EXPECT_EQ(second.user().UserInfo().ID, id);
  // The account was raised to the guest's 10 and then earned 5.
  EXPECT_EQ(second.user().UserInfo().Score, 15);
  EXPECT_TRUE(second.log.rewards.empty());
}

TEST_F(UserManagerTest, ProfileNamesAreTrimmedAndBounded) {
  Start();
  SignIn();
  UserSDK& sdk = UserSDK::Instance();
  EXPECT_FALSE(sdk.SetProfileName("   "));
  EXPECT_TRUE(sdk.SetProfileName("  Ada  "));
  EXPECT_EQ(sdk.Profile()->Name, "Ada");
  EXPECT_TRUE(sdk.SetProfileName(std::string(40, 'x')));
  EXPECT_EQ(sdk.Profile()->Name.size(), UserSDK::kMaxNameLength);
  // Each of these characters takes three bytes in UTF-8, so the eight that remain are 24 bytes and
  // none is split.
  EXPECT_TRUE(sdk.SetProfileName("数字数字数字数字数字"));  // 30 bytes: cut at a character
  EXPECT_EQ(sdk.Profile()->Name, "数字数字数字数字");
  // The argument is the name to move away from: the result must differ from it and still contain a
  // space.
  const std::string generated = sdk.NewFriendlyName("Sunny Otter");
  EXPECT_NE(generated, "Sunny Otter");
  EXPECT_NE(generated.find(' '), std::string::npos);
}

TEST_F(UserManagerTest, ADamagedProfileIsMadeAnewAtSignIn) {
  store.SetString(UserSDK::kProfileKey, "{oops");
  // The flag says signed in but the profile cannot be parsed, so Start must leave the player a
  // guest until SignIn makes a new profile.
  store.SetInt(UserSDK::kSignedInKey, 1);
  Start();
  Frames(2);
  EXPECT_FALSE(user().IsLogin);
  SignIn();
  EXPECT_TRUE(user().IsGetScore);
  EXPECT_TRUE(user().UserInfo().ID.starts_with(UserSDK::kIdPrefix));
}

}  // namespace
}  // namespace tenfold::test
