#pragma once
// Where the game's assets folder is, looked for in this order:
//   1. the environment variable TENFOLD_ASSETS (tests run the game on a
//      copy of the assets; a player can point it at a modified set);
//   2. "assets" next to the binary, then "../assets" (a game unpacked from an
//      archive keeps its data beside the program);
//   3. the installed layout, relative to the binary (`installedFromBinary`,
//      "../share/tenfold" for bin/tenfold), so an installed package finds its
//      data wherever its prefix is, even unpacked into any folder;
//   4. the folder built into the binary (TENFOLD_ASSETS_DIR): the source
//      tree's, so a binary in any build folder of a checkout finds its data,
//      or in a package build the installed one.
// A candidate counts only when it is a folder holding "Config". When the
// environment variable is set but unusable, that is the answer's error: the
// user asked for that folder, silently taking another would hide the mistake.
#include <filesystem>
#include <optional>
#include <string>

namespace tenfold {

struct AssetsLookup {
  std::optional<std::filesystem::path> dir;
  std::string error;  // when dir is empty: what was tried
};

AssetsLookup LocateAssets(const char* envValue, const std::optional<std::filesystem::path>& binaryDir,
                          const char* installedFromBinary, const char* builtInDir);

}  // namespace tenfold
