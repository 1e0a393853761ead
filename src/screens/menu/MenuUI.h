#pragma once
// MenuUI: the home screen. It starts the four playable modes (the dynamic
// and survival modes explain themselves over the game the first time, the
// easy mode opens its explanation), shows each mode's description on its "?"
// button, and, every time it is shown, runs the chain of one-at-a-time
// pop-ups (the first-run theme choice, the rating request, the daily reward,
// the mode recommendation). The records, settings and
// leaderboard buttons show only once their screens are part of the game.
// The menu answers no back key: on the menu the key ends the application.
#include <memory>
#include <string>

#include "board/GameWords.h"
#include "screens/deal/MenuDailyItem.h"
#include "screens/menu/MenuUIBase.h"
#include "screens/ranks/RankStrip.h"

namespace tenfold {

class MenuUI : public MenuUIBase {
 public:
  static constexpr const char* NAME = "MenuUI";
  static constexpr const char* kOppoChannel = "oppo";

  void OnInitialize(Node* uiRoot) override;
  void OnShow(const UIArgs& args) override;
  void OnClose() override;
  void OnDestroy() override;

  void BtnEvent_Classic();
  void BtnEvent_Dynamic();
  void BtnEvent_Survival();
  void BtnEvent_Easy();
  void BtnEvent_ClassicTip();
  void BtnEvent_DynamicTip();
  void BtnEvent_SurvivalTip();
  void BtnEvent_EasyTip();
  void BtnEvent_LeaderBoard();
  void BtnEvent_Rank();
  void BtnEvent_Achieve();
  void BtnEvent_Setting();
  void BtnEvent_OppoCenter();

  // The pop-up chain: stops at the first step that shows something (the
  // theme choice, the rating request, the daily reward, the recommendation).
  void CheckShowModeRecommend();
  // Its last step: the mode recommendation, when due.
  void ShowModeRecommend();
  // Close listener while the daily reward shows.
  void OnUIClose(std::string name);

 private:
  void BindingBtnEvent();
  void StartModeWithTip(EGameMode mode);
  // Shows a button only when the screen it opens exists.
  void ShowIfScreenExists(UIButton* button, const char* screen);

  void ListenForDailyRewardClose();

  bool _listening = false;
  bool _waitingDailyReward = false;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  Menu_RankItem _rankItem;
  MenuDailyItem _dailyItem;
};

}  // namespace tenfold
