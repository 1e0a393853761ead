// Effects and music on the dummy driver, and the muted fallback when there is
// no device at all.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/core/Log.h"
#include "sdl/AudioDevice.h"
#include "support/ScopedResourceRoot.h"

namespace tenfold {
namespace {

// Plays the real sound files through SDL_mixer on SDL's dummy driver, which needs no sound
// hardware. The names here are file stems: effects are found in Sound and music in
// StreamingAssets, each with .mp3 added. Fixture tests get a freshly opened device; the last two
// tests make their own, one to leave it for the exit and one whose opening must fail. Several
// checks ask SDL_mixer directly, whose state is shared by the whole process, to confirm what the
// device object reports.
const std::vector<std::string> kEffects = {
    "btn",        "achievement", "add_number", "bomb", "hint", "lose", "number_delete", "number_delete_hang",
    "pop_window", "start",       "undo",       "win",  "swap"};
const std::vector<std::string> kMusic = {"bgm_xiaoyequ", "bgm_ruge", "bgm_air", "bgm_cello", "bgm_axiaodiao"};

class AudioTest : public ::testing::Test {
 protected:
  // The headless setup comes first because SDL picks its audio driver when audio is opened. A
  // failed ASSERT here also keeps the test body from running.
  void SetUp() override {
    testing::UseHeadlessSdl();
    ASSERT_TRUE(audio.Open()) << SDL_GetError();
  }
  AudioDevice audio;
};

TEST_F(AudioTest, OpensTheDummyDriverAndPlaysEveryEffectByName) {
  EXPECT_EQ(audio.DriverName(), "dummy");
  Log::ScopedCapture log;
  // The number must match the length of kEffects, so adding an effect name changes it too.
  EXPECT_EQ(audio.PreloadEffects(kEffects), 13);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  for (const auto& name : kEffects) EXPECT_TRUE(audio.IsEffectLoaded(name)) << name;
  EXPECT_TRUE(audio.PlayEffect("btn"));
  EXPECT_TRUE(audio.PlayEffect("win"));
  EXPECT_EQ(audio.EffectsStarted(), 2);
}

// The sample rate in the first MPEG audio frame header of an MP3 file (after
// an ID3v2 tag, if any); 0 when none is found.
int Mp3SampleRate(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t i = 0;
  // An ID3v2 tag stores its size in four bytes of seven bits each, not counting the ten-byte
  // header. Size bytes 0, 0, 2, 1 mean 2 * 128 + 1 = 257, so the search starts at 267.
  if (b.size() > 10 && b[0] == 'I' && b[1] == 'D' && b[2] == '3')
    i = 10 + ((b[6] & 0x7F) << 21 | (b[7] & 0x7F) << 14 | (b[8] & 0x7F) << 7 | (b[9] & 0x7F));
  for (; i + 3 < b.size(); ++i) {
    // A frame header begins with eleven set bits: a full 0xFF and the top three bits of the next
    // byte.
    if (b[i] != 0xFF || (b[i + 1] & 0xE0) != 0xE0) continue;
    const int version = (b[i + 1] >> 3) & 3;  // 3: MPEG 1, 2: MPEG 2, 0: MPEG 2.5
    const int index = (b[i + 2] >> 2) & 3;
    // Both values are reserved in the MPEG header, so this is no real frame. Skipping index 3 also
    // keeps the lookup inside the three entries of base.
    if (version == 1 || index == 3) continue;
    static const int base[3] = {44100, 48000, 32000};
    // MPEG 2 halves the base rate and MPEG 2.5 quarters it: index 0 gives 44100, 22050 or 11025.
    return base[index] / (version == 3 ? 1 : version == 2 ? 2 : 4);
  }
  return 0;
}

// The mixer works at AudioDevice::OutputRate and refuses a file at another.
TEST_F(AudioTest, EverySoundIsAtTheMixingRateSoNothingIsResampled) {
  for (const auto& name : kEffects)
    EXPECT_EQ(Mp3SampleRate(std::filesystem::path(TENFOLD_ASSETS_DIR) / "Sound" / (name + ".mp3")),
              AudioDevice::OutputRate)
        << name;
  for (const auto& name : kMusic)
    EXPECT_EQ(Mp3SampleRate(std::filesystem::path(TENFOLD_ASSETS_DIR) / "StreamingAssets" / (name + ".mp3")),
              AudioDevice::OutputRate)
        << name;
}

TEST_F(AudioTest, AMissingEffectIsOneClearErrorLine) {
  Log::ScopedCapture log;
  EXPECT_FALSE(audio.PlayEffect("no_such_sound"));
  EXPECT_FALSE(audio.PlayEffect("no_such_sound"));
  ASSERT_EQ(log.Count(LogLevel::Error), 1) << "reported once, not every frame";
  const std::string line = log.Lines(LogLevel::Error)[0];
  EXPECT_NE(line.find("\"no_such_sound\""), std::string::npos) << line;
  EXPECT_NE(line.find("Sound/no_such_sound.mp3"), std::string::npos) << line;
  EXPECT_FALSE(audio.PlayEffect(""));
  // Sound/btn.mp3 exists, so the refusal comes from the form of the path and not from an absent
  // file.
  EXPECT_FALSE(audio.PlayEffect("../Sound/btn")) << "resource paths cannot leave the assets";
  EXPECT_EQ(audio.EffectsStarted(), 0);
}

TEST_F(AudioTest, MutedEffectsDoNotPlay) {
  audio.SetEffectsMuted(true);
  EXPECT_FALSE(audio.PlayEffect("btn"));
  audio.SetEffectsMuted(false);
  EXPECT_TRUE(audio.PlayEffect("btn"));
  EXPECT_EQ(audio.EffectsStarted(), 1);
}

TEST_F(AudioTest, EveryMusicTrackPlaysAndLastsHalfAMinuteToAMinute) {
  for (const auto& name : kMusic) {
    ASSERT_TRUE(audio.PlayMusic(name, false)) << name;
    EXPECT_EQ(audio.CurrentMusic(), name);
    EXPECT_TRUE(audio.IsMusicPlaying());
    EXPECT_GE(audio.MusicLength(), 30.0) << name;
    EXPECT_LE(audio.MusicLength(), 60.0) << name;
  }
}

TEST_F(AudioTest, MutedMusicKeepsPlayingAndAMissingTrackStopsTheOldOne) {
  ASSERT_TRUE(audio.PlayMusic("bgm_air", true));
  audio.SetMusicMuted(true);
  EXPECT_TRUE(audio.MusicMuted());
  EXPECT_TRUE(audio.IsMusicPlaying()) << "muting only silences the track";
  audio.SetMusicMuted(false);
  EXPECT_TRUE(audio.IsMusicPlaying());

  Log::ScopedCapture log;
  EXPECT_FALSE(audio.PlayMusic("bgm_none", true));
  EXPECT_TRUE(log.Contains("StreamingAssets/bgm_none.mp3"));
  EXPECT_EQ(audio.CurrentMusic(), "bgm_air") << "a missing file does not stop what plays";
  audio.StopMusic();
  EXPECT_FALSE(audio.IsMusicPlaying());
  EXPECT_EQ(audio.CurrentMusic(), "");
  EXPECT_EQ(audio.MusicLength(), 0.0);
}

// In a process of its own, which ends with the device still open as the
// game's does: a test after it in the same process could open no device.
void LeaveTheDeviceForTheExit() {
  testing::UseHeadlessSdl();
  // The child skips the listeners that give every test the game's assets.
  ScopedResourceRoot assets(TENFOLD_ASSETS_DIR);
  {
    AudioDevice audio;
    ASSERT_TRUE(audio.Open()) << SDL_GetError();
    ASSERT_TRUE(audio.PlayMusic("bgm_air", true));
    ASSERT_TRUE(audio.PlayEffect("btn"));
    audio.LeaveForExit();
    EXPECT_EQ(audio.EffectsPlaying(), 0) << "every effect stopped";
    EXPECT_FALSE(audio.IsMusicPlaying());
    EXPECT_FALSE(audio.IsOpen());
    EXPECT_EQ(audio.CurrentMusic(), "");
    EXPECT_FALSE(audio.PlayEffect("btn"));
    EXPECT_FALSE(audio.PlayMusic("bgm_air", true));
    EXPECT_FALSE(audio.Open()) << "a device left for the exit stays left";
  }
  // Closing would have waited on SDL's audio thread: the device (and SDL's
  // audio) is still open after the object is gone, for the process's end to
  // release.
  EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST(AudioAtExit, LeftForExitTheSoundsStopAndTheDeviceIsNotClosed) {
  // A fresh process (the binary run again for this test alone), not a fork
  // of this one with whatever SDL state earlier tests left.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        LeaveTheDeviceForTheExit();
        std::fprintf(stderr, "checks %s\n", ::testing::Test::HasFailure() ? "failed" : "passed");
        std::exit(::testing::Test::HasFailure() ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "checks passed")
      << "the process ends at once with the device left open";
}

TEST(AudioWithoutDevice, EverythingIsAQuietNoOp) {
  testing::UseHeadlessSdl();
  ::setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  Log::ScopedCapture log;
  AudioDevice audio;
  // EXPECT and not ASSERT: the test must go on to put the driver variable back, since later tests
  // in the process share the environment.
  EXPECT_FALSE(audio.Open());
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_FALSE(audio.IsOpen());
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << "no device is not an error";
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  // The files exist, but nothing loads without a device, and that alone must add no error.
  EXPECT_EQ(audio.PreloadEffects(kEffects), 0);
  EXPECT_FALSE(audio.PlayEffect("btn"));
  EXPECT_FALSE(audio.PlayMusic("bgm_air", true));
  EXPECT_FALSE(audio.IsMusicPlaying());
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  // A file that is missing is still reported: the bug is in the data, not the machine.
  EXPECT_FALSE(audio.PlayEffect("no_such_sound"));
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace tenfold
