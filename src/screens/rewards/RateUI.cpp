/*
 * Runs the star rating prompt around a single number, _curStarNum, where 0 means nothing chosen. A
 * star tap changes it and calls Redraw, which derives the fills and the state of the continue
 * button from it. Continue then branches on five stars or fewer and closes the screen. The base
 * OnInitialize has to run first, since it binds the buttons that get their handlers here.
 */
#include "screens/rewards/RateUI.h"

#include <algorithm>

#include "engine/scene/Text.h"
#include "platform/InlandSdkTools.h"
#include "play/player/CommonFunction_Play.h"
#include "play/rewards/RateManager.h"
#include "progress/config/ConfigManager.h"
#include "screens/common/ScreenStyle.h"
#include "uikit/UIButton.h"
#include "uikit/UIManager.h"

namespace tenfold {

void RateUI::OnInitialize(Node* uiRoot) {
  RateUIBase::OnInitialize(uiRoot);
  ScreenStyle::AddPressFeedback(uiRoot);
  if (Gobj_stars) Gobj_stars->SetActive(true);
  if (Gobj_nostars) Gobj_nostars->SetActive(false);
  for (int i = 0; i < 5; ++i) {
    UIButton* star = Btn_Stars[i];
    if (!star) continue;
    // Captures i by value, giving each star its own number: "Star0" reports 1 and "Star4" reports
    // 5.
    star->onClick.AddListener([this, i] { BtnEvent_Star(i + 1); });
    // The filled star is drawn in its own colour; an empty one not at all.
    if (Node* fill = star->GetNode().Find("Face/Fill")) _fills[i] = fill->GetComponent<Text>();
    // Saved now because Redraw overwrites the text's colour and needs the original to fill the
    // star again.
    if (_fills[i]) _fullColors[i] = _fills[i]->color;
  }
  if (Btn_Continue) Btn_Continue->onClick.AddListener([this] { BtnEvent_Continue(); });
  if (Btn_Mail) Btn_Mail->onClick.AddListener([this] { BtnEvent_Mail(); });
  if (Btn_Close) Btn_Close->onClick.AddListener([this] { BtnEvent_Close(); });
}

void RateUI::OnShow(const UIArgs& args) {
  RateUIBase::OnShow(args);
  // The prompt may be shown more than once, so the earlier choice is dropped before drawing.
  _curStarNum = 0;
  Redraw();
  if (Btn_Mail) Btn_Mail->GetNode().SetActive(InlandSdkTools::Instance().CanSendFeedbackMail());
  _back.Answer([this] { BtnEvent_Close(); });
}

void RateUI::OnClose() {
  _back.Release();
  RateUIBase::OnClose();
}

bool RateUI::IsStarFilled(int star) const {
  // With three stars chosen, 1 to 3 pass and 4 and 5 do not; at 0 none pass.
  return star >= 1 && star <= _curStarNum;
}

void RateUI::Redraw() {
  for (int i = 0; i < 5; ++i)
    if (_fills[i]) _fills[i]->color = IsStarFilled(i + 1) ? _fullColors[i] : _emptyColor;
  ScreenStyle::SetButtonEnabled(Btn_Continue, _curStarNum > 0);
}

void RateUI::BtnEvent_Star(int star) {
  _curStarNum = std::clamp(star, 1, 5);
  Redraw();
}

void RateUI::BtnEvent_Continue() {
  // Being public, this can be called with no star chosen; the prompt then stays open.
  if (_curStarNum <= 0) return;  // nothing given yet
  ConfigManager& config = ConfigManager::Instance();
  if (_curStarNum >= 5) {
    // Recorded before the store is tried, so the rating counts as given on hosts without a store
    // page too. The branch for fewer stars leaves this state alone.
    RateManager::Instance().SetRateState(EGetRewardState::HasGot);
    InlandSdkTools& host = InlandSdkTools::Instance();
    if (host.CanOpenStorePage())
      host.OpenStorePage();
    else
      CommonFunction::ShowHint(config.GetTextContent(kFiveStarsText));
  } else {
    CommonFunction::ShowHint(config.GetTextContent(kThanksText));
  }
  UIManager::Instance().CloseGameUI(NAME);
}

void RateUI::BtnEvent_Mail() {
  InlandSdkTools::Instance().SendFeedbackMail();
}

void RateUI::BtnEvent_Close() {
  UIManager::Instance().CloseGameUI(NAME);
}

}  // namespace tenfold
