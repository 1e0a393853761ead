#include "engine/core/Resources.h"

#include "engine/core/Log.h"

#include <fstream>
#include <system_error>

namespace tenfold {
namespace Resources {
namespace {

// A function-local static is built on first use, so a call during another file's static
// initialisation still finds it constructed.
std::filesystem::path& RootPath() {
  static std::filesystem::path root;
  return root;
}

// Find has already logged a Refused path, so callers add no second line; Missing is left for them
// to report.
enum class Lookup { Found, Missing, Refused };

// Why a resource path may not be used, or empty when it is fine. Resource
// paths come from data files too, so nothing in them may point outside the
// assets folder.
std::string RefusalReason(std::string_view resPath, const std::filesystem::path& relative) {
  // Tests the path without its extension: joined with ".json", an empty path would look like a
  // file name.
  if (resPath.empty()) return "it is empty";
  if (resPath.find('\0') != std::string_view::npos) return "it contains a NUL character";
  // On Windows "C:x" and "\x" are not absolute but do have a root, and joining them would discard
  // part of the assets folder.
  if (relative.is_absolute() || relative.has_root_path()) return "it is absolute";
  for (const auto& part : relative)
    if (part == "..") return "it has a \"..\" component";
  // Belt and braces: the normalised path must still start inside the root.
  const auto normal = relative.lexically_normal();
  if (normal.empty() || *normal.begin() == "..") return "it leaves the assets folder";
  return {};
}

Lookup Find(std::string_view resPath, std::string_view ext, std::filesystem::path& out) {
  std::string name(resPath);
  name += ext;
  const std::filesystem::path relative(name);
  const std::string why = RefusalReason(resPath, relative);
  if (!why.empty()) {
    Log::Error("Resources: refused path \"" + name + "\": " + why);
    return Lookup::Refused;
  }
  // Set before the existence check so that ReadText can name the full path of a missing file.
  out = RootPath() / relative.lexically_normal();
  // With an error code the check does not throw; a failed query counts as Missing.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(out, ec)) return Lookup::Missing;
  return Lookup::Found;
}

}  // namespace

void SetRoot(std::filesystem::path assetsDir) {
  RootPath() = std::move(assetsDir);
}

const std::filesystem::path& Root() {
  return RootPath();
}

std::optional<std::filesystem::path> Resolve(std::string_view resPath, std::string_view ext) {
  std::filesystem::path path;
  if (Find(resPath, ext, path) != Lookup::Found) return std::nullopt;
  return path;
}

std::optional<std::string> ReadText(std::string_view resPath, std::string_view ext) {
  std::filesystem::path path;
  switch (Find(resPath, ext, path)) {
    case Lookup::Refused:
      return std::nullopt;
    case Lookup::Missing:
      Log::Error("Resources: no file \"" + path.string() + "\"");
      return std::nullopt;
    case Lookup::Found:
      break;
  }
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) {
    Log::Error("Resources: cannot open \"" + path.string() + "\"");
    return std::nullopt;
  }
  // One read of the whole file: a stream copied through its buffer goes a
  // character at a time, which the browser's build paid for in every table
  // and template at the start.
  const std::streamoff size = in.tellg();
  std::string text(size > 0 ? static_cast<size_t>(size) : 0, '\0');
  in.seekg(0);
  if (!in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
    Log::Error("Resources: cannot read \"" + path.string() + "\"");
    return std::nullopt;
  }
  return text;
}

}  // namespace Resources
}  // namespace tenfold
