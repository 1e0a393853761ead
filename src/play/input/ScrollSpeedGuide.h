#pragma once
// ScrollSpeedGuide: the scroll joystick's one-time explanation. Init (while
// the joystick wakes) builds the explanation's view "Prefabs/Guide/" +
// _guideObjName under the joystick's view, hidden, unless it was seen; Show
// marks it seen at once (it shows only once, even when not read to the end)
// and opens it.
//
// SlideGuideRoot: the explanation's view, a few steps shown one at a time. A
// tap anywhere ("Mask") moves to the next step, but not within a second of a
// step appearing, so no step is skipped by a hurried double tap. It dims the
// game screen like any pop-up, with the joystick in view; after the last
// step the view goes. The back key leaves it at once, and so does the end of
// the game (Finish), so it never stays over another screen.
//
// Stored: the record "_completeScrollSpeedGuide" (key "key__completeScrollSpeedGuide").
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "foundation/RecordItem.h"

namespace tenfold {

class Group;
class SlideGuideRoot;

class ScrollSpeedGuide : public ClonableComponent<ScrollSpeedGuide> {
 public:
  static constexpr const char* kCompleteKey = "_completeScrollSpeedGuide";
  static constexpr const char* kGuidePath = "Prefabs/Guide/";
  // The explanation goes above the joystick's own parts.
  static constexpr std::size_t kSiblingIndex = 5;

  std::string _guideObjName = "ScrollSpeedGuide";

  ScrollSpeedGuide() = default;
  ScrollSpeedGuide(const ScrollSpeedGuide& other)
      : ClonableComponent<ScrollSpeedGuide>(other), _guideObjName(other._guideObjName) {}

  void Init();
  void Show();
  bool IsComplete() const { return CompleteScrollSpeedGuide && CompleteScrollSpeedGuide->Value(); }
  SlideGuideRoot* GuideRoot() const;

  std::optional<RecordBool> CompleteScrollSpeedGuide;

 private:
  NodeHandle _guideObj;
};

class SlideGuideRoot : public ClonableComponent<SlideGuideRoot, Behaviour> {
 public:
  static constexpr float kStepMinTime = 1.f;

  NodeHandle Btn_Mask;  // the full-screen "Mask" button
  NodeHandle Steps;     // its children are the steps, each with a Group

  SlideGuideRoot() = default;
  SlideGuideRoot(const SlideGuideRoot& other);
  void OnCloned(const CloneMap& map) override;

  void Awake() override;
  void OnDestroy() override;
  // Counts the step's time and takes Enter or Space (a controller's A comes
  // as Enter) as the tap that moves it on: nothing else can reach the game
  // under the mask.
  void Update(float dt) override;

  void ShowGuide();
  void ShowStep();
  void ClickMask();
  void CloseGuide();
  // The explanation goes for good (the last step, the back key, the game's end).
  void Finish();
  int StepIndex() const { return _stepIndex; }
  int StepCount() const;
  bool IsShowing() const;

 private:
  Group* RootGroup() const;
  void ReleaseBackKey();

  int _stepIndex = 0;
  float _showTimer = 0.f;
  float _clock = 0.f;
  int _backKey = -1;  // the back-key entry while the explanation shows
};

}  // namespace tenfold
