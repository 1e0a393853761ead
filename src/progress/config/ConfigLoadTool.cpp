#include "progress/config/ConfigLoadTool.h"

#include "engine/core/Resources.h"
#include "foundation/MDebug.h"
#include "progress/config/ConfigRecordReader.h"

#include <nlohmann/json.hpp>

namespace tenfold {

namespace {

constexpr std::string_view kExt = ".json";

// "record #3 (ID 12)", or without the ID when it cannot be read.
std::string DescribeRecord(const nlohmann::json& record, std::size_t index)
{
    std::string text = "record #" + std::to_string(index);
    if (record.is_object()) {
        const auto id = record.find("ID");
        if (id != record.end() && id->is_number_integer()) {
            text += " (ID " + id->dump() + ")";
        }
    }
    return text;
}

} // namespace

std::string ConfigLoadTool::TablePath(std::string_view tableName)
{
    std::string path(ConfigConst::ConfigLoadPath);
    path.replace(path.find("{0}"), 3, tableName);
    return path;
}

LoadResult ConfigLoadTool::LoadTable(std::string_view resPath, const RecordFactory& make, const RecordSink& add,
                                     const TableFixUp& fixUp)
{
    const std::string file = std::string(resPath) + std::string(kExt);
    auto fail = [&file](const std::string& why) {
        LoadResult result = LoadResult::Fail("LoadConfig Error: " + file + ": " + why);
        MDebug::LogError(result.Message());
        return result;
    };

    // Resolve does not log a missing file, so the failure stays one line.
    if (!Resources::Resolve(resPath, kExt)) {
        return fail("file is missing or refused");
    }
    const auto text = Resources::ReadText(resPath, kExt);
    if (!text) {
        return fail("file cannot be read");
    }

    nlohmann::json root;
    try {
        root = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& e) {
        return fail(std::string("not valid JSON (") + e.what() + ")");
    }
    if (!root.is_array()) {
        return fail("expected an array of records");
    }

    std::size_t index = 0;
    for (const auto& element : root) {
        if (!element.is_object()) {
            return fail(DescribeRecord(element, index) + ": expected an object");
        }
        auto record = make();
        ConfigRecordReader reader(element);
        record->ReadFields(reader);
        if (!reader.Ok()) {
            return fail(DescribeRecord(element, index) + ": " + reader.Error());
        }
        const uint32_t key = record->Key();
        if (!add(std::move(record))) {
            // The first record of a key is kept, as the table tool always did.
            MDebug::LogWarning("LoadConfig: " + file + ": " + DescribeRecord(element, index) +
                               " repeats key " + std::to_string(key) + "; the first one is kept");
        }
        ++index;
    }

    LoadResult fixed = fixUp();
    if (!fixed) {
        return fail(fixed.Message());
    }
    return LoadResult::Ok();
}

} // namespace tenfold
