#pragma once
// SwapSelectHandler: choosing the two cells of a swap. While enabled, cell
// presses come here (SelectType Swap). The first active cell gets frame 0,
// the second (any other active cell) frame 1; each frame grows from nothing to
// 1.05 over 0.2 s beneath the cell, and when the second one has grown the two
// cells go to the controller's swap. Pressing the first cell again, or any
// cell once the second is chosen, does nothing.
//
// The frames and their parents are scene parts: exactly two frames (anything
// else is a broken scene and refused with an argument error), the endless
// boards' list content and the survival grid. Cancelling (DisableHandler) also
// stops a frame still growing, so a cancelled swap never goes off.
#include <array>
#include <functional>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"
#include "foundation/Singleton.h"

namespace tenfold {

class NumItem;
class NumNode;

class SwapSelectHandler : public Singleton<SwapSelectHandler> {
 public:
  static constexpr const char* kEndlessParentPath = "/Map_Classic/Scroll View/Viewport/Content";
  static constexpr const char* kSurvivalParentPath = "/Map_Survival/MapGrid";
  static constexpr const char* kBadSceneMessage = "交换道具的场景配置有误";
  static constexpr float kFrameScale = 1.05f;

  // Throws std::invalid_argument(kBadSceneMessage) unless exactly two frames.
  void SetSceneParts(const std::vector<Node*>& selectBG, Node* endlessParent, Node* survivalParent);
  // The same with the two parents looked up at their scene paths.
  void BindScene(const std::vector<Node*>& selectBG);

  void EnableHandler();
  void DisableHandler();
  void OnImgDown(NumItem* view);
  void Swap();

  bool IsEnable() const { return _isEnable; }
  NumNode* First() const { return _numItems[0]; }
  NumNode* Second() const { return _numItems[1]; }
  Node* Frame(int index) const { return index >= 0 && index < 2 ? SelectBG[index].Get() : nullptr; }
  Node* CurrentParent() const { return _parent.Get(); }

 private:
  void SetParent(int index, Node& cell, std::function<void()> callback);
  void StopTweens();

  std::array<NodeHandle, 2> SelectBG;
  std::array<TweenerPtr, 2> _tweens;
  NodeHandle _mapEndlessParent;
  NodeHandle _survivalParent;
  bool _hasFrames = false;
  bool _isEnable = false;
  std::array<NumNode*, 2> _numItems{};
  NodeHandle _parent;
};

}  // namespace tenfold
