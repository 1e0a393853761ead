// The default theme: its scene loads with every part the code looks up by
// path, start-up binds the boards and the prop markers and opens the menu
// unless the first-run tutorial runs, the theme's table replaces the screens'
// path and the board colours, a damaged table or index is refused, the theme
// chooser is offered once, a theme change swaps the scene and rebuilds the
// screens, and a stored theme that cannot load falls back to the first.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "PresentationTestSupport.h"
#include "support/ScopedResourceRoot.h"
#include "board/BoardColors.h"
#include "board/Map_Classic.h"
#include "board/Map_Dynamic.h"
#include "board/Map_Easy.h"
#include "board/Map_Survival.h"
#include "board/records/MapSaver.h"
#include "engine/scene/Group.h"
#include "engine/scene/Image.h"
#include "foundation/Accessibility.h"
#include "play/game/BoardHolder.h"
#include "play/guide/GuideManager.h"
#include "play/player/PlayRules.h"
#include "play/player/PlayerData.h"
#include "play/presentation/BoomSelectHandler.h"
#include "play/presentation/FlyScoreControl.h"
#include "play/presentation/FullScreenMask.h"
#include "play/presentation/HighContrastPalette.h"
#include "play/presentation/MapEffectManager.h"
#include "play/presentation/SwapSelectHandler.h"
#include "uikit/CommonFunction_Resources.h"
#include "uikit/LoadingManager.h"
#include "uikit/UIManager.h"

namespace tenfold {
namespace {

using presentation_test::PresentationTest;

// A stand-in screen; the test table counts how often each one is made.
class CountedUI final : public UIBase {};

// Runs the boot in two stages: the constructor brings it as far as the screens, and StartGame does
// the rest. A test can therefore set stored values and extra screens in between, or call the theme
// manager without starting the game at all.
class ThemeSceneTest : public PresentationTest {
 protected:
  // CountedScreens only keeps the pointer here. The base class is built before more and made
  // exist, so neither may be touched until the boot calls the table function from the
  // constructor's body.
  explicit ThemeSceneTest(std::filesystem::path assets = TENFOLD_ASSETS_DIR)
      : PresentationTest(CountedScreens(this), std::move(assets)) {
    boot.Start({RunOptions::Reach::Screens});
    UIManager::Instance().Initialize();
    // With no minimum time the loading cover can close at once, so the tests need not run frames
    // to wait for it.
    LoadingManager::Instance().SetMinimumShowTime(0.f);
  }

  // The rest of the game's start, as the game does it.
  bool StartGame() {
    // The default reach takes the boot all the way. Only the minimum loading time is switched off,
    // for the same reason as in the constructor.
    RunOptions run;
    run.minimumLoadingTime = false;
    return boot.Start(run);
  }

  // The loading cover, the menu, the theme chooser and `more`, each counted
  // when made.
  static ScreenKit CountedScreens(ThemeSceneTest* test) {
    ScreenKit kit;
    // The names are gathered when the boot calls this function, not when the kit is made, so a
    // test that fills more before StartGame still gets its screens registered.
    kit.table = [test](UIManager_GetUIClass& table) {
      std::vector<std::string> names = {"LoadingUI", "MenuUI", "ChooseThemeUI"};
      names.insert(names.end(), test->more.begin(), test->more.end());
      for (const std::string& name : names)
        table.Register(name, [test, name] {
          // The count goes up when a screen is made, not when it is shown, so a screen that is
          // kept and shown again does not add to it. The name is captured by value because the
          // factory outlives the loop.
          ++test->made[name];
          return std::make_unique<CountedUI>();
        });
    };
    kit.components = presentation_test::RegisterTextIdStandIn;
    return kit;
  }
  // Extra screen names to register; set them before StartGame.
  std::vector<std::string> more;
  // Reading a name that was never counted inserts it with 0, so a check for "not made" works
  // without looking the key up first.
  std::map<std::string, int> made;
};

// Collects the error lines except those that begin with [UIManager]. Calling rfind with position 0
// matches at the start of the line only, so an error that merely mentions the tag further on is
// kept.
std::vector<std::string> ThemeErrors(const Log::ScopedCapture& log) {
  std::vector<std::string> out;
  for (const auto& [level, line] : log.lines)
    if (level == LogLevel::Error && line.rfind("[UIManager]", 0) != 0) out.push_back(line);
  return out;
}

TEST_F(ThemeSceneTest, TheSceneHasEveryPartTheCodeLooksUpAndStartUpBindsThem) {
  // The capture starts before the game does, so that errors logged while the scene loads are in
  // it.
  Log::ScopedCapture log;
  ASSERT_TRUE(StartGame());
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(ThemeErrors(log).empty()) << ThemeErrors(log).front();

  for (const char* path :
       {"/Map_Classic", "/Map_Classic/Scroll View", "/Map_Classic/Scroll View/Viewport/Content",
        "/Map_Classic/MapGrid", "/Map_Survival", "/Map_Survival/MapGrid", "/Map_Bottom/MaskRect",
        "/Map_Bottom/MaskRect/BoomTip", "/Map_Top/Mask", "/LvCamera", "/FullScreenMask"})
    EXPECT_NE(scene.Find(path), nullptr) << path;
  // The "+score" label draws over the boards, so it lives under a later root.
  Node* fly = scene.Find("/Map_Top/FlyScoreControl");
  ASSERT_NE(fly, nullptr);
  EXPECT_NE(fly->GetComponent<FlyScoreControl>(), nullptr);

  LevelManager& level = LevelManager::Instance();
  EXPECT_NE(level.Map_Classic, nullptr);
  EXPECT_NE(level.Map_Dynamic, nullptr);
  EXPECT_NE(level.Map_Easy, nullptr);
  EXPECT_NE(level.Map_Survival, nullptr);
  // The marker is compared with the node found by path, which shows that start-up bound the one in
  // this scene.
  EXPECT_EQ(BoomSelectHandler::Instance().Marker(), scene.Find("/Map_Bottom/MaskRect/BoomTip"));
  SwapSelectHandler& swap = SwapSelectHandler::Instance();
  // A swap needs two cells, so there are two frames, and they must be different nodes.
  EXPECT_NE(swap.Frame(0), nullptr);
  EXPECT_NE(swap.Frame(1), nullptr);
  EXPECT_NE(swap.Frame(0), swap.Frame(1));
  EXPECT_NE(MapEffectManager::Current(), nullptr);
  EXPECT_NE(FullScreenMask::Current(), nullptr);

  // Boards draw between the Bottom and the Middle screen layers, the scroll
  // joystick over them; the blocker over everything.
  std::vector<std::string> layers;
  // The list runs from the bottom layer to the top one, and comparing it whole means that a new
  // root or a changed order has to be entered here as well.
  for (Node* layer : scene.DrawLayers()) layers.push_back(layer->Name());
  EXPECT_EQ(layers, (std::vector<std::string>{"BottomCanvas", "Map_Classic", "Map_Survival", "Map_Bottom",
                                              "Map_Top", "LvCamera", "ScrollSpeedControl", "MiddleCanvas",
                                              "TopCanvas", "FullScreenMask"}));

  // A hidden board view lets touches through to the screens.
  Step();
  EXPECT_EQ(scene.Find("/Map_Classic")->GetComponent<Group>()->alpha, 0.f);
  // The group's alpha is read after a Step on both sides of this call, since the change is applied
  // by the frame and not looked for straight away.
  level.Map_Classic->ShowMap(true);
  Step();
  EXPECT_EQ(scene.Find("/Map_Classic")->GetComponent<Group>()->alpha, 1.f);

  EXPECT_EQ(made["LoadingUI"], 1);
  EXPECT_FALSE(LoadingManager::Instance().IsLoading());
  EXPECT_EQ(made["MenuUI"], 1) << "without a tutorial to run, the first launch opens the menu";
  EXPECT_TRUE(UIManager::Instance().IsTheUIShowing("MenuUI"));
  EXPECT_FALSE(GuideManager::Instance().IsFirstGuide);
  // The launch is recorded in the store during start-up, which is what lets a later run know that
  // it is not the first.
  EXPECT_EQ(t.store.GetInt(GuideManager::kLaunchKey), 1);
  EXPECT_EQ(PlayerData::Instance().GetPropCount(EPropType::Tip), Const::DefaultTipNum)
      << "the starting props";
}

TEST_F(ThemeSceneTest, WhenTheTutorialCanRunTheFirstLaunchLeavesTheScreenToIt) {
  // Registering the guide screen is the one difference from the start above: with it the tutorial
  // can run, and the menu is then not made.
  more = {GuideManager::kGuideUI};
  ASSERT_TRUE(StartGame());
  EXPECT_TRUE(GuideManager::Instance().IsFirstGuide);
  EXPECT_EQ(made["MenuUI"], 0);
}

TEST_F(ThemeSceneTest, ALaterStartOpensTheMenuAndReloadingReplacesTheScene) {
  ASSERT_TRUE(StartGame());
  // A second load in the same run has to remove the first scene's roots and bind the level to the
  // new boards. The menu count stays at 1, so loading the theme alone does not open the menu
  // again.
  ASSERT_TRUE(ThemeManager::Instance().LoadDefaultTheme());
  // Destroyed nodes stay in the scene until they are reaped, which Step would otherwise do;
  // without this the old Map_Classic root could still be counted.
  scene.ReapDestroyed();
  EXPECT_EQ(made["MenuUI"], 1);
  int classicRoots = 0;
  for (size_t i = 0; i < scene.RootCount(); ++i)
    classicRoots += scene.Root(i)->Name() == "Map_Classic" ? 1 : 0;
  EXPECT_EQ(classicRoots, 1);
  EXPECT_EQ(LevelManager::Instance().Map_Classic,
            scene.Find("/Map_Classic")->GetComponent<BoardHolder>()->classic)
      << "bound to the new scene's boards";
}

TEST_F(ThemeSceneTest, TheStartUpCoverIsTheStoredThemes) {
  // The index is stored before the start because the cover is one of the first things the start
  // makes; a later change would not reach it.
  t.store.SetInt(ThemeManager::kThemeIndexKey, 1);
  ASSERT_TRUE(StartGame());
  const Node* cover = UIManager::Instance().GetGameUIRoot("LoadingUI");
  ASSERT_NE(cover, nullptr);
  const Image* ground = cover->GetComponent<Image>();
  ASSERT_TRUE(ground && ground->gradient);
  // The pink theme's ground (Prefabs/UI_pink/LoadingUI), not the first theme's.
  EXPECT_EQ(ground->gradient->topColor, Rgba(Color::FromRGB255(0xFF, 0xE1, 0xEA)));
}

TEST_F(ThemeSceneTest, SetLoadPathAppliesTheStoredThemesPathsAndColours) {
  t.store.SetInt(ThemeManager::kThemeIndexKey, 1);
  ThemeManager& themes = ThemeManager::Instance();
  // Initialize takes the index from the store and SetLoadPath applies that theme's paths and
  // colours, so a changed index needs both calls, in this order.
  themes.Initialize();
  themes.SetLoadPath();
  EXPECT_EQ(UIManager::Instance().UIPrefabPath(), "Prefabs/UI_pink/");
  // The {0} is a placeholder in the path pattern and stays in the stored text.
  EXPECT_EQ(CommonFunction::SpritePath(), "Image_pink/{0}");
  EXPECT_EQ(CommonFunction::IconPrefabPath(), "Prefabs/Icon_pink/{0}");
  EXPECT_EQ(themes.TutorialPrefabName(), "Map_Tutorial_pink");
  EXPECT_EQ(Const::Color_InActive(), Color::FromRGB255(234, 213, 211));
  // The sizes are asserted first because the last entries are read by index: 7 of the eight
  // classic colours and 8 of the nine survival ones.
  ASSERT_EQ(Const::Color_Classic().size(), 8u);
  EXPECT_EQ(Const::Color_Classic()[0], Color::FromRGB255(89, 145, 169));
  EXPECT_EQ(Const::Color_Classic()[7], Color::FromRGB255(214, 105, 94));
  ASSERT_EQ(Const::Color_Survival().size(), 9u);
  EXPECT_EQ(Const::Color_Survival()[8], Color::FromRGB255(137, 134, 169));

  // Back to the first theme: its tables are the start-up ones.
  t.store.SetInt(ThemeManager::kThemeIndexKey, 0);
  // The same manager is initialised a second time, which shows that a theme's values are replaced
  // completely and nothing of the pink theme stays behind.
  themes.Initialize();
  themes.SetLoadPath();
  EXPECT_EQ(UIManager::Instance().UIPrefabPath(), "Prefabs/UI/");
  EXPECT_EQ(Const::Color_InActive(), Const::DefaultColor_InActive());
  EXPECT_EQ(Const::Color_Classic(), Const::DefaultColor_Classic());
  EXPECT_EQ(Const::Color_Survival(), Const::DefaultColor_Survival());
}

TEST_F(ThemeSceneTest, WithHighContrastStoredEitherThemeUsesTheHighContrastDigits) {
  // The setting is stored before the paths are applied, as that is when the colour tables are
  // chosen. Both themes must then give the same digits, so the theme's own colours are overridden
  // and not mixed in.
  t.store.SetInt(Accessibility::kHighContrastKey, 1);
  for (int theme : {0, 1}) {
    t.store.SetInt(ThemeManager::kThemeIndexKey, theme);
    ThemeManager& themes = ThemeManager::Instance();
    themes.Initialize();
    themes.SetLoadPath();
    EXPECT_EQ(Const::Color_InActive(), HighContrastPalette::InActive()) << theme;
    EXPECT_EQ(Const::Color_Classic().size(), 8u);
    // One entry from each table is compared, the first classic colour and the last survival one,
    // as a sign that the whole table was taken over.
    EXPECT_EQ(Const::Color_Classic()[0], HighContrastPalette::Classic()[0]) << theme;
    EXPECT_EQ(Const::Color_Survival()[8], HighContrastPalette::Survival()[8]) << theme;
  }
}

TEST_F(ThemeSceneTest, AStoredIndexOfNoThemeFallsBackToTheFirstWithAnErrorLine) {
  // The table has two themes, so the valid indices are 0 and 1 and 5 is past the end.
  t.store.SetInt(ThemeManager::kThemeIndexKey, 5);
  Log::ScopedCapture log;
  ThemeManager& themes = ThemeManager::Instance();
  themes.Initialize();
  themes.SetLoadPath();
  EXPECT_EQ(themes.ThemeIndex(), 0);
  EXPECT_EQ(UIManager::Instance().UIPrefabPath(), "Prefabs/UI/");
  // One line for both calls together: the fallback is reported once and not again when the paths
  // are applied.
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(ThemeSceneTest, TheChooserIsOfferedOnTheFirstCallOnlyAlsoAfterARestart) {
  ThemeManager& themes = ThemeManager::Instance();
  themes.Initialize();
  EXPECT_TRUE(themes.ShowChooseTheme());
  // The second call returns false and makes no screen, which the count of 1 below confirms.
  EXPECT_FALSE(themes.ShowChooseTheme());
  EXPECT_EQ(made["ChooseThemeUI"], 1);
  EXPECT_EQ(t.store.GetInt(ThemeManager::kHasChooseThemeKey), 1);

  // A separate manager has none of the first one's memory but reads the same store, so a refusal
  // here can only come from the stored flag.
  ThemeManager restarted;  // the next run reads the stored offer
  restarted.Initialize();
  EXPECT_FALSE(restarted.ShowChooseTheme());
  EXPECT_EQ(made["ChooseThemeUI"], 1);
}

TEST_F(ThemeSceneTest, ChangingTheThemeSwapsTheSceneRebuildsTheScreensAndKeepsTheSavedGame) {
  // The settings screen has to be registered because a theme change opens it again on top of the
  // menu.
  more = {ThemeManager::kSettingUI};
  ASSERT_TRUE(StartGame());
  ThemeManager& themes = ThemeManager::Instance();
  UIManager& ui = UIManager::Instance();
  LevelManager& level = LevelManager::Instance();
  Map_Classic* oldBoard = level.Map_Classic;
  // SetMode returns true when the board has no saved game to restore. The same call near the end
  // of the test returns false, which is how the restored save is recognised.
  ASSERT_TRUE(level.SetMode(EGameMode::Classic));
  level.Map_Classic->Init({1, 2, 3, 4, 5, 6, 7, 8, 9}, true);
  level.Map_Classic->SaveMap();
  // The saved text is kept by value, so it can be compared with what the new scene's board reads
  // after the old board has been replaced.
  const std::string saved = level.Map_Classic->GetMapSaver().CurNodeListText();
  ASSERT_FALSE(saved.empty());

  // Asking for the current theme still reports success, but the menu count and the board pointer
  // show that no rebuild took place.
  ASSERT_TRUE(themes.SetTheme(0));  // the theme in use: nothing happens
  EXPECT_EQ(made["MenuUI"], 1);
  EXPECT_EQ(level.Map_Classic, oldBoard);

  Log::ScopedCapture log;
  // ChangeTheme moves on to the other theme: from 0 to 1 here, and from 1 back to 0 at the end.
  ASSERT_TRUE(themes.ChangeTheme());
  EXPECT_TRUE(ThemeErrors(log).empty()) << ThemeErrors(log).front();
  EXPECT_EQ(themes.ThemeIndex(), 1);
  EXPECT_EQ(t.store.GetInt(ThemeManager::kThemeIndexKey), 1);
  EXPECT_EQ(ui.UIPrefabPath(), "Prefabs/UI_pink/");
  EXPECT_EQ(Const::Color_Classic()[0], Color::FromRGB255(89, 145, 169));
  // The menu and then the settings screen, made anew; so was the cover, in
  // the new theme's colours.
  EXPECT_EQ(made["MenuUI"], 2);
  EXPECT_EQ(made[ThemeManager::kSettingUI], 1);
  // The order matters: the menu lies below and the settings screen is opened over it, so closing
  // the settings leads back to the menu.
  EXPECT_EQ(ui.ShowingViews(), (std::vector<std::string>{"MenuUI", ThemeManager::kSettingUI}));
  EXPECT_EQ(made["LoadingUI"], 2);
  EXPECT_FALSE(LoadingManager::Instance().IsLoading());
  // One scene: the new one, whose boards are bound; the game comes back from its save.
  scene.ReapDestroyed();
  int classicRoots = 0;
  for (size_t i = 0; i < scene.RootCount(); ++i) classicRoots += scene.Root(i)->Name() == "Map_Classic";
  EXPECT_EQ(classicRoots, 1);
  ASSERT_NE(level.Map_Classic, nullptr);
  EXPECT_EQ(level.Map_Classic, scene.Find("/Map_Classic")->GetComponent<BoardHolder>()->classic);
  // The board is a new object, so an equal text shows that the game went through the store and was
  // not carried over in memory.
  EXPECT_EQ(level.Map_Classic->GetMapSaver().CurNodeListText(), saved);
  EXPECT_FALSE(level.SetMode(EGameMode::Classic)) << "the saved game is restored";
  EXPECT_EQ(BoomSelectHandler::Instance().Marker(), scene.Find("/Map_Bottom/MaskRect/BoomTip"));

  ASSERT_TRUE(themes.ChangeTheme());  // and back: theme 0 and its menu and settings again
  EXPECT_EQ(themes.ThemeIndex(), 0);
  EXPECT_EQ(ui.UIPrefabPath(), "Prefabs/UI/");
  // One more of each: the menu is at 3 counting the one from the start, and the settings screen,
  // which the start does not open, is at 2.
  EXPECT_EQ(made["MenuUI"], 3);
  EXPECT_EQ(made[ThemeManager::kSettingUI], 2);
}

// The game's assets without the second theme's scene.
std::filesystem::path MissingSceneRoot() {
  // The process id keeps test processes that run side by side in separate directories. The path is
  // worked out anew on each call, so set-up and clean-up agree on it without storing it.
  return std::filesystem::temp_directory_path() / ("tenfold_theme_missing_" + std::to_string(::getpid()));
}

// Builds a tree of links that looks like the assets but has a real Scenes directory holding only
// the first theme's scene. Linking Scenes as a whole would bring the second scene back in. The
// theme table is still there, so theme 1 remains a valid choice whose scene cannot be loaded.
std::filesystem::path AssetsWithoutTheSecondScene() {
  namespace fs = std::filesystem;
  const fs::path root = MissingSceneRoot();
  // A directory left by an earlier process with the same id would make the create calls below
  // fail.
  fs::remove_all(root);
  fs::create_directories(root / "Scenes");
  const fs::path assets = TENFOLD_ASSETS_DIR;
  for (const auto& entry : fs::directory_iterator(assets))
    if (entry.path().filename() != "Scenes") fs::create_symlink(entry.path(), root / entry.path().filename());
  fs::create_symlink(assets / "Scenes" / "Theme01.json", root / "Scenes" / "Theme01.json");
  return root;
}

class ThemeSceneMissingTest : public ThemeSceneTest {
 protected:
  // The tree is built while the base constructor's argument is evaluated, so it is complete before
  // the boot looks at the assets.
  ThemeSceneMissingTest() : ThemeSceneTest(AssetsWithoutTheSecondScene()) {}
  ~ThemeSceneMissingTest() override {
    std::error_code ec;
    // remove_all deletes the links themselves and does not follow them, so the real assets stay.
    // The overload with an error code reports failure without throwing, which a destructor must
    // not do.
    std::filesystem::remove_all(MissingSceneRoot(), ec);
  }
};

TEST_F(ThemeSceneMissingTest, AStoredThemeWhoseSceneCannotLoadFallsBackToTheFirstNamingTheKey) {
  t.store.SetInt(ThemeManager::kThemeIndexKey, 1);
  Log::ScopedCapture log;
  ASSERT_TRUE(StartGame());
  ThemeManager& themes = ThemeManager::Instance();
  const std::vector<std::string> errors = ThemeErrors(log);
  // Exactly one line is expected, and it has to name both the stored key and the scene, so that
  // the log alone tells which setting led to the fallback.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("\"_themeIndex\""), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("Scenes/Theme02"), std::string::npos) << errors[0];
  EXPECT_EQ(themes.ThemeIndex(), 0);
  EXPECT_EQ(UIManager::Instance().UIPrefabPath(), "Prefabs/UI/");
  // The colours have to fall back together with the paths; otherwise the first scene would be
  // drawn with the second theme's digits.
  EXPECT_EQ(Const::Color_Classic(), Const::DefaultColor_Classic());
  EXPECT_NE(LevelManager::Instance().Map_Classic, nullptr);
  EXPECT_TRUE(UIManager::Instance().IsTheUIShowing("MenuUI"));
  // The theme in use and the stored one differ on purpose here: 0 is used in this run while 1
  // stays in the store.
  EXPECT_EQ(t.store.GetInt(ThemeManager::kThemeIndexKey), 1) << "the player's choice is kept for a later run";

  // Nor is the chooser offered while a theme cannot be shown.
  EXPECT_FALSE(themes.ShowChooseTheme());
  // A refused offer must not be recorded, or the chooser would never appear in a later run in
  // which both themes load.
  EXPECT_FALSE(t.store.HasKey(ThemeManager::kHasChooseThemeKey));
}

TEST(ThemeTable, RefusesDamagedRecordsNamingTheField) {
  const std::string colours8 = "[[1,2,3],[1,2,3],[1,2,3],[1,2,3],[1,2,3],[1,2,3],[1,2,3],[1,2,3]]";
  const std::string colours9 =
      "[[1,2,3],[1,2,3],[1,2,3],[1,2,3],[1,2,3],[1,2,3],[1,2,3],[1,2,3],[9,9,9,128]]";
  // The arguments are pasted in as raw JSON, so a text value has to bring its own quotes. That is
  // what lets a case put a number where a string belongs, or a string where a colour belongs.
  auto record = [&](const std::string& classic, const std::string& survival, const std::string& inactive,
                    const std::string& ui, const std::string& ground = "[245,234,214]") {
    return R"([{"SceneName":"Theme01","UIPath":)" + ui +
           R"(,"SpritePath":"Image/{0}","IconPrefabPath":"Prefabs/Icon/{0}","TutorialPrefabName":"Map_Tutorial",)" +
           R"("Background":)" + ground + R"(,"InActiveColor":)" + inactive + R"(,"Color_Classic":)" + classic + R"(,"Color_Survival":)" +
           survival + "}]";
  };
  std::string error;
  auto good = ThemeTable::Parse(record(colours8, colours9, "[208,222,192,255]", "\"Prefabs/UI/\""), error);
  ASSERT_TRUE(good) << error;
  // The last survival colour has four numbers and the fourth is its alpha, 128. The three-number
  // form is accepted as well, as the ground colour below shows.
  EXPECT_EQ((*good)[0].Color_Survival[8], Color::FromRGB255(9, 9, 9, 128));
  EXPECT_EQ((*good)[0].Background, Color::FromRGB255(245, 234, 214));

  struct Case {
    std::string text;
    std::string field;
  };
  // Each record departs from the good one in a single field: nine classic colours where eight
  // belong, eight survival colours where nine belong, a channel of 300 above the limit of 255, a
  // colour of two numbers, an empty path, a number as path, and a word as ground colour. The first
  // two texts are refused before a record is read.
  const std::vector<Case> cases = {
      {"not json", "JSON array"},
      {"[]", "JSON array"},
      {record(colours9, colours9, "[208,222,192]", "\"Prefabs/UI/\""), "Color_Classic"},
      {record(colours8, colours8, "[208,222,192]", "\"Prefabs/UI/\""), "Color_Survival"},
      {record(colours8, colours9, "[208,222,300]", "\"Prefabs/UI/\""), "InActiveColor"},
      {record(colours8, colours9, "[208,222]", "\"Prefabs/UI/\""), "InActiveColor"},
      {record(colours8, colours9, "[208,222,192]", "\"\""), "UIPath"},
      {record(colours8, colours9, "[208,222,192]", "7"), "UIPath"},
      {record(colours8, colours9, "[208,222,192]", "\"Prefabs/UI/\"", "\"cream\""), "Background"},
  };
  for (const Case& c : cases) {
    // The text is emptied for each case, so a field name left from the case before cannot satisfy
    // the check.
    error.clear();
    EXPECT_FALSE(ThemeTable::Parse(c.text, error)) << c.text;
    EXPECT_NE(error.find(c.field), std::string::npos) << error;
  }
}

TEST(ThemeTable, TheShippedTableHoldsBothThemesWithTheFirstThemesStartUpColours) {
  // These tests have no fixture and so no boot to set the asset directory; this object sets it for
  // the length of the test.
  const ScopedResourceRoot assets(TENFOLD_ASSETS_DIR);
  std::string error;
  auto themes = ThemeTable::Load(error);
  ASSERT_TRUE(themes) << error;
  ASSERT_EQ(themes->size(), 2u);
  EXPECT_EQ((*themes)[0].SceneName, "Theme01");
  EXPECT_EQ((*themes)[1].SceneName, "Theme02");
  // The first theme's colours exist twice, in the table and as the built-in defaults used before a
  // theme is applied. These three checks keep the two copies equal when either is edited.
  EXPECT_EQ((*themes)[0].InActiveColor, Const::DefaultColor_InActive());
  EXPECT_EQ((*themes)[0].Color_Classic, Const::DefaultColor_Classic());
  EXPECT_EQ((*themes)[0].Color_Survival, Const::DefaultColor_Survival());
}

}  // namespace
}  // namespace tenfold
