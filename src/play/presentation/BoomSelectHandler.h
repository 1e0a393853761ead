#pragma once
// BoomSelectHandler: aiming the bomb. While enabled, cell touches come here
// (SelectType Bomb): a press moves the centre to the pressed cell on the next
// frame, dragging the finger moves it cell by cell, and the board does not
// scroll meanwhile. The marker "BoomTip" sits on the centre's cell view; it
// hides when that view no longer shows the centre (the grid reused it for
// another row) and grows in again when the centre comes back into sight.
// Nothing is spent until SubmitTheBoom hands the centre to the controller.
//
// The marker lives in the board scene ("/Map_Bottom/MaskRect/BoomTip", with
// an opacity Group); BindScene finds it, SetMarker hands it in directly.
// Without a marker the aiming works the same and simply shows nothing.
#include "engine/scene/Math2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"
#include "foundation/Singleton.h"
#include "play/input/SelectType.h"

namespace tenfold {

class Group;
class NumItem;
class NumNode;
struct Input;

class BoomSelectHandler : public Singleton<BoomSelectHandler> {
 public:
  static constexpr const char* kTipParentPath = "/Map_Bottom/MaskRect";
  static constexpr const char* kTipName = "BoomTip";
  static constexpr float kShowTime = 0.1f;
  // Cells a side of the block a bomb clears (the marker's frame).
  static constexpr int kBlockCells = 3;
  static constexpr int kNoCentreText = 2021;

  BoomSelectHandler();
  ~BoomSelectHandler() override;

  // Finds the marker in the current scene; false (with an error line) when
  // it is not there.
  bool BindScene();
  void SetMarker(Node* tipParent, Node* tip);

  void EnableHandler();
  void DisableHandler();
  // True when the bomb went off (the centre was handed to the controller);
  // without a centre on screen toast 2021 is shown and aiming goes on.
  bool SubmitTheBoom();

  void OnImgDown(NumNode* cell);
  void OnImgEnter(NumNode* cell);
  // Listener of "MAP_UPDATE_BOOMCENTER".
  void UpdateBoomCenter(NumItem* item);

  // The per-frame step (presses) and the after-update step (the marker).
  void Update(const Input& input);
  void Update();
  void LateUpdate();

  bool IsEnable() const { return _isEnable; }
  bool IsTipHidden() const { return _beHide; }
  NumNode* BoomCenter() const { return _boomCenter; }
  NumItem* CenterItem() const { return _numItem; }
  Node* Marker() const { return _tipTrans.Get(); }

 private:
  void SelectItem(NumNode* cell, bool needAnim);
  void ShowBoomTip(bool needAnim);
  void HideBoomTip();
  void StopTween();
  float MapScale() const;

  bool _isEnable = false;
  bool _beHide = true;
  ESelectState _pointerState = ESelectState::Up;
  float _downTime = 0.f;
  Vec2 _downPos;
  NumNode* _downImg = nullptr;
  TweenerPtr _tweener;
  NumNode* _boomCenter = nullptr;
  NumItem* _numItem = nullptr;
  NodeHandle _tipTrans;
  Group* _cvsGrp = nullptr;
  NodeHandle _tipParent;
};

}  // namespace tenfold
