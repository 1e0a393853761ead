// Every test of the front end runs on fresh scene services (the engine's
// component types, no template loaded, the estimating measurer, an empty key
// feed) with the game's assets as its resource root: made before the test's
// fixture and dropped after it, so that the many plain tests here need no
// fixture of their own and none sees what another left. A fixture that
// brings the game up (TestContext, Boot) makes its own inside these.
#include <gtest/gtest.h>

#include <optional>

#include "engine/scene/SceneServices.h"
#include "support/ScopedResourceRoot.h"

namespace tenfold {
namespace {

class FreshScenePerTest final : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override {
    _services.emplace();
    _assets.emplace(TENFOLD_ASSETS_DIR);
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    _assets.reset();
    _services.reset();
  }

 private:
  std::optional<SceneServices> _services;
  std::optional<ScopedResourceRoot> _assets;
};

// gtest owns the listener once appended.
[[maybe_unused]] const bool kInstalled = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshScenePerTest);
  return true;
}();

}  // namespace
}  // namespace tenfold
