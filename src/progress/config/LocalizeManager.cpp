#include "progress/config/LocalizeManager.h"

#include "engine/core/Resources.h"
#include "foundation/MDebug.h"
#include "progress/config/ConfigRecordReader.h"

#include <nlohmann/json.hpp>

namespace tenfold {

namespace {

constexpr std::string_view kExt = ".json";

const std::string& Empty()
{
    static const std::string empty;
    return empty;
}

} // namespace

void LocalizeManager::Initialize()
{
    _status = Load();
}

LoadResult LocalizeManager::Load(std::string_view textPath, std::string_view spritePath)
{
    Table texts;
    Table sprites;
    LoadResult result = LoadTable(textPath, texts);
    if (result) {
        result = LoadTable(spritePath, sprites);
    }
    if (result) {
        _textConfig = std::move(texts);
        _spriteConfig = std::move(sprites);
    }
    _status = result;
    return result;
}

const std::string& LocalizeManager::GetTextContent(int32_t id) const
{
    const auto it = _textConfig.find(id);
    if (it == _textConfig.end()) {
        MDebug::LogError("GetTextContent Error:No Such Item " + std::to_string(id));
        return Empty();
    }
    return it->second;
}

const std::string& LocalizeManager::GetSpriteContent(int32_t id) const
{
    const auto it = _spriteConfig.find(id);
    if (it == _spriteConfig.end()) {
        MDebug::LogError("GetSpriteContent Error:No Such Item " + std::to_string(id));
        return Empty();
    }
    return it->second;
}

LoadResult LocalizeManager::LoadTable(std::string_view resPath, Table& out)
{
    const std::string file = std::string(resPath) + std::string(kExt);
    auto fail = [&file](const std::string& why) {
        LoadResult result = LoadResult::Fail("LoadLocalize Error: " + file + ": " + why);
        MDebug::LogError(result.Message());
        return result;
    };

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
        return fail("expected an array of items");
    }

    Table table;
    std::size_t index = 0;
    for (const auto& element : root) {
        std::string where = "item #" + std::to_string(index);
        if (!element.is_object()) {
            return fail(where + ": expected an object");
        }
        int32_t id = 0;
        std::string content;
        ConfigRecordReader reader(element);
        reader.Read("ID", id);
        if (reader.Ok()) {
            where += " (ID " + std::to_string(id) + ")";
        }
        reader.Read("Content", content);
        if (!reader.Ok()) {
            return fail(where + ": " + reader.Error());
        }
        table.emplace(id, std::move(content)); // the first item of an id wins
        ++index;
    }
    out = std::move(table);
    return LoadResult::Ok();
}

} // namespace tenfold
