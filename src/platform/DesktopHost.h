#pragma once
// The host on a desktop, where there is no SDK: it answers what the game asks
// of a phone's host activity with the nearest desktop meaning.
//   "exit"                 raises the quit request that the native loop reads
//                          (ExitRequested(), plus an optional callback)
//   "getChannelName"       "desktop"
//   "showUserCenter",
//   "LeisureGameSubject"   an info line; there is no account or game-centre page
//   "StartShock"           nothing (no vibrator)
//   "shareText"            copies the text to the clipboard (the clipboard
//                          writer the app installs); true when it did
//   "GetConfig*"           the value under the key in the remote settings file
//   "Initialize"           an info line
// Anything else is answered with nothing and a warning line.
//
// Remote settings file: one JSON object of key to value, normally
// remote_config.json in the data folder or the file named with
// --remote-config. A file that cannot be read or does not parse is ignored with
// one error line and every key answers as missing; a missing key answers 0,
// false or the empty text, so the remote-config manager keeps its default.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Host.h"

namespace tenfold {

class DesktopHost : public Host {
 public:
  inline static constexpr const char* kChannelName = "desktop";
  inline static constexpr const char* kRemoteConfigFileName = "remote_config.json";

  // The largest remote settings file read: the real one is a few hundred
  // bytes of tuning values.
  inline static constexpr std::size_t kMaxRemoteConfigBytes = 1u << 20;

  DesktopHost() = default;

  // Why the remote settings file at `file` must stop a start (it is a folder,
  // a FIFO or a device, or larger than kMaxRemoteConfigBytes), as one line
  // naming it; "" when it may be read (it is a file within the limit, or
  // there is none).
  static std::string RemoteConfigRefusal(const std::filesystem::path& file);
  // The file the start-up reads: the one named on the command line, else
  // remote_config.json in the data folder.
  static std::filesystem::path RemoteConfigFile(const std::optional<std::filesystem::path>& commandLineFile,
                                                const std::filesystem::path& dataDir);

  // Replaces the remote settings with the file's (read within the bounds
  // above; what is refused leaves the defaults, with an error line). A missing
  // file is fine when it is only the usual place in the data folder
  // (mustExist false: info line), and an error line when the user named it.
  // Returns true when loaded.
  bool LoadRemoteConfig(const std::filesystem::path& file, bool mustExist);
  // The start-up choice: the file named on the command line (which must then
  // exist) or else remote_config.json in the data folder (which may be absent).
  bool LoadRemoteConfigFor(const std::optional<std::filesystem::path>& commandLineFile,
                           const std::filesystem::path& dataDir);
  // Replaces the remote settings with a JSON text (same rules as a file).
  bool LoadRemoteConfigText(const std::string& text, const std::string& origin);

  HostValue Call(const std::string& name, const HostArgs& args) override;

  // The window lost or regained the foreground: as a phone's host does, tell
  // the game's lifecycle relay ("LifecycleManager") through the bridge.
  static void ReportEnterBackground();
  static void ReportEnterForeground();

  bool ExitRequested() const { return _exitRequested; }
  void SetExitCallback(std::function<void()> onExit) { _onExit = std::move(onExit); }
  // Where "shareText" puts the text; none: sharing fails.
  void SetClipboardWriter(std::function<bool(const std::string&)> writer) { _clipboard = std::move(writer); }

 private:
  HostValue ConfigValue(const std::string& request, const HostArgs& args) const;

  nlohmann::json _remote = nlohmann::json::object();
  bool _exitRequested = false;
  std::function<void()> _onExit;
  std::function<bool(const std::string&)> _clipboard;
};

}  // namespace tenfold
