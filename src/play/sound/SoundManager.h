#pragma once
// SoundManager: plays the game's effects and music and keeps the two
// switches, stored as "key_soundstate" and "key_musicstate" (ints, 1 on,
// 0 off, on when missing).
//
// Initialize (second at start-up, after the tables) reads the switches,
// mutes the output's channels that are off, preloads the 13 effects and
// installs the manager as the board's sound seam and the widgets' effect
// player, so every effect of the game (board commands, screens, button
// clicks) passes the sound switch here. The manager uninstalls itself when
// it goes.
//
// Effects: nothing plays for an empty name or while sound is off. Music: the
// music switch only mutes the music channel; whatever plays goes on, so
// switching music back on resumes the current track at its position.
#include <optional>
#include <string>

#include "board/seams/ISoundManager.h"
#include "foundation/GameEvent.h"
#include "foundation/PrefsValue.h"
#include "foundation/Singleton.h"
#include "play/sound/IAudioOutput.h"
#include "uikit/UISound.h"

namespace tenfold {

class SoundManager : public Singleton<SoundManager>, public ISoundManager, public IUIEffectPlayer {
 public:
  static constexpr const char* kSoundStateKey = "key_soundstate";
  static constexpr const char* kMusicStateKey = "key_musicstate";

  ~SoundManager() override;

  // Where the sound goes (nullptr: nowhere). Set before Initialize; the
  // output must outlive the manager or be replaced first.
  void SetOutput(IAudioOutput* output);
  IAudioOutput& Output() const { return *_output; }

  void Initialize() override;

  bool SoundOn() const override { return _soundOn; }
  bool MusicOn() const { return _musicOn; }

  // An effect, once.
  void PlayOneShot(const std::string& name) override;
  // A track, looping; nothing for an empty name or the track already held.
  void PlayMusic(const std::string& name);
  // A track, once; false when it cannot be played (logged by the output).
  bool PlayMusicOneShot(const std::string& name);

  void SetSoundState(bool on);
  void SetMusicState(bool on);
  // Raised by SetMusicState with the new state.
  GameEvent<bool> OnMusicStateChange;

 private:
  void Uninstall();

  NullAudioOutput _nullOutput;
  IAudioOutput* _output = &_nullOutput;
  std::optional<PrefsInt> _soundState;
  std::optional<PrefsInt> _musicState;
  bool _soundOn = true;
  bool _musicOn = true;
  bool _installed = false;
};

}  // namespace tenfold
