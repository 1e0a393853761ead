/*
 * Registers factories that let templates create four play components by name. It has to run before
 * the first template naming one of them is loaded.
 */
#include "play/PlayComponents.h"

#include "engine/scene/Template.h"
#include "play/BoardHolder.h"
#include "play/BoardScroll.h"
#include "play/InteractableImage.h"
#include "play/NumItem.h"

namespace tenfold {

void RegisterPlayComponents() {
  ComponentTypes::Register("InteractableImage", [](FieldReader& f) -> std::unique_ptr<Component> {
    auto image = std::make_unique<InteractableImage>();
    // Read directly into the component, so the template decides whether this image takes touches.
    f.Read("raycastTarget", image->raycastTarget);
    return image;
  });
  ComponentTypes::Register("NumItem", [](FieldReader& f) -> std::unique_ptr<Component> {
    auto item = std::make_unique<NumItem>();
    NumItem::ReadFields(f, *item);
    return item;
  });
  // This type and BoardHolder take no fields from the template, so their reader goes unused.
  ComponentTypes::Register("BoardScroll", [](FieldReader&) -> std::unique_ptr<Component> {
    return std::make_unique<BoardScroll>();
  });
  ComponentTypes::Register("BoardHolder", [](FieldReader&) -> std::unique_ptr<Component> {
    return std::make_unique<BoardHolder>();
  });
}

}  // namespace tenfold
