#pragma once
// Shared pieces of the interface-kit tests: a frame driver that advances the
// manual clock, the scheduler, the tweens and the late updates in the order
// the game's frame does, and a sound seam that records what it was asked to play.
#include <cmath>
#include <string>
#include <vector>

#include "board/seams/BoardSeams.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Tween.h"
#include "foundation/Scheduler.h"
#include "support/TestContext.h"

namespace tenfold::uikit_test {

inline constexpr float kFrame = 1.f / 60.f;

struct FrameDriver {
  TestContext& t;
  Scene& scene;

  void Step(float dt = kFrame) {
    t.clock.Step(dt);
    Scheduler::Instance().Update();
    scene.Tweens().Update(dt);
    scene.LateUpdate(dt);
  }
  // Whole frames covering `seconds` of game time.
  void Run(float seconds) {
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) Step();
  }
};

struct RecordingSound final : ISoundManager {
  std::vector<std::string> played;
  void PlayOneShot(const std::string& name) override { played.push_back(name); }
};

}  // namespace tenfold::uikit_test
