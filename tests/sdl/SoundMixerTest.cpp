// The desktop's mixer and decoder: effects summed and clipped on a bounded
// number of voices, music read as it plays, looped or ended, each with its
// level; and an MP3 file decoded to stereo at the mixing rate (resampled when
// it is at another).
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "sdl/AudioDevice.h"
#include "sdl/Mp3Stream.h"
#include "sdl/SoundMixer.h"

namespace tenfold {
namespace {

// Samples are interleaved left and right, so a clip of n frames holds 2n values; zero frames gives
// an empty clip.
std::shared_ptr<const SoundMixer::Clip> Constant(int16_t value, int frames) {
  return std::make_shared<SoundMixer::Clip>(static_cast<size_t>(frames) * 2, value);
}

// The buffer starts out as 12345, not zero, so an expected 0 proves that the mixer wrote silence
// over old contents rather than leaving or adding to them.
std::vector<int16_t> Render(SoundMixer& mixer, int frames) {
  std::vector<int16_t> out(static_cast<size_t>(frames) * 2, 12345);
  mixer.Render(out.data(), frames);
  return out;
}

// Frames 1, 2, 3, ... of one tune, as many as it has.
class Counting final : public MusicSource {
 public:
  explicit Counting(int frames) : _frames(frames) {}
  int Read(int16_t* out, int frames) override {
    int n = 0;
    // Each frame's value is its position plus one on both sides, so the rendered output shows
    // which frame was read. A return below the requested count marks the tune's end.
    for (; n < frames && _at < _frames; ++n, ++_at) out[2 * n] = out[2 * n + 1] = static_cast<int16_t>(_at + 1);
    return n;
  }
  bool Rewind() override {
    _at = 0;
    ++rewinds;
    return true;
  }
  int rewinds = 0;

 private:
  int _frames;
  int _at = 0;
};

// One mixer serves every step, so each step relies on the one before having freed its voices: the
// loop up to kVoices succeeds only if none is still busy.
TEST(SoundMixer, EffectsAreSummedClippedAndFreeTheirVoiceAtTheirEnd) {
  SoundMixer mixer;
  ASSERT_TRUE(mixer.Play(Constant(1000, 3)));
  ASSERT_TRUE(mixer.Play(Constant(2000, 5)));
  EXPECT_EQ(mixer.PlayingEffects(), 2);
  auto out = Render(mixer, 4);
  // Three frames of 1000 + 2000, then the longer clip alone.
  EXPECT_EQ(out, (std::vector<int16_t>{3000, 3000, 3000, 3000, 3000, 3000, 2000, 2000}));
  EXPECT_EQ(mixer.PlayingEffects(), 1) << "the short one has ended";
  out = Render(mixer, 2);
  EXPECT_EQ(out, (std::vector<int16_t>{2000, 2000, 0, 0})) << "the rest, then silence";
  EXPECT_EQ(mixer.PlayingEffects(), 0);

  ASSERT_TRUE(mixer.Play(Constant(30000, 1)));
  ASSERT_TRUE(mixer.Play(Constant(30000, 1)));
  // The sum is 60000; wrapped to 16 bits it would be -5536.
  EXPECT_EQ(Render(mixer, 1), (std::vector<int16_t>{32767, 32767})) << "clipped, not wrapped";
  ASSERT_TRUE(mixer.Play(Constant(-30000, 1)));
  ASSERT_TRUE(mixer.Play(Constant(-30000, 1)));
  EXPECT_EQ(Render(mixer, 1), (std::vector<int16_t>{-32768, -32768}));

  for (int i = 0; i < SoundMixer::kVoices; ++i) EXPECT_TRUE(mixer.Play(Constant(1, 100)));
  EXPECT_FALSE(mixer.Play(Constant(1, 100))) << "every voice busy: the effect is skipped";
  mixer.SetEffectsGain(0.f);
  EXPECT_EQ(Render(mixer, 1), (std::vector<int16_t>{0, 0}));
  mixer.StopEffects();
  // Only one of the clips' 100 frames was rendered, so the voices are free because of StopEffects,
  // not because the clips ran out.
  EXPECT_EQ(mixer.PlayingEffects(), 0);
  EXPECT_FALSE(mixer.Play(Constant(1, 0))) << "an empty clip is nothing to play";
}

TEST(SoundMixer, MusicLoopsWithoutAGapOrEndsAndPlaysUnderTheEffectsAtItsLevel) {
  SoundMixer mixer;
  auto tune = std::make_unique<Counting>(3);
  // Ownership moves into the mixer on the next line; this pointer stays valid because the source
  // is later handed back and held in old.
  Counting* looping = tune.get();
  EXPECT_EQ(mixer.SetMusic(std::move(tune), true), nullptr);
  // The three-frame tune runs out inside a single Render, which must rewind and fill the remaining
  // two frames in the same call.
  EXPECT_EQ(Render(mixer, 5), (std::vector<int16_t>{1, 1, 2, 2, 3, 3, 1, 1, 2, 2}));
  EXPECT_EQ(looping->rewinds, 1);
  EXPECT_EQ(mixer.MusicFramesPlayed(), 2) << "counted from the loop's new start";
  EXPECT_TRUE(mixer.MusicPlaying());

  std::unique_ptr<MusicSource> old = mixer.SetMusic(std::make_unique<Counting>(2), false);
  EXPECT_EQ(old.get(), looping) << "the track before is handed back";
  EXPECT_EQ(Render(mixer, 3), (std::vector<int16_t>{1, 1, 2, 2, 0, 0}));
  EXPECT_FALSE(mixer.MusicPlaying()) << "a track played once ends";
  EXPECT_EQ(Render(mixer, 1), (std::vector<int16_t>{0, 0}));

  mixer.SetMusic(std::make_unique<Counting>(100), true);
  mixer.SetMusicGain(0.5f);
  ASSERT_TRUE(mixer.Play(Constant(100, 2)));
  // Music frames 1 and 2 at half level are 0.5 and 1; the half is lost in the whole-number result,
  // giving 100 and 101. The effect keeps its full 100, as the music gain doesn't touch it.
  EXPECT_EQ(Render(mixer, 2), (std::vector<int16_t>{100, 100, 101, 101}));
  mixer.SetMusicGain(0.f);
  EXPECT_EQ(Render(mixer, 1), (std::vector<int16_t>{0, 0})) << "silenced";
  EXPECT_TRUE(mixer.MusicPlaying()) << "but still playing";
  // Two frames at half level plus the silent one: position advances even at zero gain.
  EXPECT_EQ(mixer.MusicFramesPlayed(), 3);

  // A track with nothing in it ends rather than looping for ever.
  mixer.SetMusic(std::make_unique<Counting>(0), true);
  // This source still reads 0 frames after a rewind, so retrying until the buffer is full would
  // never finish.
  EXPECT_EQ(Render(mixer, 2), (std::vector<int16_t>{0, 0, 0, 0}));
  EXPECT_FALSE(mixer.MusicPlaying());
  // A track that has ended stays with the mixer until it is taken or replaced.
  EXPECT_NE(mixer.TakeMusic(), nullptr);
  EXPECT_FALSE(mixer.MusicPlaying());
}

TEST(Mp3Stream, DecodesAMonoFileToStereoAtTheMixingRateAndRewinds) {
  const std::filesystem::path file = std::filesystem::path(TENFOLD_ASSETS_DIR) / "Sound" / "btn.mp3";
  std::string error;
  std::vector<int16_t> all;
  ASSERT_TRUE(Mp3Stream::DecodeAll(file, AudioDevice::OutputRate, all, error)) << error;
  auto stream = Mp3Stream::Open(file, AudioDevice::OutputRate, error);
  ASSERT_TRUE(stream) << error;
  EXPECT_EQ(static_cast<long long>(all.size()), 2 * stream->Frames());
  EXPECT_GT(stream->Frames(), AudioDevice::OutputRate / 20) << "a click lasts more than 50 ms";
  bool sound = false;
  for (size_t i = 0; i + 1 < all.size(); i += 2) {
    ASSERT_EQ(all[i], all[i + 1]) << "one channel on both sides, frame " << i / 2;
    // Without this flag a decode to pure silence would pass the left-equals-right check.
    sound = sound || all[i] != 0;
  }
  EXPECT_TRUE(sound);

  std::vector<int16_t> first(200), again(200);
  ASSERT_EQ(stream->Read(first.data(), 100), 100);
  ASSERT_TRUE(stream->Rewind());
  ASSERT_EQ(stream->Read(again.data(), 100), 100);
  EXPECT_EQ(first, again);
  // Reading in pieces must give the same samples as decoding the whole file at once.
  EXPECT_TRUE(std::equal(first.begin(), first.end(), all.begin()));

  // A file at another rate is resampled, so it plays at its speed.
  auto doubled = Mp3Stream::Open(file, 2 * AudioDevice::OutputRate, error);
  ASSERT_TRUE(doubled) << error;
  // Twice the rate needs twice the frames for the same duration; the tolerance of 4 frames allows
  // for rounding in the resampling.
  EXPECT_NEAR(static_cast<double>(doubled->Frames()), 2.0 * stream->Frames(), 4.0);
  EXPECT_FALSE(Mp3Stream::Open(file.parent_path() / "none.mp3", AudioDevice::OutputRate, error));
}

}  // namespace
}  // namespace tenfold
