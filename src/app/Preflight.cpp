#include "app/Preflight.h"

#include <algorithm>
#include <functional>
#include <thread>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MemorySettingsStore.h"
#include "engine/core/Resources.h"
#include "engine/scene/SceneServices.h"
#include "engine/scene/Template.h"
#include "foundation/Context.h"
#include "play/presentation/ThemeData.h"
#include "play/presentation/ThemeManager.h"
#include "progress/config/ConfigManager.h"

namespace tenfold {

namespace {
// The folders that hold only templates (the guides' folder also holds step data).
constexpr const char* kTemplateFolders[] = {"Scenes", "Prefabs/UI", "Prefabs/UI_pink", "Prefabs/Icon"};
}  // namespace

namespace {

// Every template of the theme scenes, the screens (both themes) and the
// icons loads, and `required` is there: the first failure's line, "" when
// all load.
std::string FirstTemplateFailure(const std::filesystem::path& assetsDir, const std::string& required) {
  if (!Resources::Resolve(required, ".json"))
    return "missing template " + (assetsDir / (required + ".json")).string();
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
  for (const std::string& p : paths) {
    std::string error;
    if (!TemplateLoader::Load(p, error)) return error.empty() ? "missing template " + p : error;
  }
  return "";
}

}  // namespace

struct BackgroundCheck::Impl {
  std::string failure;
#ifndef TENFOLD_NO_THREADS
  std::thread worker;
#endif
  void Join() {
#ifndef TENFOLD_NO_THREADS
    if (worker.joinable()) worker.join();
#endif
  }
};

BackgroundCheck::BackgroundCheck(std::function<std::string()> check) : _impl(std::make_unique<Impl>()) {
#ifdef TENFOLD_NO_THREADS
  _impl->failure = check();
#else
  _impl->worker = std::thread([impl = _impl.get(), check = std::move(check)] { impl->failure = check(); });
#endif
}

BackgroundCheck::~BackgroundCheck() {
  _impl->Join();
}

const std::string& BackgroundCheck::Failure() {
  _impl->Join();
  return _impl->failure;
}

std::unique_ptr<BackgroundCheck> StartTemplateCheck(SceneServices& services, std::filesystem::path assetsDir,
                                                    std::string required) {
  return std::make_unique<BackgroundCheck>([&services, dir = std::move(assetsDir), req = std::move(required)] {
    const SceneServices::Scope run(services);
    return FirstTemplateFailure(dir, req);
  });
}

bool CheckTables() {
  MemorySettingsStore scratchStore;
  ManualClock scratchClock;
  Context scratch(scratchStore, scratchClock);
  ConfigManager::Instance().Initialize();
  if (!ConfigManager::Instance().IsLoaded()) return false;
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
