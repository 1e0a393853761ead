/*
 * Picks the scene in use: the installed one first, otherwise its own, made on first need.
 */
#include "uikit/SceneHolder.h"

namespace tenfold {

SceneHolder::SceneHolder() = default;
SceneHolder::~SceneHolder() = default;

Scene& SceneHolder::Current() {
  if (_installed) return *_installed;
  if (!_own) _own = std::make_unique<Scene>();
  return *_own;
}

}  // namespace tenfold
