#pragma once
// Shared by the presentation tests: a fresh context with a 720 x 1280 scene
// installed as the game's scene, booted as far as the component types (every
// one the theme scene uses; a derived fixture may hand in stand-in screens and
// start more of the game), the theme scene itself on demand, and a frame
// driver that runs the frame's steps in the game's order.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "board/MapBase.h"
#include "board/seams/BoardSeams.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/Tween.h"
#include "foundation/Scheduler.h"
#include "play/boot/Boot.h"
#include "play/feedback/MoveFeedback.h"
#include "play/game/LevelManager.h"
#include "play/presentation/ThemeManager.h"
#include "support/TestContext.h"
#include "uikit/SceneHolder.h"

namespace tenfold::presentation_test {

inline constexpr float kFrame = 1.f / 60.f;

// The screens' text component lives above this layer; templates that name it
// (the menu, the guides) only need a component of that name to build. A
// fixture hands it to the boot with the screens it stands in for.
class TextIdStandIn final : public ClonableComponent<TextIdStandIn> {};
inline void RegisterTextIdStandIn() {
  ComponentTypes::Register("LocalizeText", [](FieldReader& f) -> std::unique_ptr<Component> {
    int id = 0;
    f.Read("TextID", id);
    return std::make_unique<TextIdStandIn>();
  });
}

struct RecordingSound final : ISoundManager {
  std::vector<std::string> played;
  void PlayOneShot(const std::string& name) override { played.push_back(name); }
};

class PresentationTest : public ::testing::Test {
 protected:
  explicit PresentationTest(ScreenKit screens = {}, std::filesystem::path assets = TENFOLD_ASSETS_DIR)
      : boot(BootOptions{std::move(assets), std::move(screens)}) {
    scene.SetScreenSize({720.f, 1280.f});
    SceneHolder::Instance().Set(&scene);
    LevelManager::Instance().Initialize();
    MoveFeedback::Instance();
    BoardSeams::Get().SetSound(&sound);
  }
  ~PresentationTest() override {
    BoardSeams::Get().SetSound(nullptr);
    SceneHolder::Instance().Set(nullptr);
  }

  // The default theme's scene, its top nodes made scene roots.
  void LoadThemeScene() {
    std::vector<NodeHandle> roots;
    ASSERT_TRUE(ThemeManager::InstantiateScene(scene, "Scenes/Theme01", roots));
    ASSERT_TRUE(LevelManager::Instance().InitMapRoot());
  }

  void Step(float dt = kFrame) {
    t.clock.Step(dt);
    Scheduler::Instance().Update();
    if (MapBase* map = LevelManager::Instance().CurMap) map->Update();
    scene.Update(dt);
    scene.Tweens().Update(dt);
    scene.LateUpdate(dt);
    scene.ReapDestroyed();
  }
  void Run(float seconds) {
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) Step();
  }

  TestContext t;
  Boot boot;
  RecordingSound sound;
  // Declared after the context: the scene (and the boards in it) go first.
  Scene scene;
};

}  // namespace tenfold::presentation_test
