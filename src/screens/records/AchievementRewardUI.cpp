/*
 * Collects the props of one or more completions and pays them out once per opening. OnShow adds to
 * _totals and saves them, a tap in BtnEvent_Box starts the closing animation, and a delayed Grant
 * pays before the screen closes. _acceptTap, _closing and _granted are the state that keeps these
 * steps in order. OnClose pays whatever Grant did not, then resets everything for the next
 * opening.
 */
#include "screens/records/AchievementRewardUI.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "foundation/Accessibility.h"
#include "play/game/LevelManager.h"
#include "play/player/CommonFunction_Play.h"
#include "progress/config/AchievementData.h"
#include "screens/common/ScreenStyle.h"
#include "screens/records/CentredRow.h"
#include "screens/records/PendingAchievementAward.h"
#include "uikit/UIButton.h"
#include "uikit/UIManager.h"

namespace tenfold {

namespace {
// Index i here must mean the same prop as in _totals, Gobj_Items and Txt_ItemNums, since Grant
// pairs them by index alone.
constexpr std::array<EPropType, 4> kProps{EPropType::Tip, EPropType::Boom, EPropType::Undo, EPropType::Swap};
}  // namespace

std::string AchievementRewardUI::Source(EGameMode mode) {
  return "achievement_" + CommonFunction::GetModeAnalyticsName(mode);
}

void AchievementRewardUI::OnInitialize(Node* uiRoot) {
  AchievementRewardUIBase::OnInitialize(uiRoot);
  ScreenStyle::AddPressFeedback(uiRoot);
  if (Btn_Box) Btn_Box->onClick.AddListener([this] { BtnEvent_Box(); });
  if (Btn_Shade) Btn_Shade->onClick.AddListener([this] { BtnEvent_Box(); });
  // The resting height is read once, before an animation moves the lid; the hop, the lift and the
  // reset in OnClose all start from it.
  if (Tran_Lid) _lidHeight = Tran_Lid->Transform().anchoredPosition.y;
}

TweenManager* AchievementRewardUI::Tweens() const {
  Scene* scene = Tran_Box ? Tran_Box->GetScene() : nullptr;
  return scene ? &scene->Tweens() : nullptr;
}

void AchievementRewardUI::OnShow(const UIArgs& args) {
  AchievementRewardUIBase::OnShow(args);
  const AchievementData* record = ArgsOr(args, AchievementUIArgs{}).record;
  if (!record) {
    // A show without a record closes the screen only when no award is waiting in it, so an open
    // box is left alone.
    if (_records.empty()) UIManager::Instance().CloseGameUI(NAME);
    return;
  }
  _totals[0] += record->AwardTip;
  _totals[1] += record->AwardBomb;
  _totals[2] += record->AwardUndo;
  _totals[3] += record->AwardSwap;
  _records.push_back(record);
  // The running totals are saved, not just this record's props, so the stored value covers every
  // completion in the box so far.
  PendingAchievementAward::Save(_totals);
  if (_records.size() == 1) {
    if (Gobj_MultipleTip) Gobj_MultipleTip->SetActive(false);
    if (Gobj_TapTip) Gobj_TapTip->SetActive(true);
    PlayOpen();
  } else if (Gobj_MultipleTip && !_closing) {
    // While the box is closing the note stays hidden, but the props still count: Grant reads
    // _totals only when its delay ends.
    Gobj_MultipleTip->SetActive(true);
  }
  RefreshItems();
}

void AchievementRewardUI::RefreshItems() {
  for (std::size_t i = 0; i < _totals.size(); ++i) {
    if (Gobj_Items[i]) Gobj_Items[i]->SetActive(_totals[i] > 0);
    if (Txt_ItemNums[i]) Txt_ItemNums[i]->text = "+" + std::to_string(_totals[i]);
  }
  // Must follow the SetActive calls above, because the centring counts and places only active
  // cells.
  CentreShownCells(Gobj_Items, kCellPitch);
}

void AchievementRewardUI::PlayOpen() {
  _acceptTap = false;
  _closing = false;
  TweenManager* tweens = Tweens();
  if (!Tran_Box || !tweens) {
    // With nothing to animate there is no delay to wait for, so a tap counts at once.
    _acceptTap = true;
    return;
  }
  const Accessibility& access = Accessibility::Instance();
  Tran_Box->Transform().localScale = {0.3f, 0.3f};
  _tweens.push_back(tweens->Scale(*Tran_Box, 1.f, access.MotionSeconds(kOpenTime)));
  _tweens.back()->SetEase(access.ReducedMotion() ? Ease::OutQuad : Ease::OutBack);
  if (Tran_Lid && !access.ReducedMotion()) {
    Tran_Lid->Transform().anchoredPosition.y = _lidHeight;
    // The lid hops once the box has landed.
    auto hop = tweens->Move(*Tran_Lid, {Tran_Lid->Transform().anchoredPosition.x, _lidHeight + 18.f}, 0.18f);
    // The two passes carry the lid up 18 and back down. They start at 0.45 s and take 0.18 s each,
    // so the lid rests again at about 0.81 s, before taps count at 1.5 s.
    hop->SetDelay(kOpenTime).SetEase(Ease::OutSine).SetLoops(2, LoopType::Yoyo);
    _tweens.push_back(hop);
  }
  _tweens.push_back(tweens->Delay(
      kAcceptTapDelay, [this] { _acceptTap = true; }, Tran_Box));
}

void AchievementRewardUI::PlayClose() {
  TweenManager* tweens = Tweens();
  if (!Tran_Box || !tweens) return;
  const Accessibility& access = Accessibility::Instance();
  if (Tran_Lid) {
    auto lift = tweens->Move(*Tran_Lid, {Tran_Lid->Transform().anchoredPosition.x, _lidHeight + 90.f},
                             access.MotionSeconds(0.25f));
    lift->SetEase(Ease::OutQuad);
    _tweens.push_back(lift);
  }
  // At full motion the shrink lasts as long as the wait before Grant, so the props leave as the
  // box finishes shrinking.
  auto shrink = tweens->Scale(*Tran_Box, 0.6f, access.MotionSeconds(kGrantDelay));
  shrink->SetEase(access.ReducedMotion() ? Ease::InQuad : Ease::InBack);
  _tweens.push_back(shrink);
}

void AchievementRewardUI::BtnEvent_Box() {
  // Ignores taps that come too early, and a second tap during the closing wait, which would
  // otherwise schedule a second Grant.
  if (!_acceptTap || _closing) return;
  _closing = true;
  if (Gobj_MultipleTip) Gobj_MultipleTip->SetActive(false);
  if (Gobj_TapTip) Gobj_TapTip->SetActive(false);
  PlayClose();
  TweenManager* tweens = Tweens();
  // Without a tween manager no delay can run, so the award is paid and the screen closed directly.
  if (!tweens) {
    Grant();
    UIManager::Instance().CloseGameUI(NAME);
    return;
  }
  _tweens.push_back(tweens->Delay(
      kGrantDelay,
      [this] {
        Grant();
        UIManager::Instance().CloseGameUI(NAME);
      },
      Tran_Box));
}

void AchievementRewardUI::Grant() {
  const std::string source = Source(LevelManager::Instance().GameMode);
  // Each total leaves from its cell (the box when the cell is missing); the
  // flight adds the props to the stock when it lands.
  for (std::size_t i = 0; i < kProps.size(); ++i) {
    Node* from = Gobj_Items[i] ? Gobj_Items[i] : Tran_Box;
    if (_totals[i] > 0) CommonFunction::FlyProps(from, kProps[i], _totals[i], "get", source);
  }
  // Set before the caller closes the screen, so that OnClose does not pay the same totals again.
  _granted = true;
  PendingAchievementAward::Clear();
}

void AchievementRewardUI::OnClose() {
  // Closed before its tap (the screens discarded by a theme change): what the
  // player was shown is still theirs.
  if (!_records.empty() && !_granted) {
    PendingAchievementAward::GrantNow(_totals, Source(LevelManager::Instance().GameMode).c_str());
    PendingAchievementAward::Clear();
  }
  _granted = false;
  // Killing the tweens drops a pending accept-tap or grant delay, which would otherwise act on a
  // closed and emptied screen.
  for (TweenerPtr& tween : _tweens)
    if (tween) tween->Kill();
  _tweens.clear();
  _totals = {};
  _records.clear();
  _acceptTap = false;
  _closing = false;
  // A tween may have been cut off halfway, so box and lid are put back in their resting pose.
  if (Tran_Box) Tran_Box->Transform().localScale = {1.f, 1.f};
  if (Tran_Lid) Tran_Lid->Transform().anchoredPosition.y = _lidHeight;
  AchievementRewardUIBase::OnClose();
}

}  // namespace tenfold
