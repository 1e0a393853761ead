#pragma once
// The insides of SceneServices that only the scene layer's own files touch:
// the component registry (ComponentTypes.cpp).
#include <functional>
#include <map>
#include <string>

#include "engine/scene/Template.h"

namespace tenfold {

struct ComponentRegistry {
  // Starts with the engine's own types.
  ComponentRegistry();
  std::map<std::string, ComponentTypes::Factory, std::less<>> factories;
  bool sealed = false;
};

}  // namespace tenfold
