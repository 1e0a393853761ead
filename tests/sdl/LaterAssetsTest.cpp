// Files still to come (the browser's second data package): a picture is drawn
// as a picture-less image and a sound stays silent, neither reported as missing, and both
// are there once the files have arrived; the frame after the arrival is drawn
// although the scene did not change (the picture counts in what a frame shows).

#include <optional>

#include "SdlTestSupport.h"
#include "engine/core/LaterFiles.h"
#include "engine/core/Log.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "sdl/AudioDevice.h"
#include "sdl/SdlFrontEnd.h"
#include "support/ScopedResourceRoot.h"

namespace tenfold {
namespace {

using testing::Picture;
using testing::Rgb;
using testing::TempDir;

// Runs the front end and the audio device on a resource root that starts without its files, and
// lets them arrive in the middle of a test. The fixture points the root at a temporary directory
// and announces which path prefixes are still expected. A test then draws or plays while a file is
// absent, copies it in with Arrive, calls LaterFiles::Arrived and tries again on the same objects.
// Captured error logs tell an expected file from one that is really missing.
class LaterAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::UseHeadlessSdl();
    // Arrive copies into these folders, and copy_file does not create them.
    std::filesystem::create_directories(assets.Path() / "Image");
    std::filesystem::create_directories(assets.Path() / "Sound");
    root.emplace(assets.Path());
    LaterFiles::Expect({"Image/Ach_", "Sound/"});
  }
  void TearDown() override {
    // The expectation is not held by the fixture, so it is cleared here, or it would outlast the
    // test and keep later missing files quiet.
    LaterFiles::Expect({});
    root.reset();
  }
  // The file arrives: copied from the real assets.
  void Arrive(const std::string& file) {
    // This overload throws if the source is missing or the target already exists, so a failed copy
    // fails the test.
    std::filesystem::copy_file(std::filesystem::path(TENFOLD_ASSETS_DIR) / file, assets.Path() / file);
  }
  TempDir assets;
  TempDir shots;
  std::optional<ScopedResourceRoot> root;
};

TEST_F(LaterAssetsTest, APictureStillToComeShowsInTheFirstFrameAfterItArrived) {
  std::string error;
  SdlAppConfig config;
  config.headless = true;
  auto fe = SdlFrontEnd::Create(config, error);
  ASSERT_TRUE(fe) << error;
  Scene scene;
  scene.SetScreenSize({720, 1280});
  Node& root = scene.CreateRoot("Root");
  root.Transform().Stretch();
  Node& icon = root.CreateChild("Icon");
  icon.Transform().sizeDelta = {256, 256};
  icon.AddComponent<Image>().sprite = "Image/Ach_Win";
  Node& lost = root.CreateChild("Lost");
  lost.Transform().sizeDelta = {10, 10};
  // Its name lies outside the "Image/Ach_" prefix, so it is the control: this one has to be
  // reported.
  lost.AddComponent<Image>().sprite = "Image/no_such_picture";

  Log::ScopedCapture log;
  // FrameDrawn is read for the Draw just made, and the screenshot comes before Present, after
  // which SDL no longer guarantees the back buffer's contents.
  auto frame = [&](const char* shot) {
    fe->PumpInput(scene);
    fe->Draw(scene, Rgba::Black());
    const bool drawn = fe->FrameDrawn();
    EXPECT_TRUE(fe->SaveScreenshot(shots.Path() / shot, error)) << error;
    fe->Present();
    return drawn;
  };
  EXPECT_TRUE(frame("before.png"));
  EXPECT_FALSE(frame("still.png")) << "nothing changed";
  Picture before(shots.Path() / "before.png");
  ASSERT_TRUE(before.Ok());
  const int cx = before.Width() / 2, cy = before.Height() / 2;
  const Rgb plain = before.At(cx, cy);
  EXPECT_EQ(before.CountDifferent(cx - 20, cy - 20, cx + 20, cy + 20, plain), 0) << "one plain colour";
  ASSERT_EQ(log.Count(LogLevel::Error), 1) << "only the picture that is not coming is missing";
  EXPECT_TRUE(log.Contains("Image/no_such_picture"));

  Arrive("Image/Ach_Win.png");
  // The scene is not touched between the frames, so this call is what must bring about the redraw.
  LaterFiles::Arrived();
  EXPECT_TRUE(frame("after.png")) << "the arrival counts as a change";
  Picture after(shots.Path() / "after.png");
  // The box is about 200 x 200 = 40 000 pixels inside the 256-unit icon, so over a quarter of them
  // must have changed.
  EXPECT_GT(after.CountDifferent(cx - 100, cy - 100, cx + 100, cy + 100, plain), 10000) << "the picture is there";
  // The redraw meets the lost picture again but must not report it a second time.
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(LaterAssetsTest, ASoundStillToComeIsSilentUnreportedAndPlaysOnceItIsThere) {
  AudioDevice audio;
  ASSERT_TRUE(audio.Open()) << SDL_GetError();
  Log::ScopedCapture log;
  EXPECT_FALSE(audio.PlayEffect("btn"));
  EXPECT_FALSE(audio.PlayMusic("bgm_air", false)) << "music outside the expected folders is missing";
  // The one error belongs to the music: "Sound/" covers the effect but not StreamingAssets.
  ASSERT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("StreamingAssets/bgm_air.mp3"));

  Arrive("Sound/btn.mp3");
  LaterFiles::Arrived();
  // The same device failed to play this effect before, so that failure must not have been
  // remembered.
  EXPECT_TRUE(audio.PlayEffect("btn"));
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace tenfold
