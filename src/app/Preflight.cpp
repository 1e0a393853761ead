#include "app/Preflight.h"

#include <algorithm>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MemorySettingsStore.h"
#include "engine/core/Resources.h"
#include "engine/scene/Template.h"
#include "foundation/Context.h"
#include "play/presentation/ThemeData.h"
#include "play/presentation/ThemeManager.h"
#include "progress/config/ConfigManger.h"

namespace tenfold {

namespace {
// The folders that hold only templates (the guides' folder also holds step data).
constexpr const char* kTemplateFolders[] = {"Scenes", "Prefabs/UI", "Prefabs/UI_pink", "Prefabs/Icon"};
}  // namespace

bool CheckTemplates(const std::filesystem::path& assetsDir, const std::string& required) {
  if (!Resources::Resolve(required, ".json")) {
    Log::Error("missing template " + (assetsDir / (required + ".json")).string());
    return false;
  }
  std::vector<std::string> paths;
  for (const char* folder : kTemplateFolders) {
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(assetsDir / folder, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
      if (!it->is_regular_file() || it->path().extension() != ".json") continue;
      paths.push_back(std::string(folder) + "/" + it->path().stem().string());
    }
  }
  // Sorted, so the first failure reported is the same on every machine.
  std::sort(paths.begin(), paths.end());
  for (const std::string& p : paths)
    if (!TemplateLoader::Load(p)) return false;  // the loader named the file
  return true;
}

bool CheckTables() {
  MemorySettingsStore scratchStore;
  ManualClock scratchClock;
  Context scratch(scratchStore, scratchClock);
  ConfigManger::Instance().Initialize();
  if (!ConfigManger::Instance().IsLoaded()) return false;
  std::string error;
  auto themes = ThemeTable::Load(error);
  if (!themes || themes->empty()) {
    Log::Error("[ThemeManager] " +
               (themes ? std::string("the theme table Config/ThemeConfig.json lists no theme") : error));
    return false;
  }
  // The first theme is the one every new player starts with.
  const std::string scene = std::string(ThemeManager::kScenePath) + themes->front().SceneName;
  if (!Resources::Resolve(scene, ".json")) {
    Log::Error("missing theme scene " + (Resources::Root() / (scene + ".json")).string());
    return false;
  }
  return true;
}

}  // namespace tenfold
