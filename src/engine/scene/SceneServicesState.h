#pragma once
// The insides of SceneServices that only the scene layer's own files touch:
// the component registry (ComponentTypes.cpp) and the template cache
// (TemplateLoader.cpp).
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/Template.h"

namespace tenfold {

struct ComponentRegistry {
  // Starts with the engine's own types.
  ComponentRegistry();
  std::map<std::string, ComponentTypes::Factory, std::less<>> factories;
};

struct TemplateCache {
  struct Entry {
    TemplatePtr tmpl;
    nlohmann::json source;  // the merged tree, for templates based on this one
  };
  std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace tenfold
