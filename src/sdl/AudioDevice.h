#pragma once
// Sound output: one-shot effects by name and one music track at a time, each
// with its own mute. On the desktop the files are decoded by libmpg123
// (sdl/Mp3Stream) and mixed by sdl/SoundMixer on SDL's audio device: MP3 is
// the one sound format, and Debian's SDL_mixer would load the decoders of
// six more and a MIDI synthesiser (with their libraries) into every run. The
// browser build mixes with its own SDL_mixer (AudioDeviceMixer.cpp).
//
// Effects are "Sound/<name>.mp3" and music tracks "StreamingAssets/<name>.mp3"
// under the assets folder. Without a sound device (or with SDL's dummy driver
// failing) the device stays closed and every call is a quiet no-op: the game
// goes on muted. Asking for a file that does not exist is a clear error line
// naming the path, with or without a device, never a crash.
//
// Muting keeps music playing at volume 0, so that switching music back on
// resumes the current track where it has got to.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tenfold {

class AudioDevice {
 public:
  // The rate every sound of the game is made at (tools/gen_sounds.sh). Mixing
  // at it means an effect is only decoded when it loads, never resampled:
  // resampling the effects to 44.1 kHz was a third of the start-up. Where the
  // hardware runs at another rate, SDL converts the mixed output as it plays.
  static constexpr int OutputRate = 22050;

  AudioDevice();
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // Opens the default output. false (with a warning line) when there is no
  // usable device; the device then stays muted for the run.
  bool Open();
  bool IsOpen() const;
  // The SDL audio driver in use ("dummy", "pulseaudio", ...), empty when closed.
  std::string DriverName() const;
  // The process is about to end: every sound stops and is freed now, and
  // the device itself is left for the process's end to release. Closing it
  // waits for SDL's audio thread to play out two buffers of silence (about
  // 0.1 s at our rate), which a game that is quitting need not wait for.
  // Afterwards the device is closed as far as every call is concerned.
  void LeaveForExit();

  // --- effects ---
  // Decodes an effect once and keeps it. false when missing or unreadable (logged).
  bool LoadEffect(std::string_view name);
  // Loads each name; returns how many are loaded.
  int PreloadEffects(const std::vector<std::string>& names);
  bool IsEffectLoaded(std::string_view name) const;
  // Plays an effect (loading it first if needed). false when muted, closed,
  // out of free channels, or the effect is missing (the last one logged).
  bool PlayEffect(std::string_view name);
  void SetEffectsMuted(bool muted);
  bool EffectsMuted() const;
  // Number of effects started so far, and playing now (tests and diagnostics).
  int EffectsStarted() const;
  int EffectsPlaying() const;

  // --- music ---
  // Starts a track, once or looping, releasing the track played before.
  // false when the file is missing or unreadable (logged), or closed.
  bool PlayMusic(std::string_view name, bool loop);
  void StopMusic();
  bool IsMusicPlaying() const;
  // Name of the track held by the music player ("" when none).
  const std::string& CurrentMusic() const;
  // Length of the current track in seconds; 0 when unknown or none.
  double MusicLength() const;
  // Seconds played of the current track; 0 when unknown or none.
  double MusicPosition() const;
  void SetMusicMuted(bool muted);
  bool MusicMuted() const;
  // Full-scale volume of the music when not muted, 0..1 (default 0.6: it
  // sits under the effects).
  void SetMusicVolume(float volume);

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace tenfold
