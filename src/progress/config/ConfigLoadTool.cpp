/*
 * Reads a table's JSON array and passes it on record by record through callbacks, so one untyped
 * loop serves every table class. Each element is created by make, reads its own fields and goes to
 * add; fixUp runs once after the last. A failure returns at once, and the typed caller then drops
 * its partly filled table.
 */
#include "progress/config/ConfigLoadTool.h"

#include "foundation/MDebug.h"
#include "progress/config/ConfigRecordReader.h"
#include "progress/config/JsonArrayFile.h"

#include <nlohmann/json.hpp>

namespace tenfold {

namespace {

// "record #3 (ID 12)", or without the ID when it cannot be read.
std::string DescribeRecord(const nlohmann::json& record, std::size_t index) {
  // The index counts from 0, so the first element is "record #0".
  std::string text = "record #" + std::to_string(index);
  if (record.is_object()) {
    const auto id = record.find("ID");
    if (id != record.end() && id->is_number_integer()) {
      text += " (ID " + id->dump() + ")";
    }
  }
  return text;
}

}  // namespace

std::string ConfigLoadTool::TablePath(std::string_view tableName) {
  std::string path(ConfigConst::ConfigLoadPath);
  path.replace(path.find("{0}"), 3, tableName);
  return path;
}

LoadResult ConfigLoadTool::LoadTable(std::string_view resPath, std::optional<std::string_view> text,
                                     const RecordFactory& make, const RecordSink& add, const TableFixUp& fixUp) {
  JsonArrayFile file(resPath, "LoadConfig Error");
  if (LoadResult read = text ? file.Parse(*text, "records") : file.Read("records"); !read) {
    return read;
  }

  std::size_t index = 0;
  for (const auto& element : file.Root()) {
    if (!element.is_object()) {
      return file.Fail(DescribeRecord(element, index) + ": expected an object");
    }
    auto record = make();
    ConfigRecordReader reader(element);
    record->ReadFields(reader);
    if (!reader.Ok()) {
      return file.Fail(DescribeRecord(element, index) + ": " + reader.Error());
    }
    // The key is taken before the move, which leaves record empty, because the warning below still
    // needs it.
    const uint32_t key = record->Key();
    if (!add(std::move(record))) {
      // The first record of a key is kept, as the table tool always did.
      MDebug::LogWarning("LoadConfig: " + file.File() + ": " + DescribeRecord(element, index) +
                         " repeats key " + std::to_string(key) + "; the first one is kept");
    }
    ++index;
  }

  // Fix-up waits until every record is in, since a record may be adjusted only once its table is
  // complete.
  LoadResult fixed = fixUp();
  if (!fixed) {
    return file.Fail(fixed.Message());
  }
  return LoadResult::Ok();
}

}  // namespace tenfold
