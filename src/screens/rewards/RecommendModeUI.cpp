/*
 * Shows the mode buttons in recommended order by moving them, not by relabelling them.
 * OnInitialize records where the template put each button, and OnShow deals those places out again
 * from the top down. Slot ties everything together: one index reaches a mode's button, its
 * recorded position and its ClickAction. ShownOrder reads the order back from the buttons' present
 * heights.
 */
#include "screens/rewards/RecommendModeUI.h"

#include <algorithm>

#include "foundation/Main.h"
#include "play/rewards/RecommendModeManager.h"
#include "screens/common/ScreenStyle.h"
#include "uikit/UIButton.h"
#include "uikit/UIManager.h"

namespace tenfold {

namespace {
constexpr std::array<EGameMode, 4> kModes = {EGameMode::Classic, EGameMode::Dynamic, EGameMode::Survival,
                                             EGameMode::Easy};

// Gives -1 for a mode outside kModes, so callers with an arbitrary mode must test the result
// before indexing.
int Slot(EGameMode mode) {
  for (int i = 0; i < 4; ++i)
    if (kModes[i] == mode) return i;
  return -1;
}
}  // namespace

void RecommendModeUI::OnInitialize(Node* uiRoot) {
  RecommendModeUIBase::OnInitialize(uiRoot);
  ScreenStyle::AddPressFeedback(uiRoot);
  for (int i = 0; i < 4; ++i) {
    UIButton* button = Btn_Modes[i];
    if (!button) continue;
    _btnTrans[i] = &button->GetNode();
    _anchorPositions[i] = button->GetNode().Transform().anchoredPosition;
    const EGameMode mode = kModes[i];
    button->onClick.AddListener([this, mode] { BtnEvent_Mode(mode); });
  }
  if (Btn_Close) Btn_Close->onClick.AddListener([this] { BtnEvent_Close(); });
}

void RecommendModeUI::OnShow(const UIArgs& args) {
  RecommendModeUIBase::OnShow(args);
  // The template's positions from the top down; the least played mode takes the first.
  std::array<Vec2, 4> places = _anchorPositions;
  // Larger y is higher up. Template heights 0, 300, 100, -200 sort to 300, 100, 0, -200, and the
  // first mode in the list moves to 300. Sorting a copy keeps _anchorPositions matched to its
  // buttons.
  std::sort(places.begin(), places.end(), [](Vec2 a, Vec2 b) { return a.y > b.y; });
  const std::vector<RecommendModeData> list = RecommendModeManager::Instance().GetRecommendList();
  for (std::size_t i = 0; i < list.size() && i < places.size(); ++i)
    if (const int slot = Slot(list[i].Mode); slot >= 0 && _btnTrans[slot])
      _btnTrans[slot]->Transform().anchoredPosition = places[i];
  // Pushes one back-key handler per showing, even if OnShow runs twice without a close between.
  if (!_escapePushed) {
    Main::Instance().AddKeyEscapeEvt([this] { BtnEvent_Close(); });
    _escapePushed = true;
  }
}

void RecommendModeUI::OnClose() {
  if (_escapePushed) {
    // Removes whichever handler is on top, so it must run once for each push; the flag keeps the
    // two paired.
    Main::Instance().RemoveTopKeyEscapeEvt();
    _escapePushed = false;
  }
  RecommendModeUIBase::OnClose();
}

std::array<EGameMode, 4> RecommendModeUI::ShownOrder() const {
  std::array<EGameMode, 4> order = kModes;
  std::sort(order.begin(), order.end(), [this](EGameMode a, EGameMode b) {
    const Node* na = _btnTrans[Slot(a)];
    const Node* nb = _btnTrans[Slot(b)];
    return na && nb && na->Transform().anchoredPosition.y > nb->Transform().anchoredPosition.y;
  });
  return order;
}

void RecommendModeUI::BtnEvent_Mode(EGameMode mode) {
  // Calling an empty std::function throws, so an unset action is skipped and the screen just
  // closes. A set action runs before the close is requested.
  if (const int slot = Slot(mode); slot >= 0 && ClickAction[slot]) ClickAction[slot]();
  UIManager::Instance().CloseGameUI(NAME);
}

void RecommendModeUI::BtnEvent_Close() {
  UIManager::Instance().CloseGameUI(NAME);
}

}  // namespace tenfold
