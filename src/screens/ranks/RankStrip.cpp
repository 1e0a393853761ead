/*
 * Draws a score as a filled bar, a number and a band icon, and redraws them when a score message
 * arrives. OnProgressChange looks up the band for the current total and passes both to
 * SetProgress, which does the drawing. GameUI_RankItem adds a number that is hidden until the
 * strip is pressed, and runs a per-frame check only while that number is visible. The listener and
 * updater registrations each have a flag, so that repeated calls neither add nor remove them
 * twice.
 */
#include "screens/ranks/RankStrip.h"

#include <algorithm>

#include "engine/scene/Group.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "foundation/Callback.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "foundation/Scheduler.h"
#include "play/leaderboard/LeaderBoardManager.h"
#include "play/leaderboard/UserManager.h"
#include "uikit/CommonFunction_Canvas.h"
#include "uikit/CommonFunction_Resources.h"
#include "uikit/SceneHolder.h"
#include "uikit/UIButton.h"

namespace tenfold {

RankStrip::~RankStrip() {
  // In a destructor this runs RankStrip's own Close, even for a derived strip.
  Close();
}

void RankStrip::Init(Node* root) {
  Tran_Root = root;
  if (!root) return;
  Img_ProgressFg = root->Find("Progress/Fill");
  Trans_Icon = root->Find("Icon");
  // The text may sit on a child of the number node or on the node itself.
  if (Node* n = root->Find("ProgressNum/Text"))
    Txt_ProgressNum = n->GetComponent<Text>();
  else if (Node* m = root->Find("ProgressNum"))
    Txt_ProgressNum = m->GetComponent<Text>();
}

void RankStrip::Show() {
  if (Tran_Root) Tran_Root->SetActive(true);
  // Draws the current total even when already listening, because messages cover only later
  // changes.
  OnProgressChange();
  if (_listening) return;
  MessageCenter::AddListener(MessageID::GET_DB_USER_SCORE, MAKE_CALLBACK(this, &RankStrip::OnProgressChange));
  MessageCenter::AddListener(MessageID::USER_SCORE_CHANGE, MAKE_CALLBACK(this, &RankStrip::OnProgressChange));
  _listening = true;
}

void RankStrip::Close() {
  // Close only stops the updates; the root stays active and keeps its last drawing.
  if (!_listening || !Context::HasCurrent()) return;
  MessageCenter::RemoveListener(MessageID::GET_DB_USER_SCORE,
                                MAKE_CALLBACK(this, &RankStrip::OnProgressChange));
  MessageCenter::RemoveListener(MessageID::USER_SCORE_CHANGE,
                                MAKE_CALLBACK(this, &RankStrip::OnProgressChange));
  _listening = false;
}

void RankStrip::OnProgressChange() {
  LeaderBoardManager& board = LeaderBoardManager::Instance();
  // Before the leaderboard has its bands (screens shown without the whole
  // start-up, as in tests) the strip keeps its last drawing.
  if (board.RankDataList().empty()) return;
  const int score = UserManager::Instance().ShownScore();
  if (const RankData* rank = board.GetRankDataByScore(score)) SetProgress(score, *rank);
}

std::string RankStrip::ProgressText(int score, int maxScore) {
  return std::to_string(score) + "/" + std::to_string(maxScore);
}

// With a maximum of 200, a score of 150 fills 0.75 of the bar and 250 is held at 1. A maximum of 0
// or less counts as full, which also avoids a division by zero.
void RankStrip::SetProgress(int score, const RankData& rank) {
  // The top band's maximum can lie below a total that outgrew the table.
  _fill = rank.MaxScore > 0
              ? std::clamp(static_cast<float>(score) / static_cast<float>(rank.MaxScore), 0.f, 1.f)
              : 1.f;
  if (Img_ProgressFg) Img_ProgressFg->Transform().anchorMax.x = _fill;
  if (Txt_ProgressNum) Txt_ProgressNum->text = ProgressText(score, rank.MaxScore);
  // A change within the same band needs only the bar and number above.
  if (rank.ID == _lastRankID) return;
  if (Node* old = _iconObj.Get()) old->Destroy();
  // The handle is emptied so that it refers to nothing if no new icon can be made.
  _iconObj = {};
  if (Trans_Icon) {
    if (TemplatePtr icon = CommonFunction::LoadResourceIconPrefab(rank.Icon))
      _iconObj = &icon->Instantiate(*Trans_Icon);
  }
  // Recorded even when no icon was loaded, so loading is not tried again until the band changes.
  _lastRankID = rank.ID;
}

// ---- the game screen's strip ----------------------------------------------

GameUI_RankItem::~GameUI_RankItem() {
  // The screen's nodes may already be gone (the screens are destroyed with
  // the manager at shutdown): only let go of the scheduler and the messages.
  StopWatching();
  // GameUI_RankItem::Close would reach the number's group through SetNumberShown, so the base
  // version is called by name.
  RankStrip::Close();
}

void GameUI_RankItem::Init(Node* root) {
  RankStrip::Init(root);
  if (!root) return;
  if (Node* n = root->Find("ProgressNum")) CGrp_ProgressNum = n->GetComponent<Group>();
  if (auto* button = root->GetComponent<UIButton>())
    button->onClick.AddListener([this] { BtnEvt_ShowProgressNum(); });
}

void GameUI_RankItem::Show() {
  // Each showing of the strip starts with the number hidden.
  SetNumberShown(false);
  RankStrip::Show();
}

void GameUI_RankItem::Close() {
  SetNumberShown(false);
  RankStrip::Close();
}

void GameUI_RankItem::BtnEvt_ShowProgressNum() {
  // While the number is visible, a further press is left to CheckHide.
  if (_isShowing) return;
  SetNumberShown(true);
}

void GameUI_RankItem::SetNumberShown(bool shown) {
  _isShowing = shown;
  CommonFunction::SetCanvasGroupEnable(CGrp_ProgressNum, shown);
  // Set after the enable call, so that it holds whatever that call did to the group.
  if (CGrp_ProgressNum) CGrp_ProgressNum->blocksRaycasts = false;  // the number never catches a press
  if (!Context::HasCurrent()) return;
  if (shown && !_watching) {
    Scheduler::Instance().AddUpdater(MAKE_CALLBACK(this, &GameUI_RankItem::CheckHide));
    _watching = true;
  } else if (!shown) {
    // CheckHide arrives here too, so the updater can be removed during its own call.
    StopWatching();
  }
}

void GameUI_RankItem::StopWatching() {
  if (!_watching || !Context::HasCurrent()) return;
  if (Scheduler* s = Scheduler::FindInstance()) s->RemoveUpdater(MAKE_CALLBACK(this, &GameUI_RankItem::CheckHide));
  _watching = false;
}

void GameUI_RankItem::CheckHide() {
  const Input& input = SceneHolder::Instance().Current().GetInput();
  const Touch* touch = input.GetTouch(0);
  // Counts a mouse press or the start of the first touch, wherever it lands, including on the
  // strip itself.
  if (input.mouseButtonDownThisFrame || (touch && touch->phase == TouchPhase::Began)) SetNumberShown(false);
}

}  // namespace tenfold
