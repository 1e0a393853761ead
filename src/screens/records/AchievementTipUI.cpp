/*
 * Plays completion banners one at a time. OnShow queues a record and starts ShowNext when idle;
 * slide in, wait and SlideOut then chain through tween callbacks back to ShowNext, which closes
 * the screen once the queue is empty. A non-null _showing marks the chain as running.
 */
#include "screens/records/AchievementTipUI.h"

#include "board/seams/SoundNames.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "foundation/Accessibility.h"
#include "play/sound/SoundManager.h"
#include "progress/config/AchievementData.h"
#include "screens/records/AchievementIcon.h"
#include "screens/records/AchievementTexts.h"
#include "uikit/UIManager.h"

namespace tenfold {

void AchievementTipUI::OnInitialize(Node* uiRoot) {
  AchievementTipUIBase::OnInitialize(uiRoot);
  if (Tran_Banner) {
    // The layout's height is the slide's end point, so it must be read before the banner is moved
    // out of sight.
    _shownHeight = Tran_Banner->Transform().anchoredPosition.y;
    Tran_Banner->Transform().anchoredPosition.y = kHiddenHeight;
  }
}

TweenManager* AchievementTipUI::Tweens() const {
  Scene* scene = Tran_Banner ? Tran_Banner->GetScene() : nullptr;
  return scene ? &scene->Tweens() : nullptr;
}

void AchievementTipUI::OnShow(const UIArgs& args) {
  AchievementTipUIBase::OnShow(args);
  const AchievementData* record = ArgsOr(args, AchievementUIArgs{}).record;
  if (!record) {
    // An empty show closes the screen only if no banner is up or waiting.
    if (!_showing && _queue.empty()) UIManager::Instance().CloseGameUI(NAME);
    return;
  }
  _queue.push_back(record);
  SoundManager::Instance().PlayOneShot(Const::Sound::Achievement);
  // During a running banner the record just waits. Of three quick completions the first shows at
  // once and two stay queued.
  if (!_showing) ShowNext();
}

void AchievementTipUI::ShowNext() {
  _showing = nullptr;
  if (_queue.empty()) {
    UIManager::Instance().CloseGameUI(NAME);
    return;
  }
  _showing = _queue.front();
  _queue.pop_front();
  if (Txt_Name) Txt_Name->text = AchievementName(*_showing);
  if (Txt_Des) Txt_Des->text = AchievementDone(*_showing);
  if (Img_Icon) Img_Icon->sprite = AchievementIconSprite(*_showing, true);
  TweenManager* tweens = Tweens();
  if (!Tran_Banner || !tweens) return;
  Tran_Banner->Transform().anchoredPosition.y = kHiddenHeight;
  const Vec2 shown{Tran_Banner->Transform().anchoredPosition.x, _shownHeight};
  // _tween holds just the current step of the chain, each step replacing the last, so OnClose has
  // a single tween to kill.
  _tween = tweens->Move(*Tran_Banner, shown, Accessibility::Instance().MotionSeconds(kSlideTime));
  _tween->SetEase(Ease::OutSine).OnComplete([this] {
    if (TweenManager* t = Tweens())
      _tween = t->Delay(
          kShowTime, [this] { SlideOut(); }, Tran_Banner);
  });
}

void AchievementTipUI::SlideOut() {
  TweenManager* tweens = Tweens();
  if (!Tran_Banner || !tweens) return;
  const Vec2 hidden{Tran_Banner->Transform().anchoredPosition.x, kHiddenHeight};
  _tween = tweens->Move(*Tran_Banner, hidden, Accessibility::Instance().MotionSeconds(kSlideTime));
  _tween->SetEase(Ease::InSine).OnComplete([this] { ShowNext(); });
}

void AchievementTipUI::OnClose() {
  // Stops the chain first; a surviving callback would go on to SlideOut or ShowNext after the
  // close.
  if (_tween) _tween->Kill();
  _tween.reset();
  _queue.clear();
  _showing = nullptr;
  if (Tran_Banner) Tran_Banner->Transform().anchoredPosition.y = kHiddenHeight;
  AchievementTipUIBase::OnClose();
}

}  // namespace tenfold
