#pragma once
// The word lists of the local profile's friendly names ("Sunny Otter"), read
// from Config/LocalProfileNames:
//
//   { "Adjectives": ["Sunny", ...], "Nouns": ["Otter", ...] }
//
// Entries that are not texts or are empty are left out; a text that is not
// such an object, or leaves either list without a word, is refused with the
// reason, and the local profile service falls back to a plain name.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tenfold {

struct ProfileNames {
  std::vector<std::string> adjectives;
  std::vector<std::string> nouns;

  static std::optional<ProfileNames> Parse(std::string_view text, std::string* why);
};

}  // namespace tenfold
