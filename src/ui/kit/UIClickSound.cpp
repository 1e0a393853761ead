/*
 * Ignores the event's data and passes one fixed name to UISound.
 */
#include "ui/kit/UIClickSound.h"

#include "board/seams/SoundNames.h"
#include "ui/kit/UISound.h"

namespace tenfold {

void UIClickSound::OnPointerClick(PointerEventData&) {
  UISound::Play(Const::Sound::BtnClick);
}

}  // namespace tenfold
