#pragma once
// GameUI: the screen under the board while a game is played. It shows the
// elapsed time and the score with the mode's name between them, and the prop row (add numbers or, in the
// dynamic mode, refresh; tip, bomb, swap, undo, each with its count, "+"
// when used up). Buttons become player actions of the game controller, or,
// for the bomb and swap, switch the row to the prop's confirm/cancel row
// while the player aims on the board. It learns about the game only through
// messages (registered while shown) and the current board's saver.
//
// Exactly one row is up: the normal row, the bomb row (_choosingBoom) or the
// swap row (_choosingSwap). Pausing leaves a bomb or swap choice first, so the
// pause screen never opens over a half-aimed prop.
//
// While shown it answers the return to the foreground with the pause, and
// the back key with the pause once nothing is half done (an aimed prop is
// cancelled first, a selected cell let go); after 30 s without a touch it
// points at the tip button. Keyboard and controller shortcuts
// (Config/KeyBindings) press its buttons.
#include <string>

#include "board/rules/GameWords.h"
#include "engine/scene/Node.h"
#include "screens/common/ButtonAttention.h"
#include "screens/deal/ClearableBadge.h"
#include "screens/game/GameModeColumn.h"
#include "screens/game/GameUIBase.h"
#include "screens/ranks/RankStrip.h"

namespace tenfold {

class FlyScoreControl;

class GameUI : public GameUIBase {
 public:
  static constexpr const char* NAME = "GameUI";
  static constexpr int kMinRefreshMultiple = 2;
  static constexpr int kMaxRefreshMultiple = 8;
  static constexpr const char* kNoCountText = "+";
  // The "+score" label sits in the board scene under a root drawn after the
  // boards, so it shows over the board card rather than under it.
  static constexpr const char* kFlyScorePath = "/Map_Top/FlyScoreControl";

  void OnInitialize(Node* uiRoot) override;
  void OnShow(const UIArgs& args) override;
  void OnClose() override;
  void OnDestroy() override;

  // The back key's answer while the game screen is on top.
  void AnswerBackKey();
  void BtnEvent_Pause();
  void BtnEvent_Add();
  void BtnEvent_Tip();
  void BtnEvent_Undo();
  void BtnEvent_Boom();
  void BtnEvent_Swap();
  void BtnEvent_Submit();
  void BtnEvent_Cancel();
  void BtnEvent_SwapCancel();
  void BtnEvent_Refresh();

  // Message handlers.
  void OnUpdateTimer(int seconds);
  void OnScoreChange(int score);
  // "×N" beside the score in the dynamic mode, hidden in the others.
  void ShowScoreMultiple();
  // A full board with no pair: says so, names the props in stock that can
  // still help, and offers a new game.
  void ShowStuckBoard();
  static constexpr int kStuckTitleText = 5401;   // "The board is full"
  static constexpr int kStuckText = 6108;        // no pair and full
  static constexpr int kStuckPropsText = 6109;   // ... still to hand: {0}
  static constexpr int kNewGameText = 6110;
  static constexpr int kKeepPlayingText = 6111;
  static constexpr int kListSeparatorText = 6112;
  static constexpr int kBombText = 1005;
  static constexpr int kUndoText = 1006;
  static constexpr int kSwapText = 1007;
  bool _stuckShown = false;
  void OnMapIsFull(bool isFull);
  void OnMapCanUndo(bool canUndo);
  void OnDynamicCanRefresh(bool canRefresh);
  void OnUpdatePropNum(EPropType type);
  void OnSwapComplete();
  void OnAddBtnGuide();

  // The "still clearable?" badge under the header.
  ClearableBadge& Clearable() { return _clearable; }
  // The header's middle: the mode's name (and the daily deal's day).
  const GameModeColumn& ModeColumn() const { return _modeColumn; }
  bool IsChoosingBoom() const { return _choosingBoom; }
  bool IsChoosingSwap() const { return _choosingSwap; }
  int DynamicMultiple() const { return _dynamicMultiple; }
  // The count text of a prop: the stock, or "+" when it is used up; a stock
  // of three digits reads "99+" (in kLongCountFontSize), which its badge holds.
  static std::string CountText(int count);
  static constexpr int kLongCountFontSize = 18;

 private:
  int _countFontSize = 0;  // the prop counts' size in the template
  void BindingBtnEvent();
  void AddListeners();
  void RemoveListeners();
  // Prop flights (gifts, rewards) land on the four prop buttons.
  void RegisterLandingPlaces();
  void SetPropCount(EPropType type);
  void SetAllPropCounts();
  void ShowRefreshBtn(bool show);
  void ShowNormalRow();
  void OnNoTouch();

  bool _choosingBoom = false;
  bool _choosingSwap = false;
  int _dynamicMultiple = kMinRefreshMultiple;
  bool _listening = false;
  ButtonAttention _addAttention;
  ButtonAttention _refreshAttention;
  ButtonAttention _tipAttention;
  // The "+score" label of the board scene, found again at every show (a
  // theme change rebuilds the scene).
  FlyScoreControl* FlyScore() const;
  NodeHandle _flyScore;
  GameUI_RankItem _rankItem;
  ClearableBadge _clearable;
  GameModeColumn _modeColumn;
};

}  // namespace tenfold
