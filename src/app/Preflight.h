#pragma once
// The data checks made before anything of the player's is touched: the
// configuration and text tables, and every screen template. Each failure has
// already written its one line naming the file (the loaders do that); these
// functions only say whether the run may go on.
//
// The tables are loaded into a scratch game context with a store in memory,
// so a damaged table stops the game before the settings store is even opened:
// a failed start can never write a save.
#include <filesystem>
#include <string>

namespace tenfold {

// Every template of the theme scenes, the screens (both themes) and the icons loads; false at the first
// that does not (its error line written), or when `required` is missing
// (the line is written here).
bool CheckTemplates(const std::filesystem::path& assetsDir, const std::string& required);
// The configuration tables, the text tables and the theme table load, and
// the first theme's scene is there.
bool CheckTables();

}  // namespace tenfold
