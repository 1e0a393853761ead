#pragma once
// IAudioOutput: the sound hardware as the sound manager sees it: effects by
// name, one music track at a time, and a mute for each of the two. The game
// binary backs it with the SDL audio device; without a device (or in tests)
// NullAudioOutput plays nothing. Names are resource names without folder or
// extension ("btn", "bgm_air").
#include <string>

namespace tenfold {

class IAudioOutput {
 public:
  virtual ~IAudioOutput() = default;
  // Decodes an effect once and keeps it; false when it cannot be read.
  virtual bool LoadEffect(const std::string& name) = 0;
  virtual void PlayEffect(const std::string& name) = 0;
  virtual void SetEffectsMuted(bool muted) = 0;
  // Starts a track, once or looping, releasing the track held before; false
  // when it cannot be read or played. A muted player still plays the track
  // (silently), so unmuting resumes where it has got to.
  virtual bool PlayMusic(const std::string& name, bool loop) = 0;
  // The track the music player holds ("" when none).
  virtual std::string CurrentMusic() const = 0;
  // Length of the current track in seconds; 0 when unknown.
  virtual double MusicLength() const = 0;
  virtual void SetMusicMuted(bool muted) = 0;
};

class NullAudioOutput final : public IAudioOutput {
 public:
  bool LoadEffect(const std::string&) override { return true; }
  void PlayEffect(const std::string&) override {}
  void SetEffectsMuted(bool) override {}
  bool PlayMusic(const std::string&, bool) override { return false; }
  std::string CurrentMusic() const override { return {}; }
  double MusicLength() const override { return 0.0; }
  void SetMusicMuted(bool) override {}
};

}  // namespace tenfold
