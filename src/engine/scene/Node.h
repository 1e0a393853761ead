#pragma once
// Node: one element of the scene tree (a "game object"): a name, an active
// flag, a RectTransform, components, and ordered children that it owns.
// Later siblings draw over earlier ones.
//
// A node either belongs to a Scene (it is a scene root or lies under one) or
// to a detached tree owned by a std::unique_ptr (Node::Create, Clone, template
// prototypes). Detached nodes are never drawn, hit or updated.
//
// Destroy() is always safe to call, also from pointer handlers and tween
// callbacks: the node leaves the tree at once (Find, children and drawing no
// longer see it, its NodeHandles turn null) but its memory lives until
// Scene::ReapDestroyed(), which the frame calls at a safe point. Raw Node*
// therefore stay valid until the end of the frame; keep a NodeHandle to hold
// a node across frames.
//
// Paths: Find("BG/Close") walks child names from this node ("" or "." is the
// node itself, ".." its parent); Scene::Find("/UIRoot/TopCanvas") starts at a
// scene root. Inactive nodes are found too.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math2D.h"
#include "engine/scene/RectTransform.h"

namespace tenfold {

class Scene;
class Node;
class Group;
class RectMask;

// Weak reference to a node: null once the node is destroyed (or freed).
class NodeHandle {
 public:
  NodeHandle() = default;
  NodeHandle(const Node* node);  // NOLINT: implicit, handles are made from nodes freely
  Node* Get() const {
    auto p = _alive.lock();
    return p ? *p : nullptr;
  }
  Node* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const NodeHandle& o) const { return Get() == o.Get(); }
  bool operator==(const Node* n) const { return Get() == n; }

 private:
  std::weak_ptr<Node*> _alive;
};

class Node {
 public:
  // A detached node (not in any scene).
  static std::unique_ptr<Node> Create(std::string name);
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // --- identity ---
  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  Scene* GetScene() const { return _scene; }
  NodeHandle Handle() const { return NodeHandle(this); }
  // Absolute path from the scene root ("/UIRoot/TopCanvas/GameUI"); for a
  // detached tree the path from its top node.
  std::string Path() const;

  // --- activity ---
  bool ActiveSelf() const { return _active; }
  void SetActive(bool active);
  // Active, all ancestors active, not destroyed, and part of a scene.
  bool ActiveInHierarchy() const;
  bool IsDestroyed() const { return _destroyed; }

  // --- hierarchy ---
  Node* Parent() const { return _parent; }
  size_t ChildCount() const { return _children.size(); }
  Node* Child(size_t index) const { return index < _children.size() ? _children[index].get() : nullptr; }
  // Pointers to the children as they are now: safe to iterate while the
  // loop body destroys or moves children.
  std::vector<Node*> ChildrenSnapshot() const;
  Node& CreateChild(std::string name);
  // Takes ownership; appended last, or inserted at index (clamped).
  Node& AddChild(std::unique_ptr<Node> child);
  Node& AddChild(std::unique_ptr<Node> child, size_t index);
  // Moves this node under newParent (appended last). nullptr makes it a root
  // of its scene. keepWorld keeps the world position, scale and rotation by
  // adjusting the local placement; otherwise the local placement is kept.
  // Refused with an error line when newParent is this node or lies under it.
  void SetParent(Node* newParent, bool keepWorld = true);
  // Takes this node out of its parent (or its scene's roots) and hands over
  // ownership. A node that is already a detached top yields nullptr.
  std::unique_ptr<Node> Detach();
  size_t SiblingIndex() const;
  void SetSiblingIndex(size_t index);  // clamped to the last place
  void SetAsLastSibling();
  void SetAsFirstSibling();
  Node* Find(std::string_view relativePath) const;
  // True for this node itself and for every node under it.
  bool IsChildOf(const Node& ancestor) const;

  // Deep copy of this node, its components and its children (detached).
  std::unique_ptr<Node> Clone() const;
  // Deferred destruction (see the header comment). Idempotent.
  void Destroy();
  void DestroyChildren();

  // --- placement ---
  RectTransform& Transform() { return _rect; }
  const RectTransform& Transform() const { return _rect; }
  // The parent's local rect (the screen rect for a scene root, an empty rect
  // for a detached top).
  tenfold::Rect ParentRect() const;
  // Own rect in own local space (pivot at the origin).
  tenfold::Rect LocalRect() const;
  Vec2 Size() const { return LocalRect().Size(); }
  Affine2 LocalMatrix() const;               // own local -> parent local
  Affine2 WorldMatrix() const;               // own local -> world (design units)
  std::array<Vec2, 4> WorldCorners() const;  // bottom-left, top-left, top-right, bottom-right
  tenfold::Rect WorldRect() const;           // bounding box of the corners
  Vec2 WorldCenter() const { return WorldRect().Center(); }
  Vec2 WorldToLocal(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }
  Vec2 LocalToWorld(Vec2 local) const { return WorldMatrix().Apply(local); }
  // The anchoredPosition that would put this node's pivot at the world point.
  Vec2 AnchoredPositionForWorld(Vec2 world) const;

  // --- drawing ---
  // Says that this node and everything under it draw within its rect grown
  // by `margin` design units on every side (a board's cell, a grid's star):
  // the renderer skips the subtree where that lies wholly outside the clip,
  // as the rows of a long board out of sight. Negative: no such promise.
  void SetDrawsWithin(float margin) { _drawsWithin = margin; }
  float DrawsWithin() const { return _drawsWithin; }

  // --- components ---
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component& AddComponent(std::unique_ptr<Component> component);
  template <class T>
  T* GetComponent() const {
    for (const auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  // This node first, then its ancestors.
  template <class T>
  T* GetComponentInParent() const {
    for (const Node* n = this; n; n = n->_parent)
      if (auto* t = n->GetComponent<T>()) return t;
    return nullptr;
  }
  // This node and every node under it, in draw order.
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectComponents(includeInactive, [&out](Component& c) {
      if (auto* t = dynamic_cast<T*>(&c)) out.push_back(t);
    });
    return out;
  }
  size_t ComponentCount() const { return _components.size(); }
  // The components the scene walk asks every node for on every frame, looked
  // up once and kept until the node's components change.
  struct WalkComponents {
    const Group* group = nullptr;
    const RectMask* mask = nullptr;
  };
  const WalkComponents& WalkLookups() const;
  Component& ComponentAt(size_t index) const { return *_components[index]; }

  // Construct through Create / CreateChild (the key keeps it that way).
  struct Key {
    explicit Key() = default;
  };
  Node(Key, std::string name);

 private:
  friend class Scene;
  friend class NodeHandle;
  template <class F>
  void CollectComponents(bool includeInactive, F&& f) const {
    if (!includeInactive && !_active) return;
    for (const auto& c : _components) f(*c);
    for (const auto& ch : _children) ch->CollectComponents(includeInactive, f);
  }
  void SetSceneRecursive(Scene* scene);
  // Tells the node's scene (if any) that the tree's shape changed.
  void NoteStructure() const;
  void AwakeRecursive();
  void MarkDestroyedRecursive();
  std::unique_ptr<Node> CloneInto(CloneMap& map) const;
  void RemapRecursive(const CloneMap& map);
  std::unique_ptr<Node> TakeFromOwner();

  std::string _name;
  bool _active = true;
  bool _destroyed = false;
  float _drawsWithin = -1.f;
  Scene* _scene = nullptr;
  Node* _parent = nullptr;
  RectTransform _rect;
  std::vector<std::unique_ptr<Component>> _components;
  std::vector<std::unique_ptr<Node>> _children;
  std::shared_ptr<Node*> _alive;
  mutable WalkComponents _walkLookups;
  mutable bool _walkLookupsValid = false;
};

}  // namespace tenfold
