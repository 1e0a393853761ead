#pragma once
// The text form of the settings file:
//   {"version":1,"values":{"key":{"i":3},"other":{"f":1.5},"name":{"s":"text"}}}
// Each value carries its type so that it reads back as what was written. A
// float that is not finite is written as the text "nan", "inf" or "-inf" (JSON
// has no such numbers), and a string that is not valid UTF-8 as {"x":"<hex>"},
// so every value the game can set survives the round trip byte for byte.

#include "engine/core/SettingsValues.h"

#include <string>
#include <string_view>

namespace tenfold::SettingsFileFormat {

std::string Encode(const SettingsMap& values);

// Parses text into out. Returns false with *why set when the text is not JSON
// or not of the shape above; out is left untouched then.
bool Decode(std::string_view text, SettingsMap& out, std::string* why);

}  // namespace tenfold::SettingsFileFormat
