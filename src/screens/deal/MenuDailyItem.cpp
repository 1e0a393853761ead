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
  if (Node* n = card->Find("Face/Streak")) _streak = n->GetComponent<Text>();
  if (Node* n = card->Find("Face/Best")) _best = n->GetComponent<Text>();
  if (_button) _button->onClick.AddListener([] { DailyDealManager::Instance().StartDaily(); });
}

void MenuDailyItem::Show() {
  const DailyDealManager& daily = DailyDealManager::Instance();
  if (_streak) _streak->text = DailyTexts::Streak(daily.CurrentStreak());
  if (_best) _best->text = DailyTexts::Best(daily.BestStreak());
}

}  // namespace tenfold
