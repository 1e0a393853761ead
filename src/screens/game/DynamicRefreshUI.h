#pragma once
// DynamicRefreshUI: the dynamic mode's refresh offer. Shown with the multiple
// the game screen drew; its refresh button reshuffles the current dynamic
// board with that multiple, the game screen's refresh button goes away
// ("MAP_DYNAMIC_CAN_REFRESH" false) and the offer closes. Closing it changes
// nothing; the refresh button stays for later.
#include "screens/game/DynamicRefreshUIBase.h"

namespace tenfold {

// The refresh offer's arguments: the score multiple a refresh would give.
struct DynamicRefreshUIArgs {
  int multiple = 0;
};

class DynamicRefreshUI : public DynamicRefreshUIBase {
 public:
  static constexpr const char* NAME = "DynamicRefreshUI";
  // "Refresh the board and add {0} to your score multiple".
  static constexpr int kContentText = 6105;

  void OnInitialize(Node* uiRoot) override;
  void OnShow(const UIArgs& args) override;
  void OnClose() override;

  void BtnEvent_Close();
  void BtnEvent_Refresh();

  int Multiple() const { return _dynamicMultiple; }

 private:
  void BindingBtnEvent();

  int _dynamicMultiple = 0;
};

}  // namespace tenfold
