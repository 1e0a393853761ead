#pragma once
// A shipped table file read as one JSON array: the resource (given without
// ".json") is found, read and parsed, and its top level must be an array. A
// failure comes back as a LoadResult whose message reads "<tag>: <file>: <why>"
// and has already been written as the one error line, so each loader built on
// this reports a problem exactly once, whether the file or one element is at
// fault.

#include "progress/config/LoadResult.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace tenfold {

class JsonArrayFile {
 public:
  // `tag` opens every failure message ("LoadConfig Error").
  JsonArrayFile(std::string_view resPath, std::string_view tag);

  // `elements` names what the array holds, for the message when it is no array.
  LoadResult Read(std::string_view elements);
  // The same from the file's text, already in hand (tests and fuzzing feed
  // tables this way); messages still name the resource's file.
  LoadResult Parse(std::string_view text, std::string_view elements);
  // The parsed array, once Read has succeeded.
  const nlohmann::json& Root() const { return _root; }
  const std::string& File() const { return _file; }

  // The failure `why` of this file, logged.
  LoadResult Fail(const std::string& why) const;

 private:
  std::string _resPath;
  std::string _tag;
  std::string _file;
  nlohmann::json _root;
};

}  // namespace tenfold
