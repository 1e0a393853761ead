/*
 * Fills the leaderboard's player lines: Bind looks up the widgets under a root node, and the
 * setters write to those that were found. Bind must therefore come first, and binding again moves
 * the item to another root. Pictures arrive separately: LoadPictures puts the defaults in place
 * and asks HeadIconManager, which answers through SetIcon and SetFlag. SetRank is virtual, so the
 * same call draws a place differently in the player's own line and in a list row.
 */
#include "screens/ranks/UserItem.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "foundation/Context.h"
#include "progress/config/ConfigManager.h"
#include "progress/leaderboard/LeaderboardScoreConfig.h"
#include "screens/common/ScreenText.h"
#include "uikit/CommonFunction_Resources.h"

namespace tenfold {

namespace {

// Text id of the format that takes the percentage.
constexpr int kPercentTextId = 2023;

// Gives null for a null root, a missing node or a missing component, which is why the setters test
// their widgets.
template <class T>
T* Find(Node* root, const char* path) {
  Node* n = root ? root->Find(path) : nullptr;
  return n ? n->GetComponent<T>() : nullptr;
}

}  // namespace

// A picture request may still be pending, and its answer must not reach a destroyed item.
UserItem::~UserItem() {
  if (HeadIconManager* icons = Context::HasCurrent() ? HeadIconManager::FindInstance() : nullptr)
    icons->Cancel(this);
}

void UserItem::Bind(Node* root) {
  _root = root;
  Img_Icon = Find<Image>(root, "Icon");
  Gobj_Flag = root ? root->Find("Flag") : nullptr;
  // The same node as Gobj_Flag: one pointer shows or hides it, the other sets its picture.
  Img_Flag = Find<Image>(root, "Flag");
  Txt_Name = Find<Text>(root, "Name");
  Txt_Score = Find<Text>(root, "Score");
  Txt_Rank = Find<Text>(root, "Rank");
}

std::string UserItem::ScoreText(int score, int maxScore) {
  // 120 with a maximum of 500 gives "120/500"; with a maximum of 0 it gives "120".
  return maxScore > 0 ? std::to_string(score) + "/" + std::to_string(maxScore) : std::to_string(score);
}

void UserItem::SetUser(UserInfo& user, int rank, int maxScore) {
  SetName(user.Name);
  SetScore(user.Score, maxScore);
  SetRank(rank);
  LoadPictures(user);
}

void UserItem::SetName(const std::string& name) {
  if (Txt_Name) Txt_Name->text = name;
}

void UserItem::SetScore(int score, int maxScore) {
  if (Txt_Score) Txt_Score->text = ScoreText(score, maxScore);
}

void UserItem::SetRank(int rank) {
  // Place 7 gives "#7", and 0 or less clears the text left by an earlier user.
  if (Txt_Rank) Txt_Rank->text = rank > 0 ? "#" + std::to_string(rank) : "";
}

void UserItem::ResetPictures() {
  if (Img_Icon) Img_Icon->sprite = CommonFunction::LoadResourceSprite(HeadIconManager::kDefaultHead);
  if (Gobj_Flag) Gobj_Flag->SetActive(false);
}

void UserItem::LoadPictures(UserInfo& user) {
  // The reset comes before the request, so that it cannot wipe a picture delivered during the
  // call.
  ResetPictures();
  HeadIconManager::Instance().LoadHeadIcon(this, user);
}

void UserItem::SetIcon(const std::string& sprite) {
  if (Img_Icon) Img_Icon->sprite = sprite;
}

void UserItem::SetFlag(const std::string& sprite) {
  if (Img_Flag) Img_Flag->sprite = sprite;
  // The flag becomes visible only once there is a picture for it.
  if (Gobj_Flag) Gobj_Flag->SetActive(true);
}

// ---- the player's line ------------------------------------------------------

void LBUI_UserItem::Bind(Node* root) {
  UserItem::Bind(root);
  Img_Progress = root ? root->Find("Progress/Fill") : nullptr;
  Txt_Percent = Find<Text>(root, "Percent");
  Txt_RankName = Find<Text>(root, "RankName");
}

std::string LBUI_UserItem::PercentText(int rank, int playerCount) {
  // The casts matter, since 7 / 50 in integers would be 0 instead of giving 14 percent. The player
  // count must not be 0.
  const float percent = static_cast<float>(rank) / static_cast<float>(playerCount) * 100.f;
  return ScreenText::Format(ConfigManager::Instance().GetTextContent(kPercentTextId),
                            LeaderboardScoreConfig::R(percent));
}

void LBUI_UserItem::SetRank(int rank) {
  UserItem::SetRank(rank);
  // The place is measured against a fixed 50 players, so place 5 gives 10 percent.
  if (Txt_Percent) Txt_Percent->text = rank > 0 ? PercentText(rank, 50) : "";
}

void LBUI_UserItem::SetProgress(float fraction) {
  // The limit keeps the fill inside its bar when the total exceeds the band's maximum.
  _progress = std::clamp(fraction, 0.f, 1.f);
  if (Img_Progress) Img_Progress->Transform().anchorMax.x = _progress;
}

void LBUI_UserItem::SetRankName(const std::string& name) {
  if (Txt_RankName) Txt_RankName->text = name;
}

// ---- a row of the list --------------------------------------------------------

void RankItem::Bind(Node* root) {
  UserItem::Bind(root);
  Img_Medal = Find<Image>(root, "Medal");
  Gobj_SelfBG = root ? root->Find("BG_Self") : nullptr;
  Gobj_OtherBG = root ? root->Find("BG_Other") : nullptr;
  Txt_Points = Find<Text>(root, "Points");
}

// Replaces the base version, so list places have no "#". Place 2 shows the second medal and no
// number, place 4 shows "4" and no medal, and 0 shows neither.
void RankItem::SetRank(int rank) {
  const bool medal = rank >= 1 && rank <= 3;
  if (Img_Medal) {
    Img_Medal->GetNode().SetActive(medal);
    // The index is valid only for places 1 to 3, which the medal test ensures.
    if (medal) Img_Medal->sprite = CommonFunction::LoadResourceSprite(kMedalPictures[rank - 1]);
  }
  if (Txt_Rank) Txt_Rank->text = medal || rank <= 0 ? "" : std::to_string(rank);
}

void RankItem::Init(RankInfo& info, const std::string& selfId) {
  // Without a player identifier no row is marked, not even one whose own ID is empty.
  const bool self = !selfId.empty() && info.User.ID == selfId;
  // Both backgrounds are set every time, because a reused row may still show the other one.
  if (Gobj_SelfBG) Gobj_SelfBG->SetActive(self);
  if (Gobj_OtherBG) Gobj_OtherBG->SetActive(!self);
  SetName(info.User.Name);
  SetRank(info.Rank);
  // The total sits at the row's right edge; the line under the name stays free.
  if (Txt_Score) Txt_Score->text = "";
  if (Txt_Points) Txt_Points->text = std::to_string(info.User.Score);
  LoadPictures(info.User);
}

}  // namespace tenfold
