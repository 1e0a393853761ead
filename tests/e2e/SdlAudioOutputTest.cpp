// The game's sound output on SDL's dummy driver, as a headless run has it:
// the device opens, the shipped effects load, and every music track plays
// with a known length (the music cycle times the next track by it).
#include "app/SdlAudioOutput.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "board/seams/SoundNames.h"
#include "engine/core/Log.h"
#include "support/ScopedResourceRoot.h"

namespace tenfold {
namespace {

TEST(SdlAudioOutput, OnTheDummyDriverEveryEffectLoadsAndEveryTrackHasALength) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  const ScopedResourceRoot assets(TENFOLD_ASSETS_DIR);
  Log::ScopedCapture log;
  {
    SdlAudioOutput out;
    ASSERT_TRUE(out.Open());
    for (const char* name : Const::Sound::AllEffectSounds) EXPECT_TRUE(out.LoadEffect(name)) << name;
    EXPECT_TRUE(out.LoadEffect(Const::Sound::WrongPair));
    for (const char* name : Const::Sound::BgmList) {
      out.SetMusicMuted(true);
      ASSERT_TRUE(out.PlayMusic(name, false)) << name;
      EXPECT_EQ(out.CurrentMusic(), name);
      EXPECT_GT(out.MusicLength(), 1.0) << name;
    }
    EXPECT_FALSE(out.PlayMusic("no_such_track", false));
  }
  int errors = 0;
  for (const auto& [level, line] : log.lines) errors += level == LogLevel::Error ? 1 : 0;
  EXPECT_EQ(errors, 1) << "only the missing track is an error";
}

}  // namespace
}  // namespace tenfold
