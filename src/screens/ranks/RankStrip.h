#pragma once
// The rank strip of the home and game screens: the player's total against the
// top of its band (a bar filled by total / MaxScore and "total/MaxScore") and
// the band's icon. The icon is replaced only when the band changes. While
// shown it follows "GET_DB_USER_SCORE" and "USER_SCORE_CHANGE". A total with
// no band (a gap in the rank table) leaves the strip as it was.
#include <cstdint>
#include <string>

#include "engine/scene/Node.h"
#include "screens/ranks/IUIItem.h"

namespace tenfold {

class RankData;
class Text;

class RankStrip : public IUIItem {
 public:
  ~RankStrip() override;

  void Init(Node* root) override;
  void Show() override;
  void Close() override;

  void OnProgressChange();
  void SetProgress(int score, const RankData& rank);

  uint32_t LastRankID() const { return _lastRankID; }
  Node* IconObject() const { return _iconObj.Get(); }
  float FillFraction() const { return _fill; }
  static std::string ProgressText(int score, int maxScore);

 protected:
  Node* Tran_Root = nullptr;
  Node* Img_ProgressFg = nullptr;
  Node* Trans_Icon = nullptr;
  Text* Txt_ProgressNum = nullptr;

 private:
  uint32_t _lastRankID = 0;
  NodeHandle _iconObj;
  float _fill = 0.f;
  bool _listening = false;
};

// The home screen's strip: the number is always drawn.
class Menu_RankItem : public RankStrip {};

// The game screen's strip: the number shows on a press of the strip and hides
// at the next press anywhere.
class GameUI_RankItem : public RankStrip {
 public:
  ~GameUI_RankItem() override;
  void Init(Node* root) override;
  void Show() override;
  void Close() override;

  void BtnEvt_ShowProgressNum();
  bool IsShowingNumber() const { return _isShowing; }

 private:
  void CheckHide();
  void SetNumberShown(bool shown);
  void StopWatching();

  class Group* CGrp_ProgressNum = nullptr;
  bool _isShowing = false;
  bool _watching = false;
};

}  // namespace tenfold
