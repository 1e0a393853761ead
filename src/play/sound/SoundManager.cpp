#include "play/sound/SoundManager.h"

#include "board/seams/BoardSeams.h"
#include "board/seams/SoundNames.h"

namespace tenfold {

SoundManager::~SoundManager() {
  Uninstall();
}

void SoundManager::SetOutput(IAudioOutput* output) {
  _output = output ? output : &_nullOutput;
  _output->SetEffectsMuted(!_soundOn);
  _output->SetMusicMuted(!_musicOn);
}

void SoundManager::Initialize() {
  _soundState.emplace(kSoundStateKey, 1);
  _musicState.emplace(kMusicStateKey, 1);
  _soundOn = _soundState->Value() == 1;
  _musicOn = _musicState->Value() == 1;
  _output->SetEffectsMuted(!_soundOn);
  _output->SetMusicMuted(!_musicOn);
  // Effects are decoded when first played (a few hundred microseconds each):
  // decoding all of them here was a sixth of the start-up and a megabyte the
  // player may never hear.
  BoardSeams::Get().SetSound(this);
  UISound::Instance().SetPlayer(this);
  _installed = true;
}

void SoundManager::Uninstall() {
  if (!_installed) return;
  _installed = false;
  // Either may already be gone when the whole run ends.
  if (BoardSeams* seams = BoardSeams::FindInstance(); seams && &seams->Sound() == this)
    seams->SetSound(nullptr);
  if (UISound* ui = UISound::FindInstance(); ui && &ui->Player() == this) ui->SetPlayer(nullptr);
}

void SoundManager::PlayOneShot(const std::string& name) {
  if (name.empty() || !_soundOn) return;
  _output->PlayEffect(name);
}

void SoundManager::PlayMusic(const std::string& name) {
  if (name.empty() || _output->CurrentMusic() == name) return;
  _output->PlayMusic(name, true);
}

bool SoundManager::PlayMusicOneShot(const std::string& name) {
  if (name.empty()) return false;
  return _output->PlayMusic(name, false);
}

void SoundManager::SetSoundState(bool on) {
  _soundOn = on;
  _output->SetEffectsMuted(!on);
  if (!_soundState) _soundState.emplace(kSoundStateKey, 1);
  _soundState->SetValue(on ? 1 : 0);
}

void SoundManager::SetMusicState(bool on) {
  _musicOn = on;
  _output->SetMusicMuted(!on);
  if (!_musicState) _musicState.emplace(kMusicStateKey, 1);
  _musicState->SetValue(on ? 1 : 0);
  OnMusicStateChange.Invoke(on);
}

}  // namespace tenfold
