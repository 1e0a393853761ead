#pragma once
// ThemeData: one visual theme, as the theme table (assets/Config/ThemeConfig
// .json) describes it: its scene template, where its screen templates,
// pictures and icon templates live, its tutorial board's template, and its
// three board colour tables, and its ground: the colour of its screens'
// backgrounds, which also fills the window's bars where the window is not of
// the screen's proportions. The table is an array in theme order; each record
// has every field below (colours as [r, g, b] or [r, g, b, a] on 0..255,
// eight classic colours and nine survival colours).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Color.h"

namespace tenfold {

struct ThemeData {
  std::string SceneName;
  std::string UIPath;
  std::string SpritePath;
  std::string IconPrefabPath;
  std::string TutorialPrefabName;
  Color Background;
  Color InActiveColor;
  std::vector<Color> Color_Classic;
  std::vector<Color> Color_Survival;
};

namespace ThemeTable {
inline constexpr const char* kResPath = "Config/ThemeConfig";
inline constexpr std::size_t kClassicColours = 8;
inline constexpr std::size_t kSurvivalColours = 9;

// The themes, or nullopt with `error` naming the record and field.
std::optional<std::vector<ThemeData>> Parse(std::string_view json, std::string& error);
// Reads and parses the table resource.
std::optional<std::vector<ThemeData>> Load(std::string& error);
}  // namespace ThemeTable

}  // namespace tenfold
