/*
 * Owns the node tree and drives it through each frame. Walk, and the behaviour hooks built on it,
 * start from DrawLayers, so once layers are set, nodes outside them are neither walked nor
 * updated. Destroyed nodes wait in the graveyard until ReapDestroyed frees them, while TakeRoot
 * and AddRoot pass ownership of whole trees out and in.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/EventSystem.h"
#include "engine/scene/Input.h"
#include "engine/scene/Tween.h"

namespace tenfold {

Scene::Scene()
    : _input(std::make_unique<Input>()),
      _tweens(std::make_unique<TweenManager>()),
      _events(std::make_unique<EventSystem>(*this)) {}

Scene::~Scene() {
  // Runs before the members are destroyed, so the tween manager and the other services still exist
  // while the nodes go.
  _tweens->KillAll();
  // Roots in reverse, then whatever was destroyed but not yet reaped.
  while (!_roots.empty()) _roots.pop_back();
  ReapDestroyed();
}

Node& Scene::CreateRoot(std::string name) {
  return AddRoot(Node::Create(std::move(name)));
}

Node& Scene::AddRoot(std::unique_ptr<Node> root) {
  Node& ref = *root;
  ref._parent = nullptr;
  _roots.push_back(std::move(root));
  // The root is already listed and gets its scene before it wakes, so waking components can look
  // it up.
  ref.SetSceneRecursive(this);
  ref.AwakeRecursive();
  return ref;
}

Node* Scene::FindRoot(std::string_view name) const {
  for (const auto& r : _roots)
    if (r->Name() == name) return r.get();
  return nullptr;
}

Node* Scene::Find(std::string_view path) const {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  const size_t slash = path.find('/');
  Node* root = FindRoot(path.substr(0, slash));
  if (!root || slash == std::string_view::npos) return root;
  return root->Find(path.substr(slash + 1));
}

// Layers that are gone or in another scene are skipped. If that removes all of them the result is
// empty; the roots are not used instead.
std::vector<Node*> Scene::DrawLayers() const {
  std::vector<Node*> out;
  if (_layers.empty()) {
    for (const auto& r : _roots) out.push_back(r.get());
  } else {
    for (const auto& h : _layers)
      if (Node* n = h.Get(); n && n->GetScene() == this) out.push_back(n);
  }
  return out;
}

void Scene::Walk(const NodeVisitor& visit) const {
  for (Node* layer : DrawLayers()) {
    // The subtree walk tests each node's own flag only, so inactive ancestors of a nested layer
    // must be caught here.
    if (!layer->ActiveInHierarchy()) continue;
    const Node* parent = layer->Parent();
    WalkSubtree(*layer, parent ? StateOf(*parent) : WalkState{}, visit);
  }
}

void Scene::ForEachBehaviour(const std::function<void(Behaviour&)>& f) {
  // Collect first: behaviours may create, move or destroy nodes.
  std::vector<std::pair<NodeHandle, Behaviour*>> list;
  list.reserve(_lastBehaviourCount);
  Walk([&list](Node& n, const WalkState&) {
    for (size_t i = 0; i < n.ComponentCount(); ++i)
      if (Component& c = n.ComponentAt(i); c.GetKind() == Component::Kind::Behaviour)
        list.emplace_back(NodeHandle(&n), static_cast<Behaviour*>(&c));
    return true;
  });
  _lastBehaviourCount = list.size();
  // Checked again before each call, since an earlier behaviour may have destroyed or disabled this
  // one.
  for (auto& [h, b] : list)
    if (h.Get() && b->IsActiveAndEnabled()) f(*b);
}

void Scene::Update(float dt) {
  ForEachBehaviour([dt](Behaviour& b) { b.Update(dt); });
}

void Scene::LateUpdate(float dt) {
  ForEachBehaviour([dt](Behaviour& b) { b.LateUpdate(dt); });
}

void Scene::ReapDestroyed() {
  // OnDestroy may destroy more nodes: keep going until nothing is left.
  while (!_graveyard.empty()) {
    // Moved out first, so nodes buried during the clear land in the graveyard and not in the
    // vector being cleared.
    auto batch = std::move(_graveyard);
    _graveyard.clear();
    batch.clear();
  }
}

std::unique_ptr<Node> Scene::TakeRoot(const Node& root) {
  auto it = std::find_if(_roots.begin(), _roots.end(), [&root](const auto& p) { return p.get() == &root; });
  if (it == _roots.end()) return nullptr;
  auto self = std::move(*it);
  _roots.erase(it);
  return self;
}

void Scene::Bury(std::unique_ptr<Node> node) {
  _graveyard.push_back(std::move(node));
}

size_t Scene::RootIndex(const Node& root) const {
  for (size_t i = 0; i < _roots.size(); ++i)
    if (_roots[i].get() == &root) return i;
  return 0;
}

void Scene::MoveRoot(const Node& root, size_t index) {
  auto self = TakeRoot(root);
  if (!self) return;
  // The index counts after removal: with roots A, B, C, moving A to 1 gives B, A, C.
  index = std::min(index, _roots.size());
  _roots.insert(_roots.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

}  // namespace tenfold
