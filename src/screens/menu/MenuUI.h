#pragma once
// MenuUI: the home screen. It starts the four playable modes (the dynamic
// and survival modes explain themselves over the game the first time, the
// easy mode opens its explanation), shows each mode's description on its "?"
// button, and, when it is shown, opens at most one pop-up by itself for the
// visit (HomePopups: the theme choice, the daily reward, the rating request
// or the mode recommendation, none before the player has played). The records, settings and
// leaderboard buttons show only once their screens are part of the game.
// A mode card says "Continue" while a game of its mode is saved; the Daily
// card shows today's state (MenuDailyItem).
// On the menu the back key asks whether to quit the game ("Quit Tenfold?");
// where there is nothing to quit to (the browser's page) it does nothing.
#include <memory>
#include <string>

#include "board/rules/GameWords.h"
#include "screens/common/BackKeyAnswer.h"
#include "screens/deal/MenuDailyItem.h"
#include "screens/menu/MenuUIBase.h"
#include "screens/ranks/RankStrip.h"

namespace tenfold {

class MenuUI : public MenuUIBase {
 public:
  static constexpr const char* NAME = "MenuUI";
  static constexpr const char* kOppoChannel = "oppo";
  static constexpr int kQuitTitleText = 8210;    // "Quit Tenfold?"
  static constexpr int kQuitContentText = 8211;  // your games are kept
  static constexpr int kQuitText = 8212;         // "Quit"
  static constexpr int kCancelText = 1003;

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
  // The back key's answer: the quit question, when the game can quit.
  void AskToQuit();

  // Whether a mode card shows its "Continue" tag (a game of that mode is saved).
  bool ContinueShown(EGameMode mode) const;
  const MenuDailyItem& DailyItem() const { return _dailyItem; }

  // The visit's pop-up, when one is due (HomePopups).
  void CheckShowModeRecommend();
  // Its last choice: the mode recommendation, when due; true when it opened.
  bool ShowModeRecommend();

 private:
  void BindingBtnEvent();
  void StartModeWithTip(EGameMode mode);
  // Shows a button only when the screen it opens exists.
  void ShowIfScreenExists(UIButton* button, const char* screen);
  void ShowContinueTags();
  static bool HasSavedGame(EGameMode mode);

  BackKeyAnswer _back;
  Menu_RankItem _rankItem;
  MenuDailyItem _dailyItem;
};

}  // namespace tenfold
