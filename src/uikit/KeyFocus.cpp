/*
 * Keeps one focused node and moves it through a list of buttons and toggles rebuilt from the
 * showing screens on each step, so a screen that opened or closed is taken into account at once.
 * Next picks the neighbour, has the node's list scroll to it if needed and puts the mark on it.
 * Focused tests again on each call whether a tap reaches the node; PressFocused, FocusedPath and
 * LateUpdate go through it. LateUpdate turns a failed test into Clear, which hides the mark.
 */
#include "uikit/KeyFocus.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Button.h"
#include "engine/scene/EventSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Template.h"
#include "engine/scene/Toggle.h"
#include "foundation/MDebug.h"
#include "uikit/TapPress.h"
#include "uikit/UIManager.h"

namespace tenfold {

namespace {

// Buttons whose centres lie this close in height are on one line.
constexpr float kSameLine = 12.f;

bool ReadsBefore(const Node* a, const Node* b) {
  const Vec2 ca = a->WorldCenter(), cb = b->WorldCenter();
  // Centres at heights 300 and 292 are 8 apart, so x decides; at 300 and 280 the higher one comes
  // first.
  if (std::fabs(ca.y - cb.y) > kSameLine) return ca.y > cb.y;  // y grows upwards
  return ca.x < cb.x;
}

// The showing screen whose tree holds the node, and the node's path below it.
std::string ScreenPath(const Node& node) {
  UIManager& ui = UIManager::Instance();
  for (const std::string& name : ui.ShowingViews()) {
    const Node* root = ui.GetGameUIRoot(name);
    if (!root || !node.IsChildOf(*root)) continue;
    std::string path;
    for (const Node* n = &node; n && n != root; n = n->Parent()) path = "/" + n->Name() + path;
    return name + path;
  }
  // A node in none of the showing screens is named by its own scene path.
  return node.Path();
}

// The scrolling list that holds the node, when a tap could reach the list
// (its viewport's centre lands in it); nullptr otherwise.
ScrollView* ReachableList(const Node& node) {
  for (const Node* n = node.Parent(); n; n = n->Parent()) {
    ScrollView* view = n->GetComponent<ScrollView>();
    // The nearest enabled list decides alone: if it fails the tests below, outer lists are not
    // tried.
    if (!view || !view->enabled) continue;
    Node* content = view->Content();
    Node* viewport = view->Viewport();
    // A button that belongs to the list but not to its content cannot be scrolled into sight.
    if (!content || !viewport || !node.IsChildOf(*content)) return nullptr;
    Node* hit = node.GetScene()->Events().Raycast(viewport->WorldCenter());
    const Node& list = view->GetNode();
    return hit && (hit == &list || hit->IsChildOf(list)) ? view : nullptr;
  }
  return nullptr;
}

// A tap reaches it now, or will once its list has scrolled it into sight.
bool Focusable(const Node& node) {
  return TapPress::Reaches(node) || (TapPress::Pressable(node) && ReachableList(node));
}

}  // namespace

std::vector<Node*> KeyFocus::Candidates() const {
  std::vector<Node*> out;
  UIManager& ui = UIManager::Instance();
  for (const std::string& name : ui.ShowingViews()) {
    Node* root = ui.GetGameUIRoot(name);
    if (!root || !root->ActiveInHierarchy()) continue;
    auto consider = [&out](Node& node) {
      // The search keeps a node with both a Button and a Toggle from being listed twice.
      if (std::find(out.begin(), out.end(), &node) == out.end() && Focusable(node)) out.push_back(&node);
    };
    for (Button* button : root->GetComponentsInChildren<Button>()) consider(button->GetNode());
    for (Toggle* toggle : root->GetComponentsInChildren<Toggle>()) consider(toggle->GetNode());
  }
  std::stable_sort(out.begin(), out.end(), ReadsBefore);
  return out;
}

void KeyFocus::Next(bool backwards) {
  const std::vector<Node*> candidates = Candidates();
  if (candidates.empty()) {
    Clear();
    return;
  }
  // With no focused node, or one that is no longer a candidate, the search ends at end() and the
  // step starts from the first or last.
  const auto at = std::find(candidates.begin(), candidates.end(), _focused.Get());
  Node* next = nullptr;
  if (at == candidates.end()) {
    next = backwards ? candidates.back() : candidates.front();
  } else {
    const auto index = static_cast<size_t>(at - candidates.begin());
    const size_t n = candidates.size();
    // Adding n before subtracting keeps the unsigned index from wrapping below zero: with four
    // candidates, index 0 backwards gives (0 + 3) % 4 = 3.
    next = candidates[backwards ? (index + n - 1) % n : (index + 1) % n];
  }
  _focused = next;
  if (!TapPress::Reaches(*next))
    if (ScrollView* list = ReachableList(*next)) list->ShowChild(*next);
  PlaceMark(next);
}

bool KeyFocus::PressFocused() {
  Node* node = Focused();
  return node && TapPress::Click(*node);
}

void KeyFocus::Clear() {
  // The mark is only hidden, so PlaceMark can use it again.
  _focused = NodeHandle();
  if (Node* mark = _mark.Get()) mark->SetActive(false);
}

Node* KeyFocus::Focused() const {
  Node* node = _focused.Get();
  return node && TapPress::Reaches(*node) ? node : nullptr;
}

std::string KeyFocus::FocusedPath() const {
  const Node* node = Focused();
  return node ? ScreenPath(*node) : std::string();
}

void KeyFocus::LateUpdate() {
  // Frames without a focus skip the raycast inside Focused.
  if (!_focused) return;
  if (!Focused()) Clear();
}

void KeyFocus::PlaceMark(Node* on) {
  const std::string wanted = UIManager::Instance().UIPrefabPath() + kMarkTemplate;
  Node* mark = _mark.Get();
  // A different template path means the theme changed, so the old mark goes and a new one is made
  // below.
  if (mark && _markTemplate != wanted) {
    mark->Destroy();
    mark = nullptr;
  }
  if (!mark) {
    TemplatePtr prefab = TemplateLoader::Load(wanted);
    // The focus stays set without a mark; PressFocused still works.
    if (!prefab) {
      MDebug::LogError("[KeyFocus] no focus mark template " + wanted);
      return;
    }
    mark = &prefab->Instantiate(*on);
    mark->SetName(kMarkName);
    _mark = mark;
    _markTemplate = wanted;
  } else if (mark->Parent() != on) {
    mark->SetParent(on, false);
  }
  mark->SetAsLastSibling();
  // Clear may have hidden a mark that is used again.
  mark->SetActive(true);
}

}  // namespace tenfold
