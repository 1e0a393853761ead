/*
 * Turns a pointer click into a UISound call, ignoring the event data.
 */
#include "uikit/UIClickSound.h"

#include "board/seams/SoundNames.h"
#include "uikit/UISound.h"

namespace tenfold {

void UIClickSound::OnPointerClick(PointerEventData&) {
  UISound::Play(Const::Sound::BtnClick);
}

}  // namespace tenfold
