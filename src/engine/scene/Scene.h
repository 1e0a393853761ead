#pragma once
// Scene: the top of the node tree. It holds several named roots, like scenes
// loaded side by side ("/UIRoot", "/Map_Classic", "/Map_Bottom"), the screen
// size in design units (the parent rect of every root), and the per-scene
// services: pointer events, tweens and the raw input state of the frame.
//
// Draw order: the layers returned by DrawLayers() are walked in order (the
// roots in their order unless SetDrawLayers chose specific subtrees, e.g.
// Bottom canvas, board, Middle canvas, Top canvas); inside a layer, parents
// before children and children in order, so later ones are drawn on top.
// Hit testing walks the same order backwards.
//
// The frame calls, in this order: Events() feeding, Update(dt), Tweens().Update
// (dt), LateUpdate(dt), draw, then ReapDestroyed().
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/SceneWalk.h"

namespace tenfold {

class EventSystem;
class TweenManager;
struct Input;

// What may have changed in a scene since it was last asked (TakeChanges):
// the frame draws again only that. Whatever changes the tree reports here:
// a change of its shape by itself (StructureRevision), pointer events (the
// EventSystem), the tweens (their targets), the behaviours (what they say
// they touched, or anything), and the frame for every other piece of code
// it runs that it cannot vouch for (timers, the managers' steps).
struct SceneChanges {
  bool anywhere = false;
  // Subtrees whose placement or looks may have changed; empty with
  // `anywhere` false: nothing changed.
  std::vector<NodeHandle> subtrees;
  bool None() const { return !anywhere && subtrees.empty(); }
};

class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // Roots. CreateRoot appends a new root; AddRoot adopts a detached tree.
  Node& CreateRoot(std::string name);
  Node& AddRoot(std::unique_ptr<Node> root);
  size_t RootCount() const { return _roots.size(); }
  Node* Root(size_t index) const { return index < _roots.size() ? _roots[index].get() : nullptr; }
  Node* FindRoot(std::string_view name) const;
  // "/Root/Child/Grandchild" (the leading slash may be left out).
  Node* Find(std::string_view path) const;

  // Design size of the screen; the parent rect of every root is
  // (0, 0, width, height). Default 1080 x 1920.
  void SetScreenSize(Vec2 size) { _screenSize = size; }
  Vec2 ScreenSize() const { return _screenSize; }
  tenfold::Rect ScreenRect() const { return {0, 0, _screenSize.x, _screenSize.y}; }

  // Subtrees drawn (and hit) in this order. Empty: every root in order.
  void SetDrawLayers(std::vector<NodeHandle> layers) {
    _layers = std::move(layers);
    NoteStructureChange();
  }
  std::vector<Node*> DrawLayers() const;
  // Walks every active node of the draw layers in draw order.
  void Walk(const NodeVisitor& visit) const;

  // Behaviour hooks of every enabled behaviour on an active node. The
  // behaviours are found by a walk of the tree only when its shape changed
  // since the last time (StructureRevision).
  void Update(float dt);
  void LateUpdate(float dt);

  // Moves on whenever the tree's shape changes: nodes added, moved,
  // reordered, destroyed or switched on or off, components added, the draw
  // layers set. What is gathered by a walk of the tree stays good until then.
  uint64_t StructureRevision() const { return _structure; }
  void NoteStructureChange() { ++_structure; }

  // Reports a change that may be anywhere, or one confined to a subtree.
  void MarkChanged() { _changes.anywhere = true; }
  void MarkChanged(const Node& subtree);
  // What changed since the last call (a change of the tree's shape counts as
  // anywhere), and starts afresh.
  SceneChanges TakeChanges();

  // Frees the nodes destroyed since the last call (their components get
  // OnDestroy first). Destroying further nodes from OnDestroy is fine.
  void ReapDestroyed();
  size_t PendingDestroyCount() const { return _graveyard.size(); }

  EventSystem& Events() { return *_events; }
  TweenManager& Tweens() { return *_tweens; }
  Input& GetInput() { return *_input; }

 private:
  friend class Node;
  std::unique_ptr<Node> TakeRoot(const Node& root);
  void Bury(std::unique_ptr<Node> node);
  size_t RootIndex(const Node& root) const;
  void MoveRoot(const Node& root, size_t index);
  void ForEachBehaviour(const std::function<void(Behaviour&)>& f);
  std::vector<std::pair<NodeHandle, Behaviour*>> _behaviours;
  uint64_t _behavioursAt = 0;
  bool _haveBehaviours = false;
  uint64_t _structure = 0;
  uint64_t _structureTaken = 0;
  SceneChanges _changes;

  std::vector<std::unique_ptr<Node>> _roots;
  std::vector<std::unique_ptr<Node>> _graveyard;
  std::vector<NodeHandle> _layers;
  Vec2 _screenSize{1080.f, 1920.f};
  std::unique_ptr<Input> _input;
  std::unique_ptr<TweenManager> _tweens;
  std::unique_ptr<EventSystem> _events;
};

}  // namespace tenfold
