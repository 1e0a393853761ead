#pragma once
// HintUI: the toast screen. It stays open between toasts and may be shown
// again while open; every show puts up the text waiting in
// HintManager::NeedShowInfo (CommonFunction::ShowHint leaves it there).
//
// At most one toast is listed at a time: a new one closes the current one at
// once (it floats away while the new one appears in the same place). Closed
// entries wait in a queue and are reused before new ones are made. Over a
// card the toast moves off the card's title and buttons (ToastPlace).
#include <deque>
#include <string>
#include <vector>

#include "screens/common/HintUIBase.h"

namespace tenfold {

class HintItem;

class HintUI : public HintUIBase {
 public:
  static constexpr const char* NAME = "HintUI";
  static constexpr float kLineHeight = 70.f;

  HintUI() { CanOpenRepeat = true; }

  void OnInitialize(Node* uiRoot) override;
  void OnShow(const UIArgs& args) override;
  void OnDestroy() override;

  void ShowHint(const std::string& info);

  const std::vector<HintItem*>& HintItems() const { return _hintItems; }
  std::size_t RecoveryCount() const { return _recoveryItems.size(); }

 private:
  HintItem* TakeItem();
  void RecoveryItem(HintItem* item);
  void SortPosition();

  std::vector<HintItem*> _hintItems;  // newest first
  std::deque<HintItem*> _recoveryItems;
};

}  // namespace tenfold
