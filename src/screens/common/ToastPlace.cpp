#include "screens/common/ToastPlace.h"

#include <string>

#include "engine/scene/Button.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "engine/scene/Toggle.h"
#include "uikit/UIManager.h"

namespace tenfold::ToastPlace {

namespace {

// A little air between the toast and what it keeps clear of.
constexpr float kMargin = 8.f;
constexpr float kStep = 4.f;

bool Meets(const Rect& a, const Rect& b) {
  return b.w > 0.f && b.h > 0.f && a.x < b.x + b.w + kMargin && b.x < a.x + a.w + kMargin &&
         a.y < b.y + b.h + kMargin && b.y < a.y + a.h + kMargin;
}

bool Clear(const Rect& toast, const std::vector<const std::vector<Rect>*>& lists, const Rect& screen) {
  if (toast.y < screen.y || toast.y + toast.h > screen.y + screen.h) return false;
  for (const std::vector<Rect>* list : lists)
    for (const Rect& r : *list)
      if (Meets(toast, r)) return false;
  return true;
}

// The nearest shift (down first at each distance) that clears the lists.
bool Nearest(const Rect& toast, const std::vector<const std::vector<Rect>*>& lists, const Rect& screen,
             float& shift) {
  for (float d = 0.f; d <= screen.h; d += kStep) {
    for (const float s : {-d, d}) {
      Rect moved = toast;
      moved.y += s;
      if (Clear(moved, lists, screen)) {
        shift = s;
        return true;
      }
    }
  }
  return false;
}

}  // namespace

float Shift(const Rect& toast, const KeepClear& keep, const Rect& screen) {
  float shift = 0.f;
  if (Nearest(toast, {&keep.must, &keep.rather}, screen, shift)) return shift;
  if (Nearest(toast, {&keep.must}, screen, shift)) return shift;
  return 0.f;
}

KeepClear OfShowingCards(const char* except) {
  KeepClear keep;
  UIManager& ui = UIManager::Instance();
  for (const std::string& name : ui.ShowingViews()) {
    if (name == except) continue;
    const Node* root = ui.GetGameUIRoot(name);
    const Node* card = root ? root->Find("BG") : nullptr;
    if (!card || !card->ActiveInHierarchy()) continue;
    const Node* title = card->Find("Title");
    if (title && title->ActiveInHierarchy()) keep.must.push_back(title->WorldRect());
    // The card's controls may sit beside it in the screen (the settings'
    // rows); a shade that takes taps all over the screen is not one.
    const Rect screen = root->WorldRect();
    const auto add = [&screen](std::vector<Rect>& to, const Node& node) {
      const Rect r = node.WorldRect();
      if (r.w < screen.w || r.h < screen.h) to.push_back(r);
    };
    for (const Button* button : root->GetComponentsInChildren<Button>()) add(keep.must, button->GetNode());
    for (const Toggle* toggle : root->GetComponentsInChildren<Toggle>()) add(keep.must, toggle->GetNode());
    for (const Text* text : root->GetComponentsInChildren<Text>())
      if (text->enabled && !text->text.empty() && &text->GetNode() != title) add(keep.rather, text->GetNode());
  }
  return keep;
}

}  // namespace tenfold::ToastPlace
