#pragma once
// Base of every table record. A record reads its own fields from its JSON
// object (ReadFields) and may fix itself up once the whole table is in
// (DeserializeMember: prop lists become item arrays). Key() is the record's
// identity in its table.

#include "progress/config/LoadResult.h"

#include <cstdint>

namespace tenfold {

class ConfigRecordReader;

class ConfigDataBase {
 public:
  virtual ~ConfigDataBase() = default;

  virtual uint32_t Key() const { return 0; }
  // Post-load fix-up. A failure names the field; the loader adds the file
  // and the record.
  virtual LoadResult DeserializeMember() { return LoadResult::Ok(); }
  virtual void ReadFields(ConfigRecordReader& /*reader*/) {}
};

}  // namespace tenfold
