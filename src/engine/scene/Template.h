#pragma once
// Templates: node trees stored as JSON under resource paths such as
// "Prefabs/UI/PauseUI" (the file assets/Prefabs/UI/PauseUI.json), loaded into a
// prototype tree and instantiated under a parent as often as needed. The
// format is described in docs/templates.md.
//
// Loading checks everything up front: a file that is not JSON, a field of the
// wrong type, an unknown field or component, a node reference that does not
// resolve, or a base template that fails, gives ONE error line naming the file
// and the node path, and Load returns nullptr; nothing is built. A missing
// file gives nullptr without a line (the caller knows what was expected).
//
// Game components join templates by registering a factory under their type
// name: ComponentTypes::Register("UIButton", [](FieldReader& f) { ... }); the
// registration lasts as long as the run's SceneServices (SceneServices.h).
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Node.h"
#include "engine/scene/Rgba.h"

namespace tenfold {

class Scene;

class Template {
 public:
  Template(std::string path, std::unique_ptr<Node> prototype);
  const std::string& Path() const { return _path; }
  const Node& Prototype() const { return *_prototype; }
  // A copy appended under `parent`; its components wake when `parent` is in a scene.
  Node& Instantiate(Node& parent) const;
  Node& InstantiateAsRoot(Scene& scene) const;
  std::unique_ptr<Node> InstantiateDetached() const { return _prototype->Clone(); }

 private:
  std::string _path;
  std::unique_ptr<Node> _prototype;
};

using TemplatePtr = std::shared_ptr<const Template>;

// Templates by path: loading a path again returns the same template. The
// merged JSON of a template is kept only while others are based on it. A
// cache is not locked: one thread loads through it at a time. The run has
// one in its SceneServices (TemplateLoader loads through it); a check of the
// assets on another thread loads through a scratch cache of its own.
class TemplateCache {
 public:
  TemplateCache();
  ~TemplateCache();
  TemplateCache(const TemplateCache&) = delete;
  TemplateCache& operator=(const TemplateCache&) = delete;

  // nullptr on failure, with its line in `error` (a missing file leaves it
  // empty).
  TemplatePtr Load(std::string_view resPath, std::string& error);
  // A template from text, not cached itself (its bases are); `sourceName`
  // names it in the error line.
  TemplatePtr Parse(std::string_view jsonText, std::string_view sourceName, std::string& error);
  // Forgets every template but those others were based on (a check that
  // looks at each template once keeps only what the next one may build on).
  void KeepOnlyBases();
  size_t Size() const;
  void Clear();

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

namespace TemplateLoader {
// Through the run's cache (the current SceneServices').
TemplatePtr Load(std::string_view resPath);
// The same, handing a failure's line to the caller instead of the log; a
// missing file leaves error empty.
TemplatePtr Load(std::string_view resPath, std::string& error);
// From text; `sourceName` names it in error lines and resolves nothing ("base"
// paths are still loaded through Resources).
TemplatePtr Parse(std::string_view jsonText, std::string_view sourceName);
}  // namespace TemplateLoader

// Typed access to one component's JSON fields. Every field present must be
// read by the factory, otherwise it counts as unknown. A failed read records
// the first error; the loader reports it.
class FieldReader {
 public:
  FieldReader(const nlohmann::json& fields, Node& node);
  ~FieldReader();

  bool Has(std::string_view key) const;
  // Each Read leaves `out` unchanged when the field is absent.
  void Read(std::string_view key, float& out);
  void Read(std::string_view key, int& out);
  void Read(std::string_view key, bool& out);
  void Read(std::string_view key, std::string& out);
  void Read(std::string_view key, Vec2& out);
  void Read(std::string_view key, Rgba& out);
  // One of the listed names.
  template <class E>
  void ReadEnum(std::string_view key, E& out, std::initializer_list<std::pair<const char*, E>> names) {
    std::string s;
    if (!Has(key)) return (void)Mark(key);
    Read(key, s);
    for (const auto& [n, v] : names)
      if (s == n) return (void)(out = v);
    if (!Failed()) Fail(std::string("field \"") + std::string(key) + "\": unknown value \"" + s + "\"");
  }
  // A node path relative to the component's node ("Viewport/Content");
  // `assign` gets the node once the whole tree is built.
  void ReadNodeRef(std::string_view key, std::function<void(Node&)> assign);
  // The node the component will sit on (in the prototype tree).
  Node& GetNode() const { return _node; }

  void Fail(std::string message);
  bool Failed() const { return !_error.empty(); }
  const std::string& Error() const { return _error; }

 private:
  friend struct TemplateBuilder;
  void Mark(std::string_view key);
  const nlohmann::json* Field(std::string_view key);
  struct Impl;
  std::unique_ptr<Impl> _impl;
  Node& _node;
  std::string _error;
};

namespace ComponentTypes {
using Factory = std::function<std::unique_ptr<Component>(FieldReader&)>;
// Registers (or replaces) a component type for the current SceneServices'
// templates. Throws std::logic_error once the set is sealed.
void Register(std::string typeName, Factory factory);
// Seals (or opens again) the current SceneServices' set of types. The boot
// seals it once every type is in, before the first template loads: from then
// on the run's templates name a fixed set, which the template check's
// threads read while the frame thread runs, and a type registered anywhere
// else (a fixture's own, after the boot) fails at once instead of working in
// one test and not in the game.
void Seal(bool sealed = true);
bool IsRegistered(std::string_view typeName);
// The factory for a type name (the engine's own types are built in), or nullptr.
const Factory* Find(std::string_view typeName);
}  // namespace ComponentTypes

}  // namespace tenfold
