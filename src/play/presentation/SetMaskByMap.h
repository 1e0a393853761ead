#pragma once
// SetMaskByMap: fits a mask rectangle (the board scene's "/Map_Top/Mask",
// which clips the effects) to the board of the game that starts. On every
// game start (the controller's OnGameStart; the tutorial calls OnGameStart
// itself) it copies the anchored position of the current mode's grid, and its
// size: the survival grid's size times its scale in survival mode, the endless
// grid's rectangle otherwise. Both grids are found by their scene paths.
#include <string>

#include "engine/scene/Component.h"

namespace tenfold {

class SetMaskByMap : public ClonableComponent<SetMaskByMap> {
 public:
  static constexpr const char* kEndlessGridPath = "/Map_Classic/MapGrid";
  static constexpr const char* kSurvivalGridPath = "/Map_Survival/MapGrid";

  std::string _mapEndlessGrid = kEndlessGridPath;
  std::string _mapSurvivalGrid = kSurvivalGridPath;

  void Awake() override;
  void OnDestroy() override;
  void OnGameStart();

 private:
  bool _listening = false;
};

}  // namespace tenfold
