/*
 * Turns the shortcut file into key and button pairs for one screen. Load and BoundKeys each read
 * the file anew and leave the checking of entries to Parse. A screen's list is taken whole or not
 * at all: one malformed entry logs an error and empties it.
 */
#include "screens/common/KeyBindings.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "engine/scene/KeyFeed.h"
#include "foundation/MDebug.h"

namespace tenfold::KeyBindings {

namespace {
void Fail(std::string_view source, const std::string& why) {
  MDebug::LogError("[KeyBindings] " + std::string(source) + ": " + why);
}
}  // namespace

std::vector<KeyBinding> Load(std::string_view screenName) {
  const auto text = Resources::ReadText(kResPath, ".json");
  if (!text) {
    Fail(std::string(kResPath) + ".json", "not found");
    return {};
  }
  return Parse(*text, screenName, std::string(kResPath) + ".json");
}

std::vector<std::string> BoundKeys() {
  const auto text = Resources::ReadText(kResPath, ".json");
  // Returns without an error line, unlike Load, when the file is missing or is not a JSON object.
  if (!text) return {};
  nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return {};
  std::vector<std::string> keys;
  // Parse goes through the whole text again for each screen; a screen with a bad list adds no
  // keys, but the others still count.
  for (const auto& screen : doc.items())
    for (const KeyBinding& binding : Parse(*text, screen.key(), std::string(kResPath) + ".json"))
      if (std::find(keys.begin(), keys.end(), binding.key) == keys.end()) keys.push_back(binding.key);
  return keys;
}

std::vector<KeyBinding> Parse(std::string_view jsonText, std::string_view screenName,
                              std::string_view source) {
  // The false turns exceptions off, so bad JSON comes back as a discarded value.
  nlohmann::json doc = nlohmann::json::parse(jsonText, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Fail(source, "expected a JSON object of screen name to bindings");
    return {};
  }
  auto it = doc.find(std::string(screenName));
  // A screen without an entry simply has no shortcuts, which is no error.
  if (it == doc.end()) return {};
  if (!it->is_array()) {
    Fail(source, "\"" + std::string(screenName) + "\": expected a list of bindings");
    return {};
  }
  std::vector<KeyBinding> out;
  for (const auto& entry : *it) {
    // The order matters: the fields are indexed only after contains has found them. The size check
    // also rejects entries with extra fields.
    if (!entry.is_object() || !entry.contains("key") || !entry.contains("button") ||
        !entry["key"].is_string() || !entry["button"].is_string() || entry.size() != 2) {
      Fail(source, "\"" + std::string(screenName) + "\": every binding is {\"key\": text, \"button\": path}");
      return {};
    }
    // Normalized here so that keys compare equal however the file spells them, which the duplicate
    // check in BoundKeys relies on.
    out.push_back({KeyFeed::Normalize(entry["key"].get<std::string>()), entry["button"].get<std::string>()});
  }
  return out;
}

}  // namespace tenfold::KeyBindings
