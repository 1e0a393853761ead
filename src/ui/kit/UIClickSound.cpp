#include "ui/kit/UIClickSound.h"

#include "foundation/Const.h"
#include "ui/kit/UISound.h"

namespace tenfold {

void UIClickSound::OnPointerClick(PointerEventData&) {
  UISound::Play(Const::Sound::BtnClick);
}

}  // namespace tenfold
