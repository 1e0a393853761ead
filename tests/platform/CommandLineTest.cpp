/*
 * Checks how ParseCommandLine turns arguments into either options to run with or an exit code and
 * a text to print. Most tests go through the local Parse() and look at ShouldExit() before reading
 * anything else, since the exit code is there only when the program should stop. Accepted forms
 * are checked option by option. Refused forms are rows of one table, all run by the same
 * parameterized test, so a new refusal needs a new row and no new test body.
 */
#include "platform/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tenfold {
namespace {

// The vector is gone once this returns, but the views in it point at string literals, which last
// as long as the program. The fixed version is what the --version test expects to see printed.
CommandLineResult Parse(std::vector<std::string_view> args) {
  return ParseCommandLine(std::span<const std::string_view>(args), "1.2.3");
}

TEST(CommandLineTest, NoArgumentsRunWithDefaults) {
  CommandLineResult r = Parse({});
  EXPECT_FALSE(r.ShouldExit());
  EXPECT_FALSE(r.options.dataDir);
  EXPECT_FALSE(r.options.remoteConfig);
  EXPECT_FALSE(r.options.script);
  EXPECT_FALSE(r.options.headless);
  EXPECT_FALSE(r.options.verbose);
  // The one switch here that starts on; its option, --no-min-loading, turns it off.
  EXPECT_TRUE(r.options.minLoading);
  EXPECT_FALSE(r.options.tutorial);
  EXPECT_TRUE(r.out.empty());
  EXPECT_TRUE(r.err.empty());
}

TEST(CommandLineTest, EveryOptionTogether) {
  CommandLineResult r = Parse({"--data-dir", "/tmp/d", "--remote-config", "rc.json", "--headless", "--script",
                               "s.jsonl", "--verbose", "--no-min-loading", "--tutorial", "--lang", "en",
                               "--window-size", "2160x3840"});
  // Stops the test on a refusal and prints the parser's message, as the options below would mean
  // nothing then.
  ASSERT_FALSE(r.ShouldExit()) << r.err;
  EXPECT_EQ(r.options.dataDir, std::filesystem::path("/tmp/d"));
  EXPECT_EQ(r.options.remoteConfig, std::filesystem::path("rc.json"));
  EXPECT_EQ(r.options.script, std::filesystem::path("s.jsonl"));
  EXPECT_TRUE(r.options.headless);
  EXPECT_TRUE(r.options.verbose);
  EXPECT_FALSE(r.options.minLoading);
  EXPECT_EQ(r.options.language, "en");
  // A separate parse that tries the = form with the other language; r still holds the first result
  // for the checks that follow.
  EXPECT_EQ(Parse({"--lang=zh"}).options.language, "zh");
  EXPECT_TRUE(r.options.tutorial);
  // The text splits at the x into width 2160 and height 3840, both within the allowed 64 to 8192.
  EXPECT_EQ(r.options.windowSize, (CommandLineOptions::Size{2160, 3840}));
}

TEST(CommandLineTest, ValueAfterEqualsSignAndLastRepeatWins) {
  // Mixes both spellings of one option: --data-dir=/a sets /a, then --data-dir /b replaces it,
  // while the script given between them stays.
  CommandLineResult r = Parse({"--data-dir=/a", "--script=x.jsonl", "--data-dir", "/b"});
  ASSERT_FALSE(r.ShouldExit()) << r.err;
  EXPECT_EQ(r.options.dataDir, std::filesystem::path("/b"));
  EXPECT_EQ(r.options.script, std::filesystem::path("x.jsonl"));
}

TEST(CommandLineTest, HelpPrintsUsageAndExitsZero) {
  // Arguments are taken from left to right and --help ends the reading, so the unknown --bogus
  // after it is not reported. The ErrorBeforeHelp row below covers the opposite order, where the
  // error wins.
  CommandLineResult r = Parse({"--headless", "--help", "--bogus"});
  ASSERT_TRUE(r.ShouldExit());
  EXPECT_EQ(*r.exitCode, 0);
  EXPECT_EQ(r.out, CommandLineUsage());
  // Without this line the comparison above would also pass if both usage texts were empty.
  EXPECT_NE(r.out.find("--remote-config FILE"), std::string::npos);
  EXPECT_TRUE(r.err.empty());
}

TEST(CommandLineTest, VersionPrintsVersionAndExitsZero) {
  CommandLineResult r = Parse({"--version"});
  ASSERT_TRUE(r.ShouldExit());
  EXPECT_EQ(*r.exitCode, 0);
  EXPECT_EQ(r.out, "tenfold 1.2.3\n");
}

// One refused command line. The label becomes part of the test's name, so it must be unique and
// hold only letters, digits and underscores. The last field is a fragment to be found in the error
// text, not the whole message.
struct UsageErrorCase {
  const char* label;
  std::vector<std::string_view> args;
  const char* mentions;
};

// ctest lists each case with its printed parameter: a few words, not its bytes.
void PrintTo(const UsageErrorCase& c, std::ostream* os) {
  *os << c.label;
}

class CommandLineUsageErrorTest : public ::testing::TestWithParam<UsageErrorCase> {};

TEST_P(CommandLineUsageErrorTest, PrintsUsageAndExitsTwo) {
  const UsageErrorCase& c = GetParam();
  CommandLineResult r = Parse(c.args);
  ASSERT_TRUE(r.ShouldExit());
  // Written as a number rather than as kUsageExitCode, so changing that constant makes this test
  // fail.
  EXPECT_EQ(*r.exitCode, 2);
  EXPECT_TRUE(r.out.empty());
  EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
  // The error text carries the specific message and the full usage together, while the normal
  // output stays empty.
  EXPECT_NE(r.err.find(CommandLineUsage()), std::string::npos) << r.err;
}

// A next argument that starts with two dashes is not taken as a value, so --script --headless
// lacks one. A single dash is let through: -720x1280 reaches the size check and is refused there.
// An empty value counts as missing for --data-dir in both spellings. The seed 4294967296 is 2^32,
// one more than 32 unsigned bits can hold. --help=all is reported as an unknown option, unlike
// --headless=1, which is told that it takes no value.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineUsageErrorTest,
    ::testing::Values(
        UsageErrorCase{"UnknownOption", {"--fullscreen"}, "unknown option '--fullscreen'"},
        UsageErrorCase{"PositionalArgument", {"level1"}, "unknown option 'level1'"},
        UsageErrorCase{"SingleDash", {"-h"}, "unknown option '-h'"},
        UsageErrorCase{"DataDirAtEnd", {"--headless", "--data-dir"}, "--data-dir needs a value"},
        UsageErrorCase{"RemoteConfigAtEnd", {"--remote-config"}, "--remote-config needs a value"},
        UsageErrorCase{"ScriptAtEnd", {"--script"}, "--script needs a value"},
        UsageErrorCase{"ScriptFollowedByOption", {"--script", "--headless"}, "--script needs a value"},
        UsageErrorCase{"EmptyInlineValue", {"--data-dir="}, "--data-dir needs a value"},
        UsageErrorCase{"EmptyNextValue", {"--data-dir", ""}, "--data-dir needs a value"},
        UsageErrorCase{"FlagWithValue", {"--headless=1"}, "--headless takes no value"},
        UsageErrorCase{"LanguageWithoutValue", {"--lang"}, "--lang needs a value"},
        UsageErrorCase{"UnknownLanguage", {"--lang", "de"}, "--lang takes zh or en, not 'de'"},
        UsageErrorCase{
            "NotADate", {"--today", "2026-13-01"}, "--today needs a date as YYYY-MM-DD, not '2026-13-01'"},
        UsageErrorCase{"SeedOutOfRange", {"--seed=4294967296"}, "--seed needs a whole number"},
        UsageErrorCase{"SeedNotANumber", {"--seed", "12x"}, "not '12x'"},
        UsageErrorCase{"WindowSizeWithoutHeight", {"--window-size", "720"}, "needs WIDTHxHEIGHT"},
        UsageErrorCase{"WindowSizeNotANumber", {"--window-size=720xabc"}, "not '720xabc'"},
        UsageErrorCase{"WindowSizeTooSmall", {"--window-size", "0x1280"}, "each from 64 to 8192"},
        UsageErrorCase{"WindowSizeTooLarge", {"--window-size", "720x100000"}, "not '720x100000'"},
        UsageErrorCase{"WindowSizeNegative", {"--window-size", "-720x1280"}, "not '-720x1280'"},
        UsageErrorCase{"HelpWithValue", {"--help=all"}, "unknown option '--help=all'"},
        UsageErrorCase{"ErrorBeforeHelp", {"--nope", "--help"}, "unknown option '--nope'"},
        UsageErrorCase{"AddsWithoutSolve", {"--adds", "2"}, "go with --solve BOARD"},
        UsageErrorCase{"EasyWithoutSolve", {"--easy"}, "go with --solve BOARD"},
        UsageErrorCase{"AddsOutOfRange", {"--solve", "1,9", "--adds", "9"}, "from 0 to 8, not '9'"},
        UsageErrorCase{"PositionsNotANumber", {"--solve", "1,9", "--positions=lots"}, "not 'lots'"},
        UsageErrorCase{"SecondsNotPositive", {"--solve", "1,9", "--seconds", "0"}, "above 0"}),
    [](const ::testing::TestParamInfo<UsageErrorCase>& info) { return std::string(info.param.label); });

// The solve's options gather into one request, with the badge's defaults;
// the board itself is read later (SolveCommand), so even an empty one or a
// negative first digit passes the parse.
TEST(CommandLineTest, SolveOptionsMakeOneRequest) {
  // The board starts with one dash and is still taken as the value of --solve. The other options
  // mix both spellings and must all land in the same request.
  CommandLineResult r = Parse({"--solve", "-1,5,5", "--adds=1", "--positions", "900", "--seconds", "0.25", "--easy"});
  ASSERT_FALSE(r.ShouldExit()) << r.err;
  ASSERT_TRUE(r.options.solve);
  EXPECT_EQ(r.options.solve->board, "-1,5,5");
  EXPECT_EQ(r.options.solve->adds, 1);
  EXPECT_EQ(r.options.solve->positions, 900);
  EXPECT_DOUBLE_EQ(r.options.solve->seconds, 0.25);
  EXPECT_TRUE(r.options.solve->easy);
  // Unlike --data-dir, --solve accepts an empty value. With nothing else given, the defaults show:
  // 3 adds, 600,000 positions and easy off.
  r = Parse({"--solve", ""});
  ASSERT_TRUE(r.options.solve);
  EXPECT_EQ(r.options.solve->board, "");
  EXPECT_EQ(r.options.solve->adds, 3);
  EXPECT_EQ(r.options.solve->positions, 600'000);
  EXPECT_FALSE(r.options.solve->easy);
  // Without --solve there is no request at all, rather than one filled with defaults.
  EXPECT_FALSE(Parse({"--headless"}).options.solve);
}

TEST(CommandLineTest, ArgvFormSkipsProgramName) {
  const char* argv[] = {"/usr/bin/tenfold", "--headless", "--data-dir", "d"};
  // The count of 4 includes the program name and must match the array. If the name were not
  // skipped, it would be refused as an unknown option, as "level1" is in the table above.
  CommandLineResult r = ParseCommandLine(4, argv, "1.2.3");
  ASSERT_FALSE(r.ShouldExit()) << r.err;
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.dataDir, std::filesystem::path("d"));
}

}  // namespace
}  // namespace tenfold
