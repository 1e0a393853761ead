#pragma once
// Resource helpers of CommonFunction: the pictures and icon templates that
// code picks by name. Both go through a path pattern with one "{0}" that a
// theme replaces with its own folder ("Image_pink/{0}"), so code never spells
// a theme's folder. The patterns set are the current run's (its Context):
// without one, and in a new run, they are the defaults below. Setting one
// needs a Context.

#include <string>
#include <string_view>

#include "engine/scene/Template.h"

namespace tenfold::CommonFunction {

inline constexpr const char* kDefaultSpritePath = "Image/{0}";
inline constexpr const char* kDefaultIconPrefabPath = "Prefabs/Icon/{0}";

void SetSpritePath(std::string pattern);
const std::string& SpritePath();
void SetIconPrefabPath(std::string pattern);
const std::string& IconPrefabPath();

// The pattern with "{0}" replaced by the name (every occurrence).
std::string FillPathPattern(std::string_view pattern, std::string_view name);

// The picture's resource path (an Image's sprite) when the PNG exists; the
// empty text and an error line naming it otherwise.
std::string LoadResourceSprite(std::string_view name);
// The icon template, or nullptr with an error line naming it.
TemplatePtr LoadResourceIconPrefab(std::string_view name);

}  // namespace tenfold::CommonFunction
