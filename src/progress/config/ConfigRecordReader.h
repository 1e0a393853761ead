#pragma once
// Reads the fields of one table record from its JSON object, checking each
// field's presence and type. The first problem is kept as a one-line message
// ("missing field \"Value\"", "field \"ID\" must be an unsigned 32-bit integer")
// and later reads do nothing, so a record reads all its fields and then asks
// once whether that worked. Fields the record does not read are ignored.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

namespace tenfold {

class ConfigRecordReader {
 public:
  explicit ConfigRecordReader(const nlohmann::json& record);

  void Read(const char* field, uint32_t& out);
  void Read(const char* field, int32_t& out);
  void Read(const char* field, std::string& out);

  bool Ok() const { return _error.empty(); }
  const std::string& Error() const { return _error; }

 private:
  const nlohmann::json* Field(const char* field);
  void Fail(const char* field, const char* expected);

  const nlohmann::json& _record;
  std::string _error;
};

}  // namespace tenfold
