/*
 * Play drops an empty name, then asks the installed player for its switch at every call, so a
 * changed setting counts from the next sound.
 */
#include "uikit/UISound.h"

#include "board/seams/BoardSeams.h"
#include "engine/core/SettingsStore.h"

namespace tenfold {

bool StoredSwitchEffectPlayer::SoundOn() const {
  return Context::Current().Store().GetInt(kSoundStateKey, 1) == 1;
}

void StoredSwitchEffectPlayer::PlayOneShot(const std::string& name) {
  BoardSeams::Get().Sound().PlayOneShot(name);
}

void UISound::Play(const std::string& name) {
  if (name.empty()) return;
  IUIEffectPlayer& player = Instance().Player();
  if (player.SoundOn()) player.PlayOneShot(name);
}

}  // namespace tenfold
