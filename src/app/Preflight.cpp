#include "app/Preflight.h"

#include <algorithm>
#include <atomic>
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
// The template check's threads at most (the frame thread opens the window
// meanwhile).
constexpr unsigned kMaxCheckThreads = 3;
}  // namespace

namespace {

// The templates of the theme scenes, the screens (both themes) and the icons,
// sorted, so the first failure reported is the same on every machine.
std::vector<std::string> TemplatePaths(const std::filesystem::path& assetsDir) {
  std::vector<std::string> paths;
  for (const char* folder : kTemplateFolders) {
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(assetsDir / folder, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
      if (!it->is_regular_file() || it->path().extension() != ".json") continue;
      paths.push_back(std::string(folder) + "/" + it->path().stem().string());
    }
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

std::string LoadFailure(TemplatePtr loaded, const std::string& path, const std::string& error) {
  if (loaded) return "";
  return error.empty() ? "missing template " + path : error;
}

#ifdef TENFOLD_NO_THREADS
// Without threads the check is part of the start, so what it loads is kept:
// the screens opened later are ready.
std::string FirstFailure(SceneServices&, const std::vector<std::string>& paths) {
  for (const std::string& p : paths) {
    std::string error;
    if (std::string failure = LoadFailure(TemplateLoader::Load(p, error), p, error); !failure.empty())
      return failure;
  }
  return "";
}
#else
// A few threads share the templates out, each through a scratch cache of its
// own that forgets each template once it has loaded: the game loads what it
// shows itself, meanwhile, and keeps only that.
std::string FirstFailure(SceneServices& services, const std::vector<std::string>& paths) {
  std::atomic<size_t> next{0};
  std::atomic<size_t> firstFailed{paths.size()};
  std::vector<std::string> failures(paths.size());
  auto work = [&] {
    // The run's component types (only read while the check runs).
    const SceneServices::Scope run(services);
    TemplateCache scratch;
    for (size_t i = next++; i < paths.size() && i < firstFailed; i = next++) {
      std::string error;
      failures[i] = LoadFailure(scratch.Load(paths[i], error), paths[i], error);
      scratch.KeepOnlyBases();
      if (failures[i].empty()) continue;
      size_t seen = firstFailed;
      while (i < seen && !firstFailed.compare_exchange_weak(seen, i)) {
      }
    }
  };
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> helpers(std::clamp(cores, 2u, kMaxCheckThreads) - 1);
  for (std::thread& t : helpers) t = std::thread(work);
  work();
  for (std::thread& t : helpers) t.join();
  return firstFailed < paths.size() ? failures[firstFailed] : "";
}
#endif

// `required` is there and loads, and with `all` every template does: the
// first failure's line, "" when all load.
std::string FirstTemplateFailure(SceneServices& services, const std::filesystem::path& assetsDir,
                                 const std::string& required, bool all) {
  if (!Resources::Resolve(required, ".json"))
    return "missing template " + (assetsDir / (required + ".json")).string();
  if (!all) {
    std::string error;
    return LoadFailure(TemplateLoader::Load(required, error), required, error);
  }
  return FirstFailure(services, TemplatePaths(assetsDir));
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
                                                    std::string required, bool all) {
  return std::make_unique<BackgroundCheck>(
      [&services, dir = std::move(assetsDir), req = std::move(required), all] {
        // The run's component types serve the check's threads.
        const SceneServices::Scope run(services);
        return FirstTemplateFailure(services, dir, req, all);
      });
}

LaterTemplateCheck::LaterTemplateCheck(const std::filesystem::path& assetsDir) : _paths(TemplatePaths(assetsDir)) {}

// Into the game's cache, as the check without threads does at the start:
// the screens opened later are ready.
std::string LaterTemplateCheck::Step() {
  if (Done()) return "";
  const std::string& path = _paths[_next++];
  std::string error;
  return LoadFailure(TemplateLoader::Load(path, error), path, error);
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
