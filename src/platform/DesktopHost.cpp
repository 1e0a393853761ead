/*
 * Answers the game's named host calls on the desktop and serves remote settings from a JSON file.
 * Loading fills _remote, which is an empty object whenever a load fails, and the GetConfig calls
 * then look keys up in it. An empty answer to such a call means that there is no usable value, so
 * a bad file or entry leads to a log line and not to a failure. Lifecycle changes go the other
 * way, from the host to the game, as messages through InlandSdkTools.
 */
#include "platform/DesktopHost.h"

#include <limits>

#include "engine/core/AtomicFile.h"
#include "foundation/MDebug.h"
#include "platform/InlandSdkTools.h"

namespace tenfold {

namespace {

const std::string kLogTag = "[DesktopHost] ";

// Integers that do not fit the requested width are out of range, not wrapped.
template <class T>
bool FitsIn(const nlohmann::json& v) {
  // The parser keeps non-negative integers as unsigned, and one above the int64 maximum would turn
  // negative if read as signed, so these are compared as unsigned. For int, 3000000000 is over
  // 2147483647 and does not fit.
  if (v.is_number_unsigned())
    return v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max());
  int64_t i = v.get<int64_t>();
  return i >= std::numeric_limits<T>::min() && i <= std::numeric_limits<T>::max();
}

}  // namespace

// Gives the reason why the file cannot be used as remote settings, or an empty string when there
// is none. It looks only at the kind and size of the file, not at its content.
std::string DesktopHost::RemoteConfigRefusal(const std::filesystem::path& file) {
  const std::string name = "remote settings " + file.string() + ": ";
  if (const std::string kind = AtomicFile::NotAFileKind(file); !kind.empty())
    return name + "is " + kind + ", not a file";
  std::error_code ec;
  // The error_code form does not throw. When the size cannot be read, no refusal is given and the
  // problem is left for the actual load to report.
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (!ec && size > kMaxRemoteConfigBytes)
    return name + "is " + std::to_string(size) + " bytes, over the limit of " +
           std::to_string(kMaxRemoteConfigBytes >> 20) + " MB";
  return "";
}

std::filesystem::path DesktopHost::RemoteConfigFile(const std::optional<std::filesystem::path>& commandLineFile,
                                                    const std::filesystem::path& dataDir) {
  return commandLineFile ? *commandLineFile : dataDir / kRemoteConfigFileName;
}

bool DesktopHost::LoadRemoteConfig(const std::filesystem::path& file, bool mustExist) {
  // Cleared before reading, so a failed load cannot leave settings of an earlier file in force.
  _remote = nlohmann::json::object();
  std::string text;
  const AtomicFile::ReadOutcome read = AtomicFile::Read(file, text, kMaxRemoteConfigBytes);
  switch (read.status) {
    case AtomicFile::ReadStatus::Ok:
      return LoadRemoteConfigText(text, file.string());
    case AtomicFile::ReadStatus::Missing:
      // A missing file is an error only when someone asked for it; otherwise it is the normal case
      // and gets an info line.
      if (mustExist) {
        MDebug::LogError(kLogTag + "remote settings file " + file.string() + " not found; defaults stand");
      } else {
        MDebug::Log(kLogTag + "no remote settings file at " + file.string());
      }
      return false;
    case AtomicFile::ReadStatus::NotAFile:
    case AtomicFile::ReadStatus::TooLarge:
      MDebug::LogError(kLogTag + "remote settings refused: " + read.error + "; defaults stand");
      return false;
    case AtomicFile::ReadStatus::Failed:
      // Leaves the switch for the general read error below; the other cases have returned by then.
      break;
  }
  MDebug::LogError(kLogTag + "cannot read remote settings file " + file.string() + "; defaults stand");
  return false;
}

bool DesktopHost::LoadRemoteConfigFor(const std::optional<std::filesystem::path>& commandLineFile,
                                      const std::filesystem::path& dataDir) {
  // A file named on the command line must exist, while the one in the data folder is optional.
  return LoadRemoteConfig(RemoteConfigFile(commandLineFile, dataDir), commandLineFile.has_value());
}

void DesktopHost::ReportEnterBackground() {
  // Receiver and message are plain strings that the compiler does not check, so they have to match
  // the names the receiving side uses.
  InlandSdkTools::Instance().SendToGame("LifecycleManager", "OnApplicationEnterBackground");
}

void DesktopHost::ReportEnterForeground() {
  InlandSdkTools::Instance().SendToGame("LifecycleManager", "OnApplicationEnterForground");
}

bool DesktopHost::LoadRemoteConfigText(const std::string& text, const std::string& origin) {
  _remote = nlohmann::json::object();
  // With exceptions off, bad JSON comes back as a discarded value, which is tested next.
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded()) {
    MDebug::LogError(kLogTag + "remote settings " + origin + " is not valid JSON; ignored, defaults stand");
    return false;
  }
  // Text such as "[1]" or "5" is valid JSON but has no keys to look up.
  if (!parsed.is_object()) {
    MDebug::LogError(kLogTag + "remote settings " + origin +
                     " is not a JSON object; ignored, defaults stand");
    return false;
  }
  _remote = std::move(parsed);
  MDebug::Log(kLogTag + "remote settings loaded from " + origin + " (" + std::to_string(_remote.size()) +
              " keys)");
  return true;
}

HostValue DesktopHost::Call(const std::string& name, const HostArgs& args) {
  // Takes every name with this prefix, so a new GetConfig call belongs in ConfigValue and would
  // never reach the tests below.
  if (name.starts_with("GetConfig")) return ConfigValue(name, args);
  if (name == "exit") {
    // The flag is set before the handler runs, so it already stands if the handler looks at it,
    // and the request is kept even when no handler is set.
    _exitRequested = true;
    if (_onExit) _onExit();
    return {};
  }
  if (name == "getChannelName") return std::string(kChannelName);
  if (name == "showUserCenter" || name == "LeisureGameSubject") {
    MDebug::Log(kLogTag + name + ": no such page on the desktop");
    return {};
  }
  if (name == "StartShock") return {};
  // No store page and no mail program to hand a message to on the desktop.
  if (name == "canOpenStorePage" || name == "canSendFeedbackMail") return false;
  if (name == "shareText") {
    const std::string* text = args.empty() ? nullptr : std::get_if<std::string>(&args[0]);
    // True only when the first argument is a string, a clipboard handler is set and that handler
    // reports success.
    return text && _clipboard && _clipboard(*text);
  }
  if (name == "Initialize") {
    MDebug::Log(kLogTag + "initialized");
    return {};
  }
  MDebug::LogWarning(kLogTag + "unknown host call \"" + name + "\"");
  return {};
}

HostValue DesktopHost::ConfigValue(const std::string& request, const HostArgs& args) const {
  const std::string* key = args.empty() ? nullptr : std::get_if<std::string>(&args.front());
  if (!key) {
    MDebug::LogError(kLogTag + request + " without a key");
    return {};
  }
  auto it = _remote.find(*key);
  // A null in the file counts as a key that is not there, and neither case is logged.
  if (it == _remote.end() || it->is_null()) return {};
  const nlohmann::json& v = *it;

  auto wrongType = [&]() -> HostValue {
    MDebug::LogError(kLogTag + "remote setting \"" + *key + "\" = " + v.dump() + " does not fit " + request);
    return {};
  };

  if (request == "GetConfigString") {
    if (v.is_string()) return v.get<std::string>();
    // Numbers and booleans are handed out as their JSON text, so 5 becomes "5" and true becomes
    // "true". Arrays and objects are refused.
    return v.is_primitive() ? HostValue(v.dump()) : wrongType();
  }
  if (request == "GetConfigBoolean") {
    if (v.is_boolean()) return v.get<bool>();
    // Any whole number but 0 counts as true; a string such as "true" is refused.
    if (v.is_number_integer()) return v.get<int64_t>() != 0;
    return wrongType();
  }
  if (request == "GetConfigInt" || request == "GetConfigLong") {
    // Whole numbers only: 2.5 props is a typo in the file, not 2 props.
    if (!v.is_number_integer()) return wrongType();
    if (request == "GetConfigInt") {
      // Checked before the conversion, because get<int>() would narrow a larger number without an
      // error.
      if (!FitsIn<int>(v)) return wrongType();
      return v.get<int>();
    }
    if (!FitsIn<int64_t>(v)) return wrongType();
    return v.get<int64_t>();
  }
  if (request == "GetConfigFloat" || request == "GetConfigDouble") {
    // Whole numbers are accepted here as well, so an entry of 2 is read as 2.0.
    if (!v.is_number()) return wrongType();
    if (request == "GetConfigFloat") return v.get<float>();
    return v.get<double>();
  }
  MDebug::LogWarning(kLogTag + "unknown host call \"" + request + "\"");
  return {};
}

}  // namespace tenfold
