/*
 * Builds the kit's components from template fields, through factories that RegisterUIKitComponents
 * enters in ComponentTypes under their type names. Plain components are created and filled
 * directly. Those that extend an engine text or image first run the engine's own factory, then
 * copy its result into the derived object and read their extra fields. The engine types are
 * therefore looked up when a component is built, not at registration.
 */
#include "uikit/UIKitComponents.h"

#include "engine/scene/Template.h"
#include "uikit/CircleImage.h"
#include "uikit/CircleRawImage.h"
#include "uikit/Empty4Raycast.h"
#include "uikit/UIButton.h"
#include "uikit/UIClickSound.h"
#include "uikit/UIDynamic.h"
#include "uikit/UIDynamicItem.h"
#include "uikit/UIGradient.h"
#include "uikit/UIText.h"

namespace tenfold {

namespace {

// The engine's own part of a derived component, built by its registered factory.
template <class Base>
std::unique_ptr<Base> BuildBase(const char* type, FieldReader& f) {
  // Returns null in two cases: the type is not registered, which is reported through the reader,
  // or the factory's result is not a Base. Callers pass the null on as their own result.
  const ComponentTypes::Factory* factory = ComponentTypes::Find(type);
  if (!factory) {
    f.Fail(std::string("the engine type \"") + type + "\" is not registered");
    return nullptr;
  }
  std::unique_ptr<Component> made = (*factory)(f);
  auto* typed = dynamic_cast<Base*>(made.get());
  if (!typed) return nullptr;
  // Ownership moves only after the cast has succeeded; on a failed cast `made` still holds the
  // object and frees it.
  made.release();
  return std::unique_ptr<Base>(typed);
}

std::unique_ptr<Component> MakeUIButton(FieldReader& f) {
  auto b = std::make_unique<UIButton>();
  f.Read("interactable", b->interactable);
  std::string sound;
  // The sound and its switch go in through one setter, so both are read into locals first.
  // needSound starts as true, which is what a template without that field gets.
  bool needSound = true;
  f.Read("sound", sound);
  f.Read("needSound", needSound);
  b->SetBtnSound(sound, needSound);
  float cd = 0.f;
  f.Read("cdTimer", cd);
  b->SetCDTimer(cd);
  return b;
}

std::unique_ptr<Component> MakeUIText(FieldReader& f) {
  auto base = BuildBase<Text>("Text", f);
  if (!base) return nullptr;
  // The UIText starts as a copy of the engine's text, so the fields of "Text" need no reading
  // here. The temporary base is freed on return.
  auto t = std::make_unique<UIText>(*base);
  f.Read("colorGray", t->colorGray);
  return t;
}

std::unique_ptr<Component> MakeUIGradient(FieldReader& f) {
  auto g = std::make_unique<UIGradient>();
  f.Read("topColor", g->topColor);
  f.Read("bottomColor", g->bottomColor);
  return g;
}

std::unique_ptr<Component> MakeCircleImage(FieldReader& f) {
  auto base = BuildBase<Image>("Image", f);
  if (!base) return nullptr;
  // Same pattern as MakeUIText: the image's own fields arrive with the copy, and only the circle's
  // settings are read below.
  auto c = std::make_unique<CircleImage>(*base);
  f.Read("segementCount", c->segmentCount);
  f.Read("circleVertexCount", c->circleVertexCount);
  f.Read("fillPercent", c->fillPercent);
  return c;
}

std::unique_ptr<Component> MakeCircleRawImage(FieldReader& f) {
  auto base = BuildBase<Image>("Image", f);
  if (!base) return nullptr;
  auto c = std::make_unique<CircleRawImage>(*base);
  f.Read("segments", c->segments);
  return c;
}

std::unique_ptr<Component> MakeEmpty4Raycast(FieldReader& f) {
  auto e = std::make_unique<Empty4Raycast>();
  f.Read("raycastTarget", e->raycastTarget);
  return e;
}

std::unique_ptr<Component> MakeUIDynamic(FieldReader& f) {
  auto d = std::make_unique<UIDynamic>();
  f.ReadEnum("arrangement", d->arrangement,
             {{"horizontal", Arrangement::Horizontal}, {"vertical", Arrangement::Vertical}});
  f.Read("maxPerLine", d->maxPerLine);
  f.Read("cellWidth", d->cellWidth);
  f.Read("cellHeight", d->cellHeight);
  f.Read("widthSpace", d->widthSpace);
  f.Read("hegithSpace", d->heightSpace);
  f.Read("viewCount", d->viewCount);
  f.Read("appendSize", d->AppendSize);
  f.Read("itemFadeIn", d->ItemFadeIn);
  // Node references arrive through callbacks. They capture the raw pointer because `d` gives up
  // ownership on return, while the component itself keeps its address.
  UIDynamic* raw = d.get();
  f.ReadNodeRef("scrollRect", [raw](Node& n) { raw->scrollRect = &n; });
  f.ReadNodeRef("content", [raw](Node& n) { raw->content = &n; });
  f.ReadNodeRef("goItemPrefab", [raw](Node& n) { raw->goItemPrefab = &n; });
  return d;
}

}  // namespace

void RegisterUIKitComponents() {
  ComponentTypes::Register("UIButton", MakeUIButton);
  // These types have no fields, so the reader is ignored. The return type is spelled out because
  // the lambda would otherwise return a pointer to the derived class instead of the Component
  // pointer the other factories return.
  ComponentTypes::Register("UIClickSound", [](FieldReader&) -> std::unique_ptr<Component> {
    return std::make_unique<UIClickSound>();
  });
  ComponentTypes::Register("UIText", MakeUIText);
  ComponentTypes::Register("UIGradient", MakeUIGradient);
  ComponentTypes::Register("CircleImage", MakeCircleImage);
  ComponentTypes::Register("CircleRawImage", MakeCircleRawImage);
  ComponentTypes::Register("Empty4Raycast", MakeEmpty4Raycast);
  ComponentTypes::Register("UIDynamic", MakeUIDynamic);
  ComponentTypes::Register("UIDynamicItem", [](FieldReader&) -> std::unique_ptr<Component> {
    return std::make_unique<UIDynamicItem>();
  });
}

}  // namespace tenfold
