/*
 * Owns the root nodes, drives the behaviours and keeps account of what changed between frames.
 * Everything gathered from the tree hangs on one counter, _structure: the cached behaviour list
 * and TakeChanges both compare it with the value they last saw. Nodes handed to Bury stay
 * allocated in _graveyard until ReapDestroyed, so code still running in the frame can hold
 * pointers to them. Walk and the layer list set the order in which both drawing and the behaviour
 * hooks proceed.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/EventSystem.h"
#include "engine/scene/Input.h"
#include "engine/scene/Tween.h"

namespace tenfold {

Scene::Scene()
    : _input(std::make_unique<Input>()),
      _tweens(std::make_unique<TweenManager>(this)),
      _events(std::make_unique<EventSystem>(*this)) {}

Scene::~Scene() {
  // Tweens are killed while the nodes still exist; the members themselves are only destroyed after
  // this body has freed the tree.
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
  // The root is listed and knows its scene before anything wakes, so code run by AwakeRecursive
  // can already find it. The reference stays good if that code adds roots, as the vector moves
  // only the owning pointers.
  ref.SetSceneRecursive(this);
  NoteStructureChange();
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
  // "/A/B/C" looks up root A and passes "B/C" on to it; a path without a slash is the root itself.
  if (!root || slash == std::string_view::npos) return root;
  return root->Find(path.substr(slash + 1));
}

std::vector<Node*> Scene::DrawLayers() const {
  std::vector<Node*> out;
  if (_layers.empty()) {
    for (const auto& r : _roots) out.push_back(r.get());
  } else {
    // Handles that no longer resolve, or whose node left this scene, are skipped. If all are stale
    // nothing is drawn: the fallback to the roots applies only to an empty _layers.
    for (const auto& h : _layers)
      if (Node* n = h.Get(); n && n->GetScene() == this) out.push_back(n);
  }
  return out;
}

void Scene::Walk(const NodeVisitor& visit) const {
  for (Node* layer : DrawLayers()) {
    if (!layer->ActiveInHierarchy()) continue;
    const Node* parent = layer->Parent();
    // A layer may sit deep in the tree, so the groups, masks and transforms above it are worked
    // out first.
    WalkSubtree(*layer, parent ? StateOf(*parent) : WalkState{}, visit);
  }
}

void Scene::ForEachBehaviour(const std::function<void(Behaviour&)>& f) {
  // The flag covers the first call, when both revisions are still 0. Disabled behaviours are
  // gathered too and filtered at call time.
  if (!_haveBehaviours || _behavioursAt != _structure) {
    _behaviours.clear();
    Walk([this](Node& n, const WalkState&) {
      for (size_t i = 0; i < n.ComponentCount(); ++i)
        if (Component& c = n.ComponentAt(i); c.GetKind() == Component::Kind::Behaviour)
          _behaviours.emplace_back(NodeHandle(&n), static_cast<Behaviour*>(&c));
      return true;
    });
    _behavioursAt = _structure;
    _haveBehaviours = true;
  }
  // A copy: behaviours may create, move or destroy nodes, which gathers the
  // list anew for the next call; this one goes on with what it found.
  const auto list = _behaviours;
  for (const auto& [h, b] : list)
    if (h.Get() && b->IsActiveAndEnabled()) f(*b);
}

void Scene::Update(float dt) {
  ForEachBehaviour([this, dt](Behaviour& b) {
    b.Update(dt);
    if (!b.ReportsChanges()) MarkChanged();
  });
}

void Scene::LateUpdate(float dt) {
  ForEachBehaviour([this, dt](Behaviour& b) {
    b.LateUpdate(dt);
    if (!b.ReportsChanges()) MarkChanged();
  });
}

void Scene::MarkChanged(const Node& subtree) {
  if (_changes.anywhere) return;
  for (const NodeHandle& h : _changes.subtrees)
    if (h.Get() == &subtree) return;
  _changes.subtrees.emplace_back(&subtree);
}

SceneChanges Scene::TakeChanges() {
  SceneChanges out = std::move(_changes);
  // Moving from _changes leaves its `anywhere` flag as it was, so it has to be reset explicitly.
  _changes = SceneChanges{};
  if (_structure != _structureTaken) out.anywhere = true;
  _structureTaken = _structure;
  if (out.anywhere) out.subtrees.clear();
  return out;
}

void Scene::ReapDestroyed() {
  // OnDestroy may destroy more nodes: keep going until nothing is left.
  while (!_graveyard.empty()) {
    // Taken out first, so nodes buried by these destructors land in _graveyard and not in the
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
  NoteStructureChange();
  auto self = TakeRoot(root);
  if (!self) return;
  // The index counts the roots without the moved one: with A, B, C, moving A to 1 gives B, A, C,
  // and to 9 gives B, C, A.
  index = std::min(index, _roots.size());
  _roots.insert(_roots.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

}  // namespace tenfold
