// The default theme's board scene drawn headless: a classic board with a
// selected cell, a tip pair, cleared digits, the bomb marker and a swap frame,
// then a survival board. Checked by pixels (panel, digits, tiles, empty
// places) and kept as PNGs under presentation_shots/ for a look.
#include <filesystem>
#include <optional>
#include <vector>

#include "SdlTestSupport.h"
#include "board/rules/BoardRules.h"
#include "board/Map_Classic.h"
#include "board/Map_Survival.h"
#include "board/NumNode.h"
#include "board/cmd/MapCmdManager.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/TextMeasurer.h"
#include "engine/scene/Tween.h"
#include "foundation/Scheduler.h"
#include "play/boot/Boot.h"
#include "play/game/LevelManager.h"
#include "play/guide/GuideManager.h"
#include "play/presentation/BoomSelectHandler.h"
#include "play/presentation/NumItem.h"
#include "play/presentation/SwapSelectHandler.h"
#include "play/presentation/ThemeManager.h"
#include "sdl/SceneRenderer.h"
#include "support/TestContext.h"
#include "uikit/LoadingManager.h"
#include "uikit/SceneHolder.h"
#include "uikit/UIManager.h"

namespace tenfold {
namespace {

using testing::Picture;
using testing::Rgb;

class PresentationShot : public ::testing::Test {
 protected:
  void SetUp() override {
    app = testing::MakeHeadlessApp();
    ASSERT_TRUE(app);
    renderer = std::make_unique<SceneRenderer>(*app);
    out = std::filesystem::current_path() / "presentation_shots";
    std::filesystem::create_directories(out);
    tc.store.SetInt(GuideManager::kLaunchKey, 1);
    scene.SetScreenSize({720.f, 1280.f});
    SceneHolder::Instance().Set(&scene);
    // No screens: only the layers, and a backdrop standing in for the game's background.
    BootOptions options;
    options.assets = TENFOLD_ASSETS_DIR;
    options.measurer = &app->Measurer();
    boot.emplace(std::move(options));
    RunOptions run;
    run.reach = RunOptions::Reach::Scene;
    run.minimumLoadingTime = false;
    ASSERT_TRUE(boot->Start(run));
    Node& backdrop = UIManager::Instance().BottomCanvas()->CreateChild("Backdrop");
    backdrop.Transform().Stretch();
    backdrop.AddComponent<Image>().gradient =
        Gradient{Rgba::FromBytes(246, 238, 222), Rgba::FromBytes(232, 220, 196)};
  }
  void TearDown() override { SceneHolder::Instance().Set(nullptr); }
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.f + 0.5f); ++i) {
      const float dt = 1.f / 60.f;
      tc.clock.Step(dt);
      Scheduler::Instance().Update();
      if (MapBase* map = LevelManager::Instance().CurMap) map->Update();
      scene.Update(dt);
      scene.Tweens().Update(dt);
      scene.LateUpdate(dt);
      BoomSelectHandler::Instance().LateUpdate();
      scene.ReapDestroyed();
    }
  }
  std::filesystem::path Shot(const char* name) {
    app->BeginFrame();
    renderer->Draw(scene);
    std::string error;
    const auto file = out / name;
    EXPECT_TRUE(app->SaveScreenshot(file, error)) << error;
    app->Present();
    return file;
  }
  void Start(EGameMode mode) {
    LevelManager& level = LevelManager::Instance();
    level.SetMode(mode);
    if (mode == EGameMode::Classic) {
      std::vector<int> nums;
      for (int i = 0; i < 5; ++i)
        nums.insert(nums.end(), Const::ClassicFixedMap.begin(), Const::ClassicFixedMap.end());
      level.ResetCurMapFixed(nums);
    } else {
      level.ResetCurMapRandom();
    }
    level.LevelStart();
    MapCmdManager::Instance().OnGameStart();
    Run(0.5f);
  }

  TestContext tc;
  std::optional<Boot> boot;
  Scene scene;
  std::unique_ptr<SdlApp> app;
  std::unique_ptr<SceneRenderer> renderer;
  std::filesystem::path out;
};

// Pixels in a square around a point that differ from the colour there.
int Detail(const Picture& pic, int x, int y, int half) {
  return pic.CountDifferent(x - half, y - half, x + half, y + half, pic.At(x - half + 1, y - half + 1), 30);
}

TEST_F(PresentationShot, ClassicBoardWithItsMarkersThenASurvivalBoard) {
  Start(EGameMode::Classic);
  Map_Classic* board = LevelManager::Instance().Map_Classic;
  ASSERT_NE(board, nullptr);
  board->Merge(board->NodeList[9], board->NodeList[10]);
  board->NodeList[12]->SetSelected(true);
  board->NodeList[30]->SetTip(true);
  board->NodeList[31]->SetTip(true);
  SwapSelectHandler::Instance().EnableHandler();
  SwapSelectHandler::Instance().OnImgDown(dynamic_cast<NumItem*>(board->ViewOf(board->NodeList[40])));
  BoomSelectHandler::Instance().EnableHandler();
  Run(1.2f);
  Picture classic(Shot("classic.png"));
  ASSERT_TRUE(classic.Ok());
  // The board's panel below the rows, in its warm ivory.
  EXPECT_TRUE(classic.At(360, 1060).Near({248, 241, 227}, 14)) << classic.At(360, 1060);
  // The top bar's band stays clear of the board.
  EXPECT_TRUE(classic.At(360, 120).Near({244, 235, 217}, 14)) << classic.At(360, 120);
  // Digits in the first row (cell centres 60 apart from x = 120).
  for (int column = 0; column < 9; ++column)
    EXPECT_GT(Detail(classic, 120 + 60 * column, 240, 20), 40) << column;
  BoomSelectHandler::Instance().DisableHandler();
  SwapSelectHandler::Instance().DisableHandler();

  LevelManager::Instance().LevelExit();
  Start(EGameMode::Survival);
  Picture survival(Shot("survival.png"));
  ASSERT_TRUE(survival.Ok());
  // The opening fills the bottom three rows with tiles; the rows above are empty places.
  const Rgb tile = survival.At(108 + 16, 976 + 16);
  EXPECT_GE(tile.r, 235) << tile;
  EXPECT_GT(Detail(survival, 108, 976, 20), 40) << "a digit on the bottom-left tile";
  EXPECT_TRUE(survival.At(360, 330).Near({246, 238, 222}, 14)) << survival.At(360, 330);
}

}  // namespace
}  // namespace tenfold
