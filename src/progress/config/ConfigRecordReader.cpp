/*
 * Copies typed fields out of one JSON object while remembering the first problem met. Each Read
 * overload fetches its value through Field, checks type and range, and assigns the output only
 * when both fit, so a failed read leaves the caller's default in place. The error text doubles as
 * the state: once it is set, Field returns null and later reads end early.
 */
#include "progress/config/ConfigRecordReader.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace tenfold {

// Keeps a reference, not a copy, so the JSON record must outlive the reader.
ConfigRecordReader::ConfigRecordReader(const nlohmann::json& record) : _record(record) {}

const nlohmann::json* ConfigRecordReader::Field(const char* field) {
  // Stopping here keeps the first message from being overwritten by a later field's.
  if (!Ok()) {
    return nullptr;
  }
  const auto it = _record.find(field);
  if (it == _record.end()) {
    _error = std::string("missing field \"") + field + "\"";
    return nullptr;
  }
  return &*it;
}

void ConfigRecordReader::Fail(const char* field, const char* expected) {
  _error = std::string("field \"") + field + "\" must be " + expected;
}

void ConfigRecordReader::Read(const char* field, uint32_t& out) {
  const auto* value = Field(field);
  if (value == nullptr) {
    return;
  }
  // is_number_integer excludes floats and booleans; the range check keeps a
  // negative or oversized key from wrapping around.
  if (value->is_number_unsigned()) {
    const auto v = value->get<uint64_t>();
    if (v <= std::numeric_limits<uint32_t>::max()) {
      out = static_cast<uint32_t>(v);
      return;
    }
  }
  Fail(field, "an unsigned 32-bit integer");
}

void ConfigRecordReader::Read(const char* field, int32_t& out) {
  const auto* value = Field(field);
  if (value == nullptr) {
    return;
  }
  if (value->is_number_integer()) {
    // The two storage kinds are checked apart, because an unsigned value above the int64_t range
    // would turn negative if fetched as int64_t and could then pass.
    if (value->is_number_unsigned()) {
      const auto v = value->get<uint64_t>();
      if (v <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
        out = static_cast<int32_t>(v);
        return;
      }
    } else {
      const auto v = value->get<int64_t>();
      if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) {
        out = static_cast<int32_t>(v);
        return;
      }
    }
  }
  Fail(field, "a 32-bit integer");
}

void ConfigRecordReader::Read(const char* field, std::string& out) {
  const auto* value = Field(field);
  if (value == nullptr) {
    return;
  }
  if (value->is_string()) {
    out = value->get<std::string>();
    return;
  }
  Fail(field, "a text");
}

}  // namespace tenfold
