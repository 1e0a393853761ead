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
#include <memory>
#include <string>

namespace tenfold {

// Every template of the theme scenes, the screens (both themes) and the icons loads; false at the first
// that does not (its error line written), or when `required` is missing
// (the line is written here).
bool CheckTemplates(const std::filesystem::path& assetsDir, const std::string& required);

// CheckTemplates on a thread of its own (inline in builds without threads),
// so that parsing a megabyte of templates overlaps the rest of the start-up
// checks and the window's creation. Meanwhile nothing else may load a
// template; the error line is written by Wait, on the caller's thread. The
// destructor waits too.
class TemplateCheck {
 public:
  TemplateCheck(std::filesystem::path assetsDir, std::string required);
  ~TemplateCheck();
  TemplateCheck(const TemplateCheck&) = delete;
  TemplateCheck& operator=(const TemplateCheck&) = delete;
  // The result of CheckTemplates.
  bool Wait();

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};
// The configuration tables, the text tables and the theme table load, and
// the first theme's scene is there.
bool CheckTables();

}  // namespace tenfold
