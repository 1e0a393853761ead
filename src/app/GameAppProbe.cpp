#include <cmath>

#include <nlohmann/json.hpp>

#include "app/GameApp.h"
#include "app/automation/NodePath.h"
#include "app/automation/StateDump.h"
#include "engine/core/FileSettingsStore.h"
#include "engine/scene/EventSystem.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "foundation/Main.h"
#include "play/presentation/CellViewFinder.h"
#include "sdl/SdlApp.h"
#include "sdl/SdlFrontEnd.h"
#include "uikit/LoadingManager.h"

namespace tenfold {

namespace {

std::string Error(const std::string& why) {
  return nlohmann::json{{"error", why}}.dump();
}

}  // namespace

std::string GameApp::DumpJson() const {
  if (!_clock) return "null";
  return DumpState(*_clock).dump();
}

std::string GameApp::WindowPointJson(const std::string& target) {
  if (!_scene || !_frontEnd) return Error("the game has not started");
  std::string why;
  Node* node = nullptr;
  if (target.rfind("cell:", 0) == 0) {
    int index = -1;
    try {
      index = std::stoi(target.substr(5));
    } catch (const std::exception&) {
      return Error("not a cell number: " + target);
    }
    // A cell out of sight is scrolled in first; its view exists from the
    // next frame on, so the caller asks again then.
    const bool revealed = CellViewFinder::Reveal(index, why);
    _scene->MarkChanged();  // between frames: the next one draws the scroll
    if (!revealed) return Error(why);
    node = CellViewFinder::ViewOf(index, why);
  } else {
    node = FindNodeByPath(*_scene, target, why);
  }
  if (!node) return Error(why);
  if (!node->ActiveInHierarchy()) return Error(node->Path() + " is not showing");
  // What a finger there would touch: the node itself, or what covers it.
  Node* hit = _scene->Events().Raycast(node->WorldCenter());
  if (hit && !hit->IsChildOf(*node)) return Error(node->Path() + " is covered by " + hit->Path());
  const Viewport& viewport = _frontEnd->App().GetViewport();
  const Vec2 pixel = viewport.DesignToPixel(node->WorldCenter());
  const float toWindowX = static_cast<float>(viewport.windowWidth) / static_cast<float>(viewport.pixelWidth);
  const float toWindowY = static_cast<float>(viewport.windowHeight) / static_cast<float>(viewport.pixelHeight);
  // And the node's size there, for a page that must keep clear of it.
  const Rect rect = node->WorldRect();
  const Vec2 a = viewport.DesignToPixel(rect.Min()), b = viewport.DesignToPixel(rect.Max());
  return nlohmann::json{{"x", pixel.x * toWindowX},
                        {"y", pixel.y * toWindowY},
                        {"w", std::abs(b.x - a.x) * toWindowX},
                        {"h", std::abs(b.y - a.y) * toWindowY}}
      .dump();
}

void GameApp::SaveNow() {
  if (!_store) return;
  if (_context)
    Main::Instance().SaveNow();  // the boards' waiting changes first
  else
    _store->Save();
}

bool GameApp::Interactive() const {
  const LoadingManager* loading = _context ? LoadingManager::FindInstance() : nullptr;
  return loading && !loading->IsLoading();
}

}  // namespace tenfold
