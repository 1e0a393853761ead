#pragma once
// SdlAudioOutput: the sound manager's output on the SDL audio device (effects
// from assets/Sound, music from assets/StreamingAssets). Without a usable
// device the device stays closed and everything is silent; the game goes on.
#include <memory>

#include "play/sound/IAudioOutput.h"

namespace tenfold {

class AudioDevice;

class SdlAudioOutput final : public IAudioOutput {
 public:
  SdlAudioOutput();
  ~SdlAudioOutput() override;

  // Opens the default output; false (a warning line) when there is none.
  bool Open();
  // Silences and frees every sound, leaving the device to the process's end
  // (AudioDevice::LeaveForExit): call it last, when nothing is left to save.
  void LeaveForExit();

  bool LoadEffect(const std::string& name) override;
  void PlayEffect(const std::string& name) override;
  void SetEffectsMuted(bool muted) override;
  bool PlayMusic(const std::string& name, bool loop) override;
  std::string CurrentMusic() const override;
  double MusicLength() const override;
  void SetMusicMuted(bool muted) override;

 private:
  std::unique_ptr<AudioDevice> _device;
};

}  // namespace tenfold
