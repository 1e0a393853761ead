#pragma once
// SceneServices: what the scene layer keeps for one run of the game: the
// component types templates may name (the engine's own and those the game
// registers at boot), the templates loaded so far, the text measurer and the
// keyboard's key feed.
//
// One is current on a thread at a time, the innermost alive (as with the
// game's Context): building one makes it current, destroying it hands that
// role back. The game keeps one for its whole run, rebuilds of the run
// included; every test gets a fresh one with its TestContext, so no test sees
// the component types, templates, measurer or keys another left behind.
// ComponentTypes, TemplateLoader, TextMeasurer and KeyFeed::Current() reach
// the current one. Another thread that loads templates (the start-up check)
// enters the run's services with a Scope; meanwhile nothing else may load
// one.
#include <memory>

#include "engine/scene/KeyFeed.h"

namespace tenfold {

class ITextMeasurer;
class TemplateCache;
struct ComponentRegistry;

class SceneServices {
 public:
  SceneServices();
  ~SceneServices();
  SceneServices(const SceneServices&) = delete;
  SceneServices& operator=(const SceneServices&) = delete;

  // The current services of this thread; throws std::logic_error when there
  // are none.
  static SceneServices& Current();
  static bool HasCurrent();

  KeyFeed& Keys() { return _keys; }
  // The installed measurer, or the estimating one when none is.
  const ITextMeasurer& Measurer() const;
  // Installs a measurer (nullptr: back to estimating); it must outlive its
  // installation.
  void SetMeasurer(const ITextMeasurer* measurer) { _measurer = measurer; }

  // The run's templates (TemplateLoader loads through them).
  TemplateCache& Templates() { return *_templates; }
  // For ComponentTypes.cpp.
  ComponentRegistry& Components() { return *_components; }

  // Makes `services` current on this thread for the scope's lifetime.
  class Scope {
   public:
    explicit Scope(SceneServices& services);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    SceneServices* _previous;
  };

 private:
  std::unique_ptr<ComponentRegistry> _components;
  std::unique_ptr<TemplateCache> _templates;
  const ITextMeasurer* _measurer = nullptr;
  KeyFeed _keys;
  SceneServices* _previous = nullptr;
};

}  // namespace tenfold
