// The settings screen, button by button: the switches and what they reach
// (sound, music, vibration), the theme and the language (both rebuild the
// screens and come back here), and the doors to the other screens, hidden
// where this build has nothing behind them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../ScreensFixture.h"
#include "board/BoardColors.h"
#include "foundation/Accessibility.h"
#include "foundation/Main.h"
#include "platform/InlandSdkTools.h"
#include "platform/VibratorTool.h"
#include "play/guide/GuideManager.h"
#include "play/leaderboard/UserManager.h"
#include "play/presentation/HighContrastPalette.h"
#include "play/presentation/ThemeManager.h"
#include "play/sound/IAudioOutput.h"
#include "play/sound/SoundManager.h"
#include "progress/config/LocalizeManager.h"
#include "screens/settings/SettingUI.h"
#include "uikit/LoadingManager.h"
#include "uikit/UIManager.h"

namespace tenfold::test {
namespace {

class RecordingOutput final : public IAudioOutput {
 public:
  bool LoadEffect(const std::string&) override { return true; }
  // Records a name only while unmuted, so an empty list means silence whether the sound manager
  // skipped the call or muted the output.
  void PlayEffect(const std::string& name) override {
    if (!effectsMuted) played.push_back(name);
  }
  void SetEffectsMuted(bool muted) override { effectsMuted = muted; }
  // Refuses every track, which agrees with the empty name and zero length below; for music only
  // the mute flag is of interest.
  bool PlayMusic(const std::string&, bool) override { return false; }
  std::string CurrentMusic() const override { return {}; }
  double MusicLength() const override { return 0.0; }
  void SetMusicMuted(bool muted) override { musicMuted = muted; }
  std::vector<std::string> played;
  bool effectsMuted = false;
  bool musicMuted = false;
};

// Keeps the name of each call in order and drops the arguments. Only getChannelName gets a real
// answer, the channel given at construction; the rest get an empty value.
class CallsHost final : public Host {
 public:
  explicit CallsHost(std::string channel) : _channel(std::move(channel)) {}
  HostValue Call(const std::string& name, const HostArgs&) override {
    calls.push_back(name);
    if (name == "getChannelName") return _channel;
    return {};
  }
  int Count(const std::string& name) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), name));
  }
  std::vector<std::string> calls;

 private:
  std::string _channel;
};

class SettingUITest : public ScreensFixture {
 protected:
  // The host goes in before the screens open, so that they already find the channel "desktop" when
  // they decide which entries to show. The host member is declared further down but is initialised
  // before this body runs.
  SettingUITest() {
    InlandSdkTools::Instance().SetHost(host);
    UIManager::Instance().ShowGameUI("MenuUI");
    UIManager::Instance().ShowGameUI("SettingUI");
    Frames(2);
  }
  // Also releases the second host that one test puts in place of the fixture's own.
  ~SettingUITest() override { InlandSdkTools::Instance().SetHost(nullptr); }
  // Paths are relative to Content. Widgets under BG, such as the close button, lie outside it and
  // are tapped directly.
  void Press(const std::string& path) {
    Tap("SettingUI", "Content/" + path);
    Settle();
  }
  // Frames until the loading cover (a theme change) has gone.
  void Settle() {
    // The limit of 600 frames keeps a cover that never goes from hanging the run; the checks that
    // follow would then fail instead.
    for (int i = 0; i < 600 && LoadingManager::Instance().IsLoading(); ++i) Frame();
    Frames(2);
  }
  void Back() {
    Main::Instance().OnBackKey();
    Frames(2);
  }
  bool Visible(const std::string& path) const { return Shown("SettingUI", "Content/" + path); }

  std::shared_ptr<CallsHost> host = std::make_shared<CallsHost>("desktop");
};

TEST_F(SettingUITest, EachSwitchShowsOneButtonOfItsPairAndPressingEitherFlipsIt) {
  const struct {
    const char* row;
    const char* on;
    const char* off;
    const char* key;
  } rows[] = {{"Sound", "SoundOn", "SoundOff", SoundManager::kSoundStateKey},
              {"Music", "MusicOn", "MusicOff", SoundManager::kMusicStateKey},
              {"Vibrate", "VibrateOn", "VibrateOff", VibratorTool::kStateKey}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.row);
    // The visible button names the present state: while sound is on SoundOn is shown, and pressing
    // it turns sound off and brings up SoundOff.
    const std::string on = std::string(r.row) + "/bg/" + r.on, off = std::string(r.row) + "/bg/" + r.off;
    EXPECT_TRUE(Visible(on));
    EXPECT_FALSE(Visible(off));
    Press(on);
    EXPECT_FALSE(Visible(on));
    EXPECT_TRUE(Visible(off));
    // The default of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(tc.store.GetInt(r.key, -1), 0);
    Press(off);
    EXPECT_TRUE(Visible(on));
    EXPECT_EQ(tc.store.GetInt(r.key, -1), 1);
  }
}

TEST_F(SettingUITest, SoundOffSilencesButtonClicksWhileMusicKeepsItsOwnSwitch) {
  RecordingOutput out;
  SoundManager& sound = SoundManager::Instance();
  // The sound manager keeps a pointer to this local object, so it must be detached before the test
  // returns.
  sound.SetOutput(&out);
  sound.Initialize();
  Press("Sound/bg/SoundOn");
  EXPECT_FALSE(sound.SoundOn());
  EXPECT_TRUE(sound.MusicOn());
  EXPECT_FALSE(out.musicMuted);
  // Drops whatever the switch itself played, leaving only the clicks that follow.
  out.played.clear();
  Press("Access/BtnAccess");  // any button: its click would sound
  Tap("AccessibilityUI", "BG/Close");
  // The message is evaluated only when the check fails, that is when the list has an entry, so
  // front() is not called on an empty list.
  EXPECT_TRUE(out.played.empty()) << out.played.front();
  // SoundOff is the button shown while sound is off, so pressing it turns sound on again.
  Press("Sound/bg/SoundOff");
  out.played.clear();
  Press("Access/BtnAccess");
  EXPECT_FALSE(out.played.empty()) << "with sound on the click is heard again";
  sound.SetOutput(nullptr);
}

TEST_F(SettingUITest, SwitchingVibrationOnShakesOnceSoThePlayerFeelsIt) {
  Press("Vibrate/bg/VibrateOn");  // off: nothing
  // A few more frames before counting, so that a shake started slightly late would be caught too.
  Frames(3);
  EXPECT_EQ(host->Count("StartShock"), 0);
  Press("Vibrate/bg/VibrateOff");  // on again
  Frames(3);
  // The count runs from the start of the test, so 1 covers both presses together.
  EXPECT_EQ(host->Count("StartShock"), 1);
}

TEST_F(SettingUITest, TheThemeButtonChangesTheThemeAndComesBackHereEachTime) {
  ThemeManager& themes = ThemeManager::Instance();
  EXPECT_TRUE(Visible("Theme/bg/Theme01"));
  EXPECT_FALSE(Visible("Theme/bg/Theme02"));
  // The button numbers are one above the theme index: Theme01 is shown for index 0, and pressing
  // it moves on to index 1.
  Press("Theme/bg/Theme01");
  EXPECT_EQ(themes.ThemeIndex(), 1);
  EXPECT_EQ(UIManager::Instance().UIPrefabPath(), "Prefabs/UI_pink/");
  // The change swaps the prefab folder and rebuilds the screens, which must come back in the same
  // order with the settings last.
  EXPECT_EQ(UIManager::Instance().ShowingViews(), (std::vector<std::string>{"MenuUI", "SettingUI"}));
  EXPECT_TRUE(Visible("Theme/bg/Theme02"));
  EXPECT_FALSE(Visible("Theme/bg/Theme01"));

  Press("Theme/bg/Theme02");  // theme 1 shows Theme02; pressing it returns to theme 0
  EXPECT_EQ(themes.ThemeIndex(), 0);
  EXPECT_EQ(tc.store.GetInt(ThemeManager::kThemeIndexKey), 0);
  EXPECT_EQ(UIManager::Instance().ShowingViews(), (std::vector<std::string>{"MenuUI", "SettingUI"}));
  EXPECT_TRUE(Visible("Theme/bg/Theme01"));
}

TEST_F(SettingUITest, TheLanguageRowSwitchesEveryScreenAtOnceAndStoresTheChoice) {
  // The test starts in Chinese, so English is a real change and the last press returns to the
  // starting language.
  EXPECT_TRUE(Shown("SettingUI", "Content/Language/bg/Chinese/Face/Selected"));
  EXPECT_EQ(TextOf("SettingUI", "BG/Title"), "设置");
  Press("Language/bg/English");
  EXPECT_EQ(LocalizeManager::Instance().CurrentLanguage(), EAppLanguage::English);
  EXPECT_EQ(tc.store.GetInt(LocalizeManager::kLanguageKey), static_cast<int>(EAppLanguage::English));
  EXPECT_EQ(UIManager::Instance().ShowingViews(), (std::vector<std::string>{"MenuUI", "SettingUI"}));
  EXPECT_EQ(TextOf("SettingUI", "BG/Title"), "Settings");
  // The menu behind the settings must be translated as well, not just the screen in front.
  EXPECT_EQ(TextOf("MenuUI", "Btm/Setting/Face/Cap"), "Settings");
  EXPECT_TRUE(Shown("SettingUI", "Content/Language/bg/English/Face/Selected"));
  EXPECT_FALSE(Shown("SettingUI", "Content/Language/bg/Chinese/Face/Selected"));

  Press("Language/bg/English");  // the language in use: nothing is rebuilt
  EXPECT_EQ(LocalizeManager::Instance().CurrentLanguage(), EAppLanguage::English);
  Press("Language/bg/Chinese");
  EXPECT_EQ(TextOf("SettingUI", "BG/Title"), "设置");
}

TEST_F(SettingUITest, TheDoorsOpenTheirScreensAndTheCloseButtonAndBackKeyClose) {
  const struct {
    const char* button;
    const char* screen;
    const char* text;  // a text the opened screen shows ("" for none to check)
  } doors[] = {{"Access/BtnAccess", "AccessibilityUI", ""},
               {"TermsOfUse/BtnTermsOfUse", "SettingTextUI", "BG/Content"},
               {"PrivacyPolicy/BtnPrivacyPolicy", "SettingTextUI", "BG/Content"}};
  for (const auto& d : doors) {
    SCOPED_TRACE(d.button);
    Press(d.button);
    ASSERT_TRUE(Showing(d.screen));
    // The accessibility row has an empty text path, so only its opening is checked.
    if (*d.text) {
      EXPECT_FALSE(TextOf(d.screen, d.text).empty());
    }
    UIManager::Instance().CloseGameUI(d.screen);
    Frames(2);
  }
  Press("TermsOfUse/BtnTermsOfUse");
  // Terms and privacy share one screen and differ only in the texts it is given: 6317 is the body
  // of the terms, 6316 and 6318 are the title and body of the privacy policy.
  EXPECT_EQ(TextOf("SettingTextUI", "BG/Content"), Text(6317));
  EXPECT_TRUE(Shown("SettingTextUI", "BG/OK"));
  EXPECT_FALSE(Shown("SettingTextUI", "BG/Close")) << "OK is the one way out, not a corner cross beside it";
  Tap("SettingTextUI", "BG/OK");
  Press("PrivacyPolicy/BtnPrivacyPolicy");
  EXPECT_EQ(TextOf("SettingTextUI", "BG/Title"), Text(6316));
  EXPECT_EQ(TextOf("SettingTextUI", "BG/Content"), Text(6318));
  // Each back key closes only the topmost screen: first the text, then the settings, with the menu
  // left showing.
  Back();
  EXPECT_FALSE(Showing("SettingTextUI"));
  EXPECT_TRUE(Showing("SettingUI"));
  Back();
  EXPECT_FALSE(Showing("SettingUI"));
  EXPECT_TRUE(Showing("MenuUI"));
  // Opened once more because the close button is a separate way out from the back key just tested.
  UIManager::Instance().ShowGameUI("SettingUI");
  Tap("SettingUI", "BG/Close");
  EXPECT_FALSE(Showing("SettingUI"));
}

TEST_F(SettingUITest, TheTutorialButtonStartsTheTutorialWithItsCloseButtonInPlaceOfTheMenu) {
  Press("Tutorial/BtnTutorial");
  EXPECT_TRUE(GuideManager::Instance().IsGuideShowing());
  EXPECT_TRUE(Showing(GuideManager::kGuideUI));
  EXPECT_FALSE(Showing("SettingUI"));
  EXPECT_FALSE(Showing("MenuUI"));
  // The tutorial took the place of both screens, so ending it has to bring the menu back or the
  // player would be left with nothing.
  GuideManager::Instance().CloseGuide(false);
  Frames(2);
  EXPECT_TRUE(Showing("MenuUI"));
}

TEST_F(SettingUITest, TheJoystickButtonOpensItsPlacementScreen) {
  ASSERT_TRUE(Visible("BtnSlide")) << "the joystick's placement screen is in this build";
  // The row and the button inside it have the same name, hence the doubled path. The settings
  // close as the placement screen opens.
  Press("BtnSlide/BtnSlide");
  EXPECT_TRUE(Showing(SettingUI::kBtnSettingUI));
  EXPECT_FALSE(Showing("SettingUI"));
}

TEST_F(SettingUITest, EntriesWithNothingBehindThemStayHiddenUntilTheyHave) {
  EXPECT_FALSE(Visible("Logout")) << "nobody is signed in";
  EXPECT_FALSE(Shown("SettingUI", "Help"));
  // The account: the local profile on the desktop, which has no account page.
  Press("User/BtnUser");
  EXPECT_TRUE(Showing(SettingUI::kProfileUI));
  // On the desktop channel the press must stay inside the game and not ask the host for its
  // account page.
  EXPECT_EQ(host->Count("showUserCenter"), 0);
  UIManager::Instance().CloseGameUI(SettingUI::kProfileUI);
  Frames(2);

  UserManager::Instance().IsLogin = true;
  // The fixture's host is replaced here, so calls from now on no longer appear in its list.
  InlandSdkTools::Instance().SetHost(std::make_shared<CallsHost>("oppo"));
  // The sign-in and the channel were changed behind the open screen's back; closing and opening it
  // again makes it look at both afresh.
  UIManager::Instance().CloseGameUI("SettingUI");
  UIManager::Instance().ShowGameUI("SettingUI");
  Frames(2);
  EXPECT_TRUE(Visible("Logout"));
  Press("Logout/BtnLogout");
  EXPECT_FALSE(UserManager::Instance().IsLogin);
  // Signing out hides the row straight away, this time without reopening the screen.
  EXPECT_FALSE(Visible("Logout"));
}

TEST_F(SettingUITest, TheAccessibilitySwitchesAreStoredAndHighContrastSwapsTheBoardColours) {
  Press("Access/BtnAccess");
  // A reference to the singleton, so the checks after the taps read the current values.
  const Accessibility& access = Accessibility::Instance();
  for (const char* row : {"ReducedMotion", "HighContrast", "LargerDigits"}) {
    EXPECT_TRUE(Shown("AccessibilityUI", std::string("BG/") + row + "/bg/Off"))
        << row << " is off by default";
    // Off is the button visible while the option is off; tapping it switches the option on and
    // shows On in its place.
    Tap("AccessibilityUI", std::string("BG/") + row + "/bg/Off");
    EXPECT_TRUE(Shown("AccessibilityUI", std::string("BG/") + row + "/bg/On")) << row;
  }
  EXPECT_TRUE(access.ReducedMotion());
  EXPECT_TRUE(access.HighContrast());
  EXPECT_TRUE(access.LargerDigits());
  EXPECT_EQ(Const::Color_Classic()[2], HighContrastPalette::Classic()[2]);
  EXPECT_EQ(Const::Color_InActive(), HighContrastPalette::InActive());

  // Only the contrast is turned back. The whole Classic palette is compared this time, so no high
  // contrast colour may be left in it.
  Tap("AccessibilityUI", "BG/HighContrast/bg/On");
  EXPECT_EQ(Const::Color_Classic(), Const::DefaultColor_Classic()) << "back to the theme's colours";
}

}  // namespace
}  // namespace tenfold::test
