// The component types templates know: the engine's own, registered here, and
// whatever the game registers at boot, kept by the run's SceneServices.
#include <map>
#include <stdexcept>
#include <string>

#include "engine/scene/Button.h"
#include "engine/scene/Group.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectMask.h"
#include "engine/scene/SceneServices.h"
#include "engine/scene/SceneServicesState.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Template.h"
#include "engine/scene/Text.h"
#include "engine/scene/Toggle.h"

namespace tenfold {

namespace {

void ReadGraphic(FieldReader& f, Graphic& g) {
  f.Read("color", g.color);
  f.Read("raycastTarget", g.raycastTarget);
}

std::unique_ptr<Component> MakeImage(FieldReader& f) {
  auto img = std::make_unique<Image>();
  ReadGraphic(f, *img);
  f.Read("sprite", img->sprite);
  f.ReadEnum("shape", img->shape,
             {{"rect", ImageShape::Rect},
              {"roundedRect", ImageShape::RoundedRect},
              {"circle", ImageShape::Circle},
              {"ring", ImageShape::Ring}});
  f.Read("radius", img->radius);
  f.Read("thickness", img->thickness);
  f.Read("preserveAspect", img->preserveAspect);
  // Either key alone is enough to assign a gradient, which starts from a default Gradient. With
  // neither, img->gradient stays as the Image constructor left it.
  if (f.Has("gradientTop") || f.Has("gradientBottom")) {
    Gradient g;
    f.Read("gradientTop", g.topColor);
    f.Read("gradientBottom", g.bottomColor);
    img->gradient = g;
  }
  return img;
}

std::unique_ptr<Component> MakeText(FieldReader& f) {
  auto t = std::make_unique<Text>();
  ReadGraphic(f, *t);
  f.Read("text", t->text);
  f.Read("fontSize", t->fontSize);
  // Ten names cover nine alignments: "center" and "middleCenter" both give MiddleCenter.
  f.ReadEnum("alignment", t->alignment,
             {{"upperLeft", TextAlign::UpperLeft},
              {"upperCenter", TextAlign::UpperCenter},
              {"upperRight", TextAlign::UpperRight},
              {"middleLeft", TextAlign::MiddleLeft},
              {"middleCenter", TextAlign::MiddleCenter},
              {"center", TextAlign::MiddleCenter},
              {"middleRight", TextAlign::MiddleRight},
              {"lowerLeft", TextAlign::LowerLeft},
              {"lowerCenter", TextAlign::LowerCenter},
              {"lowerRight", TextAlign::LowerRight}});
  f.Read("wrap", t->wrap);
  // The colour key doubles as the switch: no separate flag is read, so the presence of "outline"
  // is what sets hasOutline.
  if (f.Has("outline")) {
    f.Read("outline", t->outlineColor);
    t->hasOutline = true;
  }
  return t;
}

std::unique_ptr<Component> MakeGroup(FieldReader& f) {
  auto g = std::make_unique<Group>();
  f.Read("alpha", g->alpha);
  f.Read("interactable", g->interactable);
  f.Read("blocksRaycasts", g->blocksRaycasts);
  f.Read("ignoreParentGroups", g->ignoreParentGroups);
  return g;
}

std::unique_ptr<Component> MakeButton(FieldReader& f) {
  auto b = std::make_unique<Button>();
  f.Read("interactable", b->interactable);
  return b;
}

std::unique_ptr<Component> MakeToggle(FieldReader& f) {
  auto t = std::make_unique<Toggle>();
  bool on = false;
  f.Read("isOn", on);
  t->SetIsOnWithoutNotify(on);
  f.Read("interactable", t->interactable);
  // The callbacks capture the bare pointer because t gives up ownership on return while the toggle
  // itself stays at the same address. The toggle must still exist whenever a callback runs.
  Toggle* raw = t.get();
  f.ReadNodeRef("graphic", [raw](Node& n) { raw->graphic = &n; });
  f.ReadNodeRef("group", [raw](Node& n) { raw->group = &n; });
  return t;
}

// Membership is set from the other side: a Toggle names its group's node through its own "group"
// reference.
std::unique_ptr<Component> MakeToggleGroup(FieldReader& f) {
  auto g = std::make_unique<ToggleGroup>();
  f.Read("allowSwitchOff", g->allowSwitchOff);
  return g;
}

std::unique_ptr<Component> MakeScrollView(FieldReader& f) {
  auto s = std::make_unique<ScrollView>();
  f.Read("horizontal", s->horizontal);
  f.Read("vertical", s->vertical);
  f.ReadEnum("movementType", s->movementType,
             {{"elastic", MovementType::Elastic},
              {"clamped", MovementType::Clamped},
              {"unrestricted", MovementType::Unrestricted}});
  f.Read("elasticity", s->elasticity);
  f.Read("inertia", s->inertia);
  f.Read("decelerationRate", s->decelerationRate);
  f.Read("scrollSensitivity", s->scrollSensitivity);
  // Same lifetime rule as in MakeToggle. Content and viewport go through setters here, not plain
  // field assignments.
  ScrollView* raw = s.get();
  f.ReadNodeRef("content", [raw](Node& n) { raw->SetContent(&n); });
  f.ReadNodeRef("viewport", [raw](Node& n) { raw->SetViewport(&n); });
  return s;
}

// Resolved on each call and not cached, so lookups and registrations follow whichever
// SceneServices is current.
ComponentRegistry& Components() {
  return SceneServices::Current().Components();
}

// std::less<> lets find and count compare a string_view directly, with no temporary std::string.
std::map<std::string, ComponentTypes::Factory, std::less<>>& Registry() {
  return Components().factories;
}

}  // namespace

// A new registry knows the engine's types before the game registers anything. RectMask reads no
// fields, so a lambda is enough for it.
ComponentRegistry::ComponentRegistry()
    : factories{
          {"Image", MakeImage},
          {"Text", MakeText},
          {"Group", MakeGroup},
          {"Button", MakeButton},
          {"Toggle", MakeToggle},
          {"ToggleGroup", MakeToggleGroup},
          {"ScrollView", MakeScrollView},
          {"RectMask", [](FieldReader&) -> std::unique_ptr<Component> { return std::make_unique<RectMask>(); }},
      } {}

// The check comes before the write, so a refused call leaves the set as it was. A name already
// present has its factory replaced: registering "Button" takes the place of MakeButton for later
// lookups.
void ComponentTypes::Register(std::string typeName, Factory factory) {
  ComponentRegistry& components = Components();
  if (components.sealed)
    throw std::logic_error("component type \"" + typeName + "\" registered after the set was sealed");
  components.factories[std::move(typeName)] = std::move(factory);
}

// Works both ways: Seal(false) lets Register accept types again.
void ComponentTypes::Seal(bool sealed) {
  Components().sealed = sealed;
}

bool ComponentTypes::IsRegistered(std::string_view typeName) {
  return Registry().count(typeName) > 0;
}

// Gives null for an unknown name. The pointer leads into the map itself: std::map entries do not
// move when others are added, so it outlasts later registrations, but registering the same name
// again changes the factory it points at.
const ComponentTypes::Factory* ComponentTypes::Find(std::string_view typeName) {
  auto it = Registry().find(typeName);
  return it == Registry().end() ? nullptr : &it->second;
}

}  // namespace tenfold
