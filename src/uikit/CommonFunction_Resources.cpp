#include "uikit/CommonFunction_Resources.h"

#include "engine/core/LaterFiles.h"
#include "engine/core/Resources.h"
#include "foundation/Context.h"
#include "foundation/MDebug.h"

namespace tenfold::CommonFunction {

namespace {

// The loaded theme's patterns belong to the run (its Context), as the theme
// does: the next run, or the next test, starts from the default folders.
struct ThemePathPatterns {
  std::string sprite = kDefaultSpritePath;
  std::string icon = kDefaultIconPrefabPath;
};

const ThemePathPatterns& Patterns() {
  static const ThemePathPatterns defaults;
  const ThemePathPatterns* run = Context::HasCurrent() ? Context::Current().Find<ThemePathPatterns>() : nullptr;
  return run ? *run : defaults;
}

}  // namespace

void SetSpritePath(std::string pattern) {
  Context::Current().Get<ThemePathPatterns>().sprite = std::move(pattern);
}
const std::string& SpritePath() {
  return Patterns().sprite;
}
void SetIconPrefabPath(std::string pattern) {
  Context::Current().Get<ThemePathPatterns>().icon = std::move(pattern);
}
const std::string& IconPrefabPath() {
  return Patterns().icon;
}

std::string FillPathPattern(std::string_view pattern, std::string_view name) {
  std::string out;
  out.reserve(pattern.size() + name.size());
  for (size_t i = 0; i < pattern.size();) {
    if (pattern.compare(i, 3, "{0}") == 0) {
      out += name;
      i += 3;
    } else {
      out += pattern[i++];
    }
  }
  return out;
}

std::string LoadResourceSprite(std::string_view name) {
  std::string path = FillPathPattern(SpritePath(), name);
  // A picture still to come is named all the same: it shows once it is there.
  if (!Resources::Resolve(path, ".png") && !LaterFiles::Coming(path)) {
    MDebug::LogError("LoadResourceSprite: no picture " + path + ".png");
    return {};
  }
  return path;
}

TemplatePtr LoadResourceIconPrefab(std::string_view name) {
  const std::string path = FillPathPattern(IconPrefabPath(), name);
  TemplatePtr prefab = TemplateLoader::Load(path);
  // A damaged template has already logged its own line; a missing one has not.
  if (!prefab && !Resources::Resolve(path, ".json"))
    MDebug::LogError("LoadResourceIconPrefab: no template " + path + ".json");
  return prefab;
}

}  // namespace tenfold::CommonFunction
