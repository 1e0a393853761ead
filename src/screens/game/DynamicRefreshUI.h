#pragma once
// DynamicRefreshUI: the dynamic mode's refresh offer. Shown with the multiple
// the game screen drew; after a rewarded video for the scene "refresh" has
// completed, one frame later, the game screen's refresh button goes away
// ("MAP_DYNAMIC_CAN_REFRESH" false), the current dynamic board reshuffles with
// that multiple and the offer closes. Closing it without the video changes
// nothing; the refresh button stays for later.
#include <memory>

#include "screens/game/DynamicRefreshUIBase.h"

namespace tenfold {

// The refresh offer's arguments: the score multiple a refresh would give.
struct DynamicRefreshUIArgs {
  int multiple = 0;
};

class DynamicRefreshUI : public DynamicRefreshUIBase {
 public:
  static constexpr const char* NAME = "DynamicRefreshUI";
  // "Refresh the board and add {0} to your score multiple" (no video to watch).
  static constexpr int kContentText = 6105;

  void OnInitialize(Node* uiRoot) override;
  void OnShow(const UIArgs& args) override;
  void OnClose() override;
  void OnDestroy() override;

  void BtnEvent_Close();
  void BtnEvent_SeeAD();

  int Multiple() const { return _dynamicMultiple; }

 private:
  void BindingBtnEvent();
  void OnAdCompleted(bool success);
  void OnRefreshReward();

  int _dynamicMultiple = 0;
  int _rewardMultiple = 0;
  bool _adRegistered = false;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tenfold
