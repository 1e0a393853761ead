#pragma once
// The player lines of the leaderboard.
//
// UserItem: a round avatar, a flag, the name, the total (alone, or
// "total/maximum" when a maximum above 0 is given) and the place. Before each
// picture load the avatar goes back to the default and the flag hides, so a
// recycled row never shows the previous player's pictures.
// LBUI_UserItem (the player's own line) adds the progress towards the band's
// maximum, the "top n %" text and the band's name; a place of 0 or less shows
// neither place nor percent.
// RankItem (a row of the list) adds the medal of places 1 to 3 and the row
// background that marks the player's own row.
#include <string>

#include "play/leaderboard/HeadIconManager.h"
#include "progress/leaderboard/UserInfo.h"

namespace tenfold {

class Image;
class Node;
class Text;

class UserItem : public IHeadIconRequester {
 public:
  ~UserItem() override;

  virtual void Bind(Node* root);
  // maxScore > 0 shows "total/maxScore".
  void SetUser(UserInfo& user, int rank, int maxScore = 0);
  void SetName(const std::string& name);
  void SetScore(int score, int maxScore = 0);
  virtual void SetRank(int rank);
  // Default avatar, hidden flag, then asks for the user's pictures.
  void LoadPictures(UserInfo& user);
  void ResetPictures();

  void SetIcon(const std::string& sprite) override;
  void SetFlag(const std::string& sprite) override;

  static std::string ScoreText(int score, int maxScore);
  Node* Root() const { return _root; }

 protected:
  Node* _root = nullptr;
  Image* Img_Icon = nullptr;
  Node* Gobj_Flag = nullptr;
  Image* Img_Flag = nullptr;
  Text* Txt_Name = nullptr;
  Text* Txt_Score = nullptr;
  Text* Txt_Rank = nullptr;
};

class LBUI_UserItem : public UserItem {
 public:
  void Bind(Node* root) override;
  void SetRank(int rank) override;
  void SetProgress(float fraction);
  void SetRankName(const std::string& name);

  // Text 2023 with place / 50 x 100, rounded half to even.
  static std::string PercentText(int rank, int playerCount);
  float Progress() const { return _progress; }

 private:
  Node* Img_Progress = nullptr;
  Text* Txt_Percent = nullptr;
  Text* Txt_RankName = nullptr;
  float _progress = 0.f;
};

class RankItem : public UserItem {
 public:
  static constexpr const char* kMedalPictures[3] = {"tu_huizhang_1", "tu_huizhang_2", "tu_huizhang_3"};

  void Bind(Node* root) override;
  void SetRank(int rank) override;
  // Draws one entry; `selfId` is the player's identifier.
  void Init(RankInfo& info, const std::string& selfId);

 private:
  Image* Img_Medal = nullptr;
  Node* Gobj_SelfBG = nullptr;
  Node* Gobj_OtherBG = nullptr;
  Text* Txt_Points = nullptr;
};

}  // namespace tenfold
