/*
 * Implements the ownership, lifetime and placement of scene tree nodes. Detach, SetParent and
 * Destroy all unlink a node through TakeFromOwner, and AddChild links it in again, passes the
 * scene down the subtree and wakes components that have not yet been awake. Matrices and
 * rectangles are computed on demand by walking up the parents, so a change to an ancestor shows at
 * the next call. Handles watch the shared _alive cell, which is nulled when a node is destroyed or
 * freed.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Group.h"
#include "engine/scene/RectMask.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace tenfold {

NodeHandle::NodeHandle(const Node* node) {
  if (node) _alive = node->_alive;
}

// A handle to a node inside the cloned subtree is redirected to that node's copy. A handle to a
// node outside it, or a null one, comes back unchanged.
NodeHandle Component::Remap(const CloneMap& map, const NodeHandle& handle) {
  Node* n = handle.Get();
  if (!n) return handle;
  auto it = map.find(n);
  return it != map.end() ? NodeHandle(it->second) : handle;
}

RectTransform& Component::Transform() const {
  return _node->Transform();
}

void Behaviour::Changed() const {
  if (Scene* scene = GetNode().GetScene()) scene->MarkChanged();
}

void Behaviour::Changed(const Node& node) const {
  if (Scene* scene = node.GetScene()) scene->MarkChanged(node);
}

bool Component::IsActiveAndEnabled() const {
  return enabled && _node && _node->ActiveInHierarchy();
}

Node::Node(Key, std::string name) : _name(std::move(name)), _alive(std::make_shared<Node*>(this)) {}

std::unique_ptr<Node> Node::Create(std::string name) {
  return std::make_unique<Node>(Key{}, std::move(name));
}

Node::~Node() {
  *_alive = nullptr;
  // Children go first so that a component's OnDestroy can still reach its
  // parent; the parent's components are still alive at that point.
  while (!_children.empty()) _children.pop_back();
  // All OnDestroy calls finish before the components are cleared, so one component can still reach
  // another on the same node.
  for (auto& c : _components) c->OnDestroy();
  _components.clear();
  _walkLookupsValid = false;
}

std::string Node::Path() const {
  std::string path = _name;
  for (const Node* n = _parent; n; n = n->_parent) path = n->_name + "/" + path;
  return "/" + path;
}

void Node::SetActive(bool active) {
  if (active == _active) return;
  _active = active;
  NoteStructure();
}

void Node::NoteStructure() const {
  if (_scene) _scene->NoteStructureChange();
}

// A detached node counts as inactive whatever its flags say.
bool Node::ActiveInHierarchy() const {
  if (!_scene) return false;
  for (const Node* n = this; n; n = n->_parent)
    if (!n->_active || n->_destroyed) return false;
  return true;
}

std::vector<Node*> Node::ChildrenSnapshot() const {
  std::vector<Node*> out;
  out.reserve(_children.size());
  for (const auto& c : _children) out.push_back(c.get());
  return out;
}

Node& Node::CreateChild(std::string name) {
  return AddChild(Create(std::move(name)));
}

Node& Node::AddChild(std::unique_ptr<Node> child) {
  return AddChild(std::move(child), _children.size());
}

Node& Node::AddChild(std::unique_ptr<Node> child, size_t index) {
  Node& ref = *child;
  ref._parent = this;
  index = std::min(index, _children.size());
  _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
  // The scene must be set on the whole subtree before AwakeRecursive, so that Awake can already
  // use GetScene and the parent links.
  ref.SetSceneRecursive(_scene);
  NoteStructure();
  if (_scene) ref.AwakeRecursive();
  return ref;
}

// Unlinks the node but leaves _scene as it was. The caller settles it: Detach clears it, and
// AddChild overwrites it.
std::unique_ptr<Node> Node::TakeFromOwner() {
  NoteStructure();
  if (_parent) {
    auto& siblings = _parent->_children;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    // Ownership moves out before the erase; erasing a slot that still owned the node would free it
    // while this method runs.
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    _parent = nullptr;
    return self;
  }
  if (_scene) return _scene->TakeRoot(*this);
  return nullptr;
}

std::unique_ptr<Node> Node::Detach() {
  auto self = TakeFromOwner();
  if (self) SetSceneRecursive(nullptr);
  return self;
}

void Node::SetParent(Node* newParent, bool keepWorld) {
  if (_destroyed) return;
  // Already in the wanted place, so the sibling order stays untouched. A detached top with a null
  // parent passes this test and is refused below.
  if (newParent == _parent && (newParent || _scene)) return;
  if (newParent && newParent->IsChildOf(*this)) {
    Log::Write(LogLevel::Error,
               "Node \"" + Path() + "\" cannot move under itself (\"" + newParent->Path() + "\")");
    return;
  }
  Scene* targetScene = newParent ? newParent->_scene : _scene;
  if (!newParent && !_scene) {
    Log::Write(LogLevel::Error, "Node \"" + Path() + "\" is not in a scene and has no parent to leave");
    return;
  }
  Affine2 world;
  // Taken before unlinking, because the world matrix depends on the old parent chain.
  if (keepWorld) world = WorldMatrix();
  auto self = TakeFromOwner();
  if (!self) return;
  Node& me = newParent ? newParent->AddChild(std::move(self)) : targetScene->AddRoot(std::move(self));
  if (keepWorld) {
    const Affine2 parentWorld =
        newParent ? newParent->WorldMatrix() : Affine2::TRS(targetScene->ScreenRect().Min(), 0.f, {1, 1});
    // Solves parentWorld * local = world. With a parent at (100, 50) scaled by 2 and a node at
    // world (140, 90), the local translation is (20, 20).
    const Affine2 local = parentWorld.Inverse() * world;
    const Vec2 s = local.ScaleFactors();
    me._rect.localScale = {s.x, s.y};
    me._rect.rotation = local.RotationDegrees();
    const Rect pr = me.ParentRect();
    // The pivot's place in the parent if anchoredPosition were zero. Subtracting it from the
    // wanted pivot position leaves the offset to store: (20, 20) minus (5, 5) gives (15, 15).
    const Vec2 pivotAtZero = RectTransform{me._rect}.PivotInParent(pr) - me._rect.anchoredPosition;
    me._rect.anchoredPosition = Vec2{local.tx, local.ty} - pivotAtZero;
  }
}

size_t Node::SiblingIndex() const {
  if (_parent) {
    const auto& s = _parent->_children;
    for (size_t i = 0; i < s.size(); ++i)
      if (s[i].get() == this) return i;
  }
  if (_scene) return _scene->RootIndex(*this);
  return 0;
}

// The index counts places after the node has been taken out: in A B C D, moving A to 2 gives B C A
// D.
void Node::SetSiblingIndex(size_t index) {
  if (!_parent) {
    if (_scene) _scene->MoveRoot(*this, index);
    return;
  }
  auto& s = _parent->_children;
  const size_t from = SiblingIndex();
  NoteStructure();
  auto self = std::move(s[from]);
  s.erase(s.begin() + static_cast<std::ptrdiff_t>(from));
  index = std::min(index, s.size());
  s.insert(s.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void Node::SetAsLastSibling() {
  // The largest size_t, which the clamp turns into the last place.
  SetSiblingIndex(static_cast<size_t>(-1));
}
void Node::SetAsFirstSibling() {
  SetSiblingIndex(0);
}

// Empty parts are skipped, so a leading, doubled or trailing slash changes nothing. Among children
// of the same name the first wins, and ".." above the top node yields null.
Node* Node::Find(std::string_view path) const {
  const Node* cur = this;
  while (cur && !path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      cur = cur->_parent;
      continue;
    }
    const Node* next = nullptr;
    for (const auto& c : cur->_children)
      if (c->_name == part) {
        next = c.get();
        break;
      }
    cur = next;
  }
  return const_cast<Node*>(cur);
}

bool Node::IsChildOf(const Node& ancestor) const {
  for (const Node* n = this; n; n = n->_parent)
    if (n == &ancestor) return true;
  return false;
}

// Fills the map from originals to copies while copying. Components are attached directly, without
// Awake, which waits until the copy joins a scene.
std::unique_ptr<Node> Node::CloneInto(CloneMap& map) const {
  auto copy = Create(_name);
  copy->_active = _active;
  copy->_rect = _rect;
  copy->_drawsWithin = _drawsWithin;
  map[this] = copy.get();
  for (const auto& c : _components) {
    auto cc = c->Clone();
    cc->_node = copy.get();
    copy->_components.push_back(std::move(cc));
  }
  for (const auto& ch : _children) {
    auto cc = ch->CloneInto(map);
    cc->_parent = copy.get();
    copy->_children.push_back(std::move(cc));
  }
  return copy;
}

void Node::RemapRecursive(const CloneMap& map) {
  for (auto& c : _components) c->OnCloned(map);
  for (auto& ch : _children) ch->RemapRecursive(map);
}

std::unique_ptr<Node> Node::Clone() const {
  CloneMap map;
  auto copy = CloneInto(map);
  // A separate pass after all copying, since a component may refer to a node that is copied later
  // than itself.
  copy->RemapRecursive(map);
  return copy;
}

void Node::MarkDestroyedRecursive() {
  _destroyed = true;
  *_alive = nullptr;
  for (auto& c : _children) c->MarkDestroyedRecursive();
}

void Node::Destroy() {
  if (_destroyed) return;
  Scene* scene = _scene;
  // Marked before unlinking, so the handles to the whole subtree are null by the time the node
  // leaves the tree.
  MarkDestroyedRecursive();
  auto self = TakeFromOwner();
  if (!self) return;  // the top of a detached tree: its owner frees it
  if (scene) scene->Bury(std::move(self));
  // A detached node is freed at once: no event or tween can reach it.
}

void Node::DestroyChildren() {
  // Destroy erases from _children, so the loop runs over a snapshot.
  for (Node* c : ChildrenSnapshot()) c->Destroy();
}

Rect Node::ParentRect() const {
  if (_parent) return _parent->LocalRect();
  if (_scene) return _scene->ScreenRect();
  return {};
}

Rect Node::LocalRect() const {
  return _rect.LocalRectIn(ParentRect().Size());
}

Affine2 Node::LocalMatrix() const {
  return _rect.LocalMatrixIn(ParentRect());
}

Affine2 Node::WorldMatrix() const {
  // The local matrix is applied first, then the parent's.
  if (_parent) return _parent->WorldMatrix() * LocalMatrix();
  return LocalMatrix();
}

std::array<Vec2, 4> Node::WorldCorners() const {
  const Affine2 m = WorldMatrix();
  const Rect r = LocalRect();
  return {m.Apply({r.xMin(), r.yMin()}), m.Apply({r.xMin(), r.yMax()}), m.Apply({r.xMax(), r.yMax()}),
          m.Apply({r.xMax(), r.yMin()})};
}

// For a rotated node the box is larger than the rect: a 2 by 2 square turned by 45 degrees gives
// about 2.83 by 2.83.
Rect Node::WorldRect() const {
  const auto c = WorldCorners();
  Vec2 mn = c[0], mx = c[0];
  for (const Vec2& p : c) {
    mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
    mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
  }
  return tenfold::Rect::FromMinMax(mn, mx);
}

Vec2 Node::AnchoredPositionForWorld(Vec2 world) const {
  const Vec2 inParent = _parent ? _parent->WorldToLocal(world) : world;
  const Vec2 pivotAtZero = _rect.PivotInParent(ParentRect()) - _rect.anchoredPosition;
  return inParent - pivotAtZero;
}

// The separate flag lets a failed lookup be remembered too, so a node without either component is
// not searched again.
const Node::WalkComponents& Node::WalkLookups() const {
  if (!_walkLookupsValid) {
    _walkLookups = {GetComponent<Group>(), GetComponent<RectMask>()};
    _walkLookupsValid = true;
  }
  return _walkLookups;
}

Component& Node::AddComponent(std::unique_ptr<Component> component) {
  _walkLookupsValid = false;
  Component& ref = *component;
  ref._node = this;
  _components.push_back(std::move(component));
  NoteStructure();
  if (_scene && !ref._awoken) {
    // Set before the call, so Awake runs once even if it moves the node and AwakeRecursive comes
    // past again.
    ref._awoken = true;
    ref.Awake();
  }
  return ref;
}

void Node::SetSceneRecursive(Scene* scene) {
  _scene = scene;
  for (auto& c : _children) c->SetSceneRecursive(scene);
}

void Node::AwakeRecursive() {
  // Parents first; Awake may add children or components, so walk by index.
  for (size_t i = 0; i < _components.size(); ++i) {
    // The reference stays valid if Awake adds components: the vector may reallocate, but it holds
    // only pointers to them.
    Component& c = *_components[i];
    if (!c._awoken) {
      c._awoken = true;
      c.Awake();
    }
  }
  for (size_t i = 0; i < _children.size(); ++i) _children[i]->AwakeRecursive();
}

}  // namespace tenfold
