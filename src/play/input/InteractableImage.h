#pragma once
// InteractableImage: the touch surface of a cell. It draws nothing (it is no
// image or text, so the renderer skips it) but is hit-tested over the node's
// rect. A press calls OnImgDown, a finger entering calls OnImgEnter; the
// begin-drag, drag and end-drag events are taken and dropped, so a drag that
// starts on a cell never reaches the board's scroll view.
#include <functional>

#include "engine/scene/Graphic.h"
#include "engine/scene/PointerEvents.h"

namespace tenfold {

class InteractableImage : public Graphic,
                          public IPointerDownHandler,
                          public IPointerEnterHandler,
                          public IBeginDragHandler,
                          public IDragHandler,
                          public IEndDragHandler {
 public:
  InteractableImage() { color = Rgba::Clear(); }
  // A copy is a fresh surface: the callbacks belong to the view that set them.
  InteractableImage(const InteractableImage& other) : Graphic(other) {}
  std::unique_ptr<Component> Clone() const override { return std::make_unique<InteractableImage>(*this); }

  std::function<void()> OnImgDown;
  std::function<void()> OnImgEnter;

  void OnPointerDown(PointerEventData&) override;
  void OnPointerEnter(PointerEventData&) override;
  void OnBeginDrag(PointerEventData&) override {}
  void OnDrag(PointerEventData&) override {}
  void OnEndDrag(PointerEventData&) override {}
};

}  // namespace tenfold
