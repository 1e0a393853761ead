/*
 * Shows a series of steps once and remembers that it was opened. ScrollSpeedGuide owns the record
 * and builds the view: Init has to come before Show, or there is no view to open. SlideGuideRoot
 * then runs by itself: taps and keys go through ClickMask to ShowStep, which calls Finish when the
 * steps run out.
 */
#include "play/input/ScrollSpeedGuide.h"

#include "engine/scene/Button.h"
#include "engine/scene/Group.h"
#include "engine/scene/KeyFeed.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "foundation/MDebug.h"
#include "foundation/Main.h"
#include "uikit/UIButton.h"

namespace tenfold {

// ---- ScrollSpeedGuide ----------------------------------------------------------

void ScrollSpeedGuide::Init() {
  CompleteScrollSpeedGuide.emplace(kCompleteKey);
  // Once the record is set no view is built, and GuideRoot keeps returning nullptr.
  if (IsComplete()) return;
  const std::string path = kGuidePath + _guideObjName;
  TemplatePtr prefab = TemplateLoader::Load(path);
  if (!prefab) {
    MDebug::LogError("[ScrollSpeedGuide] the explanation \"" + path + "\" is missing or broken");
    return;
  }
  Node& guide = GetNode().AddChild(prefab->InstantiateDetached(), kSiblingIndex);
  _guideObj = &guide;
  if (SlideGuideRoot* root = GuideRoot()) root->CloseGuide();
}

SlideGuideRoot* ScrollSpeedGuide::GuideRoot() const {
  Node* guide = _guideObj.Get();
  return guide ? guide->GetComponent<SlideGuideRoot>() : nullptr;
}

void ScrollSpeedGuide::Show() {
  if (!CompleteScrollSpeedGuide) CompleteScrollSpeedGuide.emplace(kCompleteKey);
  CompleteScrollSpeedGuide->SetValue(true);
  if (SlideGuideRoot* root = GuideRoot()) root->ShowGuide();
}

// ---- SlideGuideRoot -------------------------------------------------------------

SlideGuideRoot::SlideGuideRoot(const SlideGuideRoot& other)
    : ClonableComponent<SlideGuideRoot, Behaviour>(other), Btn_Mask(other.Btn_Mask), Steps(other.Steps) {}

void SlideGuideRoot::OnCloned(const CloneMap& map) {
  // Points the copied handles at the copy's own mask and steps.
  Btn_Mask = Remap(map, Btn_Mask);
  Steps = Remap(map, Steps);
}

Group* SlideGuideRoot::RootGroup() const {
  return GetNode().GetComponent<Group>();
}

void SlideGuideRoot::Awake() {
  // Showing and hiding work through the root's Group, so one is added if the template has none.
  if (!RootGroup()) GetNode().AddComponent<Group>();
  Node* mask = Btn_Mask.Get();
  if (auto* button = mask ? mask->GetComponent<UIButton>() : nullptr) {
    // With the button's own timer at 0, kStepMinTime alone sets the pace of taps.
    button->SetCDTimer(0.f);
    button->onClick.AddListener([this] { ClickMask(); });
  } else if (auto* plain = mask ? mask->GetComponent<Button>() : nullptr) {
    plain->onClick.AddListener([this] { ClickMask(); });
  }
}

int SlideGuideRoot::StepCount() const {
  Node* steps = Steps.Get();
  return steps ? static_cast<int>(steps->ChildCount()) : 0;
}

bool SlideGuideRoot::IsShowing() const {
  const Group* group = RootGroup();
  // blocksRaycasts serves as the shown flag; ShowGuide and CloseGuide switch it.
  return group && group->blocksRaycasts;
}

void SlideGuideRoot::OnDestroy() {
  ReleaseBackKey();
}

void SlideGuideRoot::ReleaseBackKey() {
  // -1 means no entry is held, so the second call, from OnDestroy after Finish, does nothing.
  if (_backKey < 0) return;
  if (Main* main = Main::FindInstance()) main->RemoveKeyEscapeEvt(_backKey);
  _backKey = -1;
}

void SlideGuideRoot::ShowGuide() {
  // The check keeps a repeated ShowGuide from adding a second entry whose number would replace the
  // first.
  if (_backKey < 0) _backKey = Main::Instance().AddKeyEscapeEvt([this] { Finish(); });
  _stepIndex = 0;
  ShowStep();
  if (Group* group = RootGroup()) {
    group->alpha = 1.f;
    group->interactable = true;
    group->blocksRaycasts = true;
  }
}

void SlideGuideRoot::ShowStep() {
  _showTimer = _clock;
  // With three steps, indices 0 to 2 show one and index 3 ends the explanation.
  if (_stepIndex >= StepCount()) {
    Finish();
    return;
  }
  Node* steps = Steps.Get();
  for (int i = 0; i < StepCount(); ++i)
    if (Group* group = steps->Child(static_cast<std::size_t>(i))->GetComponent<Group>())
      group->alpha = i == _stepIndex ? 1.f : 0.f;
}

void SlideGuideRoot::Update(float dt) {
  // The clock also runs while hidden; only its distance from _showTimer matters.
  _clock += dt;
  if (!IsShowing()) return;
  KeyFeed& keys = KeyFeed::Current();
  for (const char* key : {"return", "keypad enter", "space"})
    if (keys.Take(key)) {
      ClickMask();
      // One key is enough for a frame, and ClickMask may just have finished the explanation.
      return;
    }
}

void SlideGuideRoot::ClickMask() {
  // For a step shown at 12.0, a tap at 12.5 is ignored and one at 13.0 counts.
  if (_clock - _showTimer < kStepMinTime) return;
  ++_stepIndex;
  ShowStep();
}

void SlideGuideRoot::CloseGuide() {
  if (Group* group = RootGroup()) {
    group->alpha = 0.f;
    group->interactable = false;
    group->blocksRaycasts = false;
  }
}

void SlideGuideRoot::Finish() {
  // Hiding first makes IsShowing false at once. The back-key entry captures `this`, so it has to
  // go before the node does.
  CloseGuide();
  ReleaseBackKey();
  GetNode().Destroy();
}

}  // namespace tenfold
