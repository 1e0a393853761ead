/*
 * Turns template JSON into prototype node trees and keeps them in a map by resource path. A load
 * runs from LoadInto through LoadFile and ParseAndBuild to BuildFrom, which calls LoadFile again
 * when the text names a base, merges the overrides into a copy of the base's JSON and only then
 * builds nodes. TemplateBuilder makes the tree first and resolves node references last, since a
 * reference may point at a node built later. A TemplateError thrown at any of these steps abandons
 * the half-built tree; LoadFile or TemplateCache::Parse catches it and turns it into text. The
 * stack of paths handed down the recursion is what stops a base chain that loops.
 */
#include <map>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneServices.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateJson.h"

namespace tenfold {

using nlohmann::json;
using template_json::Expect;
using template_json::ParseVec2;
using template_json::Quote;

namespace {

// One failure while loading; turned into the single error line by Load/Parse.
struct TemplateError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace

// ---------------------------------------------------------------- building

struct TemplateBuilder {
  // A node reference waiting for its target. A node's components are built before its children, so
  // a ScrollView's "Viewport/Content" names nodes that do not exist yet when its factory runs.
  // `node` is a plain pointer into the tree under construction, which must stay alive until
  // ResolveRefs.
  struct PendingRef {
    Node* node;
    std::string where;  // node path for messages
    std::string what;   // component type
    std::string path;
    std::function<void(Node&)> assign;
  };
  std::vector<PendingRef> refs;

  // Static, so that ApplyPatch and BuildFrom can report override errors in the same form without a
  // builder.
  [[noreturn]] static void Fail(const std::string& nodePath, const std::string& message) {
    throw TemplateError("node " + Quote(nodePath) + ": " + message);
  }

  // Receives each node key that BuildNode does not handle itself, so a misspelt key, or a "base"
  // on a child node, ends in the unknown field error. `stretch` is only recorded here; BuildNode
  // applies it after all keys are read.
  static void ReadRectField(const std::string& where, const std::string& key, const json& v,
                            RectTransform& rt, bool& stretch) {
    auto vec = [&](Vec2& out) {
      if (!ParseVec2(v, out)) Fail(where, Expect(key, "[x, y]"));
    };
    if (key == "anchorMin")
      vec(rt.anchorMin);
    else if (key == "anchorMax")
      vec(rt.anchorMax);
    else if (key == "anchor") {
      // Sets both anchors to one point. The default nlohmann::json object iterates its keys in
      // sorted order, so "anchor" comes before "anchorMax" and "anchorMin", and those refine it
      // wherever they stand in the file: "anchor" [0, 1] with "anchorMax" [1, 1] gives min (0, 1)
      // and max (1, 1).
      vec(rt.anchorMin);
      rt.anchorMax = rt.anchorMin;
    } else if (key == "pivot")
      vec(rt.pivot);
    else if (key == "pos")
      vec(rt.anchoredPosition);
    else if (key == "size")
      vec(rt.sizeDelta);
    else if (key == "scale") {
      // A single number scales both axes: 2 becomes (2, 2).
      if (v.is_number())
        rt.localScale = {v.get<float>(), v.get<float>()};
      else if (!ParseVec2(v, rt.localScale))
        Fail(where, Expect(key, "a number or [x, y]"));
    } else if (key == "rotation") {
      if (!v.is_number()) Fail(where, Expect(key, "a number"));
      rt.rotation = v.get<float>();
    } else if (key == "stretch") {
      if (!v.is_boolean()) Fail(where, Expect(key, "true or false"));
      stretch = v.get<bool>();
    } else {
      Fail(where, "unknown field " + Quote(key));
    }
  }

  // Runs the registered factory over one component's JSON, then checks what the reader recorded.
  // The component joins the node only if no read failed and no field was left over.
  void BuildComponent(Node& node, const std::string& where, const json& cj) {
    if (!cj.is_object()) Fail(where, "a component must be an object");
    auto typeIt = cj.find("type");
    if (typeIt == cj.end() || !typeIt->is_string()) Fail(where, "a component needs a \"type\" string");
    const std::string type = typeIt->get<std::string>();
    const ComponentTypes::Factory* factory = ComponentTypes::Find(type);
    if (!factory) Fail(where, "unknown component " + Quote(type));
    // The reader's Impl holds a reference to this JSON, so the copy is declared before the reader
    // and outlives it. "type" is taken out because no factory reads it and it would otherwise
    // count as unknown.
    json fields = cj;
    fields.erase("type");
    FieldReader reader(fields, node);
    std::unique_ptr<Component> c = (*factory)(reader);
    // Read here for every component type, so factories need not handle "enabled" themselves; when
    // it is absent the component keeps its own value.
    if (c) reader.Read("enabled", c->enabled);
    // A factory may return null after a failed read; the reader's own message is then kept, and
    // this general one serves only when there is none.
    if (!reader.Failed() && !c) reader.Fail("could not be created");
    // Leftover fields are looked for only after clean reads: a factory that stopped early may not
    // have reached them all, and they would be misreported as unknown.
    if (!reader.Failed())
      for (auto it = fields.begin(); it != fields.end(); ++it)
        if (!reader._impl->read.count(it.key())) {
          reader.Fail("unknown field " + Quote(it.key()));
          break;
        }
    if (reader.Failed()) Fail(where, "component " + Quote(type) + " " + reader.Error());
    // The reader ends with this call, so its references move to the builder, along with the node
    // their paths start from.
    for (auto& [path, assign] : reader._impl->refs)
      refs.push_back({&node, where, type, path, std::move(assign)});
    node.AddComponent(std::move(c));  // detached: no Awake
  }

  // Builds a node and, by recursion, everything below it. `where` grows with the depth, as in
  // "/Root/Viewport/Content", and appears in the error messages; the root gets an empty
  // parentPath. "/?" stands in for a node whose name cannot be used.
  std::unique_ptr<Node> BuildNode(const json& j, const std::string& parentPath) {
    if (!j.is_object()) Fail(parentPath + "/?", "a node must be an object");
    auto nameIt = j.find("name");
    if (nameIt == j.end() || !nameIt->is_string() || nameIt->get<std::string>().empty())
      Fail(parentPath + "/?", "a node needs a non-empty \"name\" string");
    const std::string name = nameIt->get<std::string>();
    // '/' separates the parts of a node path, so FindNodeJson could not reach a name containing
    // one.
    if (name.find('/') != std::string::npos) Fail(parentPath + "/" + name, "a node name cannot contain '/'");
    const std::string where = parentPath + "/" + name;
    auto node = Node::Create(name);
    bool stretch = false;
    // Components and children are only noted during the key loop. "components" sorts before "pos"
    // and "size", so building at once would hand factories a node whose rect is not yet filled in.
    const json* components = nullptr;
    const json* children = nullptr;
    for (auto it = j.begin(); it != j.end(); ++it) {
      const std::string& key = it.key();
      if (key == "name") continue;
      if (key == "active") {
        if (!it->is_boolean()) Fail(where, Expect(key, "true or false"));
        node->SetActive(it->get<bool>());
      } else if (key == "components") {
        if (!it->is_array()) Fail(where, Expect(key, "an array"));
        components = &*it;
      } else if (key == "children") {
        if (!it->is_array()) Fail(where, Expect(key, "an array"));
        children = &*it;
      } else {
        ReadRectField(where, key, *it, node->Transform(), stretch);
      }
    }
    // Applied after the loop because Stretch works on the whole rect. Size, position and pivot
    // written in the file are saved first and put back afterwards; absent ones become zero, zero
    // and the centre. So "stretch" true with "size" [-20, -10] ends with sizeDelta (-20, -10),
    // anchoredPosition (0, 0) and pivot (0.5, 0.5).
    if (stretch) {
      RectTransform& rt = node->Transform();
      const Vec2 size = j.contains("size") ? rt.sizeDelta : Vec2{};
      const Vec2 pos = j.contains("pos") ? rt.anchoredPosition : Vec2{};
      const Vec2 pivot = j.contains("pivot") ? rt.pivot : Vec2{0.5f, 0.5f};
      rt.Stretch();
      rt.sizeDelta = size;
      rt.anchoredPosition = pos;
      rt.pivot = pivot;
    }
    if (components)
      for (const json& cj : *components) BuildComponent(*node, where, cj);
    if (children)
      for (const json& cj : *children) node->AddChild(BuildNode(cj, where));
    return node;
  }

  // Runs once, after the root's BuildNode has returned. Each path starts from the node that holds
  // the component, not from the root, and one that finds nothing fails the whole template.
  void ResolveRefs() {
    for (auto& r : refs) {
      Node* target = r.node->Find(r.path);
      if (!target) Fail(r.where, "component " + Quote(r.what) + ": no node at " + Quote(r.path));
      r.assign(*target);
    }
  }
};

// ---------------------------------------------------------------- base + overrides

namespace {

// Walks down the "children" arrays by name and returns a pointer into `root`, or nullptr when a
// step has no match. Empty parts and "." stay on the current node, so an empty path gives the root
// itself. Among siblings with the same name the first is taken.
json* FindNodeJson(json& root, std::string_view path) {
  json* cur = &root;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    // Without a slash, substr gets npos as its length and takes the rest of the path, which makes
    // this the last round.
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    auto ch = cur->find("children");
    if (ch == cur->end() || !ch->is_array()) return nullptr;
    json* next = nullptr;
    for (json& c : *ch)
      if (c.is_object() && c.contains("name") && c["name"] == part) {
        next = &c;
        break;
      }
    if (!next) return nullptr;
    cur = next;
  }
  return cur;
}

// Merges one override into the JSON of a base node. Plain fields replace the old value whole,
// component fields are merged one by one into an existing component, and the add lists append.
// Keys come in sorted order, so "addComponents" is done before "components", and a patch can also
// alter a component it has just added.
void ApplyPatch(json& node, const json& patch, const std::string& where) {
  if (!patch.is_object()) TemplateBuilder::Fail(where, "an override must be an object");
  for (auto it = patch.begin(); it != patch.end(); ++it) {
    const std::string& key = it.key();
    if (key == "components") {
      if (!it->is_object())
        TemplateBuilder::Fail(where, Expect(key, "an object of component type to fields"));
      for (auto ct = it->begin(); ct != it->end(); ++ct) {
        if (!ct->is_object())
          TemplateBuilder::Fail(where, "override of component " + Quote(ct.key()) + ": expected an object");
        json* target = nullptr;
        // Components are matched by type name alone, so with two of the same type on a node only
        // the first can be overridden.
        if (auto comps = node.find("components"); comps != node.end() && comps->is_array())
          for (json& c : *comps)
            if (c.is_object() && c.value("type", "") == ct.key()) {
              target = &c;
              break;
            }
        if (!target)
          TemplateBuilder::Fail(where,
                                "override of component " + Quote(ct.key()) + ": the base node has none");
        for (auto f = ct->begin(); f != ct->end(); ++f) {
          if (f.key() == "type")
            TemplateBuilder::Fail(where,
                                  "override of component " + Quote(ct.key()) + ": \"type\" cannot change");
          (*target)[f.key()] = *f;
        }
      }
    } else if (key == "addComponents" || key == "addChildren") {
      if (!it->is_array()) TemplateBuilder::Fail(where, Expect(key, "an array"));
      // operator[] creates a null entry when the node has no such list yet; it is made an array
      // before anything is appended.
      json& list = node[key == "addChildren" ? "children" : "components"];
      if (list.is_null()) list = json::array();
      for (const json& x : *it) list.push_back(x);
    } else if (key == "children") {
      TemplateBuilder::Fail(where, "an override cannot replace \"children\" (use \"addChildren\")");
    } else {
      node[key] = *it;  // name, active and rect fields; checked when the tree is built
    }
  }
}

struct Loaded {
  TemplatePtr tmpl;
  // The merged tree, kept only for a template that others are based on: a
  // screen's tree of JSON is several times the size of its nodes.
  std::optional<json> source;
};

// What LoadFile reports: on return either `loaded` is set, `missing` is true or `error` holds
// text. Missing is kept apart because a top-level load passes it on silently, while BuildFrom
// treats a missing base as an error.
struct Outcome {
  const Loaded* loaded = nullptr;  // set on success (points into the cache or `own`)
  bool missing = false;
  std::string error;  // the full line on failure
};

using CacheMap = std::map<std::string, Loaded, std::less<>>;

// Declared ahead because the two call each other: BuildFrom loads a base through LoadFile, which
// builds it through BuildFrom.
void LoadFile(CacheMap& cache, std::string_view resPath, bool asBase, std::vector<std::string>& stack,
              Outcome& out);

// Builds a template from parsed text; throws TemplateError.
Loaded BuildFrom(CacheMap& cache, json doc, const std::string& fileName, std::vector<std::string>& stack) {
  if (!doc.is_object()) throw TemplateError("the top level must be an object");
  if (auto b = doc.find("base"); b != doc.end()) {
    if (!b->is_string()) throw TemplateError("field \"base\": expected a resource path (string)");
    const std::string basePath = b->get<std::string>();
    Outcome base;
    LoadFile(cache, basePath, true, stack, base);
    if (base.missing) throw TemplateError("base template " + Quote(basePath + ".json") + " not found");
    if (!base.loaded) throw TemplateError("base " + Quote(basePath) + " failed: " + base.error);
    // A copy, so the overrides leave the base's cached tree as it was for other templates built on
    // it. The source is present because LoadFile was asked for it with asBase true.
    json merged = *base.loaded->source;
    // Taken before the merge, so messages name the root as the base does even when this document
    // renames it.
    const std::string rootName = merged.value("name", "");
    for (auto it = doc.begin(); it != doc.end(); ++it) {
      if (it.key() == "base") continue;
      if (it.key() == "overrides") {
        if (!it->is_object())
          throw TemplateError("field \"overrides\": expected an object of node path to fields");
        // "overrides" sorts after "addChildren", so these paths can also reach children that the
        // same document has just added to the root.
        for (auto o = it->begin(); o != it->end(); ++o) {
          const std::string where = "/" + rootName + (o.key().empty() ? "" : "/" + o.key());
          // Looked up afresh for each override: an earlier one may have appended to a "children"
          // array, and its growth can move the elements an older pointer referred to.
          json* target = FindNodeJson(merged, o.key());
          if (!target) TemplateBuilder::Fail(where, "override of a node the base does not have");
          ApplyPatch(*target, *o, where);
        }
      } else {
        // A top-level field is wrapped as a one-field patch on the root and so follows the
        // override rules: beside a "base", "components" is an object of type to fields, and
        // "children" is refused in favour of "addChildren".
        json single = json::object();
        single[it.key()] = *it;
        ApplyPatch(merged, single, "/" + rootName);
      }
    }
    doc = std::move(merged);
  } else if (doc.contains("overrides")) {
    throw TemplateError("field \"overrides\" needs a \"base\"");
  }
  // The merged document is built as a whole, so inherited and overridden fields pass the same
  // checks. References are resolved before the Template is made, so a bad one leaves nothing to
  // cache.
  TemplateBuilder builder;
  auto root = builder.BuildNode(doc, "");
  builder.ResolveRefs();
  Loaded l;
  l.tmpl = std::make_shared<Template>(fileName, std::move(root));
  // Moved only now, since the builder was reading from `doc`. LoadFile drops it again unless the
  // template is wanted as a base.
  l.source = std::move(doc);
  return l;
}

std::string Line(const std::string& fileName, const std::string& message) {
  return "Template " + Quote(fileName) + ": " + message;
}

Loaded ParseAndBuild(CacheMap& cache, std::string_view text, const std::string& fileName,
                     std::vector<std::string>& stack) {
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::parse_error& e) {
    throw TemplateError("not valid JSON (byte " + std::to_string(e.byte) + ")");
  } catch (const json::exception& e) {
    // A number too large for any field (out of range) is no template either.
    throw TemplateError(std::string("not valid JSON (") + e.what() + ")");
  }
  return BuildFrom(cache, std::move(doc), fileName, stack);
}

// `asBase`: another template is being built on this one, so its merged tree
// is needed (and kept from now on). A template cached without it is read
// again for it; its nodes stay the ones handed out before.
void LoadFile(CacheMap& cache, std::string_view resPath, bool asBase, std::vector<std::string>& stack,
              Outcome& out) {
  auto cached = cache.find(resPath);
  // A hit is enough unless the caller needs the merged JSON and this entry has none. `cached` is
  // used again after the recursive loads below; std::map keeps iterators valid when other entries
  // are inserted.
  if (cached != cache.end() && (!asBase || cached->second.source)) {
    out.loaded = &cached->second;
    return;
  }
  const std::string fileName = std::string(resPath) + ".json";
  // The stack holds the paths now being built. If A is based on B and B on A, loading A pushes A,
  // then B, and the second request for A is stopped here.
  for (const std::string& s : stack)
    if (s == resPath) {
      out.error = Line(fileName, "its base chain comes back to itself");
      return;
    }
  // Asked before reading, so that an absent file is told apart from one that exists but gives no
  // text.
  if (!Resources::Resolve(resPath, ".json")) {
    out.missing = true;
    return;
  }
  const auto text = Resources::ReadText(resPath, ".json");
  if (!text) {
    out.error = Line(fileName, "could not be read");
    return;
  }
  stack.emplace_back(resPath);
  try {
    Loaded l = ParseAndBuild(cache, *text, fileName, stack);
    stack.pop_back();
    if (!asBase) l.source.reset();
    // Reached only when a template first loaded for its own sake is now needed as a base. Just the
    // JSON is taken from the new build; the existing TemplatePtr stays, so the path keeps giving
    // the same template.
    if (cached != cache.end()) {
      cached->second.source = std::move(l.source);
      out.loaded = &cached->second;
    } else {
      out.loaded = &cache.emplace(std::string(resPath), std::move(l)).first->second;
    }
  } catch (const TemplateError& e) {
    // Popped on failure too, or the path would still look as if it were being built. Nothing is
    // stored for it, so a later load reads the file again, while bases that did load stay cached.
    stack.pop_back();
    // A failing base already produced a complete line: keep it whole.
    const std::string msg = e.what();
    out.error = msg.rfind("Template ", 0) == 0 ? msg : Line(fileName, msg);
  }
}

TemplatePtr LoadInto(CacheMap& cache, std::string_view resPath, std::string& error) {
  // Each outermost load starts with an empty stack, as it only describes a single chain of bases.
  std::vector<std::string> stack;
  Outcome out;
  LoadFile(cache, resPath, false, stack, out);
  error = out.error;
  return out.loaded ? out.loaded->tmpl : nullptr;
}

// The run's templates.
TemplateCache& GameCache() {
  // Fetched on every call instead of being kept, so a load goes to the cache of whichever
  // SceneServices is current.
  return SceneServices::Current().Templates();
}

}  // namespace

// ---------------------------------------------------------------- public

Template::Template(std::string path, std::unique_ptr<Node> prototype)
    : _path(std::move(path)), _prototype(std::move(prototype)) {}

Node& Template::Instantiate(Node& parent) const {
  // Clones the prototype each time, so changes to one instance do not reach the next.
  return parent.AddChild(_prototype->Clone());
}

Node& Template::InstantiateAsRoot(Scene& scene) const {
  return scene.AddRoot(_prototype->Clone());
}

TemplatePtr TemplateLoader::Load(std::string_view resPath) {
  std::string error;
  TemplatePtr t = Load(resPath, error);
  // A missing file leaves `error` empty, so it returns nullptr without a log line.
  if (!error.empty()) Log::Write(LogLevel::Error, error);
  return t;
}

TemplatePtr TemplateLoader::Load(std::string_view resPath, std::string& error) {
  return GameCache().Load(resPath, error);
}

TemplatePtr TemplateLoader::Parse(std::string_view jsonText, std::string_view sourceName) {
  std::string error;
  TemplatePtr t = GameCache().Parse(jsonText, sourceName, error);
  if (!error.empty()) Log::Write(LogLevel::Error, error);
  return t;
}

// ---------------------------------------------------------------- caches

struct TemplateCache::Impl {
  CacheMap entries;
};

TemplateCache::TemplateCache() : _impl(std::make_unique<Impl>()) {}
// Defined here, where Impl is complete; the unique_ptr could not delete it from the header, which
// only declares the type.
TemplateCache::~TemplateCache() = default;

TemplatePtr TemplateCache::Load(std::string_view resPath, std::string& error) {
  return LoadInto(_impl->entries, resPath, error);
}

TemplatePtr TemplateCache::Parse(std::string_view jsonText, std::string_view sourceName, std::string& error) {
  // The stack starts empty and `sourceName` is not put on it: it is a label for messages, not a
  // path a base could lead back to.
  std::vector<std::string> stack;
  const std::string name(sourceName);
  error.clear();
  try {
    // Only the template is kept from the result; its merged JSON goes with the temporary. Bases
    // loaded on the way stay in the entries.
    return ParseAndBuild(_impl->entries, jsonText, name, stack).tmpl;
  } catch (const TemplateError& e) {
    const std::string msg = e.what();
    error = msg.rfind("Template ", 0) == 0 ? msg : Line(name, msg);
    return nullptr;
  }
}

void TemplateCache::KeepOnlyBases() {
  // An entry holds its merged JSON exactly when something was based on it, so that serves as the
  // test. Erased templates live on while a caller still holds their TemplatePtr.
  std::erase_if(_impl->entries, [](const auto& entry) { return !entry.second.source; });
}

size_t TemplateCache::Size() const {
  return _impl->entries.size();
}

void TemplateCache::Clear() {
  // Templates already handed out stay alive through their shared pointers, but loading the same
  // path afterwards builds a new one.
  _impl->entries.clear();
}

}  // namespace tenfold
