/*
 * Loads a JSON resource and accepts it only if its top level is an array. Read finds and fetches
 * the text, then hands it to Parse, and failures in both go through Fail, which logs the message
 * and returns it. Callers should pass that result on without logging it again.
 */
#include "progress/config/JsonArrayFile.h"

#include "engine/core/Resources.h"
#include "foundation/MDebug.h"

namespace tenfold {

namespace {
constexpr std::string_view kExt = ".json";
}

JsonArrayFile::JsonArrayFile(std::string_view resPath, std::string_view tag)
    : _resPath(resPath), _tag(tag), _file(std::string(resPath) + std::string(kExt)) {}

LoadResult JsonArrayFile::Fail(const std::string& why) const {
  LoadResult result = LoadResult::Fail(_tag + ": " + _file + ": " + why);
  MDebug::LogError(result.Message());
  return result;
}

LoadResult JsonArrayFile::Read(std::string_view elements) {
  // Resolve does not log a missing file, so the failure stays one line.
  if (!Resources::Resolve(_resPath, kExt)) {
    return Fail("file is missing or refused");
  }
  const auto text = Resources::ReadText(_resPath, kExt);
  if (!text) {
    return Fail("file cannot be read");
  }
  return Parse(*text, elements);
}

LoadResult JsonArrayFile::Parse(std::string_view text, std::string_view elements) {
  try {
    // If parsing throws, the assignment does not happen and the previous root stays.
    _root = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    return Fail(std::string("not valid JSON (") + e.what() + ")");
  }
  // The root is already replaced at this point, so use Root() only after success.
  if (!_root.is_array()) {
    return Fail("expected an array of " + std::string(elements));
  }
  return LoadResult::Ok();
}

}  // namespace tenfold
