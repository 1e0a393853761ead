#pragma once
// UISound: the effect player behind the widgets' click sounds. Widgets ask it
// to play; it plays only while the sound switch is on. The default player
// reads the stored switch "key_soundstate" (1 on, 0 off, on when missing) and
// plays through the board's sound seam (ISoundManager), which the sound
// manager implements; headless that seam does nothing. The sound manager or a
// test may install its own player.
#include <string>

#include "foundation/Singleton.h"

namespace tenfold {

class IUIEffectPlayer {
 public:
  virtual ~IUIEffectPlayer() = default;
  virtual bool SoundOn() const = 0;
  virtual void PlayOneShot(const std::string& name) = 0;
};

class StoredSwitchEffectPlayer final : public IUIEffectPlayer {
 public:
  static constexpr const char* kSoundStateKey = "key_soundstate";
  bool SoundOn() const override;
  void PlayOneShot(const std::string& name) override;
};

class UISound : public Singleton<UISound> {
 public:
  // nullptr restores the default player. The installed one must outlive
  // its installation.
  void SetPlayer(IUIEffectPlayer* player) { _player = player ? player : &_default; }
  IUIEffectPlayer& Player() const { return *_player; }

  // Plays the effect when the name is not empty and sound is on.
  static void Play(const std::string& name);

 private:
  StoredSwitchEffectPlayer _default;
  IUIEffectPlayer* _player = &_default;
};

}  // namespace tenfold
