/*
 * Turns the pull on a knob into a velocity for the board's ScrollView. Awake restores the stored
 * place and connects the knob and the game events; game start and row changes then go through
 * OnMapChange to ShowGroup. OnBtnDrag only stores the velocity, and Update writes it to the view
 * while the knob is held. ShowGroup and FadeGroup share _tweener, and each kills the running fade
 * before it starts another.
 */
#include "play/input/ScrollSpeedControl.h"

#include <cmath>

#include "board/rules/BoardGeometry.h"
#include "board/MapBase.h"
#include "engine/core/SettingsStore.h"
#include "engine/scene/Group.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Template.h"
#include "foundation/Context.h"
#include "foundation/MDebug.h"
#include "play/game/GameManager.h"
#include "play/game/LevelManager.h"
#include "play/input/ScrollSpeedBtn.h"
#include "play/input/ScrollSpeedGuide.h"

namespace tenfold {

namespace {
// The context's slot for the live joystick: Awake fills it, and OnDestroy empties it.
struct InstalledControl {
  ScrollSpeedControl* control = nullptr;
};
}  // namespace

ScrollSpeedControl* ScrollSpeedControl::Current() {
  return Context::HasCurrent() ? Context::Current().Get<InstalledControl>().control : nullptr;
}

namespace {
constexpr float kPi = 3.14159265f;
}  // namespace

// Copies the scene values only. The records, the fade and the listening flag start empty, so a
// copy neither kills its source's fade nor removes listeners it never added.
ScrollSpeedControl::ScrollSpeedControl(const ScrollSpeedControl& other)
    : ClonableComponent<ScrollSpeedControl, Behaviour>(other),
      Speed(other.Speed),
      LeftBtnPos(other.LeftBtnPos),
      RightBtnPos(other.RightBtnPos),
      Rtran_Self(other.Rtran_Self),
      ScrollSpeed(other.ScrollSpeed),
      Img_Force(other.Img_Force),
      scrollViewPath(other.scrollViewPath) {}

// The copied handles still name the source's nodes; the map exchanges them for the copy's own.
void ScrollSpeedControl::OnCloned(const CloneMap& map) {
  Rtran_Self = Remap(map, Rtran_Self);
  ScrollSpeed = Remap(map, ScrollSpeed);
  Img_Force = Remap(map, Img_Force);
}

bool ScrollSpeedControl::BuildView(Scene& scene, const std::string& resPath, std::vector<NodeHandle>& roots) {
  TemplatePtr view = TemplateLoader::Load(resPath);
  if (!view) {
    MDebug::LogError("[ScrollSpeedControl] the joystick's view \"" + resPath + "\" is missing or broken");
    return false;
  }
  // The root is noted only after a successful load, so a failure leaves `roots` unchanged.
  roots.push_back(&scene.AddRoot(view->InstantiateDetached()));
  return true;
}

Group* ScrollSpeedControl::Grp_Btn() const {
  Node* self = Rtran_Self.Get();
  return self ? self->GetComponent<Group>() : nullptr;
}

ScrollSpeedBtn* ScrollSpeedControl::Knob() const {
  Node* knob = ScrollSpeed.Get();
  return knob ? knob->GetComponent<ScrollSpeedBtn>() : nullptr;
}

ScrollView* ScrollSpeedControl::SRect_MapScroll() const {
  // The board's view is found by its path in the scene at each call; a scene or node that is not
  // there gives nullptr, which callers have to check.
  Scene* scene = GetNode().GetScene();
  Node* view = scene ? scene->Find(scrollViewPath) : nullptr;
  return view ? view->GetComponent<ScrollView>() : nullptr;
}

ScrollSpeedGuide* ScrollSpeedControl::GuideControl() const {
  return GetNode().GetComponent<ScrollSpeedGuide>();
}

void ScrollSpeedControl::Awake() {
  // 1. The place, with the right-hand preset on the first run.
  const bool stored = Context::Current().Store().HasKey(std::string("key_") + kKeyX);
  _btnLocateAnchorX.emplace(kKeyX);
  _btnLocateAnchorY.emplace(kKeyY);
  // The X key alone decides whether a place was stored. If it was not, both coordinates take the
  // preset, cut to whole numbers.
  if (!stored) {
    _btnLocateAnchorX->SetValue(static_cast<int>(RightBtnPos.AnchorPosition.x));
    _btnLocateAnchorY->SetValue(static_cast<int>(RightBtnPos.AnchorPosition.y));
  }
  // 2.
  if (ScrollSpeedGuide* guide = GuideControl()) guide->Init();
  // OnBtnDrag overwrites the arrow's size and rotation, so the template's values are kept here:
  // the width for every pull, the rotation for a pull of zero length.
  if (Node* force = Img_Force.Get()) {
    _forceSize = force->Transform().sizeDelta;
    _forceRotation = force->Transform().rotation;
  }
  if (ScrollSpeedBtn* knob = Knob()) {
    knob->OnBtnDown = [this] { OnBtnDown(); };
    knob->OnBtnUp = [this] { OnBtnUp(); };
    knob->OnBtnDrag = [this](Vec2 offset) { OnBtnDrag(offset); };
  }
  GameManager& game = GameManager::Instance();
  game.OnGameStart.Add(MAKE_CALLBACK(this, &ScrollSpeedControl::OnGameStart));
  game.OnGameEnd.Add(MAKE_CALLBACK(this, &ScrollSpeedControl::OnGameEnd));
  _listening = true;
  Context::Current().Get<InstalledControl>().control = this;
  // 3. Placed, and hidden until a long board needs it.
  SetBtnPos();
  if (Group* group = Grp_Btn()) {
    // Set directly because ShowGroup(false) returns early on a group that is already not
    // interactable, which would leave its alpha and raycast blocking as the template has them.
    group->alpha = 0.f;
    group->interactable = false;
    group->blocksRaycasts = false;
  }
  // 4.
  ScrollView* view = SRect_MapScroll();
  const float height = view && view->Viewport() ? view->Viewport()->Size().y : 0.f;
  // Both numbers lose their fractions before the division. A height of 950 with cells of 100, for
  // example, would give 9 - 3 = 6. Without a ScrollView the default stays.
  if (view) _lineInSight = static_cast<int>(height) / static_cast<int>(Const::CellHeight) - 3;
}

void ScrollSpeedControl::OnDestroy() {
  // The fade works on this view's group, so it has to end with the view.
  if (_tweener) _tweener->Kill();
  if (_listening) {
    // FindInstance may give no manager during teardown; then there is nothing to unhook from.
    if (GameManager* game = GameManager::FindInstance()) {
      game->OnGameStart.Remove(MAKE_CALLBACK(this, &ScrollSpeedControl::OnGameStart));
      game->OnGameEnd.Remove(MAKE_CALLBACK(this, &ScrollSpeedControl::OnGameEnd));
    }
  }
  if (Context::HasCurrent()) {
    ScrollSpeedControl*& current = Context::Current().Get<InstalledControl>().control;
    // Another joystick may have installed itself since, and its entry must survive this one's end.
    if (current == this) current = nullptr;
  }
}

Vec2 ScrollSpeedControl::AnchorPosition() const {
  // Until the records exist, the right-hand preset answers.
  if (!_btnLocateAnchorX || !_btnLocateAnchorY) return RightBtnPos.AnchorPosition;
  return {static_cast<float>(_btnLocateAnchorX->Value()), static_cast<float>(_btnLocateAnchorY->Value())};
}

void ScrollSpeedControl::SetBtnPos(float x, float y) {
  // Creates the records when needed, so a place can be stored before Awake has run.
  if (!_btnLocateAnchorX) _btnLocateAnchorX.emplace(kKeyX);
  if (!_btnLocateAnchorY) _btnLocateAnchorY.emplace(kKeyY);
  _btnLocateAnchorX->SetValue(static_cast<int>(x));  // truncated towards zero
  _btnLocateAnchorY->SetValue(static_cast<int>(y));
  SetBtnPos();
}

void ScrollSpeedControl::SetBtnPos() {
  if (Node* self = Rtran_Self.Get()) self->Transform().anchoredPosition = AnchorPosition();
}

void ScrollSpeedControl::OnGameStart() {
  OnMapChange(LevelManager::Instance().CurMap);
}

void ScrollSpeedControl::OnGameEnd(bool) {
  ShowGroup(false);
  // Its explanation goes with the game, whichever way the game was left.
  if (ScrollSpeedGuide* guide = GuideControl())
    if (SlideGuideRoot* slides = guide->GuideRoot(); slides && slides->IsShowing()) slides->Finish();
}

void ScrollSpeedControl::OnMapChange(MapBase* board) {
  // Returns without touching the group, so the hidden state set by Awake or OnGameEnd stands.
  if (LevelManager::Instance().GameMode == EGameMode::Survival) return;
  if (board == nullptr || board->NodeList.empty()) {
    ShowGroup(false);
    return;
  }
  // The last cell's Index.x stands for the board's length: with _lineInSight at 6, a last index of
  // 5 hides the joystick and 6 shows it.
  ShowGroup(board->NodeList.back()->Index.x >= _lineInSight);
}

bool ScrollSpeedControl::IsShowing() const {
  const Group* group = Grp_Btn();
  return group && group->interactable;
}

float ScrollSpeedControl::Alpha() const {
  const Group* group = Grp_Btn();
  return group ? group->alpha : 0.f;
}

void ScrollSpeedControl::ShowGroup(bool state) {
  if (_tweener) _tweener->Kill();
  _tweener.reset();
  Group* group = Grp_Btn();
  // `interactable` doubles as the shown flag. A call that changes nothing ends here, so repeated
  // row changes neither restart the fade from 0 nor open the explanation again.
  if (!group || group->interactable == state) return;
  group->interactable = state;
  group->blocksRaycasts = state;
  if (!state) {
    group->alpha = 0.f;
    // A knob let go by hiding must not keep the board moving.
    OnBtnDrag({0.f, 0.f});
    return;
  }
  group->alpha = 0.f;
  if (Scene* scene = GetNode().GetScene()) _tweener = scene->Tweens().Fade(*group, kRestAlpha, kFadeTime);
  // Show sets the record that IsComplete reads, so later appearances skip this.
  if (ScrollSpeedGuide* guide = GuideControl(); guide && !guide->IsComplete()) guide->Show();
}

// Full alpha while the knob is held, kRestAlpha once it is let go.
void ScrollSpeedControl::FadeGroup(bool state) {
  if (_tweener) _tweener->Kill();
  _tweener.reset();
  Group* group = Grp_Btn();
  Scene* scene = GetNode().GetScene();
  if (group && scene) _tweener = scene->Tweens().Fade(*group, state ? 1.f : kRestAlpha, kFadeTime);
}

void ScrollSpeedControl::OnBtnDown() {
  FadeGroup(true);
}

void ScrollSpeedControl::OnBtnUp() {
  FadeGroup(false);
  // No coasting: the board stops in the frame the knob is let go.
  _btnSpeed = {0.f, 0.f};
  if (ScrollView* view = SRect_MapScroll()) view->velocity = {0.f, 0.f};
}

void ScrollSpeedControl::OnBtnDrag(Vec2 offset) {
  const float m = offset.Length();
  if (Node* force = Img_Force.Get()) {
    // The arrow keeps its width and becomes as long as the pull. Its rotation is the pull's angle
    // plus 90 degrees, so a pull straight down gives 0 and one to the right gives 90.
    force->Transform().sizeDelta = {_forceSize.x, m};
    force->Transform().rotation =
        m > 0.f ? 90.f + std::atan2(offset.y, offset.x) * 180.f / kPi : _forceRotation;
  }
  // The whole length counts, sideways part included, and offset.y only picks the sign. At Speed 10
  // a pull of (30, -40) has length 50 and gives 500; (30, 40) gives -500; (30, 0) gives 300.
  _btnSpeed = offset.y <= 0.f ? Vec2{0.f, m * Speed} : Vec2{0.f, -m * Speed};
}

void ScrollSpeedControl::Update(float) {
  if (!IsShowing()) return;
  ScrollView* view = SRect_MapScroll();
  if (!view) return;
  const ScrollSpeedBtn* knob = Knob();
  if (knob && knob->IsHeld()) {
    // Written every frame, because a knob held still may send no further drag events while the
    // board has to keep moving.
    view->velocity = _btnSpeed;
    return;
  }
  // At rest nothing coasts; but a board pulled past its end still springs
  // back (the spring moves it by its velocity).
  const Rect content = view->ContentBounds();
  const Rect viewRect = view->ViewBounds();
  // Content taller than the view is past an end when a gap of more than 0.5 opens at its lower or
  // upper edge: in a view from 0 to 800, content from 100 to 1300 is, content from -400 to 800 is
  // not. Shorter content belongs at the view's yMax, so a shift either way counts.
  const bool pastAnEnd =
      content.Size().y > viewRect.Size().y
          ? content.yMin() > viewRect.yMin() + 0.5f || content.yMax() < viewRect.yMax() - 0.5f
          : content.yMax() < viewRect.yMax() - 0.5f || content.yMax() > viewRect.yMax() + 0.5f;
  if (!pastAnEnd) view->velocity = {0.f, 0.f};
}

}  // namespace tenfold
