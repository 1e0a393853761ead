/*
 * Checks ParseScript, which turns JSON-lines text into a list of steps, entirely in memory: the
 * file name passed in serves only to label errors. One test reads a valid script and compares the
 * parsed steps field by field. The other feeds in faulty lines one at a time and compares the
 * whole error text, so rewording a message in the parser means changing the table here too.
 */
#include "app/automation/Script.h"

#include <gtest/gtest.h>

namespace tenfold {
namespace {

TEST(Script, ReadsEveryCommandWithItsFieldsAndLineNumbers) {
  std::string error;
  auto s = ParseScript(R"(# a comment, then a blank line

{"cmd":"wait","frames":30}
{"cmd":"wait","seconds":1.5}
{"cmd":"tap","path":"MenuUI/Classic","optional":true}
{"cmd":"tap_cell","index":12}
{"cmd":"drag","from_cell":3,"to_cell":12}
{"cmd":"key","key":"back"}
{"cmd":"screenshot","file":"out/menu.png"}
{"cmd":"dump","file":"out/state.json"}
{"cmd":"scroll","path":"GameUI/Board","dy":-1.5,"frames":20}
{"cmd":"quit"}
{"cmd":"wait","until":"clearable"})",
                       "s.jsonl", error);
  ASSERT_TRUE(s) << error;
  // Fatal checks, because the lines below dereference the result and index up to steps[10].
  ASSERT_EQ(s->steps.size(), 11u);
  EXPECT_EQ(s->steps[0].line, 3);
  EXPECT_EQ(s->steps[0].kind, StepKind::WaitFrames);
  EXPECT_EQ(s->steps[0].frames, 30);
  // One "wait" command becomes one of three kinds, chosen by the field it carries: frames, seconds
  // or until.
  EXPECT_EQ(s->steps[1].kind, StepKind::WaitSeconds);
  EXPECT_DOUBLE_EQ(s->steps[1].seconds, 1.5);
  EXPECT_EQ(s->steps[2].path, "MenuUI/Classic");
  EXPECT_TRUE(s->steps[2].optional);
  EXPECT_EQ(s->steps[3].index, 12);
  EXPECT_EQ(s->steps[4].fromCell, 3);
  EXPECT_EQ(s->steps[4].toCell, 12);
  EXPECT_EQ(s->steps[5].kind, StepKind::Key);
  EXPECT_EQ(s->steps[6].file, "out/menu.png");
  EXPECT_EQ(s->steps[7].kind, StepKind::Dump);
  EXPECT_EQ(s->steps[8].kind, StepKind::Scroll);
  EXPECT_EQ(s->steps[8].path, "GameUI/Board");
  EXPECT_DOUBLE_EQ(s->steps[8].dy, -1.5);
  EXPECT_EQ(s->steps[8].frames, 20);
  EXPECT_EQ(s->steps[9].kind, StepKind::Quit);
  EXPECT_EQ(s->steps[9].Where(), "line 12 (quit)");
  // Parsing does not stop at a quit; the wait written after it is still kept as a step.
  EXPECT_EQ(s->steps[10].kind, StepKind::WaitUntil);
  EXPECT_EQ(s->steps[10].until, "clearable");
}

struct BadLine {
  const char* line;
  // The text after the "script s.jsonl:2: " prefix, which the test adds itself.
  const char* message;
};

// ctest lists each case with its printed parameter: a few words, not its bytes.
void PrintTo(const BadLine& c, std::ostream* os) {
  *os << c.line;
}

class ScriptRefusal : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptRefusal, TheFirstFaultIsNamedWithFileAndLine) {
  std::string error;
  auto s = ParseScript(std::string("{\"cmd\":\"quit\"}\n") + GetParam().line + "\n{\"cmd\":\"nonsense\"}",
                       "s.jsonl", error);
  // One bad line refuses the whole script, even though the quit before it is valid.
  EXPECT_FALSE(s);
  EXPECT_EQ(error, std::string("script s.jsonl:2: ") + GetParam().message);
}

// Cases are named by position (Line0, Line1, ...), so inserting one in the middle renames those
// after it.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptRefusal,
    ::testing::Values(
        BadLine{"{\"cmd\":\"wait\"", "not a JSON object"}, BadLine{"[1,2]", "not a JSON object"},
        BadLine{"{\"frames\":3}", "needs a \"cmd\" text"},
        BadLine{
            "{\"cmd\":\"jump\"}",
            "jump: unknown command (known: wait, tap, tap_cell, drag, key, screenshot, dump, scroll, quit)"},
        BadLine{"{\"cmd\":\"wait\"}", "wait: needs exactly one of \"frames\", \"seconds\" and \"until\""},
        BadLine{"{\"cmd\":\"wait\",\"frames\":2,\"seconds\":1}",
                "wait: needs exactly one of \"frames\", \"seconds\" and \"until\""},
        BadLine{"{\"cmd\":\"wait\",\"frames\":-1}", "wait: \"frames\" is out of range"},
        BadLine{"{\"cmd\":\"wait\",\"frames\":1.5}", "wait: \"frames\" must be a whole number"},
        BadLine{"{\"cmd\":\"tap\"}", "tap: needs \"path\""},
        BadLine{"{\"cmd\":\"tap\",\"path\":\"A/B\",\"optional\":1}",
                "tap: \"optional\" must be true or false"},
        BadLine{"{\"cmd\":\"tap\",\"path\":\"A/B\",\"speed\":2}", "tap: unknown field \"speed\""},
        BadLine{"{\"cmd\":\"drag\",\"from_cell\":1}", "drag: needs \"to_cell\""},
        BadLine{"{\"cmd\":\"key\"}", "key: needs \"key\""},
        BadLine{"{\"cmd\":\"scroll\",\"path\":\"A\",\"frames\":3}", "scroll: needs \"dy\""},
        BadLine{"{\"cmd\":\"scroll\",\"path\":\"A\",\"dy\":1,\"frames\":0}",
                "scroll: \"frames\" is out of range"},
        BadLine{"{\"cmd\":\"dump\",\"file\":\"\"}", "dump: \"file\" must be a non-empty text"},
        BadLine{"{\"cmd\":\"wait\",\"until\":\"dawn\"}", "wait: unknown \"until\" (known: clearable, shortest)"},
        BadLine{"{\"cmd\":\"wait\",\"until\":\"clearable\",\"frames\":5}",
                "wait: needs exactly one of \"frames\", \"seconds\" and \"until\""}),
    [](const ::testing::TestParamInfo<BadLine>& info) { return "Line" + std::to_string(info.index); });

}  // namespace
}  // namespace tenfold
