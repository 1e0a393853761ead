#pragma once
// Loads a table from its resource "Config/{0}" (.json), {0} being the table
// class's name (T::ConfigName, "AchievementDataConfig").
//
// The resource is a JSON array of record objects in table order. Loading is
// all or nothing: a missing or unreadable file, text that is not JSON, an
// element that is not an object, a missing field or a field of the wrong type,
// or a failed fix-up gives nullptr, one error line naming the file (and the
// record) and, through `result`, the same message for the caller. Fields the
// record does not know are ignored; a repeated key keeps the first record.

#include "progress/config/ConfigDataBase.h"
#include "progress/config/LoadResult.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tenfold {

namespace ConfigConst {
inline constexpr std::string_view ConfigLoadPath = "Config/{0}";
}

class ConfigLoadTool {
 public:
  template <class T>
  static std::unique_ptr<T> LoadConfig(LoadResult* result = nullptr) {
    return LoadConfig<T>(TablePath(T::ConfigName), result);
  }

  // The same from another resource path (without ".json").
  template <class T>
  static std::unique_ptr<T> LoadConfig(std::string_view resPath, LoadResult* result = nullptr) {
    return Load<T>(resPath, std::nullopt, result);
  }

  // The same from the table's text, already in hand (tests and fuzzing);
  // `resPath` names it in the messages.
  template <class T>
  static std::unique_ptr<T> ParseConfig(std::string_view text, std::string_view resPath,
                                        LoadResult* result = nullptr) {
    return Load<T>(resPath, text, result);
  }

  // "Config/{0}" filled with the table name.
  static std::string TablePath(std::string_view tableName);

 private:
  // From the text when given, else from the resource.
  template <class T>
  static std::unique_ptr<T> Load(std::string_view resPath, std::optional<std::string_view> text,
                                 LoadResult* result) {
    using U = typename T::DataType;
    auto table = std::make_unique<T>();
    LoadResult loaded = LoadTable(
        resPath, text, [] { return std::unique_ptr<ConfigDataBase>(std::make_unique<U>()); },
        [&table](std::unique_ptr<ConfigDataBase> record) {
          return table->AddData(std::unique_ptr<U>(static_cast<U*>(record.release())));
        },
        [&table] { return table->DeserializeDataMember(); });
    const bool ok = loaded.IsOk();
    if (result != nullptr) {
      *result = std::move(loaded);
    }
    if (!ok) {
      return nullptr;
    }
    return table;
  }

  using RecordFactory = std::function<std::unique_ptr<ConfigDataBase>()>;
  using RecordSink = std::function<bool(std::unique_ptr<ConfigDataBase>)>;
  using TableFixUp = std::function<LoadResult()>;

  static LoadResult LoadTable(std::string_view resPath, std::optional<std::string_view> text,
                              const RecordFactory& make, const RecordSink& add, const TableFixUp& fixUp);
};

}  // namespace tenfold
