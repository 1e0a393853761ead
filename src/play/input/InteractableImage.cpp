/*
 * Passes a press or an entering pointer on to its callback, and ignores it while none is set.
 */
#include "play/input/InteractableImage.h"

namespace tenfold {

void InteractableImage::OnPointerDown(PointerEventData&) {
  if (OnImgDown) OnImgDown();
}

void InteractableImage::OnPointerEnter(PointerEventData&) {
  if (OnImgEnter) OnImgEnter();
}

}  // namespace tenfold
