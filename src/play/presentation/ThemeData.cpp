/*
 * Turns the theme table's JSON text into ThemeData records, checking each field on the way. Load
 * reads the resource and hands its text to Parse, which uses ReadColour and ReadColours for the
 * colour fields. The first fault ends the parse with a message, so a caller gets the whole table
 * or nothing.
 */
#include "play/presentation/ThemeData.h"

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"

namespace tenfold::ThemeTable {

namespace {

using nlohmann::json;

bool ReadColour(const json& j, Color& out) {
  if (!j.is_array() || (j.size() != 3 && j.size() != 4)) return false;
  // Alpha starts at 255, so a colour of three numbers is opaque.
  int c[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < j.size(); ++i) {
    // Fractions are refused too: 128.0 is not an integer to the JSON library.
    if (!j[i].is_number_integer()) return false;
    c[i] = j[i].get<int>();
    if (c[i] < 0 || c[i] > 255) return false;
  }
  out = Color::FromRGB255(c[0], c[1], c[2], c[3]);
  return true;
}

// The count must match exactly. On failure the output may be partly filled, which does no harm as
// Parse then drops the record.
bool ReadColours(const json& j, std::size_t count, std::vector<Color>& out) {
  if (!j.is_array() || j.size() != count) return false;
  out.assign(count, Color{});
  for (std::size_t i = 0; i < count; ++i)
    if (!ReadColour(j[i], out[i])) return false;
  return true;
}

}  // namespace

std::optional<std::vector<ThemeData>> Parse(std::string_view text, std::string& error) {
  // With exceptions off, broken text gives a discarded value, which the next line tests.
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_array() || root.empty()) {
    error = "the theme table is not a JSON array of themes";
    return std::nullopt;
  }
  std::vector<ThemeData> themes;
  for (std::size_t i = 0; i < root.size(); ++i) {
    const json& r = root[i];
    // Records are counted from 0, as theme indexes are, so "theme 1" is the second record.
    const std::string where = "theme " + std::to_string(i) + ": ";
    if (!r.is_object()) {
      error = where + "not an object";
      return std::nullopt;
    }
    ThemeData t;
    // Pairs each key with the address of the member it fills, so the five texts share one check
    // and one message.
    for (auto [key, field] :
         {std::pair{"SceneName", &t.SceneName}, std::pair{"UIPath", &t.UIPath},
          std::pair{"SpritePath", &t.SpritePath}, std::pair{"IconPrefabPath", &t.IconPrefabPath},
          std::pair{"TutorialPrefabName", &t.TutorialPrefabName}}) {
      auto it = r.find(key);
      // The order matters: the end test guards the dereference, and the type test guards get,
      // which throws on a value that is not text.
      if (it == r.end() || !it->is_string() || it->get<std::string>().empty()) {
        error = where + "field \"" + key + "\" must be a non-empty text";
        return std::nullopt;
      }
      *field = it->get<std::string>();
    }
    auto ground = r.find("Background");
    if (ground == r.end() || !ReadColour(*ground, t.Background)) {
      error = where + "field \"Background\" must be a colour [r, g, b(, a)] on 0..255";
      return std::nullopt;
    }
    auto colour = r.find("InActiveColor");
    if (colour == r.end() || !ReadColour(*colour, t.InActiveColor)) {
      error = where + "field \"InActiveColor\" must be a colour [r, g, b(, a)] on 0..255";
      return std::nullopt;
    }
    auto classic = r.find("Color_Classic");
    if (classic == r.end() || !ReadColours(*classic, kClassicColours, t.Color_Classic)) {
      error = where + "field \"Color_Classic\" must hold 8 colours";
      return std::nullopt;
    }
    auto survival = r.find("Color_Survival");
    if (survival == r.end() || !ReadColours(*survival, kSurvivalColours, t.Color_Survival)) {
      error = where + "field \"Color_Survival\" must hold 9 colours";
      return std::nullopt;
    }
    themes.push_back(std::move(t));
  }
  return themes;
}

std::optional<std::vector<ThemeData>> Load(std::string& error) {
  const std::optional<std::string> text = Resources::ReadText(kResPath);
  if (!text) {
    error = std::string("the theme table \"") + kResPath + ".json\" is missing";
    return std::nullopt;
  }
  auto themes = Parse(*text, error);
  // Puts the resource's name before Parse's reason, as in "Config/ThemeConfig.json": theme 2: not
  // an object.
  if (!themes) error = std::string("\"") + kResPath + ".json\": " + error;
  return themes;
}

}  // namespace tenfold::ThemeTable
