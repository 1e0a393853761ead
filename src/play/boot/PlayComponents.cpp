/*
 * Registers one factory per component type name, so that a template can ask for a component by its
 * text name. A factory builds the component, fills what the template may set through the
 * FieldReader, and hands over ownership. Plain values are read straight into members, while
 * references to other nodes arrive through callbacks that store a pointer.
 */
#include "play/boot/PlayComponents.h"

#include "engine/scene/Template.h"
#include "play/game/BoardHolder.h"
#include "play/input/BoardScroll.h"
#include "play/input/InteractableImage.h"
#include "play/input/ScrollSpeedBtn.h"
#include "play/input/ScrollSpeedControl.h"
#include "play/input/ScrollSpeedGuide.h"
#include "play/presentation/NumItem.h"

namespace tenfold {

void RegisterPlayComponents() {
  // The return type is spelled out because the lambda would otherwise return a unique_ptr of the
  // derived type, not of Component.
  ComponentTypes::Register("InteractableImage", [](FieldReader& f) -> std::unique_ptr<Component> {
    auto image = std::make_unique<InteractableImage>();
    f.Read("raycastTarget", image->raycastTarget);
    return image;
  });
  ComponentTypes::Register("NumItem", [](FieldReader& f) -> std::unique_ptr<Component> {
    auto item = std::make_unique<NumItem>();
    // NumItem reads its own fields, so a new field of it is added there and not here.
    NumItem::ReadFields(f, *item);
    return item;
  });
  ComponentTypes::Register("BoardScroll", [](FieldReader&) -> std::unique_ptr<Component> {
    return std::make_unique<BoardScroll>();
  });
  ComponentTypes::Register("BoardHolder", [](FieldReader&) -> std::unique_ptr<Component> {
    return std::make_unique<BoardHolder>();
  });
  ComponentTypes::Register("ScrollSpeedControl", [](FieldReader& f) -> std::unique_ptr<Component> {
    auto c = std::make_unique<ScrollSpeedControl>();
    // The callbacks capture this plain pointer because c itself is moved out by the return. The
    // object stays at the same address when its owner changes.
    ScrollSpeedControl* raw = c.get();
    f.Read("speed", c->Speed);
    f.Read("rightPos", c->RightBtnPos.AnchorPosition);
    f.Read("rightAnchor", c->RightBtnPos.AnchorMin);
    // One template field sets both anchors. The copy has to follow the read, or AnchorMax would
    // keep the value from before it.
    c->RightBtnPos.AnchorMax = c->RightBtnPos.AnchorMin;
    f.Read("leftPos", c->LeftBtnPos.AnchorPosition);
    f.Read("leftAnchor", c->LeftBtnPos.AnchorMin);
    c->LeftBtnPos.AnchorMax = c->LeftBtnPos.AnchorMin;
    // Read as a plain value, unlike the three node references below, which are bound through
    // callbacks.
    f.Read("scrollView", c->scrollViewPath);
    f.ReadNodeRef("btn", [raw](Node& n) { raw->Rtran_Self = &n; });
    f.ReadNodeRef("knob", [raw](Node& n) { raw->ScrollSpeed = &n; });
    f.ReadNodeRef("force", [raw](Node& n) { raw->Img_Force = &n; });
    return c;
  });
  ComponentTypes::Register("ScrollSpeedBtn", [](FieldReader&) -> std::unique_ptr<Component> {
    return std::make_unique<ScrollSpeedBtn>();
  });
  ComponentTypes::Register("ScrollSpeedBtnInSetting", [](FieldReader&) -> std::unique_ptr<Component> {
    return std::make_unique<ScrollSpeedBtnInSetting>();
  });
  ComponentTypes::Register("ScrollSpeedGuide", [](FieldReader& f) -> std::unique_ptr<Component> {
    auto g = std::make_unique<ScrollSpeedGuide>();
    f.Read("guideObjName", g->_guideObjName);
    return g;
  });
  ComponentTypes::Register("SlideGuideRoot", [](FieldReader& f) -> std::unique_ptr<Component> {
    auto r = std::make_unique<SlideGuideRoot>();
    SlideGuideRoot* raw = r.get();
    f.ReadNodeRef("mask", [raw](Node& n) { raw->Btn_Mask = &n; });
    f.ReadNodeRef("steps", [raw](Node& n) { raw->Steps = &n; });
    return r;
  });
}

}  // namespace tenfold
