#pragma once
// LeaderBoardUI: the global and friends rankings, or, for a guest, the
// sign-in panel with the guest total against its band.
//
// Signed in with the total known, the global list (the player among 49
// opponents) is shown with the player's own row marked; the friends toggle
// asks for the friends list (the local profile service has no friends: the
// screen says so). The player's line at the top shows the place, the "top n %"
// and the progress towards the band's maximum. Share and the invite button
// hand the game's share text to the host (the desktop copies it to the
// clipboard and says so).
#include <map>
#include <memory>
#include <vector>

#include "progress/leaderboard/UserInfo.h"
#include "screens/ranks/LeaderBoardUIBase.h"
#include "screens/ranks/UserItem.h"

namespace tenfold {

class LeaderBoardUI : public LeaderBoardUIBase {
 public:
  static constexpr const char* NAME = "LeaderBoardUI";
  static constexpr int kGuestNameText = 2022;
  static constexpr int kShareText = 6615;
  static constexpr int kSharedText = 6614;
  static constexpr int kShareFailedText = 6620;

  void OnInitialize(Node* uiRoot) override;
  void OnShow(const UIArgs& args) override;
  void OnClose() override;
  void OnDestroy() override;

  void BtnEvent_Back();
  void BtnEvent_Share();
  void BtnEvent_Login();
  void BtnEvent_NativeLogin();

  // Message handlers.
  void OnLoginStateChange(bool isLogin);
  void OnGetUserScore();
  void OnNativeLoginStateChange();
  void OnShowRankList(const std::vector<RankInfo>& list);

  void OnToggleGlobal(bool on);
  void OnToggleFriend(bool on);

  const std::vector<RankInfo>& ShownList() const { return _rankList; }
  const LBUI_UserItem& UserLine() const { return _userItem; }
  // The game's share text through the host, with a toast either way.
  static void ShareGame();

 private:
  void BindingBtnEvent();
  void AddListeners();
  void RemoveListeners();
  void RefreshNativeBtn();
  void DrawUserLine();
  void ShowGlobal();
  void ClearList();
  void PlaceInvite();
  void UpdateRow(Node* item, int index);

  LBUI_UserItem _userItem;
  std::map<Node*, std::unique_ptr<RankItem>> _rows;
  std::vector<RankInfo> _rankList;
  bool _listening = false;
  bool _showingFriends = false;
};

}  // namespace tenfold
