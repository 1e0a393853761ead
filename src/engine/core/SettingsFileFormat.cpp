#include "engine/core/SettingsFileFormat.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/Crc32.h"

namespace tenfold::SettingsFileFormat {
namespace {

using nlohmann::json;

// Version 1 had no checksum; it is still read, and never written.
constexpr int FormatVersion = 2;
constexpr int UncheckedVersion = 1;
// What closes a version 2 file: the checksum of every byte before it, as
// eight lowercase hex digits, then the object's end and a newline.
constexpr std::string_view ChecksumOpen = ",\"crc32\":\"";
constexpr std::string_view ChecksumClose = "\"}\n";
constexpr size_t ChecksumDigits = 8;
// Marks a key stored as hex because it is not valid UTF-8 (or looks like one).
constexpr std::string_view HexKeyPrefix = "\x01hex:";

// The library's dump() throws type_error on invalid UTF-8 by default, so a trial dump serves as
// the check.
bool IsValidUtf8(std::string_view text) {
  try {
    (void)json(text).dump();
    return true;
  } catch (const json::type_error&) {
    return false;
  }
}

std::string ToHex(std::string_view bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  // Unsigned matters: where char is signed, a byte such as 0xe9 would be negative and index before
  // the digits. Here it gives 14 and 9, so "e9".
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

// The inverse of ToHex, so only lower-case digits pass: "4a" gives 4 * 16 + 10 = 74. On failure
// out may hold the bytes decoded so far.
bool FromHex(const std::string& hex, std::string& out) {
  if (hex.size() % 2 != 0) return false;
  auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  out.clear();
  for (size_t i = 0; i < hex.size(); i += 2) {
    const int hi = nibble(hex[i]);
    const int lo = nibble(hex[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out += static_cast<char>(hi * 16 + lo);
  }
  return true;
}

json EncodeFloat(float value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  // Every float is exact as a double, so the cast back in DecodeFloat gives the same value.
  return static_cast<double>(value);
}

bool DecodeFloat(const json& j, float& out) {
  if (j.is_number()) {
    const double d = j.get<double>();
    // Casting a double beyond float's range is undefined behaviour, so a number such as 1e39 is
    // refused before the cast.
    if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
  }
  if (!j.is_string()) return false;
  const auto& text = j.get_ref<const std::string&>();
  if (text == "nan")
    out = std::numeric_limits<float>::quiet_NaN();
  else if (text == "inf")
    out = std::numeric_limits<float>::infinity();
  else if (text == "-inf")
    out = -std::numeric_limits<float>::infinity();
  else
    return false;
  return true;
}

json EncodeValue(const SettingsValue& value) {
  if (const int* i = std::get_if<int>(&value)) return json{{"i", *i}};
  if (const float* f = std::get_if<float>(&value)) return json{{"f", EncodeFloat(*f)}};
  const auto& s = std::get<std::string>(value);
  if (IsValidUtf8(s)) return json{{"s", s}};
  return json{{"x", ToHex(s)}};
}

bool DecodeValue(const json& j, SettingsValue& out) {
  // Exactly one member, so the type tag is never ambiguous.
  if (!j.is_object() || j.size() != 1) return false;
  // Hold the iterator itself: binding to *items().begin() would keep references
  // into a temporary that is gone before the key is read.
  const auto entry = j.begin();
  const std::string& tag = entry.key();
  const json& v = entry.value();
  if (tag == "i") {
    if (!v.is_number_integer()) return false;
    const auto n = v.get<int64_t>();
    // Above the int64 range the conversion to n wraps: 18446744073709551615 would become -1 and
    // pass the range check below. Testing the unsigned value first stops that.
    if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max()))
      return false;
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(n);
    return true;
  }
  if (tag == "f") {
    float f = 0;
    if (!DecodeFloat(v, f)) return false;
    out = f;
    return true;
  }
  if (tag == "s") {
    if (!v.is_string()) return false;
    out = v.get<std::string>();
    return true;
  }
  if (tag == "x") {
    std::string bytes;
    if (!v.is_string() || !FromHex(v.get<std::string>(), bytes)) return false;
    out = std::move(bytes);
    return true;
  }
  return false;
}

// The file ends in the checksum of everything before it, written as Encode
// writes it: any other ending, or another sum, is damage.
bool ChecksumMatches(std::string_view text) {
  const size_t tail = ChecksumOpen.size() + ChecksumDigits + ChecksumClose.size();
  if (text.size() < tail || !text.ends_with(ChecksumClose)) return false;
  const size_t open = text.size() - tail;
  if (text.substr(open, ChecksumOpen.size()) != ChecksumOpen) return false;
  uint32_t stored = 0;
  for (char c : text.substr(open + ChecksumOpen.size(), ChecksumDigits)) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (digit < 0) return false;
    stored = stored << 4 | static_cast<uint32_t>(digit);
  }
  return Crc32(text.substr(0, open)) == stored;
}

// Returns false so that Decode can fail in one statement; why may be null when the caller wants no
// reason.
bool Reject(std::string* why, std::string text) {
  if (why) *why = std::move(text);
  return false;
}

}  // namespace

std::string Encode(const SettingsMap& values) {
  // Written by hand rather than as one dump so each value sits on its own
  // line: a data folder stays readable and diffable.
  std::string out = "{\"version\":" + std::to_string(FormatVersion) + ",\"values\":{";
  bool first = true;
  for (const auto& [key, value] : values) {
    out += first ? "\n\t" : ",\n\t";
    first = false;
    const bool hexKey = !IsValidUtf8(key) || key.rfind(HexKeyPrefix, 0) == 0;
    out += json(hexKey ? std::string(HexKeyPrefix) + ToHex(key) : key).dump();
    out += ':';
    out += EncodeValue(value).dump();
  }
  out += "\n}";
  char checksum[ChecksumDigits + 1];
  std::snprintf(checksum, sizeof checksum, "%08x", static_cast<unsigned>(Crc32(out)));
  out += ChecksumOpen;
  out += checksum;
  out += ChecksumClose;
  return out;
}

bool Decode(std::string_view text, SettingsMap& out, std::string* why) {
  json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) return Reject(why, "not valid JSON");
  if (!doc.is_object()) return Reject(why, "not a JSON object");
  const auto version = doc.find("version");
  if (version == doc.end() || !version->is_number_integer()) return Reject(why, "missing \"version\"");
  const int64_t number = version->get<int64_t>();
  if (number == FormatVersion) {
    if (!ChecksumMatches(text)) return Reject(why, "its checksum does not match its content");
  } else if (number != UncheckedVersion) {
    return Reject(why, "unknown \"version\" " + std::to_string(number));
  }
  // Exactly the fields the version writes: a damaged byte must not turn a
  // checked file into one that passes as an unchecked one.
  const size_t fields = number == FormatVersion ? 3 : 2;
  if (doc.size() != fields) return Reject(why, "unexpected fields for version " + std::to_string(number));
  const auto values = doc.find("values");
  if (values == doc.end() || !values->is_object()) return Reject(why, "missing \"values\" object");

  SettingsMap parsed;
  for (const auto& [key, value] : values->items()) {
    std::string realKey = key;
    if (key.rfind(HexKeyPrefix, 0) == 0 && !FromHex(key.substr(HexKeyPrefix.size()), realKey))
      return Reject(why, "bad key \"" + key + "\"");
    SettingsValue decoded;
    if (!DecodeValue(value, decoded)) return Reject(why, "bad value for key \"" + key + "\"");
    parsed[std::move(realKey)] = std::move(decoded);
  }
  out = std::move(parsed);
  return true;
}

}  // namespace tenfold::SettingsFileFormat
