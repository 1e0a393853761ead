#pragma once
// Effects and one music track mixed into 16-bit stereo, a buffer at a time,
// as the sound device's thread asks for it (sdl/AudioDevice holds the
// device's lock around every call; the mixer itself locks nothing). Effects
// are decoded clips shared with the device's store, on up to kVoices voices;
// music is read from its source as it plays.
#include <cstdint>
#include <memory>
#include <vector>

namespace tenfold {

// Where the music's frames come from (an MP3 file, or a test's tone).
class MusicSource {
 public:
  virtual ~MusicSource() = default;
  // Up to `frames` stereo frames into `out`; 0 at the end.
  virtual int Read(int16_t* out, int frames) = 0;
  // Back to the first frame; false when it cannot.
  virtual bool Rewind() = 0;
};

class SoundMixer {
 public:
  using Clip = std::vector<int16_t>;  // interleaved left and right
  static constexpr int kVoices = 16;

  // Starts the clip on a free voice; false when every voice is busy (the
  // effect is skipped, as a crowded moment has enough sound already).
  bool Play(std::shared_ptr<const Clip> clip);
  void StopEffects();
  int PlayingEffects() const;
  // 0 silences the effects, 1 is their full level.
  void SetEffectsGain(float gain);

  // The music from now on (its start), once or again and again; the source
  // played before is handed back, to be freed outside the device's lock.
  std::unique_ptr<MusicSource> SetMusic(std::unique_ptr<MusicSource> music, bool loop);
  std::unique_ptr<MusicSource> TakeMusic() { return SetMusic(nullptr, false); }
  bool MusicPlaying() const { return _music && !_musicEnded; }
  // Frames of the current track played since it started (or last looped).
  long long MusicFramesPlayed() const { return _musicPlayed; }
  // 0..1; a silenced track goes on playing.
  void SetMusicGain(float gain);

  // The next `frames` stereo frames of everything playing, summed and
  // clipped to 16 bits.
  void Render(int16_t* out, int frames);

 private:
  struct Voice {
    std::shared_ptr<const Clip> clip;
    size_t at = 0;  // the next sample
  };
  Voice _voices[kVoices];
  int _effectsGain = 128;  // of 128
  std::unique_ptr<MusicSource> _music;
  bool _musicLoop = false;
  bool _musicEnded = false;
  long long _musicPlayed = 0;
  int _musicGain = 128;
  std::vector<int32_t> _sum;
  std::vector<int16_t> _musicBuffer;
};

}  // namespace tenfold
