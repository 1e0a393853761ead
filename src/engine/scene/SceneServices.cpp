#include "engine/scene/SceneServices.h"

#include <stdexcept>

#include "engine/scene/SceneServicesState.h"
#include "engine/scene/Template.h"
#include "engine/scene/TextMeasurer.h"

namespace tenfold {

namespace {
// Per thread: the frame thread's services are the run's; a checking thread
// enters them with a Scope.
thread_local SceneServices* t_current = nullptr;
}  // namespace

SceneServices::SceneServices()
    : _components(std::make_unique<ComponentRegistry>()),
      _templates(std::make_unique<TemplateCache>()),
      _previous(t_current) {
  t_current = this;
}

SceneServices::~SceneServices() {
  if (t_current == this) {
    t_current = _previous;
    return;
  }
  // Destroyed out of order: unlink from the chain.
  for (SceneServices* s = t_current; s; s = s->_previous) {
    if (s->_previous == this) {
      s->_previous = _previous;
      break;
    }
  }
}

SceneServices& SceneServices::Current() {
  if (!t_current) throw std::logic_error("no tenfold::SceneServices is alive on this thread");
  return *t_current;
}

bool SceneServices::HasCurrent() {
  return t_current != nullptr;
}

const ITextMeasurer& SceneServices::Measurer() const {
  static const EstimatingTextMeasurer estimating;
  return _measurer ? *_measurer : estimating;
}

SceneServices::Scope::Scope(SceneServices& services) : _previous(t_current) {
  t_current = &services;
}

SceneServices::Scope::~Scope() {
  t_current = _previous;
}

}  // namespace tenfold
