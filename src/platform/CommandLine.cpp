#include "platform/CommandLine.h"

#include <charconv>

#include <vector>

namespace tenfold {

namespace {

CommandLineResult UsageError(std::string message) {
  CommandLineResult r;
  r.exitCode = kUsageExitCode;
  r.err = "tenfold: " + message + "\n" + CommandLineUsage();
  return r;
}

// The option's value, from "--name=value" or the next argument. A following
// argument that is itself an option is not taken as the value: "--script
// --headless" is a forgotten file name, not a script called "--headless".
std::optional<std::string_view> TakeValue(std::span<const std::string_view> args, size_t& i,
                                          std::optional<std::string_view> inlineValue) {
  if (inlineValue) {
    if (inlineValue->empty()) return std::nullopt;
    return inlineValue;
  }
  if (i + 1 >= args.size()) return std::nullopt;
  std::string_view next = args[i + 1];
  if (next.empty() || next.starts_with("--")) return std::nullopt;
  ++i;
  return next;
}

}  // namespace

std::string CommandLineUsage(std::string_view program) {
  std::string usage = "usage: ";
  usage += program;
  usage +=
      " [--data-dir DIR] [--remote-config FILE] [--headless] [--script FILE]\n"
      "       [--verbose] [--version] [--help] [--no-min-loading] [--tutorial]\n"
      "       [--lang zh|en]\n"
      "       [--today YYYY-MM-DD] [--seed N]\n"
      "\n"
      "  --data-dir DIR        keep the settings store and remote_config.json in DIR\n"
      "  --remote-config FILE  read the remote settings from FILE (JSON object)\n"
      "  --headless            no window, no sound, fixed 60 frames per second\n"
      "  --script FILE         run the automation steps in FILE (JSON lines)\n"
      "  --verbose             let info and warning lines through the log\n"
      "  --no-min-loading      close the loading screen as soon as loading is done\n"
      "  --today YYYY-MM-DD    play as if it were that day (dated rewards, prompts, daily deal)\n"
      "  --seed N              start the game's random draws from N (0 to 4294967295)\n"
      "  --lang zh|en          play in Chinese or English (kept, as the settings screen does)\n"
      "  --tutorial            start the tutorial (with its close button) after start-up\n"
      "  --version             print the version and exit\n"
      "  --help                print this text and exit\n";
  return usage;
}

CommandLineResult ParseCommandLine(std::span<const std::string_view> args, std::string_view version) {
  CommandLineResult result;
  CommandLineOptions& o = result.options;

  for (size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    std::string_view name = arg;
    std::optional<std::string_view> inlineValue;
    if (arg.starts_with("--")) {
      if (size_t eq = arg.find('='); eq != std::string_view::npos) {
        name = arg.substr(0, eq);
        inlineValue = arg.substr(eq + 1);
      }
    }

    auto pathOption = [&](std::optional<std::filesystem::path>& target) -> bool {
      auto value = TakeValue(args, i, inlineValue);
      if (!value) return false;
      target = std::filesystem::path(std::string(*value));
      return true;
    };
    auto flag = [&](bool& target, bool value) -> bool {
      if (inlineValue) return false;  // "--headless=1" is not a flag we know
      target = value;
      return true;
    };

    bool ok = true;
    if (name == "--data-dir") {
      ok = pathOption(o.dataDir);
    } else if (name == "--remote-config") {
      ok = pathOption(o.remoteConfig);
    } else if (name == "--script") {
      ok = pathOption(o.script);
    } else if (name == "--headless") {
      if (!flag(o.headless, true)) return UsageError("option " + std::string(name) + " takes no value");
    } else if (name == "--verbose") {
      if (!flag(o.verbose, true)) return UsageError("option " + std::string(name) + " takes no value");
    } else if (name == "--no-min-loading") {
      if (!flag(o.minLoading, false)) return UsageError("option " + std::string(name) + " takes no value");
    } else if (name == "--today") {
      auto value = TakeValue(args, i, inlineValue);
      if (!value) return UsageError("option --today needs a value");
      o.today = ParseDateTime(std::string(*value) + " 12:00:00");
      if (!o.today)
        return UsageError("option --today needs a date as YYYY-MM-DD, not '" + std::string(*value) + "'");
    } else if (name == "--seed") {
      auto value = TakeValue(args, i, inlineValue);
      if (!value) return UsageError("option --seed needs a value");
      uint32_t seed = 0;
      const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), seed);
      if (error != std::errc() || end != value->data() + value->size())
        return UsageError("option --seed needs a whole number from 0 to 4294967295, not '" +
                          std::string(*value) + "'");
      o.seed = seed;
    } else if (name == "--lang") {
      auto value = TakeValue(args, i, inlineValue);
      if (!value) return UsageError("option --lang needs a value");
      if (*value != "zh" && *value != "en")
        return UsageError("option --lang takes zh or en, not '" + std::string(*value) + "'");
      o.language = std::string(*value);
    } else if (name == "--tutorial") {
      if (!flag(o.tutorial, true)) return UsageError("option " + std::string(name) + " takes no value");
    } else if (name == "--help" && !inlineValue) {
      result.exitCode = 0;
      result.out = CommandLineUsage();
      return result;
    } else if (name == "--version" && !inlineValue) {
      result.exitCode = 0;
      result.out = "tenfold " + std::string(version) + "\n";
      return result;
    } else {
      return UsageError("unknown option '" + std::string(arg) + "'");
    }
    if (!ok) return UsageError("option " + std::string(name) + " needs a value");
  }
  return result;
}

CommandLineResult ParseCommandLine(int argc, const char* const* argv, std::string_view version) {
  std::vector<std::string_view> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
  return ParseCommandLine(std::span<const std::string_view>(args), version);
}

}  // namespace tenfold
