/*
 * Reads the star list leniently: a bad entry is skipped and a bad size replaced, while the whole
 * text is refused only when no list or no named entry is found.
 */
#include "play/presentation/StarConfig.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace tenfold::StarConfig {

namespace {

bool UsableSide(const nlohmann::json& side) {
  if (!side.is_number()) return false;
  // Checked as a double, before SizeOf narrows the number to float.
  const double v = side.get<double>();
  return std::isfinite(v) && v > 0 && v <= MaxSide;
}

Vec2 SizeOf(const nlohmann::json& entry) {
  const auto size = entry.find("Size");
  if (size == entry.end() || !size->is_array() || size->size() != 2 || !UsableSide((*size)[0]) ||
      !UsableSide((*size)[1]))
    return {DefaultSide, DefaultSide};
  return {(*size)[0].get<float>(), (*size)[1].get<float>()};
}

}  // namespace

std::optional<std::vector<StarSprite>> Parse(std::string_view text, std::string* why) {
  // With exceptions turned off, broken JSON yields a discarded value. That is not an object, so it
  // ends in the same refusal as a wrong top level.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  const auto list = doc.is_object() ? doc.find("Sprites") : doc.end();
  if (!doc.is_object() || list == doc.end() || !list->is_array()) {
    if (why) *why = "expected a JSON object with a list \"Sprites\"";
    return std::nullopt;
  }
  std::vector<StarSprite> sprites;
  for (const auto& entry : *list) {
    if (!entry.is_object()) continue;
    const auto name = entry.find("Name");
    if (name == entry.end() || !name->is_string()) continue;
    sprites.push_back({name->get<std::string>(), SizeOf(entry)});
  }
  if (sprites.empty()) {
    if (why) *why = "lists no sprite with a \"Name\"";
    return std::nullopt;
  }
  return sprites;
}

}  // namespace tenfold::StarConfig
