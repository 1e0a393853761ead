#pragma once
// The data checks made before anything of the player's is touched: the
// configuration and text tables, and every screen template. CheckTables'
// failures have already written their one line naming the file (the loaders
// do that); a background check hands its line to the caller to write.
//
// The tables are loaded into a scratch game context with a store in memory,
// so a damaged table stops the game before the settings store is even opened:
// a failed start can never write a save.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tenfold {

class SceneServices;

// A start-up check on a thread of its own (inline in builds without threads),
// so that checks that mostly wait (on the disk) or parse overlap each other
// and the window's creation. The check returns its failure's line, "" when
// it passes; the caller reads it, and says it, on its own thread. The
// destructor waits for the check.
class BackgroundCheck {
 public:
  explicit BackgroundCheck(std::function<std::string()> check);
  ~BackgroundCheck();
  BackgroundCheck(const BackgroundCheck&) = delete;
  BackgroundCheck& operator=(const BackgroundCheck&) = delete;
  // Waits for the check; its failure's line, "" when it passed.
  const std::string& Failure();

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

// `required` is there and loads, and with `all` every template of the theme
// scenes, the screens (both themes) and the icons too, with the component
// types of the run's `services`; checked in the background, the first
// failure's line left to the caller. The check keeps
// none of them (builds without threads keep them in the game's cache), so
// the game may load its own meanwhile.
std::unique_ptr<BackgroundCheck> StartTemplateCheck(SceneServices& services, std::filesystem::path assetsDir,
                                                    std::string required, bool all = true);

// The same check of every template, a template a call, for builds without
// threads (the browser): there the whole check before the start would hold
// back the first frame by a tenth of a second, so the start checks only the
// loading cover's template and the game takes one more each frame. A failure
// then cannot stop the start any more; its line is said as the start's would
// be, and the screen it belongs to fails to open as a damaged template does.
class LaterTemplateCheck {
 public:
  explicit LaterTemplateCheck(const std::filesystem::path& assetsDir);
  // Checks the next template: its failure's line, "" when it loads.
  std::string Step();
  bool Done() const { return _next >= _paths.size(); }

 private:
  std::vector<std::string> _paths;
  size_t _next = 0;
};

// The configuration tables, the text tables and the theme table load, and
// the first theme's scene is there.
bool CheckTables();

}  // namespace tenfold
