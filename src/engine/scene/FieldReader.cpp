// FieldReader: typed reads of one component's template fields.
#include "engine/scene/TemplateJson.h"

namespace tenfold {

using nlohmann::json;
using template_json::Expect;
using template_json::ParseColor;
using template_json::ParseVec2;
using template_json::Quote;

namespace template_json {

std::string Quote(std::string_view s) {
  return "\"" + std::string(s) + "\"";
}

// Builds the common error text: key "radius" with "a number" gives: field "radius": expected a
// number.
std::string Expect(std::string_view key, std::string_view what) {
  return "field " + Quote(key) + ": expected " + std::string(what);
}

// Needs exactly two numbers; out is untouched on failure.
bool ParseVec2(const json& j, Vec2& out) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
  out = {j[0].get<float>(), j[1].get<float>()};
  return true;
}

// Returns -1 for a character that is not a hex digit, which ParseColor takes as a failed parse.
static int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Accepts a hex string or an array of three or four numbers. out is written only after the whole
// value has passed, so a bad colour leaves the default in place.
bool ParseColor(const json& j, Rgba& out) {
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    // Alpha starts at 255, so the six-digit form is opaque.
    int bytes[4] = {0, 0, 0, 255};
    // i steps over digit pairs, with the +1 and +2 skipping the '#'. "#FF8000" runs i = 0, 2, 4
    // and gives 255, 128, 0.
    for (size_t i = 0; i + 1 < s.size(); i += 2) {
      const int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
      if (hi < 0 || lo < 0) return false;
      bytes[i / 2] = hi * 16 + lo;
    }
    out = Rgba::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
  }
  if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
    // A missing fourth number leaves alpha at 255, which the division below turns into 1.
    float v[4] = {255, 255, 255, 255};
    for (size_t i = 0; i < j.size(); ++i) {
      if (!j[i].is_number()) return false;
      v[i] = j[i].get<float>();
      if (v[i] < 0.f || v[i] > 255.f) return false;
    }
    out = {v[0] / 255.f, v[1] / 255.f, v[2] / 255.f, v[3] / 255.f};
    return true;
  }
  return false;
}
}  // namespace template_json

FieldReader::FieldReader(const json& fields, Node& node)
    : _impl(std::make_unique<Impl>(Impl{fields, {}, {}})), _node(node) {}
// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
FieldReader::~FieldReader() = default;

// Does not mark the key as read; that takes a Read of it.
bool FieldReader::Has(std::string_view key) const {
  return _impl->fields.contains(key);
}

void FieldReader::Mark(std::string_view key) {
  _impl->read.emplace(key);
}

// Marks the key even when it is absent, so the set records what was asked for, not what was found.
const json* FieldReader::Field(std::string_view key) {
  Mark(key);
  auto it = _impl->fields.find(key);
  return it == _impl->fields.end() ? nullptr : &*it;
}

// Keeps the first error; later ones are dropped and reading carries on.
void FieldReader::Fail(std::string message) {
  if (_error.empty()) _error = std::move(message);
}

// The pattern for the typed reads: an absent key leaves out unchanged without an error, a wrong
// type leaves it unchanged and records one. A JSON null is present, so it fails. Whole numbers are
// accepted here.
void FieldReader::Read(std::string_view key, float& out) {
  if (const json* j = Field(key)) {
    if (j->is_number())
      out = j->get<float>();
    else
      Fail(Expect(key, "a number"));
  }
}

// Strict about the JSON type: 3 is accepted, 3.0 is stored as a float and fails.
void FieldReader::Read(std::string_view key, int& out) {
  if (const json* j = Field(key)) {
    if (j->is_number_integer())
      out = j->get<int>();
    else
      Fail(Expect(key, "an integer"));
  }
}

void FieldReader::Read(std::string_view key, bool& out) {
  if (const json* j = Field(key)) {
    if (j->is_boolean())
      out = j->get<bool>();
    else
      Fail(Expect(key, "true or false"));
  }
}

void FieldReader::Read(std::string_view key, std::string& out) {
  if (const json* j = Field(key)) {
    if (j->is_string())
      out = j->get<std::string>();
    else
      Fail(Expect(key, "a string"));
  }
}

void FieldReader::Read(std::string_view key, Vec2& out) {
  if (const json* j = Field(key))
    if (!ParseVec2(*j, out)) Fail(Expect(key, "[x, y]"));
}

void FieldReader::Read(std::string_view key, Rgba& out) {
  if (const json* j = Field(key))
    if (!ParseColor(*j, out))
      Fail(Expect(key, "a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b(, a)] in 0-255)"));
}

// Checks only that the value is a string, then queues path and callback; assign is not called
// here.
void FieldReader::ReadNodeRef(std::string_view key, std::function<void(Node&)> assign) {
  if (const json* j = Field(key)) {
    if (j->is_string())
      _impl->refs.emplace_back(j->get<std::string>(), std::move(assign));
    else
      Fail(Expect(key, "a node path (string)"));
  }
}

}  // namespace tenfold
