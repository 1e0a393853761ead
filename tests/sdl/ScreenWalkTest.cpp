// The screen walk: every registered screen, in both themes and both
// languages, opened with each of its representative arguments
// (ScreenWalkCases.cpp), with the real font measuring: no text may need more
// room than its box gives it. A registered screen without a row in the
// table fails the walk, so a new screen cannot slip past it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "ScreenWalkCases.h"
#include "SdlTestSupport.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/Text.h"
#include "engine/scene/TextMeasurer.h"
#include "engine/scene/Tween.h"
#include "foundation/Main.h"
#include "foundation/Scheduler.h"
#include "platform/AdService.h"
#include "play/boot/PlayComponents.h"
#include "play/boot/StartupSteps.h"
#include "play/guide/GuideManager.h"
#include "play/player/PlayerData.h"
#include "play/presentation/PresentationComponents.h"
#include "play/presentation/ThemeManager.h"
#include "progress/config/LocalizeManager.h"
#include "screens/RegisterScreens.h"
#include "screens/common/LocalizeText.h"
#include "screens/menu/GameScreens.h"
#include "sdl/SceneRenderer.h"
#include "support/PopupsSeen.h"
#include "support/TestContext.h"
#include "uikit/LoadingManager.h"
#include "uikit/SceneHolder.h"
#include "uikit/UIKitComponents.h"
#include "uikit/UIManager.h"

namespace tenfold {
namespace {

// Rounding room: a text may meet its box's edge.
constexpr float kSlack = 1.f;

class ScreenWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    app = testing::MakeHeadlessApp();
    ASSERT_TRUE(app);
    TextMeasurer::Set(&app->Measurer());
    tc.store.SetInt(GuideManager::kLaunchKey, 1);          // no first-run tutorial
    tc.store.SetInt(ThemeManager::kHasChooseThemeKey, 1);  // nor theme offer
    scene.SetScreenSize({720.f, 1280.f});
    SceneHolder::Instance().Set(&scene);
    TemplateLoader::ClearCache();
    RegisterUIKitComponents();
    RegisterPlayComponents();
    RegisterPresentationComponents();
    RegisterScreenComponents();
    UIManager::Instance().SetScreenTable(RegisterScreens);
    // The game's own start-up order, on a day whose pop-ups are seen.
    PinDayWithPopupsSeen(tc.store);
    ASSERT_TRUE(StartupSteps::InitializeManagers());
    PlayerData::Instance().GiveDefaultProp();
    LoadingManager::Instance().SetMinimumShowTime(0.f);
    ASSERT_TRUE(ThemeManager::Instance().LoadDefaultTheme());
    Frames(3);
  }
  void TearDown() override {
    UIManager::Instance().DestroyAllGameUI();
    TextMeasurer::Set(nullptr);
    SceneHolder::Instance().Set(nullptr);
    TemplateLoader::ClearCache();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      const float dt = 1.f / 60;
      tc.clock.Step(dt);
      Scheduler::Instance().Update();
      LoadingManager::Instance().Update(dt);
      UIManager::Instance().Update();
      scene.Update(dt);
      scene.Tweens().Update(dt);
      scene.LateUpdate(dt);
      scene.ReapDestroyed();
    }
  }

  // Up to four characters and no space: nothing a reader would split.
  static bool IsShortLabel(const std::string& text) {
    if (text.find(' ') != std::string::npos || text.find('\n') != std::string::npos) return false;
    int characters = 0;
    for (unsigned char c : text) characters += (c & 0xC0) != 0x80;
    return characters <= 4;
  }

  // Every showing text of the screen against its own box.
  static void CheckTexts(const Node& root, const std::string& where) {
    for (const Text* text : root.GetComponentsInChildren<Text>()) {
      if (text->text.empty() || !text->enabled) continue;
      const Vec2 box = text->GetNode().Size();
      const std::string at = where + " " + text->GetNode().Path() + " \"" + text->text + "\"";
      if (!text->wrap) {
        int lines = 1;
        for (char c : text->text) lines += c == '\n';
        EXPECT_LE(text->PreferredWidth(), box.x + kSlack) << at << " is wider than its box";
        EXPECT_LE(static_cast<float>(text->fontSize * lines), box.y + kSlack)
            << at << " is taller than its box";
      } else {
        EXPECT_LE(text->PreferredHeight(), box.y + kSlack) << at << " needs more lines than its box holds";
        // A short label (a button's 确定, a one-word caption) must not break at all.
        if (IsShortLabel(text->text)) {
          EXPECT_LE(text->PreferredWidth(), box.x + kSlack) << at << " breaks a short label across lines";
        }
      }
    }
  }

  int WalkAll(const std::function<void(const std::string& name, const std::string& where, const Node& root)>& check);

  std::unique_ptr<SdlApp> app;
  TestContext tc;
  Scene scene;
};

const char* LanguageName(EAppLanguage language) {
  return language == EAppLanguage::English ? "en" : "zh";
}

// Opens every screen of the walk's table in both themes and both languages
// and hands each open screen to `check`; answers how many were opened.
int ScreenWalk::WalkAll(const std::function<void(const std::string& name, const std::string& where,
                                                 const Node& root)>& check) {
  UIManager& ui = UIManager::Instance();
  const auto& table = testing::ScreenWalkCases();
  const std::vector<std::string> names = ui.Registry().Names();
  const std::vector<ThemeData>& themes = ThemeManager::Instance().ThemeNames();
  EXPECT_EQ(themes.size(), 2u);
  ui.DestroyAllGameUI();
  int opened = 0;
  for (const ThemeData& theme : themes) {
    ui.SetUIPrefabPath(theme.UIPath);
    for (EAppLanguage language : {EAppLanguage::Chinese, EAppLanguage::English}) {
      EXPECT_TRUE(LocalizeManager::Instance().SetLanguage(language));
      for (const std::string& name : names) {
        auto row = table.find(name);
        if (row == table.end()) continue;
        for (const testing::ScreenWalkCase& c : row->second) {
          const std::string where =
              theme.UIPath + name + " (" + c.label + ", " + LanguageName(language) + "):";
          Log::ScopedCapture log;
          ui.ShowGameUI(name, c.args());
          Frames(2);
          c.after();
          Frames(30);
          const Node* root = ui.GetGameUIRoot(name);
          EXPECT_TRUE(root && root->ActiveInHierarchy()) << where << " did not open";
          if (root) check(name, where, *root);
          for (const auto& [level, line] : log.lines)
            EXPECT_LT(level, LogLevel::Error) << where << " " << line;
          ui.DestroyAllGameUI();
          Frames(1);
          ++opened;
        }
      }
    }
  }
  return opened;
}

TEST_F(ScreenWalk, EveryScreenOfBothThemesInBothLanguagesKeepsItsTextsInTheirBoxes) {
  UIManager& ui = UIManager::Instance();
  const auto& table = testing::ScreenWalkCases();
  const std::vector<std::string> names = ui.Registry().Names();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names)
    EXPECT_TRUE(table.count(name) && !table.at(name).empty())
        << "the screen \"" << name << "\" has no row in tests/sdl/ScreenWalkCases.cpp: give it its "
        << "representative arguments there, so the walk opens it";
  const int opened =
      WalkAll([](const std::string&, const std::string& where, const Node& root) { CheckTexts(root, where); });
  EXPECT_GE(opened, static_cast<int>(names.size()) * 4);
}

// Tenfold shows no advertisements: no screen speaks of a video, and every
// button offered through the advertising stand-in says what it does (a text
// of the ad-free set) and shows no video badge.
TEST_F(ScreenWalk, NoScreenPromisesAVideoAndEveryAdButtonSaysWhatItDoes) {
  const std::vector<int> adFree(std::begin(AdService::kAdFreeTextIds), std::end(AdService::kAdFreeTextIds));
  std::set<std::string> checked;
  WalkAll([&](const std::string& name, const std::string& where, const Node& root) {
    for (const Text* text : root.GetComponentsInChildren<Text>()) {
      if (!text->enabled) continue;
      std::string lower = text->text;
      for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      EXPECT_EQ(lower.find("video"), std::string::npos) << where << " " << text->GetNode().Path() << " \"" << text->text << "\"";
      EXPECT_EQ(text->text.find("视频"), std::string::npos) << where << " " << text->GetNode().Path() << " \"" << text->text << "\"";
    }
    for (const AdService::OfferedButton& offer : AdService::Instance().OfferedButtons()) {
      EXPECT_FALSE(offer.path.empty()) << where << " a button of the scene \"" << offer.scene
                                       << "\" registered without its path: pass it to RegisterButton";
      if (offer.path.rfind(name + "/", 0) != 0) continue;
      const Node* button = root.Find(offer.path.substr(name.size() + 1));
      ASSERT_NE(button, nullptr) << where << " no node " << offer.path;
      const LocalizeText* caption = nullptr;
      for (const LocalizeText* t : button->GetComponentsInChildren<LocalizeText>(true))
        if (!caption) caption = t;
      ASSERT_NE(caption, nullptr) << where << " " << offer.path << " has no caption from the text table";
      EXPECT_NE(std::find(adFree.begin(), adFree.end(), caption->TextID), adFree.end())
          << where << " " << offer.path << " says text " << caption->TextID << ", not one of the ad-free set";
      // A video badge is a play sign on the button or on a badge over it.
      const Rect area = button->WorldRect();
      for (const Text* text : root.GetComponentsInChildren<Text>()) {
        if (!text->enabled || text->text.find("▶") == std::string::npos) continue;
        const Rect at = text->GetNode().WorldRect();
        const bool over = at.x < area.x + area.w && area.x < at.x + at.w && at.y < area.y + area.h && area.y < at.y + at.h;
        EXPECT_FALSE(over) << where << " " << offer.path << " shows a video badge: " << text->GetNode().Path();
      }
      checked.insert(offer.path);
    }
  });
  for (const char* path : {"GameLoseUI/BG/Revive", "DynamicRefreshUI/BG/SeeAD"})
    EXPECT_TRUE(checked.count(path)) << path << " was not seen registered with the stand-in";
}

// A window of other proportions than the screen's (a desktop window, a
// landscape browser tab) shows bars beside the screen: they continue the
// theme's ground instead of framing the screen in black.
TEST_F(ScreenWalk, TheWindowsBarsContinueEachThemesGround) {
  auto wide = testing::MakeHeadlessApp(1000, 1280);
  ASSERT_TRUE(wide);
  SceneRenderer renderer(*wide);
  testing::TempDir dir;
  ThemeManager& themes = ThemeManager::Instance();
  for (int index = 0; index < static_cast<int>(themes.ThemeNames().size()); ++index) {
    ASSERT_TRUE(themes.SetTheme(index));
    UIManager::Instance().CloseGameUI(ThemeManager::kSettingUI);
    Frames(30);
    ASSERT_TRUE(UIManager::Instance().IsTheUIShowing(ThemeManager::kMenuUI));
    wide->BeginFrame(Rgba(themes.Ground()));
    renderer.Draw(scene);
    const auto file = dir.Path() / ("bars_" + std::to_string(index) + ".png");
    std::string error;
    ASSERT_TRUE(wide->SaveScreenshot(file, error)) << error;
    testing::Picture pic(file);
    ASSERT_TRUE(pic.Ok());
    const int screenLeft = static_cast<int>(wide->GetViewport().offsetX);
    ASSERT_GT(screenLeft, 20) << "the window has no bars to look at";
    for (int y : {100, 640, 1180}) {
      const testing::Rgb bar = pic.At(screenLeft / 2, y), edge = pic.At(screenLeft + 2, y);
      EXPECT_FALSE(bar.Near({0, 0, 0}, 60)) << "theme " << index << ": a dark bar " << bar;
      // The menu's ground is a gentle gradient: the bar sits within it.
      EXPECT_TRUE(bar.Near(edge, 14)) << "theme " << index << " at y " << y << ": bar " << bar << ", screen "
                                      << edge;
    }
  }
}

}  // namespace
}  // namespace tenfold
