/*
 * Turns the solver manager's state into a pill with one line of words and one lit dot, and divides
 * the row between that pill and the rank bar. Init looks up the nodes and keeps the bar's full
 * width and its number's place as the base for later layout. Show subscribes to the manager and
 * draws at once; after that each state change comes through OnStateChange to Draw, which sets the
 * words, fits the pill to them and then resizes the bar. Close ends the subscription.
 */
#include "screens/deal/ClearableBadge.h"

#include <algorithm>

#include "engine/scene/Text.h"
#include "play/player/CommonFunction_Play.h"
#include "progress/config/ConfigManager.h"
#include "screens/common/ScreenText.h"
#include "uikit/UIButton.h"

namespace tenfold {

namespace {

std::string TextOf(int id) {
  return ConfigManager::Instance().GetTextContent(id);
}

std::string TextOf(int id, int value) {
  return ScreenText::Format(TextOf(id), value);
}

}  // namespace

// The manager holds a callback bound to this object, so it has to be removed before the object
// goes.
ClearableBadge::~ClearableBadge() {
  Close();
}

void ClearableBadge::Init(Node* uiRoot) {
  Node* root = uiRoot ? uiRoot->Find("Clearable") : nullptr;
  if (!root) return;
  _root = NodeHandle(root);
  if (Node* n = root->Find("Face/Text")) _text = n->GetComponent<Text>();
  const char* dots[] = {"Face/Yes", "Face/No", "Face/Thinking", "Face/Unknown"};
  // The order here must match the states in Draw's lit array, which uses the same indices.
  for (int i = 0; i < 4; ++i) _dots[i] = root->Find(dots[i]);
  if (UIButton* button = root->GetComponent<UIButton>())
    button->onClick.AddListener([this] { BtnEvent_Explain(); });
  if (Node* bar = uiRoot->Find("RankItem/Progress")) {
    _rankBar = NodeHandle(bar);
    _rankBarWidth = bar->Transform().sizeDelta.x;
  }
  if (Node* number = uiRoot->Find("RankItem/ProgressNum")) {
    _rankNumber = NodeHandle(number);
    _rankNumberX = number->Transform().anchoredPosition.x;
  }
}

// Calling this again while listening adds no second callback, but still redraws from the current
// state.
void ClearableBadge::Show() {
  if (!_listening) {
    ClearableManager::Instance().OnStateChange.Add(MAKE_CALLBACK(this, &ClearableBadge::OnStateChange));
    _listening = true;
  }
  OnStateChange();
}

void ClearableBadge::Close() {
  if (!_listening) return;
  // FindInstance, with its null check, lets this run when there is no manager left to unsubscribe
  // from.
  if (ClearableManager* manager = ClearableManager::FindInstance())
    manager->OnStateChange.Remove(MAKE_CALLBACK(this, &ClearableBadge::OnStateChange));
  _listening = false;
}

void ClearableBadge::OnStateChange() {
  const ClearableManager& manager = ClearableManager::Instance();
  Draw(manager.State(), manager.AddsNeeded());
}

// Clearable with 0 adds uses the plain text; 1 add picks text 6862 and 3 adds pick 6863 with the
// number filled in. Hidden gives an empty string.
std::string ClearableBadge::Words(EClearableState state, int addsNeeded) {
  switch (state) {
    case EClearableState::Clearable:
      if (addsNeeded <= 0) return TextOf(kClearableText);
      return TextOf(kAddsText.For(addsNeeded), addsNeeded);
    case EClearableState::NotClearable:
      return TextOf(kNotWithinText.For(ClearableManager::kMaxAdds), ClearableManager::kMaxAdds);
    case EClearableState::Thinking: return TextOf(kThinkingText);
    case EClearableState::Unknown: return TextOf(kUnknownText);
    case EClearableState::Hidden: break;
  }
  return "";
}

std::string ClearableBadge::Explanation(EClearableState state) {
  switch (state) {
    case EClearableState::Clearable: return TextOf(kClearableExplain);
    case EClearableState::NotClearable:
      return TextOf(kNotWithinExplain.For(ClearableManager::kMaxAdds), ClearableManager::kMaxAdds);
    case EClearableState::Thinking: return TextOf(kThinkingExplain);
    case EClearableState::Unknown: return TextOf(kUnknownExplain);
    case EClearableState::Hidden: break;
  }
  return "";
}

void ClearableBadge::Draw(EClearableState state, int addsNeeded) {
  Node* root = _root.Get();
  if (!root) return;
  // Remembered so that a press explains the state on screen, even one passed to Draw directly.
  _drawn = state;
  root->SetActive(state != EClearableState::Hidden);
  if (state == EClearableState::Hidden) {
    ShareTheRow(false);
    return;
  }
  if (_text) {
    _text->text = Words(state, addsNeeded);
    // The fit comes before ShareTheRow, which reads the badge's left edge.
    FitToWords(*root);
  }
  ShareTheRow(true);
  const EClearableState lit[] = {EClearableState::Clearable, EClearableState::NotClearable,
                                 EClearableState::Thinking, EClearableState::Unknown};
  for (int i = 0; i < 4; ++i)
    if (_dots[i]) _dots[i]->SetActive(lit[i] == state);
}

void ClearableBadge::FitToWords(Node& root) {
  // The pill hugs its words (the template's width is the most it takes), so
  // a short verdict is not a long empty tab.
  Node& words = _text->GetNode();
  // The template's widths are read once, before the first fit overwrites them; later fits start
  // from these and not from an already narrowed pill.
  if (_textWidth <= 0.f) {
    _textWidth = words.Transform().sizeDelta.x;
    _rootWidth = root.Transform().sizeDelta.x;
  }
  const float measured = _text->PreferredWidth();
  if (measured <= 0.f) return;  // nothing measures text here (a headless test)
  const float width = std::min(_textWidth, measured + kTextSlack);
  words.Transform().sizeDelta.x = width;
  // The pill loses as much width as its text does. With a text width of 200, a root of 260 and 120
  // measured, the text becomes 126 and the root 186.
  root.Transform().sizeDelta.x = _rootWidth - (_textWidth - width);
}

void ClearableBadge::ShareTheRow(bool badgeShown) {
  Node* bar = _rankBar.Get();
  Node* badge = _root.Get();
  if (!bar || !badge || _rankBarWidth < 0.f) return;
  float width = _rankBarWidth;
  if (badgeShown) {
    // Both hang in the same screen at scale 1: world units are the bar's.
    const float barLeft = bar->WorldRect().xMin();
    const float badgeLeft = badge->WorldRect().xMin();
    // With the bar's left at 20, the badge's left at 250 and a full width of 300, the bar gets 250
    // - 14 - 20 = 216. The clamp keeps it from going negative or past its full width.
    width = std::clamp(badgeLeft - kRowGap - barLeft, 0.f, _rankBarWidth);
  }
  bar->Transform().sizeDelta.x = width;
  // The bar's middle moves left by half of the lost width, and the number follows: 42 for a bar
  // cut from 300 to 216.
  if (Node* number = _rankNumber.Get())
    number->Transform().anchoredPosition.x = _rankNumberX - (_rankBarWidth - width) / 2.f;
}

bool ClearableBadge::IsShowing() const {
  const Node* root = _root.Get();
  return root && root->ActiveSelf();
}

void ClearableBadge::BtnEvent_Explain() {
  const std::string words = Explanation(_drawn);
  // Hidden has no explanation, so a press then shows no toast.
  if (!words.empty()) CommonFunction::ShowHint(words);
}

}  // namespace tenfold
