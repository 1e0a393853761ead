/*
 * Shows toasts by cloning a hidden template and passing the entries between a list of shown ones
 * and a queue of finished ones. ShowHint closes the listed entry, takes another from TakeItem,
 * fills it and places it; when an entry's closing animation ends, its callback brings it to
 * RecoveryItem. Both containers hold plain pointers to components whose nodes belong to the
 * content node, so they must not be used once that tree is gone.
 */
#include "screens/common/HintUI.h"

#include <algorithm>
#include <memory>

#include "engine/scene/Node.h"
#include "foundation/MDebug.h"
#include "play/player/HintManager.h"
#include "screens/common/HintItem.h"
#include "screens/common/ToastPlace.h"

namespace tenfold {

void HintUI::OnInitialize(Node* uiRoot) {
  HintUIBase::OnInitialize(uiRoot);
  if (Tran_HintItem) Tran_HintItem->SetActive(false);
}

void HintUI::OnShow(const UIArgs& args) {
  HintUIBase::OnShow(args);
  const std::string& info = HintManager::Instance().NeedShowInfo;
  if (!info.empty()) ShowHint(info);
}

void HintUI::OnDestroy() {
  // The entries go with the screen's tree.
  _hintItems.clear();
  _recoveryItems.clear();
  HintUIBase::OnDestroy();
}

HintItem* HintUI::TakeItem() {
  // The entry that has waited longest goes first.
  if (!_recoveryItems.empty()) {
    HintItem* item = _recoveryItems.front();
    _recoveryItems.pop_front();
    item->GetNode().SetAsLastSibling();
    return item;
  }
  if (!Tran_Content || !Tran_HintItem) {
    MDebug::LogError("[HintUI] the toast template is missing");
    return nullptr;
  }
  std::unique_ptr<Node> copy = Tran_HintItem->Clone();
  copy->SetName("HintItem");
  Node& node = Tran_Content->AddChild(std::move(copy));
  node.SetActive(true);
  HintItem* item = node.GetComponent<HintItem>();
  if (!item) item = &node.AddComponent<HintItem>();
  return item;
}

void HintUI::ShowHint(const std::string& info) {
  if (!_hintItems.empty()) {
    HintItem* last = _hintItems.back();
    _hintItems.pop_back();
    // In a scene this entry reaches the queue only after its 0.3 s closing animation, so the
    // TakeItem below hands out a different one and both are visible for a moment.
    last->EndAnimation([this](HintItem* item) { RecoveryItem(item); });
  }
  HintItem* item = TakeItem();
  if (!item) return;
  item->GetNode().Transform().localScale = {1.f, 1.f};
  item->SetInfo(info, [this](HintItem* done) { RecoveryItem(done); });
  item->GetNode().SetActive(true);
  _hintItems.insert(_hintItems.begin(), item);
  SortPosition();
}

void HintUI::SortPosition() {
  // Walks from oldest to newest, stepping down one line per entry that has not ended. One live
  // entry takes the counter from 0 to -1 and stands at y -70; with two, the older stands at 0 and
  // the newer at -70.
  int counter = static_cast<int>(_hintItems.size()) - 1;
  for (auto it = _hintItems.rbegin(); it != _hintItems.rend(); ++it) {
    HintItem* item = *it;
    if (!item->isEnd) --counter;
    item->GetNode().Transform().anchoredPosition = {0.f, static_cast<float>(counter) * kLineHeight};
  }
  // Over a card, the newest toast leaves the card's title and buttons in
  // sight; the others keep their places beside it.
  HintItem* newest = _hintItems.empty() ? nullptr : _hintItems.front();
  const Node* screen = Tran_Content ? Tran_Content->Parent() : nullptr;
  if (!newest || !newest->RTrans_BG || !screen) return;
  // Measured after the loop above has placed the entries, as the shift is added to those
  // positions.
  const float shift = ToastPlace::Shift(newest->RTrans_BG->WorldRect(), ToastPlace::OfShowingCards(NAME),
                                        screen->WorldRect());
  if (shift == 0.f) return;
  for (HintItem* item : _hintItems) item->GetNode().Transform().anchoredPosition.y += shift;
}

void HintUI::RecoveryItem(HintItem* item) {
  std::erase(_hintItems, item);
  // An entry queued twice could be handed out for two toasts at once.
  if (std::find(_recoveryItems.begin(), _recoveryItems.end(), item) == _recoveryItems.end())
    _recoveryItems.push_back(item);
}

}  // namespace tenfold
