/*
 * Turns the argument list into a CommandLineResult by walking it once from left to right. Each
 * argument is split at '=', then tried as help or version, as a solve option, in the table of
 * flags, and last in the table of options with a value. The readers in those tables write straight
 * into the options, while the solve's settings wait in a SolveOptions until the walk is over,
 * because --adds may come before --solve. The first error ends the walk, and an option given twice
 * keeps its later value.
 */
#include "platform/CommandLine.h"

#include <charconv>
#include <cstdlib>
#include <utility>
#include <vector>

namespace tenfold {

namespace {

// Builds a fresh result instead of adding to the one in progress, so options read before the error
// are dropped and the caller gets defaults with exit code 2.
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
  // An inline value may start with "--", since the '=' leaves no doubt about what it belongs to.
  // An empty one, as in "--script=", counts as no value.
  if (inlineValue) {
    if (inlineValue->empty()) return std::nullopt;
    return inlineValue;
  }
  if (i + 1 >= args.size()) return std::nullopt;
  std::string_view next = args[i + 1];
  // Only a double dash marks an option. A board whose first cell is cleared starts with a single
  // dash, as in "-3,4", and has to pass as a value.
  if (next.empty() || next.starts_with("--")) return std::nullopt;
  // Moves the caller's index onto the value, and the caller's own loop step then goes past it.
  // Without this the value would be parsed again as an option.
  ++i;
  return next;
}

// "--name=value" as the name and the value; any other argument as it is.
std::pair<std::string_view, std::optional<std::string_view>> SplitOption(std::string_view arg) {
  if (arg.starts_with("--")) {
    // Splits at the first '=' only, so "--data-dir=a=b" gives the value "a=b". Both parts are
    // views into the argument and copy nothing.
    if (size_t eq = arg.find('='); eq != std::string_view::npos)
      return {arg.substr(0, eq), arg.substr(eq + 1)};
  }
  return {arg, std::nullopt};
}

// The options without a value ("--headless=1" is not one of them).
struct Flag {
  // A flag names the member it sets and the value to store there. The value is needed because
  // --no-min-loading clears a member that starts as true, while the others set theirs.
  std::string_view name;
  bool CommandLineOptions::*field;
  bool value;
};
constexpr Flag kFlags[] = {
    {"--headless", &CommandLineOptions::headless, true},
    {"--verbose", &CommandLineOptions::verbose, true},
    {"--no-min-loading", &CommandLineOptions::minLoading, false},
    {"--tutorial", &CommandLineOptions::tutorial, true},
};

// The options with a value, each with its reader: the error message when the
// value is not one the option takes.
using ReadValue = std::optional<std::string> (*)(std::string_view value, CommandLineOptions& o);
struct ValueOption {
  std::string_view name;
  ReadValue read;
};

// The member is a template argument, so each path option gets its own plain function that fits the
// ReadValue pointer in the table. Whether the path exists is not looked at here.
template <std::optional<std::filesystem::path> CommandLineOptions::*Field>
std::optional<std::string> ReadPath(std::string_view value, CommandLineOptions& o) {
  o.*Field = std::filesystem::path(std::string(value));
  return std::nullopt;
}

std::optional<std::string> ReadToday(std::string_view value, CommandLineOptions& o) {
  // The fixed time puts the clock at noon of the given day. ParseDateTime decides whether the date
  // is valid, and an empty result becomes the error.
  o.today = ParseDateTime(std::string(value) + " 12:00:00");
  if (!o.today) return "option --today needs a date as YYYY-MM-DD, not '" + std::string(value) + "'";
  return std::nullopt;
}

std::optional<std::string> ReadSeed(std::string_view value, CommandLineOptions& o) {
  uint32_t seed = 0;
  // Reading into an unsigned type makes from_chars refuse a minus sign and report 4294967296 as
  // out of range. It stops at the first character that does not fit, so the end check is what
  // refuses "12x".
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seed);
  if (error != std::errc() || end != value.data() + value.size())
    return "option --seed needs a whole number from 0 to 4294967295, not '" + std::string(value) + "'";
  o.seed = seed;
  return std::nullopt;
}

std::optional<std::string> ReadLanguage(std::string_view value, CommandLineOptions& o) {
  if (value != "zh" && value != "en") return "option --lang takes zh or en, not '" + std::string(value) + "'";
  o.language = std::string(value);
  return std::nullopt;
}

// WIDTHxHEIGHT, each side within what a renderer can hold.
std::optional<std::string> ReadWindowSize(std::string_view value, CommandLineOptions& o) {
  constexpr int kMinSide = 64, kMaxSide = 8192;
  const std::string error = "option --window-size needs WIDTHxHEIGHT, each from " + std::to_string(kMinSide) +
                            " to " + std::to_string(kMaxSide) + ", not '" + std::string(value) + "'";
  // The first 'x' divides the sides: "1280x720" gives 1280 and 720. In "1280x720x2" the second
  // side is "720x2", whose number ends before the text does, so it is refused.
  const size_t x = value.find('x');
  if (x == std::string_view::npos) return error;
  auto side = [](std::string_view text, int& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
  };
  CommandLineOptions::Size size;
  if (!side(value.substr(0, x), size.width) || !side(value.substr(x + 1), size.height)) return error;
  // Negative sides do parse as int, so this range check is what turns them away. The option is
  // stored only after both sides pass.
  if (size.width < kMinSide || size.width > kMaxSide || size.height < kMinSide || size.height > kMaxSide)
    return error;
  o.windowSize = size;
  return std::nullopt;
}

// The solve's own options, kept aside until the parse knows whether --solve came.
struct SolveOptions {
  // The optionals record whether an option was given at all. That lets the parse keep
  // SolveRequest's defaults for the rest and notice settings that came without a board.
  std::optional<std::string> board;
  std::optional<int> adds;
  std::optional<int64_t> positions;
  std::optional<double> seconds;
  bool easy = false;
};

// Succeeds only when the whole text is one number that fits the type; "5 " and "+5" both fail. The
// range is left to the caller.
template <class Number>
bool ReadNumber(std::string_view value, Number& out) {
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), out);
  return error == std::errc() && end == value.data() + value.size() && !value.empty();
}

// One of the solve's options: its value read into `solve`, or the error.
std::optional<std::string> ReadSolveOption(std::string_view name, std::string_view value, SolveOptions& solve) {
  if (name == "--solve") {
    // The text is kept as given; whether it is a valid board is not checked during the parse.
    solve.board = std::string(value);
    return std::nullopt;
  }
  if (name == "--adds") {
    int adds = 0;
    if (!ReadNumber(value, adds) || adds < 0 || adds > 8)
      return "option --adds needs a whole number from 0 to 8, not '" + std::string(value) + "'";
    solve.adds = adds;
    return std::nullopt;
  }
  if (name == "--positions") {
    int64_t positions = 0;
    if (!ReadNumber(value, positions) || positions < 1 || positions > 1'000'000'000)
      return "option --positions needs a whole number from 1 to 1000000000, not '" + std::string(value) + "'";
    solve.positions = positions;
    return std::nullopt;
  }
  // Whatever name is left is taken as --seconds, which holds because callers ask IsSolveOption
  // first. A name added there needs its own branch above this point.
  double seconds = 0;
  // strtod needs a terminated string, which a string_view does not promise, hence the copy.
  const std::string text(value);
  char* end = nullptr;
  seconds = std::strtod(text.c_str(), &end);
  // Written as !(seconds > 0) so that "nan" is refused too, as a plain seconds <= 0 would let it
  // through. "inf" fails the upper limit.
  if (text.empty() || *end != '\0' || !(seconds > 0) || seconds > 86400)
    return "option --seconds needs a number of seconds above 0 and up to 86400, not '" + text + "'";
  solve.seconds = seconds;
  return std::nullopt;
}

// Lists just the solve options that take a value; --easy takes none and is handled on its own in
// the parse.
bool IsSolveOption(std::string_view name) {
  return name == "--solve" || name == "--adds" || name == "--positions" || name == "--seconds";
}

constexpr ValueOption kValueOptions[] = {
    {"--data-dir", ReadPath<&CommandLineOptions::dataDir>},
    {"--remote-config", ReadPath<&CommandLineOptions::remoteConfig>},
    {"--script", ReadPath<&CommandLineOptions::script>},
    {"--today", ReadToday},
    {"--seed", ReadSeed},
    {"--lang", ReadLanguage},
    {"--window-size", ReadWindowSize},
};

// Works on both tables, as it needs only a name member in the entry. The pointer leads into the
// table itself, and nullptr means the name is not there.
template <class Entry, size_t N>
const Entry* Find(const Entry (&table)[N], std::string_view name) {
  for (const Entry& entry : table) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

}  // namespace

// The solve defaults shown below are plain text, while the parse takes them from SolveRequest, so
// a change to one has to be made in the other by hand.
std::string CommandLineUsage(std::string_view program) {
  std::string usage = "usage: ";
  usage += program;
  usage +=
      " [--data-dir DIR] [--remote-config FILE] [--headless] [--script FILE]\n"
      "       [--verbose] [--version] [--help] [--no-min-loading] [--tutorial]\n"
      "       [--lang zh|en] [--window-size WxH]\n"
      "       [--today YYYY-MM-DD] [--seed N]\n"
      "       tenfold --solve BOARD [--adds N] [--positions N] [--seconds S] [--easy]\n"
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
      "  --window-size WxH     open the window W by H (headless: draw W by H pixels)\n"
      "  --tutorial            start the tutorial (with its close button) after start-up\n"
      "  --solve BOARD         print as JSON how to clear BOARD (digits by commas, a cleared\n"
      "                        cell negative; or a deal code) and exit: --adds N (default 3),\n"
      "                        --positions N (600000), --seconds S (20), --easy for the easy rules\n"
      "  --version             print the version and exit\n"
      "  --help                print this text and exit\n";
  return usage;
}

CommandLineResult ParseCommandLine(std::span<const std::string_view> args, std::string_view version) {
  CommandLineResult result;
  CommandLineOptions& o = result.options;
  SolveOptions solve;

  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    const auto [name, inlineValue] = SplitOption(arg);
    // Returns at once, so later arguments are not checked, but an error in an earlier one has
    // already won. "--help=x" does not match and ends as an unknown option.
    if (name == "--help" && !inlineValue) {
      result.exitCode = 0;
      result.out = CommandLineUsage();
      return result;
    }
    if (name == "--version" && !inlineValue) {
      result.exitCode = 0;
      result.out = "tenfold " + std::string(version) + "\n";
      return result;
    }
    if (name == "--easy") {
      if (inlineValue) return UsageError("option --easy takes no value");
      solve.easy = true;
      continue;
    }
    if (IsSolveOption(name)) {
      // An empty board is still the board asked about, and gets its own answer.
      const bool emptyBoard = name == "--solve" && !inlineValue && i + 1 < args.size() && args[i + 1].empty();
      // TakeValue refuses an empty argument, so an empty board is picked up here, with the same
      // step of the index that TakeValue would make.
      const auto value = emptyBoard ? std::optional<std::string_view>(args[++i]) : TakeValue(args, i, inlineValue);
      if (!value) return UsageError("option " + std::string(name) + " needs a value");
      if (auto error = ReadSolveOption(name, *value, solve)) return UsageError(*error);
      continue;
    }
    if (const Flag* flag = Find(kFlags, name)) {
      if (inlineValue) return UsageError("option " + std::string(name) + " takes no value");
      o.*(flag->field) = flag->value;
      continue;
    }
    const ValueOption* option = Find(kValueOptions, name);
    // Quotes the argument as typed, including any "=value" part. Stray words without dashes end
    // here too.
    if (!option) return UsageError("unknown option '" + std::string(arg) + "'");
    const auto value = TakeValue(args, i, inlineValue);
    if (!value) return UsageError("option " + std::string(name) + " needs a value");
    if (auto error = option->read(*value, o)) return UsageError(*error);
  }
  if (solve.board) {
    SolveRequest request;
    request.board = *solve.board;
    // Options that were not given keep the value SolveRequest starts with: "--solve B --adds 5"
    // changes the adds and leaves positions and seconds alone.
    request.adds = solve.adds.value_or(request.adds);
    request.positions = solve.positions.value_or(request.positions);
    request.seconds = solve.seconds.value_or(request.seconds);
    request.easy = solve.easy;
    o.solve = request;
  } else if (solve.adds || solve.positions || solve.seconds || solve.easy) {
    // This can be decided only after the last argument, since --solve may follow its settings.
    return UsageError("options --adds, --positions, --seconds and --easy go with --solve BOARD");
  }
  return result;
}

CommandLineResult ParseCommandLine(int argc, const char* const* argv, std::string_view version) {
  std::vector<std::string_view> args;
  // A string_view must not be built from a null pointer, so a null entry becomes an empty
  // argument. The views point into argv, which has to stay alive during the parse.
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
  return ParseCommandLine(std::span<const std::string_view>(args), version);
}

}  // namespace tenfold
