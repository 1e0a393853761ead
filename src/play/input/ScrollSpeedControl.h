#pragma once
// ScrollSpeedControl: the scroll joystick of the endless boards. A knob
// (ScrollSpeedBtn) at a stored place on the game screen shows once the board
// is taller than its view; pulling it away from its rest position scrolls the
// board at `Speed` times the pull's length (a pull down or sideways scrolls
// towards the end, a push up towards the start), and a stretched arrow shows
// the pull. The knob's release stops the board at once. The survival board
// never shows the joystick.
//
// It sits on the root of its view template (built with the theme's scene,
// BuildView) and installs itself as the board's scroll-speed seam, so the
// add-numbers and row-removal commands tell it when rows come and go.
//
// Stored: the joystick's place, as the records "_btnLocateAnchorX" and
// "_btnLocateAnchorY" (keys "key__btnLocateAnchorX" / "...Y"), integers;
// the right-hand preset is stored on the first run. The one-time explanation
// is ScrollSpeedGuide's.
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"
#include "foundation/RecordItem.h"

namespace tenfold {

class Group;
class Scene;
class ScrollSpeedBtn;
class ScrollSpeedGuide;
class ScrollView;

class MapBase;

class ScrollSpeedControl : public ClonableComponent<ScrollSpeedControl, Behaviour> {
 public:
  // The live joystick of the current run's scene, or nullptr.
  static ScrollSpeedControl* Current();

  static constexpr const char* kViewName = "ScrollSpeedControl";
  static constexpr const char* kKeyX = "_btnLocateAnchorX";
  static constexpr const char* kKeyY = "_btnLocateAnchorY";
  static constexpr float kRestAlpha = 0.5f;
  static constexpr float kFadeTime = 0.2f;

  struct BtnPos {
    Vec2 AnchorPosition;
    Vec2 AnchorMin{1.f, 0.f};
    Vec2 AnchorMax{1.f, 0.f};
  };

  // Scene values (the template's fields).
  float Speed = 10.f;
  BtnPos LeftBtnPos;
  BtnPos RightBtnPos;
  NodeHandle Rtran_Self;   // the joystick's rect
  NodeHandle ScrollSpeed;  // the knob
  NodeHandle Img_Force;    // the arrow
  std::string scrollViewPath = "/Map_Classic/Scroll View";

  ScrollSpeedControl() = default;
  ScrollSpeedControl(const ScrollSpeedControl& other);
  void OnCloned(const CloneMap& map) override;

  // Builds the view template `resPath` (the theme's) as a scene root and
  // adds it to `roots`; false (logged) when it is missing or broken.
  static bool BuildView(Scene& scene, const std::string& resPath, std::vector<NodeHandle>& roots);

  void Awake() override;
  void OnDestroy() override;
  void Update(float dt) override;
  bool ReportsChanges() const override { return true; }

  Vec2 AnchorPosition() const;
  void SetBtnPos(float x, float y);
  void SetBtnPos();

  // The board's rows changed: it shows itself while the board is long.
  void OnMapChange(MapBase* board);
  void ShowGroup(bool state);
  void FadeGroup(bool state);
  bool IsShowing() const;
  float Alpha() const;

  void OnBtnDown();
  void OnBtnUp();
  void OnBtnDrag(Vec2 offset);
  Vec2 AskedVelocity() const { return _btnSpeed; }
  int LineInSight() const { return _lineInSight; }
  ScrollSpeedGuide* GuideControl() const;

 private:
  void OnGameStart();
  void OnGameEnd(bool win);
  Group* Grp_Btn() const;
  ScrollView* SRect_MapScroll() const;
  ScrollSpeedBtn* Knob() const;

  std::optional<RecordInt> _btnLocateAnchorX;
  std::optional<RecordInt> _btnLocateAnchorY;
  Vec2 _forceSize;
  float _forceRotation = 0.f;
  Vec2 _btnSpeed;
  TweenerPtr _tweener;
  int _lineInSight = 6;
  bool _listening = false;
};

}  // namespace tenfold
