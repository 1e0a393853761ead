#pragma once
// The game binary's command line:
//   tenfold [--data-dir DIR] [--remote-config FILE] [--headless] [--script FILE]
//           [--verbose] [--version] [--help] [--no-min-loading] [--tutorial]
//           [--today YYYY-MM-DD] [--seed N]
//           [--lang zh|en] [--window-size WxH]
//   tenfold --solve BOARD [--adds N] [--positions N] [--seconds S] [--easy]
// Options taking a value accept it as the next argument or after '='
// (--data-dir=DIR). The parser never prints and never exits: it returns what the
// caller should print and, when the run should stop, the exit code (0 for --help
// and --version, 2 for a usage error), so the whole table is testable.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "board/solver/SolveCommand.h"
#include "foundation/DateTime.h"

namespace tenfold {

struct CommandLineOptions {
  std::optional<std::filesystem::path> dataDir;       // --data-dir
  std::optional<std::filesystem::path> remoteConfig;  // --remote-config
  std::optional<std::filesystem::path> script;        // --script
  bool headless = false;                              // --headless
  bool verbose = false;                               // --verbose: info lines pass the log filter
  bool minLoading = true;                             // --no-min-loading turns the 1 s loading minimum off
  // For scripted runs: the calendar stands on this day (at noon), so daily
  // rewards and other dated pop-ups do not depend on when a test runs; and
  // the game's random source starts from this seed.
  std::optional<DateTime> today;        // --today
  std::optional<uint32_t> seed;         // --seed
  std::optional<std::string> language;  // --lang: "zh" or "en"
  bool tutorial = false;                // --tutorial: the tutorial as the settings screen opens it
  // --window-size: the window's size in window coordinates (headless: its
  // pixels), for a run drawn as a larger or sharper screen would be.
  struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
  };
  std::optional<Size> windowSize;
  // --solve: solve the board (the dump's board text, or a deal code), print
  // the answer as JSON and exit, with --adds, --positions, --seconds and
  // --easy (SolveCommand); no window opens.
  std::optional<SolveRequest> solve;
};

struct CommandLineResult {
  CommandLineOptions options;
  // Set when the program should stop right after printing (help, version, error).
  std::optional<int> exitCode;
  std::string out;  // for stdout (help, version)
  std::string err;  // for stderr (the error, then the usage)

  bool ShouldExit() const { return exitCode.has_value(); }
};

inline constexpr int kUsageExitCode = 2;

// The usage text, ending with a newline.
std::string CommandLineUsage(std::string_view program = "tenfold");

// args excludes the program name.
CommandLineResult ParseCommandLine(std::span<const std::string_view> args, std::string_view version);
// argv[0] is the program name and is skipped.
CommandLineResult ParseCommandLine(int argc, const char* const* argv, std::string_view version);

}  // namespace tenfold
