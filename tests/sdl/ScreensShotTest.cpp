// The game's screens drawn headless through the SDL renderer, over the real
// theme scene, as a player sees them: the menu, the opening choice, the game
// screen with its board, the bomb row, the pause, win and lose screens and
// the pop-ups. Each picture is written to screens_shots/ in the working
// folder (the build's test folder) for a person to look at; the test checks
// that each one really shows a screen and that every text found its glyphs.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "board/MapBase.h"
#include "engine/core/Log.h"
#include "engine/scene/EventSystem.h"
#include "engine/scene/Input.h"
#include "engine/scene/KeyFeed.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/Text.h"
#include "engine/scene/TextMeasurer.h"
#include "engine/scene/Tween.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "foundation/Scheduler.h"
#include "play/boot/Boot.h"
#include "play/game/GameManager.h"
#include "play/game/LevelManager.h"
#include "play/guide/GuideManager.h"
#include "play/input/NoTouchHandler.h"
#include "play/input/SelectHandler.h"
#include "play/leaderboard/UserManager.h"
#include "play/player/CommonFunction_Play.h"
#include "play/player/PlayerData.h"
#include "play/presentation/BoomSelectHandler.h"
#include "play/presentation/ThemeManager.h"
#include "play/rewards/PropGiftManager.h"
#include "play/rewards/DailyRewardManager.h"
#include "play/rewards/RewardShow.h"
#include "progress/config/ConfigManager.h"
#include "progress/config/DailyRewardData.h"
#include "screens/RegisterScreens.h"
#include "sdl/FontCache.h"
#include "sdl/SceneRenderer.h"
#include "support/PopupsSeen.h"
#include "support/TestContext.h"
#include "uikit/LoadingManager.h"
#include "uikit/SceneHolder.h"
#include "uikit/UIManager.h"

namespace tenfold {
namespace {

using testing::Picture;

// The game's clear colour behind everything (the application's).
constexpr Rgba kBackground{0.969f, 0.945f, 0.910f, 1.f};

class ScreensShot : public ::testing::Test {
 protected:
  void SetUp() override {
    app = testing::MakeHeadlessApp();
    ASSERT_TRUE(app);
    renderer = std::make_unique<SceneRenderer>(*app);
    out = std::filesystem::current_path() / "screens_shots";
    std::filesystem::create_directories(out);

    tc.store.SetInt(GuideManager::kLaunchKey, 1);          // no first-run tutorial
    tc.store.SetInt(ThemeManager::kHasChooseThemeKey, 1);  // nor theme offer
    scene.SetScreenSize({720.f, 1280.f});
    SceneHolder::Instance().Set(&scene);
    PinDayWithPopupsSeen(tc.store);
    BootOptions options;
    options.assets = TENFOLD_ASSETS_DIR;
    options.screens = GameScreenKit();
    // The achievements the walk completes stay off the screens: their boxes
    // would cover the buttons it goes on to tap (the screen walk shows them).
    options.screens.afterManagers = nullptr;
    options.measurer = &app->Measurer();
    boot.emplace(std::move(options));
    RunOptions run;
    run.minimumLoadingTime = false;
    ASSERT_TRUE(boot->Start(run));
    PlayerData::Instance().GiveDefaultProp();
    Frames(3);
  }
  void TearDown() override {
    UIManager::Instance().DestroyAllGameUI();
    SceneHolder::Instance().Set(nullptr);
  }

  void Frame(float dt = 1.f / 60) {
    tc.clock.Step(dt);
    scene.Events().time = static_cast<float>(tc.clock.Time());
    Scheduler::Instance().Update();
    SelectHandler::Instance().Update();
    BoomSelectHandler::Instance().Update();
    NoTouchHandler::Instance().Update();
    LoadingManager::Instance().Update(dt);
    if (MapBase* map = LevelManager::Instance().CurMap) map->Update();
    UIManager::Instance().Update();
    scene.Update(dt);
    scene.Tweens().Update(dt);
    BoomSelectHandler::Instance().LateUpdate();
    scene.LateUpdate(dt);
    scene.ReapDestroyed();
    scene.GetInput().BeginFrame();
    KeyFeed::Current().BeginFrame();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  void Tap(const std::string& screen, const std::string& path) {
    Node* root = UIManager::Instance().GetGameUIRoot(screen);
    Node* node = root ? root->Find(path) : nullptr;
    ASSERT_NE(node, nullptr) << screen << "/" << path;
    const Vec2 at = node->WorldCenter();
    scene.Events().PointerDown(at);
    Frame();
    scene.Events().PointerUp(at);
    Frames(2);
  }
  // Draws the frame and writes it; the picture must show more than a flat colour.
  void Shot(const std::string& name) {
    Frames(30);  // let the pop-in tweens settle
    ShotNow(name);
  }
  // The same without letting anything settle first (a moment of an animation).
  void ShotNow(const std::string& name) {
    app->BeginFrame(kBackground);
    renderer->Draw(scene);
    std::string error;
    const auto file = out / (name + ".png");
    ASSERT_TRUE(app->SaveScreenshot(file, error)) << error;
    Picture pic(file);
    ASSERT_TRUE(pic.Ok()) << file;
    EXPECT_EQ(pic.Width(), 720);
    EXPECT_EQ(pic.Height(), 1280);
    EXPECT_GT(pic.BrightnessVariance(), 50.0) << name << " looks blank";
    EXPECT_GT(renderer->TextsDrawn(), 3) << name;
    // SDL_ttf has no fallback face: a glyph the font lacks would show as a box.
    for (const Text* text : scene.Find("/UIRoot")->GetComponentsInChildren<Text>())
      EXPECT_TRUE(app->Fonts().Covers(text->text))
          << name << ": \"" << text->text << "\" at " << text->GetNode().Path();
  }

  std::unique_ptr<SdlApp> app;
  std::unique_ptr<SceneRenderer> renderer;
  std::filesystem::path out;
  TestContext tc;
  std::optional<Boot> boot;
  Scene scene;
};

TEST_F(ScreensShot, TheGamesScreensAsAPlayerSeesThem) {
  Log::ScopedCapture log;
  UIManager& ui = UIManager::Instance();
  ASSERT_TRUE(ui.IsTheUIShowing("MenuUI"));
  Shot("menu");

  Tap("MenuUI", "Classic/ClassicTip");
  Shot("mode_tip");
  Tap("ModeTipUI", "BG/Close");

  Tap("MenuUI", "Classic");
  ASSERT_TRUE(ui.IsTheUIShowing("ChooseLvInitUI"));
  Shot("choose_opening");
  Tap("ChooseLvInitUI", "BG/OneTo19");
  ASSERT_TRUE(ui.IsTheUIShowing("GameUI"));
  MessageCenter::SendMessage(MessageID::MAP_SCORE_CHANGE, 1280);
  MessageCenter::SendMessage(MessageID::MAP_UPDATE_TIMER, 754);
  Shot("game");

  Tap("GameUI", "NormalBtn/Boom");
  Shot("game_bomb");
  Tap("GameUI", "BoomBtn/Cancel");

  Tap("GameUI", "Pause");
  ASSERT_TRUE(ui.IsTheUIShowing("PauseUI"));
  Shot("pause");
  Tap("PauseUI", "BG/Restart");
  Shot("restart_confirm");
  Tap("MessageBoxUI", "BG/No");

  ui.ShowGameUI("GameWinUI", GameResult{EGameMode::Classic, false, true, 754, 1280, true});
  Shot("win");
  Tap("GameWinUI", "BG/Back");
  ASSERT_TRUE(ui.IsTheUIShowing("MenuUI"));

  Tap("MenuUI", "Dynamic");
  Tap("ModeTipUI", "BG/Close");
  MessageCenter::SendMessage(MessageID::MAP_DYNAMIC_CAN_REFRESH, true);
  Shot("game_dynamic");
  Tap("GameUI", "NormalBtn/Refresh");
  Shot("refresh_offer");
  Tap("DynamicRefreshUI", "BG/Close");
  GameManager::Instance().BackToMenu();

  Tap("MenuUI", "Survival");
  Tap("ModeTipUI", "BG/Close");
  ui.ShowGameUI("GameLoseUI", GameResult{EGameMode::Survival, false, false, 309, 436});
  Shot("lose");
  Tap("GameLoseUI", "BG/Home");

  ui.ShowGameUI("ChooseThemeUI");  // offered over the menu on the first run
  Shot("choose_theme");
  Tap("ChooseThemeUI", "BG/Close");

  Tap("MenuUI", "Easy");
  Shot("easy_guide");

  for (const auto& [level, line] : log.lines) EXPECT_LT(level, LogLevel::Error) << line;
}

TEST_F(ScreensShot, TheRewardScreensAsAPlayerSeesThem) {
  Log::ScopedCapture log;
  UIManager& ui = UIManager::Instance();
  Tap("MenuUI", "Classic");
  Tap("ChooseLvInitUI", "BG/OneTo19");
  ASSERT_TRUE(ui.IsTheUIShowing("GameUI"));

  CommonFunction::ShowReward({{EPropType::Tip, 2}, {EPropType::Undo, 1}, {EPropType::Boom, 1}}, "UI_juese_1",
                             "");
  Shot("reward");
  Tap("RewardUI", "BG/BtnClose");

  // A flight caught half-way, from the top of the board to the bomb button.
  CommonFunction::FlyProps(ui.GetGameUIRoot("GameUI")->Find("Pause"), EPropType::Boom, 1, "get", "shot");
  Frames(20);
  ShotNow("fly_prop");
  Frames(90);

  // A gift left on the board by the first pair (1 over 1).
  PropGiftManager::Instance().SetGiftChance(1.f);
  MapBase* map = LevelManager::Instance().CurMap;
  ASSERT_NE(map, nullptr);
  ASSERT_TRUE(map->Judge(map->NodeList[0], map->NodeList[9]));
  map->Merge(map->NodeList[0], map->NodeList[9]);
  Frames(10);
  ASSERT_EQ(PropGiftManager::Instance().CurItems().size(), 1u);
  Shot("gift_on_board");
  PropGiftManager::Instance().SetGiftChance(PropGiftManager::kGiftChance);
  GameManager::Instance().BackToMenu();

  const DailyRewardData* seventh = ConfigManager::Instance().DailyRewardConfig()->GetData(7);
  ui.ShowGameUI("DailyRewardUI", DailyRewardUIArgs{seventh});
  Shot("daily_reward");
  Tap("DailyRewardUI", "BG/Normal");
  Tap("RewardUI", "BG/BtnClose");

  ui.ShowGameUI("RecommendModeUI");
  Shot("recommend_modes");
  Tap("RecommendModeUI", "Close");

  ui.ShowGameUI("RateUI");
  Tap("RateUI", "BG/stars/Star3");
  Shot("rate_four_stars");
  Tap("RateUI", "BG/Close");

  for (const auto& [level, line] : log.lines) EXPECT_LT(level, LogLevel::Error) << line;
}

TEST_F(ScreensShot, TheLeaderboardsScreensAsAPlayerSeesThem) {
  Log::ScopedCapture log;
  UIManager& ui = UIManager::Instance();
  UserManager::Instance().AddScore(420);
  Frames(2);
  Shot("menu_rank_strip");
  Tap("MenuUI", "LeaderBoard");
  ASSERT_TRUE(ui.IsTheUIShowing("LeaderBoardUI"));
  Shot("leaderboard_guest");
  ui.ShowGameUI("LocalProfileUI");
  Shot("profile_guest");
  Tap("LocalProfileUI", "BG/Login");
  Frames(3);
  Tap("RewardUI", "BG/BtnClose");
  Shot("profile");
  Tap("LocalProfileUI", "BG/Close");
  Frames(20);
  Shot("leaderboard");
  ui.ShowGameUI("FBBindingUI");
  Shot("sign_in_offer");

  for (const auto& [level, line] : log.lines) EXPECT_LT(level, LogLevel::Error) << line;
}

}  // namespace
}  // namespace tenfold
