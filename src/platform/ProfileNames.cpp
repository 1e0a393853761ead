/*
 * Parses the two word lists and hands them out only when both have a word, so a caller can pick
 * from either without an empty check. Words does the filtering and Parse decides whether the
 * result is usable.
 */
#include "platform/ProfileNames.h"

#include <nlohmann/json.hpp>

namespace tenfold {

namespace {

std::vector<std::string> Words(const nlohmann::json& doc, const char* key) {
  std::vector<std::string> out;
  const auto list = doc.find(key);
  // A missing key or a value that is not a list gives no words, which Parse then refuses.
  if (list == doc.end() || !list->is_array()) return out;
  for (const auto& word : *list)
    if (word.is_string() && !word.get_ref<const std::string&>().empty()) out.push_back(word.get<std::string>());
  return out;
}

}  // namespace

std::optional<ProfileNames> ProfileNames::Parse(std::string_view text, std::string* why) {
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    // The reason is optional: why may be null, and it is left untouched on success.
    if (why) *why = "expected a JSON object with the lists \"Adjectives\" and \"Nouns\"";
    return std::nullopt;
  }
  ProfileNames names{Words(doc, "Adjectives"), Words(doc, "Nouns")};
  if (names.adjectives.empty() || names.nouns.empty()) {
    if (why) *why = "has no Adjectives or Nouns";
    return std::nullopt;
  }
  return names;
}

}  // namespace tenfold
