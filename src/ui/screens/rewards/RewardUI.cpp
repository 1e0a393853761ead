/*
 * Shows rewards one after another on a single screen. The content arrives by message, not through
 * OnShow's arguments, and the listeners exist only between OnShow and OnClose, so a reward must be
 * sent after the screen is shown. SetReward fills the widgets, or queues the reward if one is
 * already up; BtnEvnt_Close brings up the next queued one and closes the screen only when none is
 * left. _isShowing decides between filling and queueing.
 */
#include "ui/screens/rewards/RewardUI.h"

#include <algorithm>

#include "engine/scene/Text.h"
#include "foundation/CommonFunction.h"
#include "foundation/Main.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "play/rewards/RewardShow.h"
#include "progress/config/ConfigManger.h"
#include "ui/kit/CommonFunction_Resources.h"
#include "ui/kit/UIButton.h"
#include "ui/kit/UIManager.h"
#include "ui/screens/ScreenStyle.h"

namespace tenfold {

namespace {
// The shown items sit centred in their row, however many there are.
void CentreRow(const std::array<PropItem, RewardUIBase::kItemCount>& items, int shown, float spacing) {
  // Positions are offsets from the middle: with a spacing of 200, three items land at -200, 0 and
  // 200, and two at -100 and 100.
  for (int i = 0; i < shown; ++i)
    if (Node* node = items[i].Root())
      node->Transform().anchoredPosition.x =
          (static_cast<float>(i) - static_cast<float>(shown - 1) / 2.f) * spacing;
}

float Spacing(const std::array<Node*, RewardUIBase::kItemCount>& nodes) {
  if (nodes[0] && nodes[1])
    return nodes[1]->Transform().anchoredPosition.x - nodes[0]->Transform().anchoredPosition.x;
  return 0.f;
}
}  // namespace

void RewardUI::OnInitialize(Node* uiRoot) {
  // Must come first: it binds Tran_Items and the buttons that the lines below use.
  RewardUIBase::OnInitialize(uiRoot);
  ScreenStyle::AddPressFeedback(uiRoot);
  for (int i = 0; i < kItemCount; ++i) AllProp[i] = PropItem(Tran_Items[i]);
  if (Btn_Close) Btn_Close->onClick.AddListener([this] { BtnEvnt_Close(); });
  if (Btn_BtnClose) Btn_BtnClose->onClick.AddListener([this] { BtnEvnt_Close(); });
}

void RewardUI::OnShow(const UIArgs& args) {
  RewardUIBase::OnShow(args);
  AddListeners();
  if (Txt_ADCountTip) Txt_ADCountTip->text.clear();
  // The flag pairs each push with one removal in OnClose, so a second OnShow without a close
  // between them adds no second handler.
  if (!_escapePushed) {
    Main::Instance().AddKeyEscapeEvt([this] { BtnEvnt_Close(); });
    _escapePushed = true;
  }
}

void RewardUI::OnClose() {
  // Without this reset, the first reward of the next showing would be queued behind one that is no
  // longer there.
  _isShowing = false;
  if (_escapePushed) {
    Main::Instance().RemoveTopKeyEscapeEvt();
    _escapePushed = false;
  }
  RemoveListeners();
  RewardUIBase::OnClose();
}

void RewardUI::OnDestory() {
  RemoveListeners();
  RewardUIBase::OnDestory();
}

void RewardUI::AddListeners() {
  if (_listening) return;
  _listening = true;
  MessageCenter::AddListener(MessageID::UI_REWARD_SET_REWARD, MAKE_CALLBACK(this, &RewardUI::SetReward));
  MessageCenter::AddListener(MessageID::UI_REWARD_SEEADCOUNT, MAKE_CALLBACK(this, &RewardUI::SetSeeAdCount));
}

void RewardUI::RemoveListeners() {
  // Both OnClose and OnDestory come here, and the flag makes the second call do nothing. The ids
  // and methods must match those in AddListeners, since the callbacks are bound to this screen and
  // must not outlive it.
  if (!_listening) return;
  _listening = false;
  MessageCenter::RemoveListener(MessageID::UI_REWARD_SET_REWARD, MAKE_CALLBACK(this, &RewardUI::SetReward));
  MessageCenter::RemoveListener(MessageID::UI_REWARD_SEEADCOUNT,
                                MAKE_CALLBACK(this, &RewardUI::SetSeeAdCount));
}

void RewardUI::SetReward(std::vector<ShopDataItem> items, std::string icon, std::string content) {
  if (_isShowing) {
    // The three queues run in parallel: they are pushed and popped together, so that their front
    // entries belong to the same reward.
    _waitingReward.push_back(std::move(items));
    _waitingIcon.push_back(std::move(icon));
    _waitingContent.push_back(std::move(content));
    return;
  }
  // Exactly one of the two texts is active: the default one when no content came, otherwise the
  // given one.
  const bool useDefault = content.empty();
  if (Txt_DefaultContent) Txt_DefaultContent->GetNode().SetActive(useDefault);
  if (Txt_Content) {
    Txt_Content->GetNode().SetActive(!useDefault);
    Txt_Content->text = content;
  }

  const int shown = std::min<int>(static_cast<int>(items.size()), kItemCount);
  for (int i = 0; i < kItemCount; ++i) {
    if (i < shown) {
      AllProp[i].SetValueNoX(items[i]);
      AllProp[i].SetActive(true);
    } else {
      // The previous reward may have filled more slots than this one needs.
      AllProp[i].SetActive(false);
    }
  }
  CentreRow(AllProp, shown, Spacing(Tran_Items));

  if (!CommonFunction::IsConfigStringNull(icon) && Tran_Icon) {
    // The old icon goes before the new one is loaded, so a template that fails to load leaves the
    // place empty rather than showing the last reward's icon.
    if (Node* old = objIcon.Get()) old->Destroy();
    objIcon = NodeHandle();
    if (TemplatePtr prefab = CommonFunction::LoadResourceIconPrefab(icon)) {
      Node& made = prefab->Instantiate(*Tran_Icon);
      FitIconInto(made, *Tran_Icon);
      made.SetActive(true);
      objIcon = NodeHandle(&made);
    }
  }
  _isShowing = true;
}

void RewardUI::BtnEvnt_Close() {
  // Cleared before SetReward is called below, which would otherwise put the reward it is given
  // back in the queue.
  _isShowing = false;
  if (!_waitingReward.empty()) {
    std::vector<ShopDataItem> items = std::move(_waitingReward.front());
    std::string icon = std::move(_waitingIcon.front());
    std::string content = std::move(_waitingContent.front());
    _waitingReward.pop_front();
    _waitingIcon.pop_front();
    _waitingContent.pop_front();
    SetReward(std::move(items), std::move(icon), std::move(content));
    return;
  }
  UIManager::Instance().CloseGameUI(NAME);
  // Reached only once the queue is empty, so the callback runs after the last reward and not after
  // each one.
  RewardCallbacks::Instance().RunCloseCallback();
}

void RewardUI::SetSeeAdCount(int /*now*/, int /*total*/) {
  // Tenfold shows no advertisements, so there are no videos to count: the
  // line stays empty rather than promise a video that never comes.
  if (Txt_ADCountTip) Txt_ADCountTip->text.clear();
}

}  // namespace tenfold
