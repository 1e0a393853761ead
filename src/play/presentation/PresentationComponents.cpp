/*
 * Turns template fields into the components of the board's presentation.
 * RegisterPresentationComponents pairs type names with makers; a maker allocates its component,
 * reads whatever fields that type has and hands ownership back as a Component. Plain values and
 * enum words go straight into members, while node references go through a callback that stores the
 * node in the component. The makers do no scene work themselves: building a board or drawing grid
 * lines, for example, waits for the component's own Awake.
 */
#include "play/presentation/PresentationComponents.h"

#include "engine/scene/Template.h"
#include "engine/scene/Tween.h"
#include "play/presentation/BoardEffect.h"
#include "play/presentation/FixedScroll.h"
#include "play/presentation/FlyScoreControl.h"
#include "play/presentation/FullScreenMask.h"
#include "play/presentation/GuideFinger.h"
#include "play/presentation/MapEffectManager.h"
#include "play/presentation/MapRoot.h"
#include "play/presentation/MapTutorialRoot.h"
#include "play/presentation/NumGrid.h"
#include "play/presentation/NumItem_Survival.h"
#include "play/presentation/SetMaskByMap.h"
#include "play/presentation/SurvivalBgFixed.h"
#include "play/presentation/SurvivalGrid.h"
#include "play/presentation/TipPointer.h"
#include "play/presentation/TweenAnim.h"

namespace tenfold {

namespace {

// Maps the template's words to Ease values. A new curve needs a row here before a template can
// name it.
void ReadEase(FieldReader& f, Ease& out) {
  f.ReadEnum("ease", out,
             {{"linear", Ease::Linear},
              {"inSine", Ease::InSine},
              {"outSine", Ease::OutSine},
              {"inOutSine", Ease::InOutSine},
              {"inQuad", Ease::InQuad},
              {"outQuad", Ease::OutQuad},
              {"inOutQuad", Ease::InOutQuad},
              {"inCubic", Ease::InCubic},
              {"outCubic", Ease::OutCubic},
              {"inBack", Ease::InBack},
              {"outBack", Ease::OutBack},
              {"inOutBack", Ease::InOutBack}});
}

std::unique_ptr<Component> MakeMapEffectManager(FieldReader& f) {
  auto m = std::make_unique<MapEffectManager>();
  // The callbacks capture the raw pointer because the unique_ptr is a local that is given away on
  // return. The component itself stays at the same address when ownership moves, so the pointer
  // holds for as long as the component lives.
  MapEffectManager* raw = m.get();
  f.ReadNodeRef("clearBurst", [raw](Node& n) { raw->eff_clearBurst = &n; });
  f.ReadNodeRef("rowSweep", [raw](Node& n) { raw->eff_rowSweep = &n; });
  f.ReadNodeRef("explosion", [raw](Node& n) { raw->eff_explosion = &n; });
  f.ReadNodeRef("flyNumber", [raw](Node& n) { raw->eff_flyNumber = &n; });
  f.ReadNodeRef("effParent", [raw](Node& n) { raw->_effParent = &n; });
  return m;
}

std::unique_ptr<Component> MakeBoardEffect(FieldReader& f) {
  auto e = std::make_unique<BoardEffect>();
  // The words on the left are what templates write, so renaming an enumerator in C++ leaves them
  // valid, while changing a word doesn't.
  f.ReadEnum("kind", e->kind, {{"burst", BoardEffectKind::Burst}, {"sweep", BoardEffectKind::Sweep}});
  f.Read("spread", e->spread);
  f.Read("ringFrom", e->ringFrom);
  f.Read("ringTo", e->ringTo);
  return e;
}

std::unique_ptr<Component> MakeTweenAnim(FieldReader& f) {
  auto a = std::make_unique<TweenAnim>();
  f.ReadEnum("kind", a->kind,
             {{"moveBy", TweenAnimKind::MoveBy},
              {"fade", TweenAnimKind::Fade},
              {"scaleTo", TweenAnimKind::ScaleTo}});
  // Both values are read whatever the kind is, so a template's kind doesn't affect which fields
  // are taken in here.
  f.Read("by", a->by);
  f.Read("to", a->to);
  f.Read("duration", a->duration);
  f.Read("delay", a->delay);
  ReadEase(f, a->ease);
  return a;
}

std::unique_ptr<Component> MakeFlyScoreControl(FieldReader& f) {
  auto c = std::make_unique<FlyScoreControl>();
  FlyScoreControl* raw = c.get();
  // The member's name differs from the field's: templates say "item", the code RTrans_Item.
  f.ReadNodeRef("item", [raw](Node& n) { raw->RTrans_Item = &n; });
  return c;
}

std::unique_ptr<Component> MakeNumGrid(FieldReader& f) {
  auto g = std::make_unique<NumGrid>();
  NumGrid* raw = g.get();
  // This reference also picks the grid's mode. Left unset, ContentRect stays empty and NumGrid
  // draws a still grid with inner lines only.
  f.ReadNodeRef("content", [raw](Node& n) { raw->ContentRect = &n; });
  f.Read("cellSize", g->cellSize);
  // NumGrid uses thickness and lineColor just once, when it builds its lines on waking, so they
  // have to be in place by then. A cellSize of zero or less makes it build no lines at all.
  f.Read("thickness", g->thickness);
  f.Read("lineColor", g->lineColor);
  return g;
}

std::unique_ptr<Component> MakeSetMaskByMap(FieldReader& f) {
  auto m = std::make_unique<SetMaskByMap>();
  // Unlike the node references in the other makers, these two are read directly as values into the
  // component.
  f.Read("endlessGrid", m->_mapEndlessGrid);
  f.Read("survivalGrid", m->_mapSurvivalGrid);
  return m;
}

std::unique_ptr<Component> MakeSurvivalGrid(FieldReader& f) {
  auto g = std::make_unique<SurvivalGrid>();
  SurvivalGrid* raw = g.get();
  // Keeps a reference to the node named as the cell prefab; nothing is instantiated at this point.
  f.ReadNodeRef("numPref", [raw](Node& n) { raw->NumPref = &n; });
  f.Read("nodeWidth", g->NodeWidth);
  f.Read("gridScale", g->GridScale);
  return g;
}

std::unique_ptr<Component> MakeSurvivalBgFixed(FieldReader& f) {
  auto b = std::make_unique<SurvivalBgFixed>();
  SurvivalBgFixed* raw = b.get();
  f.ReadNodeRef("bg", [raw](Node& n) { raw->Img_BG = &n; });
  f.ReadNodeRef("gridBG", [raw](Node& n) { raw->Img_GridBG = &n; });
  f.ReadNodeRef("parent", [raw](Node& n) { raw->RTrans_Parent = &n; });
  return b;
}

// One component type serves both boards: "kind" selects endless or survival, and the same three
// references are read in either case.
std::unique_ptr<Component> MakeMapRoot(FieldReader& f) {
  auto r = std::make_unique<MapRoot>();
  MapRoot* raw = r.get();
  f.ReadEnum("kind", r->kind, {{"endless", MapRootKind::Endless}, {"survival", MapRootKind::Survival}});
  f.ReadNodeRef("scrollView", [raw](Node& n) { raw->scrollView = &n; });
  f.ReadNodeRef("grid", [raw](Node& n) { raw->grid = &n; });
  f.ReadNodeRef("tipPointer", [raw](Node& n) { raw->tipPointer = &n; });
  return r;
}

std::unique_ptr<Component> MakeTipPointer(FieldReader& f) {
  auto p = std::make_unique<TipPointer>();
  TipPointer* raw = p.get();
  f.ReadNodeRef("scrollView", [raw](Node& n) { raw->scrollView = &n; });
  f.ReadNodeRef("arrow", [raw](Node& n) { raw->arrow = &n; });
  f.ReadNodeRef("face", [raw](Node& n) { raw->face = &n; });
  f.ReadNodeRef("chevron", [raw](Node& n) { raw->chevron = &n; });
  // Plain fields can be written through the unique_ptr, since Read takes the member itself and
  // needs no callback.
  f.Read("highContrastFill", p->highContrastFill);
  f.Read("edgeInset", p->edgeInset);
  return p;
}

std::unique_ptr<Component> MakeMapTutorialRoot(FieldReader& f) {
  auto r = std::make_unique<MapTutorialRoot>();
  MapTutorialRoot* raw = r.get();
  // MapTutorialRoot looks on this node for its list grid when it wakes and logs an error if it
  // finds none. It adds a BoardScroll there itself if the node has none.
  f.ReadNodeRef("scrollView", [raw](Node& n) { raw->scrollView = &n; });
  // May be left out: Finger() then returns null, so its callers have to check.
  f.ReadNodeRef("finger", [raw](Node& n) { raw->finger = &n; });
  return r;
}

std::unique_ptr<Component> MakeGuideFinger(FieldReader& f) {
  auto g = std::make_unique<GuideFinger>();
  f.Read("arcHeight", g->arcHeight);
  f.Read("tipOffset", g->tipOffset);
  return g;
}

// For types with no template fields. The unused reader parameter gives it the same signature as
// the other makers, so it can be registered like them; T needs a default constructor and must
// derive from Component.
template <class T>
std::unique_ptr<Component> MakePlain(FieldReader&) {
  return std::make_unique<T>();
}

}  // namespace

// The strings are the type names as templates know them and are independent of the C++ class
// names. A new component with fields needs its own maker and a line here; one without fields can
// use MakePlain.
void RegisterPresentationComponents() {
  ComponentTypes::Register("MapEffectManager", MakeMapEffectManager);
  ComponentTypes::Register("BoardEffect", MakeBoardEffect);
  ComponentTypes::Register("TweenAnim", MakeTweenAnim);
  ComponentTypes::Register("FlyScoreControl", MakeFlyScoreControl);
  ComponentTypes::Register("NumGrid", MakeNumGrid);
  ComponentTypes::Register("SetMaskByMap", MakeSetMaskByMap);
  ComponentTypes::Register("FixedScroll", MakePlain<FixedScroll>);
  ComponentTypes::Register("FullScreenMask", MakePlain<FullScreenMask>);
  // The return type is spelled out because the lambda would otherwise return a unique_ptr to
  // NumItem_Survival, not the Component pointer the other makers give.
  ComponentTypes::Register("NumItem_Survival", [](FieldReader& f) -> std::unique_ptr<Component> {
    auto item = std::make_unique<NumItem_Survival>();
    // Reads the two highlight colours through the base class, so survival cells take the same
    // fields as common ones. The view's grid pointer isn't a template field; the grid sets it when
    // it hands the view out.
    NumItem::ReadFields(f, *item);
    return item;
  });
  ComponentTypes::Register("SurvivalGrid", MakeSurvivalGrid);
  ComponentTypes::Register("SurvivalBgFixed", MakeSurvivalBgFixed);
  ComponentTypes::Register("MapRoot", MakeMapRoot);
  ComponentTypes::Register("MapTutorialRoot", MakeMapTutorialRoot);
  ComponentTypes::Register("GuideFinger", MakeGuideFinger);
  ComponentTypes::Register("TipPointer", MakeTipPointer);
}

}  // namespace tenfold
