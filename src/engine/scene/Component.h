#pragma once
// Component: a piece of behaviour or drawing attached to a Node, found with
// Node::GetComponent<T>(). The node owns its components; a component lives
// exactly as long as its node.
//
// Lifecycle: Awake() runs once, when the component first belongs to a node
// that is part of a Scene (at once for AddComponent on a live node; for a
// detached tree, such as a freshly cloned template, when the tree is added to
// the scene). OnDestroy() runs when the node is finally freed. Template
// prototypes never enter a scene and are never awoken.
//
// Cloning: Node::Clone copies every component through Clone() (derive from
// ClonableComponent<T> to get it from the copy constructor), then calls
// OnCloned with the map from original to copied nodes so that references to
// nodes inside the cloned tree point at the copies. Runtime listeners
// (Signal) are not part of a component's serialized state and are dropped by
// the copies of the engine's components.
#include <memory>
#include <unordered_map>

namespace tenfold {

class Node;
class RectTransform;
class NodeHandle;

using CloneMap = std::unordered_map<const Node*, Node*>;

class Component {
 public:
  virtual ~Component() = default;
  Component& operator=(const Component&) = delete;

  Node& GetNode() const { return *_node; }
  RectTransform& Transform() const;
  // Enabled, and its node is active in the hierarchy (and not destroyed).
  bool IsActiveAndEnabled() const;

  virtual std::unique_ptr<Component> Clone() const = 0;
  virtual void OnCloned(const CloneMap&) {}
  virtual void Awake() {}
  virtual void OnDestroy() {}

  bool enabled = true;

  // What kind of component this is, known without a dynamic_cast: the walks
  // that run every frame (drawing, hit testing, the behaviours' updates) ask
  // it of every component of every node.
  enum class Kind : unsigned char { Plain, Behaviour, Graphic, Image, Text };
  Kind GetKind() const { return _kind; }
  bool IsGraphic() const { return _kind == Kind::Graphic || _kind == Kind::Image || _kind == Kind::Text; }

 protected:
  Component() = default;
  Component(const Component& other) : enabled(other.enabled), _kind(other._kind) {}
  // Set by the constructors of the kinds above (the most derived one wins).
  void SetKind(Kind kind) { _kind = kind; }

  // A handle to the copy of the referenced node when it lies in the cloned
  // tree, otherwise the handle unchanged.
  static NodeHandle Remap(const CloneMap& map, const NodeHandle& handle);

 private:
  friend class Node;
  Node* _node = nullptr;
  bool _awoken = false;
  Kind _kind = Kind::Plain;
};

// Implements Clone() with the derived class's copy constructor.
template <class Derived, class Base = Component>
class ClonableComponent : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

// A component with per-frame hooks, run by Scene::Update / Scene::LateUpdate
// for every enabled behaviour on an active node, in draw order.
//
// A frame in which nothing changed is not drawn (Scene::TakeChanges): a
// behaviour whose hooks say what they touch (ReportsChanges, then Changed()
// or Changed(node) from the hooks whenever they change what is drawn) lets
// a frame at rest go undrawn; one that does not say counts as changing
// anything every frame its hooks run.
class Behaviour : public Component {
 public:
  virtual void Update(float /*dt*/) {}
  virtual void LateUpdate(float /*dt*/) {}
  virtual bool ReportsChanges() const { return false; }

 protected:
  Behaviour() { SetKind(Kind::Behaviour); }
  Behaviour(const Behaviour&) = default;
  // What the hooks changed: anything, or the subtree of `node`.
  void Changed() const;
  void Changed(const Node& node) const;
};

}  // namespace tenfold
