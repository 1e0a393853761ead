#pragma once
// The text form of the settings file, version 2:
//   {"version":2,"values":{"key":{"i":3},"other":{"f":1.5},"name":{"s":"text"}},"crc32":"89abcdef"}
// ending in a newline. Each value carries its type so that it reads back as
// what was written. "crc32" is the CRC-32 of every byte before the comma
// that opens it, so a file whose content was changed in any way (a renamed
// key still parses) is refused as damaged. Version 1, the same without the
// checksum, is still read; only version 2 is written. A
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
