/*
 * Tests candidate folders on disk and settles on one: a non-empty override decides alone,
 * otherwise the first candidate that passes wins and the failed ones are gathered for the error
 * text.
 */
#include "app/AssetsLocator.h"

namespace tenfold {

namespace {
bool LooksLikeAssets(const std::filesystem::path& dir) {
  // With an error_code, a path that is missing or cannot be read gives false instead of throwing.
  std::error_code ec;
  return std::filesystem::is_directory(dir / "Config", ec);
}
}  // namespace

AssetsLookup LocateAssets(const char* envValue, const std::optional<std::filesystem::path>& binaryDir,
                          const char* installedFromBinary, const char* builtInDir) {
  AssetsLookup out;
  if (envValue && *envValue) {
    std::filesystem::path dir(envValue);
    if (LooksLikeAssets(dir))
      out.dir = dir;
    else
      out.error = "TENFOLD_ASSETS=" + dir.string() + " is not an assets folder (it has no Config folder)";
    return out;
  }
  std::string tried;
  auto consider = [&](const std::filesystem::path& dir) {
    // Once a folder is found, later calls do nothing, so the call order below is the priority.
    if (out.dir) return;
    if (LooksLikeAssets(dir))
      out.dir = dir;
    else
      tried += (tried.empty() ? "" : ", ") + dir.string();
  };
  if (binaryDir) {
    consider(*binaryDir / "assets");
    consider(*binaryDir / ".." / "assets");
    if (installedFromBinary && *installedFromBinary) consider(*binaryDir / installedFromBinary);
  }
  if (builtInDir && *builtInDir) consider(builtInDir);
  if (!out.dir)
    out.error =
        "no assets folder found (looked in " + tried + "); set TENFOLD_ASSETS to the game's assets folder";
  return out;
}

}  // namespace tenfold
