#pragma once
// A loaded table: records by key plus their table order.
//
// Tables are filled once at start-up (AddData; the first record of a key wins)
// and read for the rest of the run. GetDataList() is built on first use and is
// the same list on every later call, in the order the records were added.

#include "progress/config/LoadResult.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tenfold {

template <class T>
class ConfigBase {
 public:
  using DataType = T;

  virtual ~ConfigBase() = default;

  // False (and nothing changes) for a null record or a key already present.
  bool AddData(std::unique_ptr<T> record) {
    if (!record) {
      return false;
    }
    const uint32_t key = record->Key();
    if (m_Records.count(key) != 0) {
      return false;
    }
    T* raw = record.get();
    m_Records.emplace(key, std::move(record));
    _order.push_back(raw);
    if (_list) {
      _list->push_back(raw);
    }
    return true;
  }

  T* GetData(uint32_t key) {
    const auto it = m_Records.find(key);
    return it == m_Records.end() ? nullptr : it->second.get();
  }
  const T* GetData(uint32_t key) const {
    const auto it = m_Records.find(key);
    return it == m_Records.end() ? nullptr : it->second.get();
  }

  const std::vector<T*>& GetDataList() const {
    if (!_list) {
      _list = _order;
    }
    return *_list;
  }

  std::size_t Count() const { return m_Records.size(); }

  // Post-load fix-up: every record's DeserializeMember, in table order. The
  // first failure stops it and names the record.
  virtual LoadResult DeserializeDataMember() {
    for (T* record : _order) {
      LoadResult result = record->DeserializeMember();
      if (!result) {
        return LoadResult::Fail("record ID " + std::to_string(record->Key()) + ": " + result.Message());
      }
    }
    return LoadResult::Ok();
  }

 protected:
  std::map<uint32_t, std::unique_ptr<T>> m_Records;

 private:
  std::vector<T*> _order;
  mutable std::optional<std::vector<T*>> _list;
};

}  // namespace tenfold
