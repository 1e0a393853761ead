/*
 * Fills the home card from DailyDealManager and starts the daily deal on a tap. Init must run
 * before Show, which reads the manager afresh on each call and keeps no copy of its state. Parts
 * not found in the layout stay null and are skipped.
 */
#include "screens/deal/MenuDailyItem.h"

#include "engine/scene/Text.h"
#include "play/game/DailyDealManager.h"
#include "screens/deal/DailyTexts.h"
#include "uikit/UIButton.h"

namespace tenfold {

void MenuDailyItem::Init(Node* uiRoot) {
  Node* card = uiRoot ? uiRoot->Find("Daily") : nullptr;
  if (!card) return;
  _button = card->GetComponent<UIButton>();
  if (Node* n = card->Find("Face/State")) _state = n->GetComponent<Text>();
  if (Node* n = card->Find("Face/Detail")) _detail = n->GetComponent<Text>();
  _tick = card->Find("Face/Tick");
  if (_button) _button->onClick.AddListener([] { DailyDealManager::Instance().StartDaily(); });
}

void MenuDailyItem::Show() {
  const DailyDealManager& daily = DailyDealManager::Instance();
  // One value of today serves both the comparison with the game's day and the result lookup, so
  // the detail line cannot mix two dates.
  const CalendarDate today = daily.Today();
  const EDailyState state = daily.TodayState();
  if (_state) _state->text = DailyTexts::StateLine(state);
  if (_detail)
    _detail->text =
        DailyTexts::DetailLine(state, daily.GameDay(), today, daily.CurrentStreak(), daily.ResultOf(today));
  if (_tick) _tick->SetActive(state == EDailyState::Done);
}

std::string MenuDailyItem::StateText() const {
  return _state ? _state->text : "";
}

std::string MenuDailyItem::DetailText() const {
  return _detail ? _detail->text : "";
}

bool MenuDailyItem::TickShown() const {
  return _tick && _tick->ActiveSelf();
}

}  // namespace tenfold
