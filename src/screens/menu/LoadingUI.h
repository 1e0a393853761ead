#pragma once
// LoadingUI: the cover shown while the game loads (start-up, theme change).
// It hides everything beneath it and takes every touch, and shows the game's
// name over three dots that pulse one after another, so a long load still
// looks alive. LoadingManager decides when it opens and closes.
#include <vector>

#include "engine/scene/Tween.h"
#include "screens/menu/LoadingUIBase.h"

namespace tenfold {

class LoadingUI : public LoadingUIBase {
 public:
  static constexpr const char* NAME = "LoadingUI";
  static constexpr int kTitleText = 5001;     // the game's name
  static constexpr int kSubtitleText = 7200;  // the line under it

  void OnShow(const UIArgs& args) override;
  void OnClose() override;
  void OnDestroy() override;

 private:
  void StopPulse();

  std::vector<TweenerPtr> _pulse;
};

}  // namespace tenfold
