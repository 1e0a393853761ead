// The leaderboard's screens on the game's own templates and tables: the
// guest panel, signing in to the reward and the 50-row list, the friends
// list, the profile, and the rank strips of the home and game screens.
#include <gtest/gtest.h>

#include <algorithm>

#include "ScreensFixture.h"
#include "engine/scene/Group.h"
#include "engine/scene/Image.h"
#include "engine/scene/KeyFeed.h"
#include "foundation/Main.h"
#include "platform/UserSDK.h"
#include "play/leaderboard/LeaderBoardManager.h"
#include "play/leaderboard/UserManager.h"
#include "screens/ranks/LeaderBoardUI.h"
#include "screens/ranks/LocalProfileUI.h"
#include "screens/ranks/RankStrip.h"
#include "screens/ranks/UserItem.h"
#include "uikit/UIManager.h"

namespace tenfold::test {
namespace {

// Each helper that shows a screen or signs in runs frames afterwards, so a test may look at the
// result as soon as the helper returns. The usual order is Open(), SignInFromTheBoard(), then
// Board() or RowOf().
class LeaderBoardScreensTest : public ScreensFixture {
 protected:
  // The cast gives null for a screen of another type, and callers use the result unchecked, so
  // call this only after Open().
  LeaderBoardUI* Board() const {
    return dynamic_cast<LeaderBoardUI*>(UIManager::Instance().GetGameUI(LeaderBoardUI::NAME));
  }
  void Open() {
    UIManager::Instance().ShowGameUI(LeaderBoardUI::NAME);
    Frames(2);
  }
  // Works only for a guest with the board open, since the button sits inside the sign-in panel. It
  // leaves RewardUI showing.
  void SignInFromTheBoard() {
    Tap(LeaderBoardUI::NAME, "NotLoginObj/Layout/Login");
    Frames(3);
  }
  // The built rows of the list, by the name they show.
  Node* RowOf(const std::string& name) const {
    // Inactive rows and children without a Name are passed over. The text is read through a path
    // made from the row's node name, so those names must differ. If two rows show the same name,
    // the first is returned; callers check for null before using the row.
    Node* content = Widget(LeaderBoardUI::NAME, "ScrollView/Viewport/Content");
    for (Node* row : content->ChildrenSnapshot())
      if (row->ActiveSelf() && row->Find("Name") &&
          TextOf(LeaderBoardUI::NAME, "ScrollView/Viewport/Content/" + row->Name() + "/Name") == name)
        return row;
    return nullptr;
  }
};

TEST_F(LeaderBoardScreensTest, AGuestSeesTheSignInPanelWithTheGuestTotalAgainstItsBand) {
  // The score is added before the board opens, so the first drawing must already show it: 250 of
  // the band's 1000 is a bar at 0.25.
  UserManager::Instance().AddScore(250);
  Open();
  EXPECT_TRUE(Shown(LeaderBoardUI::NAME, "NotLoginObj"));
  EXPECT_TRUE(Shown(LeaderBoardUI::NAME, "NotLoginObj/ContentReward"));
  EXPECT_FALSE(Shown(LeaderBoardUI::NAME, "NotLoginObj/Layout/NativeLogin"));
  EXPECT_FALSE(Shown(LeaderBoardUI::NAME, "Toggles"));
  EXPECT_FALSE(Shown(LeaderBoardUI::NAME, "ScrollView"));
  EXPECT_EQ(TextOf(LeaderBoardUI::NAME, "User/Name"), Text(2022));
  EXPECT_EQ(TextOf(LeaderBoardUI::NAME, "User/Score"), "250/1000");
  EXPECT_EQ(TextOf(LeaderBoardUI::NAME, "User/Rank"), "");
  EXPECT_EQ(TextOf(LeaderBoardUI::NAME, "User/Percent"), "");
  EXPECT_EQ(TextOf(LeaderBoardUI::NAME, "User/RankName"), "新手");
  EXPECT_FLOAT_EQ(Board()->UserLine().Progress(), 0.25f);
}

TEST_F(LeaderBoardScreensTest, SigningInGivesTheRewardAndAFiftyRowListWithThePlayerMarked) {
  // One point more would reach the second band, and the text would no longer end in /1000.
  UserManager::Instance().AddScore(999);  // near the top of the first band
  Open();
  SignInFromTheBoard();
  EXPECT_TRUE(Showing("RewardUI"));
  EXPECT_FALSE(Shown(LeaderBoardUI::NAME, "NotLoginObj"));
  EXPECT_TRUE(Shown(LeaderBoardUI::NAME, "ScrollView"));

  const std::vector<RankInfo>& list = Board()->ShownList();
  // An ASSERT, because entries 0 and 6 are read below.
  ASSERT_EQ(list.size(), 50u);
  // Ranks run from 1 to 50 in list order, with no gap and no shared place.
  for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].Rank, static_cast<int>(i) + 1);

  const int place = LeaderBoardManager::Instance().UserRank().Rank;
  ASSERT_GE(place, 1);
  ASSERT_LE(place, 6);  // only the top zone's five can score as high
  EXPECT_EQ(TextOf(LeaderBoardUI::NAME, "User/Rank"), "#" + std::to_string(place));
  // In a list of 50 each place is worth two percent, so place 3 reads 6%.
  EXPECT_EQ(TextOf(LeaderBoardUI::NAME, "User/Percent"), "前" + std::to_string(place * 2) + "%");
  EXPECT_EQ(TextOf(LeaderBoardUI::NAME, "User/Score"), "999/1000");

  const std::string me = UserManager::Instance().UserInfo().Name;
  Node* mine = RowOf(me);
  ASSERT_NE(mine, nullptr);
  EXPECT_TRUE(mine->Find("BG_Self")->ActiveSelf());
  EXPECT_FALSE(mine->Find("BG_Other")->ActiveSelf());
  // This may be the player's own row; the medal belongs to the place, whoever holds it.
  Node* first = RowOf(list[0].User.Name);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->Find("Medal")->ActiveSelf());
  EXPECT_EQ(first->Find("Medal")->GetComponent<Image>()->sprite, "Image/tu_huizhang_1");
  // Index 6 is rank 7. The player's place was held to 6 or better above, so this row is an
  // opponent's and must carry no mark.
  Node* seventh = RowOf(list[6].User.Name);
  ASSERT_NE(seventh, nullptr);
  EXPECT_FALSE(seventh->Find("Medal")->ActiveSelf());
  EXPECT_FALSE(seventh->Find("BG_Self")->ActiveSelf());
  // Opponents get their generated avatar and flag one frame after the row is drawn.
  Frames(2);
  EXPECT_TRUE(seventh->Find("Icon")->GetComponent<Image>()->sprite.starts_with("Textures/headicons/"));
  EXPECT_TRUE(seventh->Find("Flag")->ActiveSelf());
}

TEST_F(LeaderBoardScreensTest, TheFriendsListSaysNobodyPlaysYet) {
  Open();
  SignInFromTheBoard();
  // Signing in left the reward showing, so it is closed before the toggles are used.
  UIManager::Instance().CloseGameUI("RewardUI");
  Frames(2);
  Tap(LeaderBoardUI::NAME, "Toggles/Friend");
  Frames(3);
  // A list of one still brings up the NoFriends note, so the note does not wait for an empty list.
  EXPECT_EQ(Board()->ShownList().size(), 1u);
  EXPECT_TRUE(Shown(LeaderBoardUI::NAME, "ScrollView/Viewport/Content/NoFriends"));
  Tap(LeaderBoardUI::NAME, "Toggles/Global");
  Frames(2);
  EXPECT_EQ(Board()->ShownList().size(), 50u);
  EXPECT_FALSE(Shown(LeaderBoardUI::NAME, "ScrollView/Viewport/Content/NoFriends"));
}

TEST_F(LeaderBoardScreensTest, PercentOfAPlace) {
  struct Case {
    int rank;
    const char* text;
  } cases[] = {{1, "前2%"}, {13, "前26%"}, {50, "前100%"}};
  // The share is the place over the list's length: 13 of 50 gives 26%. The rank in the message
  // tells which case failed.
  for (const Case& c : cases) EXPECT_EQ(LBUI_UserItem::PercentText(c.rank, 50), c.text) << c.rank;
}

TEST_F(LeaderBoardScreensTest, TheProfileRenamesAndSignsOut) {
  UIManager::Instance().ShowGameUI("LocalProfileUI");
  Frames(2);
  EXPECT_TRUE(Shown("LocalProfileUI", "BG/Login"));
  EXPECT_FALSE(Shown("LocalProfileUI", "BG/SignOut"));
  Tap("LocalProfileUI", "BG/Login");
  Frames(3);
  // The sign-in gift takes the profile's place (one card, one shade) and
  // leads back to it.
  ASSERT_TRUE(Showing("RewardUI"));
  EXPECT_FALSE(Showing("LocalProfileUI"));
  Tap("RewardUI", "BG/BtnClose");
  Frames(2);
  EXPECT_FALSE(Showing("RewardUI"));
  ASSERT_TRUE(Showing("LocalProfileUI"));
  const std::string before = UserManager::Instance().UserInfo().Name;
  EXPECT_EQ(TextOf("LocalProfileUI", "BG/Name"), before);
  Tap("LocalProfileUI", "BG/NewName");
  // The test runs no frames of its own after the tap, so the manager, the SDK's profile and the
  // label must agree by the time Tap returns.
  EXPECT_NE(UserManager::Instance().UserInfo().Name, before);
  EXPECT_EQ(UserSDK::Instance().Profile()->Name, UserManager::Instance().UserInfo().Name);
  EXPECT_EQ(TextOf("LocalProfileUI", "BG/Name"), UserManager::Instance().UserInfo().Name);
  Tap("LocalProfileUI", "BG/SignOut");
  EXPECT_FALSE(UserManager::Instance().IsLogin);
  EXPECT_FALSE(Showing("LocalProfileUI"));
}

TEST_F(LeaderBoardScreensTest, TheHomeStripFollowsTheTotalAndChangesItsIconOncePerBand) {
  UIManager::Instance().ShowGameUI("MenuUI");
  Frames(1);
  EXPECT_TRUE(Shown("MenuUI", "Menu_RankItem"));
  EXPECT_EQ(TextOf("MenuUI", "Menu_RankItem/ProgressNum"), "0/1000");
  Node* icon = Widget("MenuUI", "Menu_RankItem/Icon");
  ASSERT_EQ(icon->ChildCount(), 1u);
  EXPECT_EQ(icon->Child(0)->Name(), "Rank_1");

  UserManager::Instance().AddScore(1000);  // into the second band
  // A band's upper limit already belongs to the next band, so exactly 1000 moves on to 1000/3000.
  // The text is read before any further frame, the icon only after one.
  EXPECT_EQ(TextOf("MenuUI", "Menu_RankItem/ProgressNum"), "1000/3000");
  Frames(1);
  // A count of one shows that the old icon is gone and not left beside the new one.
  ASSERT_EQ(icon->ChildCount(), 1u);
  Node* second = icon->Child(0);
  EXPECT_EQ(second->Name(), "Rank_2");
  UserManager::Instance().AddScore(10);
  Frames(1);
  ASSERT_EQ(icon->ChildCount(), 1u);
  // The pointer is compared because a rebuilt icon would again be named Rank_2 and look unchanged.
  EXPECT_EQ(icon->Child(0), second) << "a change within the band keeps the icon";
}

TEST(RankStripTest, AScoreAtTheBandsMaximumFillsTheStrip) {
  // There is no fixture here, so the test makes its own context, declared before the strip so that
  // it outlives it.
  TestContext tc;
  RankStrip strip;
  RankData band;
  band.ID = 1;
  band.MinScore = 0;
  band.MaxScore = 1000;
  // The strip is handed the band directly, so 1000 stays in the first band here and must fill it,
  // unlike a total that has moved on.
  strip.SetProgress(1000, band);
  EXPECT_FLOAT_EQ(strip.FillFraction(), 1.f);
  strip.SetProgress(250, band);
  EXPECT_FLOAT_EQ(strip.FillFraction(), 0.25f);
  EXPECT_EQ(RankStrip::ProgressText(250, 1000), "250/1000");
}

TEST_F(LeaderBoardScreensTest, TheGameStripShowsItsNumberOnAPressUntilTheNextPress) {
  StartClassic();
  Frames(2);
  EXPECT_FLOAT_EQ(Widget("GameUI", "RankItem/ProgressNum")->GetComponent<Group>()->alpha, 0.f);
  Tap("GameUI", "RankItem");
  EXPECT_FLOAT_EQ(Widget("GameUI", "RankItem/ProgressNum")->GetComponent<Group>()->alpha, 1.f);
  EXPECT_EQ(TextOf("GameUI", "RankItem/ProgressNum/Text"), "0/1000");
  // The second press lands on another widget, so hiding the number does not depend on pressing the
  // strip again.
  Tap("GameUI", "Score");
  EXPECT_FLOAT_EQ(Widget("GameUI", "RankItem/ProgressNum")->GetComponent<Group>()->alpha, 0.f);
}

}  // namespace
}  // namespace tenfold::test

namespace tenfold::test {
namespace {

// An edit starts with a tap on EditName, takes text through Type(), and ends with the return key,
// which keeps it, or the back key, which drops it.
class NameEditorTest : public LeaderBoardScreensTest {
 protected:
  // Must start signed out, as it taps Login. The gift takes the profile's place, so it is closed
  // to bring the profile back before a test taps there.
  void OpenSignedInProfile() {
    UIManager::Instance().ShowGameUI("LocalProfileUI");
    Frames(2);
    Tap("LocalProfileUI", "BG/Login");
    Frames(3);
    UIManager::Instance().CloseGameUI("RewardUI");
    Frames(2);
  }
  // Runs a frame so that the editor has taken the text before the caller looks.
  void Type(const std::string& text) {
    KeyFeed::Current().Type(text);
    Frame();
  }
};

TEST_F(NameEditorTest, TypingANameKeepsItOnReturn) {
  OpenSignedInProfile();
  Tap("LocalProfileUI", "BG/EditName");
  Type("Ada ");
  Type("数");
  // Typing adds to the present name, and the bar marks the end. The stored name is still the old
  // one until return.
  EXPECT_EQ(TextOf("LocalProfileUI", "BG/Name"), UserManager::Instance().UserInfo().Name + "Ada 数|");
  // Backspace must remove the whole last character, which is three bytes in UTF-8. That leaves
  // "Ada " with its space, which return then trims.
  Key("backspace");
  Frame();
  Key("return");
  Frame();
  const std::string name = UserManager::Instance().UserInfo().Name;
  EXPECT_TRUE(name.ends_with("Ada")) << name;  // trimmed
  EXPECT_EQ(UserSDK::Instance().Profile()->Name, name);
  EXPECT_EQ(TextOf("LocalProfileUI", "BG/Name"), name);
}

TEST_F(NameEditorTest, TheLeaderboardUnderTheProfileShowsTheNewName) {
  // The board is opened first, as a guest, and stays under the profile through the sign-in and the
  // rename; it is not opened again before the checks.
  Open();
  OpenSignedInProfile();
  Tap("LocalProfileUI", "BG/NewName");
  const std::string name = UserManager::Instance().UserInfo().Name;
  EXPECT_EQ(TextOf(LeaderBoardUI::NAME, "User/Name"), name);
  const auto& list = Board()->ShownList();
  // Exactly one: none would mean the list kept the old name, two that another row shows the same
  // one.
  EXPECT_EQ(std::count_if(list.begin(), list.end(), [&](const RankInfo& r) { return r.User.Name == name; }), 1);
}

TEST_F(NameEditorTest, TheBackKeyGivesUpAndNamesStayWithinTheirLength) {
  OpenSignedInProfile();
  const std::string before = UserManager::Instance().UserInfo().Name;
  Tap("LocalProfileUI", "BG/EditName");
  // One-byte letters can fill the limit exactly, whatever the name already holds. The line break
  // arrives as typed text, not as the return key; had it kept the edit, the name would differ from
  // the earlier one below.
  Type(std::string(40, 'x') + "\n");
  const auto* profile = dynamic_cast<LocalProfileUI*>(UIManager::Instance().GetGameUI("LocalProfileUI"));
  ASSERT_NE(profile, nullptr);
  EXPECT_EQ(profile->Editor().Buffer().size(), UserSDK::kMaxNameLength);
  Main::Instance().OnBackKey();  // leaves the typing, not the screen
  Frame();
  EXPECT_TRUE(Showing("LocalProfileUI"));
  EXPECT_FALSE(profile->Editor().IsEditing());
  EXPECT_EQ(UserManager::Instance().UserInfo().Name, before);
  EXPECT_EQ(TextOf("LocalProfileUI", "BG/Name"), before);
  // With no edit left to give up, the same key now closes the screen.
  Main::Instance().OnBackKey();
  Frame();
  EXPECT_FALSE(Showing("LocalProfileUI"));
}

}  // namespace
}  // namespace tenfold::test
