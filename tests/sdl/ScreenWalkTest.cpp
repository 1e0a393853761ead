// The screen walk: every registered screen, in both themes and both
// languages, opened in each of its states (ScreenWalkCases.cpp, one row a
// state), with the real font laying the texts out. In every state:
//   - no text needs more room than its box gives it, nor runs off the card,
//     button or badge it is drawn on;
//   - no two texts overlap;
//   - nothing is drawn over a text or over a live cell of the board.
// (ScreenLayoutChecks.h says how each is judged.) A registered screen without
// a row in the table fails the walk, so a new screen cannot slip past it.
//
// TENFOLD_WALK_SHOTS=DIR writes a picture of every state the walk opens into
// DIR (theme_language_screen_state.png), for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ScreenLayoutChecks.h"
#include "ScreenWalkCases.h"
#include "SdlTestSupport.h"
#include "board/Map_Tutorial.h"
#include "engine/core/Log.h"
#include "engine/scene/Button.h"
#include "engine/scene/EventSystem.h"
#include "engine/scene/Input.h"
#include "engine/scene/KeyFeed.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/Text.h"
#include "engine/scene/Toggle.h"
#include "engine/scene/TextMeasurer.h"
#include "engine/scene/Tween.h"
#include "foundation/Main.h"
#include "foundation/Scheduler.h"
#include "play/boot/FrameSteps.h"
#include "play/boot/Boot.h"
#include "play/game/GameManager.h"
#include "play/game/LevelManager.h"
#include "play/guide/GuideManager.h"
#include "play/input/ScrollSpeedControl.h"
#include "play/input/ScrollSpeedGuide.h"
#include "play/player/CommonFunction_Play.h"
#include "play/player/PlayerData.h"
#include "play/presentation/CellViewFinder.h"
#include "play/presentation/NumItem.h"
#include "play/presentation/ThemeManager.h"
#include "progress/config/ConfigManager.h"
#include "progress/config/LocalizeManager.h"
#include "screens/RegisterScreens.h"
#include "screens/common/HintItem.h"
#include "screens/common/HintUI.h"
#include "screens/common/LocalizeText.h"
#include "screens/menu/GameScreens.h"
#include "sdl/SceneRenderer.h"
#include "support/PopupsSeen.h"
#include "support/TestContext.h"
#include "uikit/LoadingManager.h"
#include "uikit/SceneHolder.h"
#include "uikit/UIManager.h"

namespace tenfold {
namespace {

// Rounding room: a text may meet its box's edge.
constexpr float kSlack = 1.f;

// Faults the walk finds that are still to be mended: each entry names the
// check, the screen state (a piece of the walk's description of it) and the
// node found wanting (a piece of its path). A fault that matches no entry
// fails the walk; so does an entry that matches nothing any more (remove it
// with its fix).
struct KnownFault {
  const char* check;
  const char* where;
  const char* path;
};
const std::vector<KnownFault> kKnownFaults = {
};

class ScreenWalk;
ScreenWalk* running = nullptr;

class ScreenWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    app = testing::MakeHeadlessApp();
    ASSERT_TRUE(app);
    tc.store.SetInt(GuideManager::kLaunchKey, 1);          // no first-run tutorial
    tc.store.SetInt(ThemeManager::kHasChooseThemeKey, 1);  // nor theme offer
    // A returning player, who has seen the explanations of the modes and of
    // the joystick.
    tc.store.SetInt(std::string("key_") + ScrollSpeedGuide::kCompleteKey, 1);
    for (const char* seen : {"key__dynamicGuideFinish", "key__survivalGuideFinish", "_easyGuideFinish"})
      tc.store.SetInt(seen, 1);
    scene.SetScreenSize({720.f, 1280.f});
    SceneHolder::Instance().Set(&scene);
    // The game's own start-up, on a day whose pop-ups are seen.
    PinDayWithPopupsSeen(tc.store);
    BootOptions options;
    options.assets = TENFOLD_ASSETS_DIR;
    options.screens = GameScreenKit();
    options.measurer = &app->Measurer();
    boot.emplace(std::move(options));
    RunOptions run;
    run.minimumLoadingTime = false;
    ASSERT_TRUE(boot->Start(run));
    PlayerData::Instance().GiveDefaultProp();
    Frames(3);
    running = this;
  }
  void TearDown() override {
    running = nullptr;
    UIManager::Instance().DestroyAllGameUI();
    SceneHolder::Instance().Set(nullptr);
  }

 public:
  // The game's frame, as the application runs it (input aside).
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      const float dt = 1.f / 60;
      tc.clock.Step(dt);
      scene.Events().time = static_cast<float>(tc.clock.Time());
      Scheduler::Instance().Update();
      FrameSteps::Update(scene, dt);
      FrameSteps::LateUpdate(scene, dt);
      scene.ReapDestroyed();
      scene.GetInput().BeginFrame();
      KeyFeed::Current().BeginFrame();
    }
  }
  void TapAt(Vec2 at) {
    scene.Events().PointerDown(at);
    Frames(1);
    scene.Events().PointerUp(at);
    Frames(2);
  }
  void TapCell(int position) {
    std::string why;
    ASSERT_TRUE(CellViewFinder::Reveal(position, why)) << why;
    Frames(1);
    Node* view = CellViewFinder::ViewOf(position, why);
    ASSERT_NE(view, nullptr) << why;
    TapAt(view->WorldCenter());
  }
  // Ends whatever the last state started: its game, the tutorial, its screens.
  void EndPlay() {
    if (GuideManager::Instance().TutorialMap()) GuideManager::Instance().CloseGuide(false);
    if (GameManager::Instance().IsGameStart() && LevelManager::Instance().CurMap) GameManager::Instance().BackToMenu();
    UIManager::Instance().DestroyAllGameUI();
    Frames(1);
  }
  void Tap(const std::string& screenPath) {
    const size_t slash = screenPath.find('/');
    const std::string screen = screenPath.substr(0, slash);
    Node* root = UIManager::Instance().GetGameUIRoot(screen);
    Node* node = root && slash != std::string::npos ? root->Find(screenPath.substr(slash + 1)) : nullptr;
    if (screenPath.starts_with("/")) node = scene.Find(screenPath);
    ASSERT_NE(node, nullptr) << "the walk cannot tap " << screenPath;
    TapAt(node->WorldCenter());
  }

 protected:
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

  struct Shown {
    const std::string& name;   // the row's screen
    const std::string& where;  // theme, screen, state and language, for messages
    const Node& root;          // the row's screen
    const std::vector<testing::SeenItem>& all;  // the whole picture
    const std::vector<testing::SeenItem>& top;  // what the player sees on top
    const testing::ScreenWalkCase& row;
  };
  int WalkAll(const std::function<void(const Shown&)>& check);
  // Runs one of the layout checks over the whole walk, holding its findings
  // against the known faults.
  void WalkLayoutCheck(const char* check,
                       const std::function<std::vector<testing::LayoutFinding>(const Shown&)>& find);
  // In a scripted tutorial step only the due pair is in play.
  static bool LiveCell(const NumItem& cell) {
    Map_Tutorial* tutorial = GuideManager::Instance().TutorialMap();
    const auto due = tutorial ? tutorial->DueMerge() : std::nullopt;
    if (!due) return true;
    const int at = cell.GetNumNode()->Index.Position();
    return at == due->first || at == due->second;
  }
  void Shoot(const std::string& file);

  std::unique_ptr<SdlApp> app;
  TestContext tc;
  std::optional<Boot> boot;
  Scene scene;
};

const char* LanguageName(EAppLanguage language) {
  return language == EAppLanguage::English ? "en" : "zh";
}

void ScreenWalk::Shoot(const std::string& file) {
  SceneRenderer renderer(*app);
  app->BeginFrame(Rgba(ThemeManager::Instance().Ground()));
  renderer.Draw(scene);
  std::string error;
  EXPECT_TRUE(app->SaveScreenshot(file, error)) << error;
}

// Opens every state of the walk's table in both themes and both languages
// and hands each to `check`; answers how many were opened.
int ScreenWalk::WalkAll(const std::function<void(const Shown&)>& check) {
  UIManager& ui = UIManager::Instance();
  ThemeManager& themes = ThemeManager::Instance();
  const auto& table = testing::ScreenWalkCases();
  const std::vector<std::string> names = ui.Registry().Names();
  EXPECT_EQ(themes.ThemeNames().size(), 2u);
  const char* shots = std::getenv("TENFOLD_WALK_SHOTS");
  int opened = 0;
  for (int theme = 0; theme < static_cast<int>(themes.ThemeNames().size()); ++theme) {
    EXPECT_TRUE(themes.SetTheme(theme));
    const std::string themeName = theme == 0 ? "sunny" : "pink";
    for (EAppLanguage language : {EAppLanguage::Chinese, EAppLanguage::English}) {
      EXPECT_TRUE(LocalizeManager::Instance().SetLanguage(language));
      for (const std::string& name : names) {
        auto row = table.find(name);
        if (row == table.end()) continue;
        for (const testing::ScreenWalkCase& c : row->second) {
          const std::string where = themeName + " " + name + " (" + c.label + ", " + LanguageName(language) + "):";
          EndPlay();
          Log::ScopedCapture log;
          if (c.open)
            c.open();
          else
            ui.ShowGameUI(name, c.args ? c.args() : UIArgs{});
          Frames(2);
          if (c.after) c.after();
          Frames(30);
          const Node* root = ui.GetGameUIRoot(name);
          EXPECT_TRUE(root && root->ActiveInHierarchy()) << where << " did not open";
          std::vector<testing::SeenItem> all = testing::Seen(scene, app->Fonts(), LiveCell);
          // Props on their way to their buttons pass over whatever is there.
          std::erase_if(all, [](const testing::SeenItem& item) {
            return item.node->Path().find("/FlyPropUI/") != std::string::npos;
          });
          const std::vector<testing::SeenItem> top = testing::TopLayer(all, scene.ScreenRect());
          if (shots) {
            std::string file = themeName + "_" + LanguageName(language) + "_" + name + "_" + c.label + ".png";
            for (char& ch : file)
              if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '.' && ch != '-') ch = '_';
            Shoot((std::filesystem::path(shots) / file).string());
          }
          if (root) check({name, where, *root, all, top, c});
          for (const auto& [level, line] : log.lines)
            EXPECT_LT(level, LogLevel::Error) << where << " " << line;
          ++opened;
        }
      }
    }
  }
  // Whatever the last state started (a game, a tutorial) ends with the walk.
  EndPlay();
  return opened;
}

void ScreenWalk::WalkLayoutCheck(const char* check,
                                 const std::function<std::vector<testing::LayoutFinding>(const Shown&)>& find) {
  std::vector<bool> met(kKnownFaults.size(), false);
  WalkAll([&](const Shown& shown) {
    for (const testing::LayoutFinding& f : find(shown)) {
      bool known = false;
      for (size_t k = 0; k < kKnownFaults.size(); ++k) {
        const KnownFault& fault = kKnownFaults[k];
        if (f.check == fault.check && shown.where.find(fault.where) != std::string::npos &&
            (f.path.find(fault.path) != std::string::npos || f.other.find(fault.path) != std::string::npos)) {
          known = met[k] = true;
        }
      }
      if (!known) ADD_FAILURE() << shown.where << " " << testing::Describe(f);
    }
  });
  for (size_t k = 0; k < kKnownFaults.size(); ++k) {
    if (kKnownFaults[k].check != std::string(check)) continue;
    EXPECT_TRUE(met[k]) << "the known fault [" << check << "] " << kKnownFaults[k].where << " "
                        << kKnownFaults[k].path << " is not found any more: remove it from kKnownFaults";
  }
}

}  // namespace

namespace testing {
void WalkTap(const std::string& screenPath) {
  if (running) running->Tap(screenPath);
}
void WalkTapCell(int position) {
  if (running) running->TapCell(position);
}
void WalkFrames(int frames) {
  if (running) running->Frames(frames);
}
}  // namespace testing

namespace {

TEST_F(ScreenWalk, EveryScreenOfBothThemesInBothLanguagesKeepsItsTextsInTheirBoxes) {
  UIManager& ui = UIManager::Instance();
  const auto& table = testing::ScreenWalkCases();
  const std::vector<std::string> names = ui.Registry().Names();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names)
    EXPECT_TRUE(table.count(name) && !table.at(name).empty())
        << "the screen \"" << name << "\" has no row in tests/sdl/ScreenWalkCases.cpp: give it its "
        << "representative arguments there, so the walk opens it";
  const int opened = WalkAll([](const Shown& shown) {
    CheckTexts(shown.root, shown.where);
    if (shown.row.expect) shown.row.expect(shown.where);
  });
  EXPECT_GE(opened, static_cast<int>(names.size()) * 4);
}

TEST_F(ScreenWalk, NoTextRunsOffTheCardOrButtonItIsDrawnOn) {
  WalkLayoutCheck("box", [](const Shown& shown) { return testing::LeavingTheirBoxes(shown.top); });
}

TEST_F(ScreenWalk, NoTwoTextsOverlap) {
  WalkLayoutCheck("overlap", [](const Shown& shown) { return testing::Overlapping(shown.top); });
}

TEST_F(ScreenWalk, NothingIsDrawnOverATextOrALiveCell) {
  WalkLayoutCheck("cover", [](const Shown& shown) { return testing::Covered(shown.top); });
}

// A pop-up opened from another one stands in for it: one shade dims the
// screen, one close button leaves.
TEST_F(ScreenWalk, OneShadeAndOneCloseButtonAtATime) {
  const Rect screen = scene.ScreenRect();
  WalkLayoutCheck("shade", [&](const Shown& shown) { return testing::StackedShades(shown.all, screen); });
  WalkLayoutCheck("close", [&](const Shown& shown) { return testing::CloseButtons(shown.all, screen); });
}

// A toast over a card (the share's "copied" over the win card, a failed save
// over the settings) leaves the card's title, buttons and switches in sight, in both
// themes and both languages, whatever the card's size.
TEST_F(ScreenWalk, AToastOverACardHidesNeitherItsTitleNorItsControls) {
  int cards = 0;
  WalkAll([&](const Shown& shown) {
    const Node* card = shown.root.Find("BG");
    if (shown.name == HintUI::NAME || !card || !card->ActiveInHierarchy()) return;
    ++cards;
    CommonFunction::ShowHint(ConfigManager::Instance().GetTextContent(PlayerData::kPropEmptyText));
    Frames(12);
    HintUI* hints = UIManager::Instance().GetGameUI<HintUI>();
    ASSERT_TRUE(hints && !hints->HintItems().empty()) << shown.where;
    const Rect toast = hints->HintItems().front()->RTrans_BG->WorldRect();
    if (const char* shots = std::getenv("TENFOLD_WALK_SHOTS")) {
      std::string file = shown.where + "_toast.png";
      for (char& ch : file)
        if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '.') ch = '_';
      Shoot((std::filesystem::path(shots) / file).string());
    }
    EXPECT_TRUE(toast.y >= 0.f && toast.y + toast.h <= scene.ScreenRect().h) << shown.where << " the toast is off the screen";
    std::vector<const Node*> keep;
    if (const Node* title = card->Find("Title"); title && title->ActiveInHierarchy()) keep.push_back(title);
    for (const Button* button : shown.root.GetComponentsInChildren<Button>()) keep.push_back(&button->GetNode());
    for (const Toggle* toggle : shown.root.GetComponentsInChildren<Toggle>()) keep.push_back(&toggle->GetNode());
    for (const Node* node : keep) {
      const Rect r = node->WorldRect();
      if (r.w >= scene.ScreenRect().w && r.h >= scene.ScreenRect().h) continue;  // a shade that closes the card
      const bool meets = toast.x < r.x + r.w && r.x < toast.x + toast.w && toast.y < r.y + r.h && r.y < toast.y + toast.h;
      EXPECT_FALSE(meets) << shown.where << " the toast (" << toast.y << " to " << toast.y + toast.h << ") covers "
                          << node->Path() << " (" << r.y << " to " << r.y + r.h << ")";
    }
  });
  EXPECT_GT(cards, 20);
}

// Tenfold shows no advertisements: no screen speaks of a video, and the
// buttons where a phone game would play one (revive, refresh the board) say
// what they do and show no video badge.
TEST_F(ScreenWalk, NoScreenPromisesAVideoAndTheRewardButtonsSayWhatTheyDo) {
  struct DoesWhatItSays {
    const char* path;
    int text;
  };
  const DoesWhatItSays buttons[] = {{"GameLoseUI/BG/Revive", 6101}, {"DynamicRefreshUI/BG/Refresh", 6102}};
  std::set<std::string> checked;
  WalkAll([&](const Shown& shown) {
    const std::string& name = shown.name;
    const std::string& where = shown.where;
    const Node& root = shown.root;
    for (const Text* text : root.GetComponentsInChildren<Text>()) {
      if (!text->enabled) continue;
      std::string lower = text->text;
      for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      EXPECT_EQ(lower.find("video"), std::string::npos) << where << " " << text->GetNode().Path() << " \"" << text->text << "\"";
      EXPECT_EQ(text->text.find("视频"), std::string::npos) << where << " " << text->GetNode().Path() << " \"" << text->text << "\"";
    }
    for (const DoesWhatItSays& b : buttons) {
      const std::string path = b.path;
      if (path.rfind(name + "/", 0) != 0) continue;
      const Node* button = root.Find(path.substr(name.size() + 1));
      ASSERT_NE(button, nullptr) << where << " no node " << path;
      const LocalizeText* caption = nullptr;
      for (const LocalizeText* t : button->GetComponentsInChildren<LocalizeText>(true))
        if (!caption) caption = t;
      ASSERT_NE(caption, nullptr) << where << " " << path << " has no caption from the text table";
      EXPECT_EQ(caption->TextID, b.text) << where << " " << path;
      // A video badge is a play sign on the button or on a badge over it.
      const Rect area = button->WorldRect();
      for (const Text* text : root.GetComponentsInChildren<Text>()) {
        if (!text->enabled || text->text.find("▶") == std::string::npos) continue;
        const Rect at = text->GetNode().WorldRect();
        const bool over = at.x < area.x + area.w && area.x < at.x + at.w && at.y < area.y + area.h && area.y < at.y + at.h;
        EXPECT_FALSE(over) << where << " " << path << " shows a video badge: " << text->GetNode().Path();
      }
      checked.insert(path);
    }
  });
  for (const DoesWhatItSays& b : buttons) EXPECT_TRUE(checked.count(b.path)) << b.path << " was not walked";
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
