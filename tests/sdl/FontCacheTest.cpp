// Finding the Chinese face, glyph coverage, measuring, and line breaking.
#include <cstring>

#include "SdlTestSupport.h"
#include "sdl/FontCache.h"
#include "sdl/LineBreaker.h"
#include "sdl/Utf8.h"

namespace tenfold {
namespace {

// Tests the font cache and the line breaking built on it, mostly against the real Chinese font.
// The fixture opens the default face afresh for each test, and LineBreakTest derives from it, so
// the widths that lines are broken at come from the same font that measures them. Where a result
// needs a reference, a second cache or a handle opened directly through SDL_ttf supplies it. The
// tests of failed opening, UTF-8 decoding and the break rules stand outside the fixture, since
// they need no open font.
class FontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    // A fatal failure here makes gtest skip the test's body, so the tests can use the cache
    // without asking whether it is open.
    ASSERT_TRUE(fonts.Open(error)) << error;
  }
  FontCache fonts;
};

TEST_F(FontTest, PrefersTheSimplifiedChineseFaceOfNotoCjkCutDownByTheBuild) {
  EXPECT_TRUE(fonts.Face().subset) << fonts.Face().file;
  EXPECT_EQ(fonts.Face().name, "Noto Sans CJK SC (subset)");
  // The whole face is opened on demand, so it must still be closed right after the subset was
  // opened.
  EXPECT_FALSE(fonts.WholeFaceOpen());
  TTF_Font* f = fonts.Get(32);
  ASSERT_NE(f, nullptr);
  const char* family = TTF_FontFaceFamilyName(f);
  ASSERT_NE(family, nullptr);
  EXPECT_NE(std::string(family).find("SC"), std::string::npos) << family;
}

TEST_F(FontTest, CoversTheGamesKindsOfText) {
  for (const char* text : {"经典模式", "你好，世界！", "提示：点击两个相同的数字或和为10的数字。",
                           "（撤销）「交换」《排行榜》、；？…", "0123456789 +-×÷%", "Score: 1,234 / Lv.5",
                           "第1名\n第2名", "恭喜获得 3 个提示道具"}) {
    EXPECT_TRUE(fonts.Covers(text)) << text;
  }
}

// The subset is the system's face with fewer glyphs: what it draws measures
// the same, and a character it lacks (a typed name) brings the whole face.
TEST_F(FontTest, TheSubsetMeasuresAsTheWholeFaceWhichDrawsWhatItLacks) {
  FontCache whole;
  std::string error;
  // Index 2 picks one face out of the collection. The comparison holds only while that is the face
  // the subset was cut from.
  ASSERT_TRUE(whole.Open({"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2, "whole"}, error)) << error;
  for (int px : {18, 40, 96}) {
    SCOPED_TRACE(px);
    EXPECT_EQ(fonts.Ascent(px), whole.Ascent(px));
    EXPECT_EQ(fonts.Descent(px), whole.Descent(px));
    EXPECT_EQ(fonts.LineSkip(px), whole.LineSkip(px));
    for (const char* text : {"经典模式", "第1名 Score: 1,234", "恭喜获得 3 个提示道具"})
      EXPECT_EQ(fonts.Measure(text, px).width, whole.Measure(text, px).width) << text;
  }
  // This has to stand before the typed text is looked at: the Covers call below is what opens the
  // whole face.
  EXPECT_FALSE(fonts.WholeFaceOpen()) << "the game's own texts need only the subset";

  const char* typed = "龘龍";  // not among the game's texts
  EXPECT_TRUE(fonts.Covers(typed));
  EXPECT_TRUE(fonts.WholeFaceOpen());
  EXPECT_EQ(fonts.Measure(typed, 40).width, whole.Measure(typed, 40).width);
  EXPECT_EQ(fonts.GetFor(typed, 40), fonts.GetFor(typed, 40));
  // The whole face has a handle of its own, stable between calls, and Get goes on returning a
  // different one.
  EXPECT_NE(fonts.GetFor(typed, 40), fonts.Get(40));
}

TEST_F(FontTest, ReportsWhatItCannotDraw) {
  // A private-use character and a stray byte have no glyph.
  const std::string text = "好\xEE\x80\x80好\xFF";
  EXPECT_FALSE(fonts.Covers(text));
  // EE 80 80 decodes to U+E000. FF cannot occur in UTF-8, so it is reported as the replacement
  // character U+FFFD.
  EXPECT_EQ(fonts.MissingGlyphs(text), (std::u32string{0xE000, 0xFFFD}));
}

TEST_F(FontTest, MeasuresFromTheFontMetrics) {
  const TextExtent one = fonts.Measure("中", 40);
  const TextExtent four = fonts.Measure("中中中中", 40);
  EXPECT_GT(one.width, 30);
  // Two pixels of slack leave room for rounding in the width of a run.
  EXPECT_NEAR(four.width, 4 * one.width, 2);
  EXPECT_EQ(one.height, fonts.LineHeight(40));
  EXPECT_GT(fonts.Ascent(40), 0);
  EXPECT_LT(fonts.Descent(40), 0);
  // The descent is negative, so subtracting it adds the part below the baseline to the part above.
  EXPECT_GE(fonts.LineHeight(40), fonts.Ascent(40) - fonts.Descent(40));
  EXPECT_GT(fonts.LineHeight(80), fonts.LineHeight(40));
  EXPECT_EQ(fonts.Measure("", 40).width, 0);
}

TEST_F(FontTest, OneFaceAtEverySizeMatchesAFaceOpenedAtThatSize) {
  // The shared face, switched between sizes, must give what a handle opened
  // at the size gives: the same metrics, widths and rendered pixels.
  for (int px : {18, 40, 64, 40}) {
    FontPtr own(TTF_OpenFontIndex(fonts.Face().file.string().c_str(), px, fonts.Face().index));
    ASSERT_NE(own, nullptr);
    int w = 0;
    TTF_SizeUTF8(own.get(), "经典 Score 1234", &w, nullptr);
    EXPECT_EQ(fonts.Measure("经典 Score 1234", px).width, w) << px;
    EXPECT_EQ(fonts.Ascent(px), TTF_FontAscent(own.get())) << px;
    EXPECT_EQ(fonts.LineSkip(px), TTF_FontLineSkip(own.get())) << px;
    SurfacePtr a(TTF_RenderUTF8_Blended(own.get(), "提示9", SDL_Color{10, 20, 30, 255}));
    SurfacePtr b(TTF_RenderUTF8_Blended(fonts.Get(px), "提示9", SDL_Color{10, 20, 30, 255}));
    ASSERT_TRUE(a && b);
    // Equal sizes are required before the pixels are compared, or memcmp could read past the end
    // of the smaller surface.
    ASSERT_EQ(a->w, b->w);
    ASSERT_EQ(a->h, b->h);
    // Rows are compared one at a time, w * 4 bytes each, because the two surfaces may differ in
    // pitch and the padding after a row holds no pixels.
    for (int y = 0; y < a->h; ++y)
      ASSERT_EQ(0, std::memcmp(static_cast<const char*>(a->pixels) + y * a->pitch,
                               static_cast<const char*>(b->pixels) + y * b->pitch, a->w * 4))
          << px << " px, row " << y;
  }
}

TEST_F(FontTest, MeasuringAgainSwitchesNoSize) {
  fonts.Measure("一二三", 24);
  fonts.Measure("一二三", 48);
  fonts.LineHeight(24);
  // The count is taken once both sizes have been used. From here on the answers must come from
  // what was kept, even when the calls alternate between 24 and 48.
  const int switches = fonts.SizeSwitches();
  EXPECT_EQ(fonts.Measure("一二三", 24).width, fonts.Measure("一二三", 24).width);
  // Neither this ascent nor the line skip below was asked for before, so a size's metrics must
  // have been kept when the size was first used.
  fonts.Ascent(48);
  fonts.LineSkip(24);
  fonts.Measure("一二三", 48);
  EXPECT_EQ(fonts.SizeSwitches(), switches);
}

TEST_F(FontTest, FitBytesCountsWholeCharacters) {
  const int w = fonts.Measure("中", 40).width;
  int width = 0;
  // Three and a half widths hold three characters, while a fourth would need four widths. The
  // result counts bytes: 3 * 3 = 9.
  EXPECT_EQ(fonts.FitBytes("一二三四五", 40, 3 * w + w / 2, &width), 9u);  // three 3-byte characters
  EXPECT_LE(width, 3 * w + w / 2);
  EXPECT_EQ(fonts.FitBytes("一二三", 40, 100 * w), std::string("一二三").size());
  // Nothing fits in no width, so the result can be 0, and a caller that loops over the text must
  // make its own progress.
  EXPECT_EQ(fonts.FitBytes("一二三", 40, 0), 0u);
}

TEST(FontCacheAlone, NoFontGivesAMessageNamingThePackage) {
  FontCache fonts;
  std::string error;
  EXPECT_FALSE(fonts.OpenFirst({{"/nonexistent/NoSuch.ttc", 0, "none"}}, error));
  EXPECT_FALSE(fonts.IsOpen());
  EXPECT_NE(error.find("fonts-noto-cjk"), std::string::npos) << error;
  EXPECT_NE(error.find("/nonexistent/NoSuch.ttc"), std::string::npos) << error;
  // After a failed open the cache can still be asked: it gives a null font and covers nothing.
  EXPECT_EQ(fonts.Get(20), nullptr);
  EXPECT_FALSE(fonts.Covers("a"));
}

TEST(Utf8, DecodesOffsetsAndReplacesBadBytes) {
  const auto chars = DecodeUtf8("a中\xF0\x9F\x98\x80\xC3");
  // Offsets count bytes: "a" is at 0, "中" takes 1 to 3, the emoji 4 to 7, and the lone C3 at 8
  // becomes one replacement character.
  ASSERT_EQ(chars.size(), 4u);
  EXPECT_EQ(chars[1].code, U'中');
  EXPECT_EQ(chars[1].offset, 1u);
  EXPECT_EQ(chars[2].code, 0x1F600u);
  EXPECT_EQ(chars[2].offset, 4u);
  EXPECT_EQ(chars[3].code, 0xFFFDu);  // truncated sequence
}

class LineBreakTest : public FontTest {
 protected:
  int CharWidth() { return fonts.Measure("中", kPx).width; }
  std::vector<std::string> Break(std::string_view text, int widthInChars) {
    // The extra half character keeps rounding from pushing out the last one that should fit. With
    // a character 30 pixels wide, a width of 4 gives 135: four take 120, a fifth would need 150.
    return BreakLines(fonts, text, kPx, widthInChars * CharWidth() + CharWidth() / 2);
  }
  static constexpr int kPx = 30;
};

TEST_F(LineBreakTest, ChineseBreaksBetweenAnyCharacters) {
  EXPECT_EQ(Break("一二三四五六七八九十", 4), (std::vector<std::string>{"一二三四", "五六七八", "九十"}));
}

TEST_F(LineBreakTest, ClosingPunctuationNeverStartsALine) {
  // "，" would be fifth: it takes "四" with it to the next line.
  EXPECT_EQ(Break("一二三四，五六七", 4), (std::vector<std::string>{"一二三", "四，五六", "七"}));
  // "（" would end the line: it moves down with what it opens.
  EXPECT_EQ(Break("一二三（四）五", 4), (std::vector<std::string>{"一二三", "（四）五"}));
}

// How far back the clause end lies decides. At width 5 the comma is one character before the full
// line's end and takes the break; at width 6 it is four characters back and is passed over.
TEST_F(LineBreakTest, AClauseEndShortlyBeforeTheBreakTakesIt) {
  // Not "一二三，四" / "五六七八": a word after the comma stays whole.
  EXPECT_EQ(Break("一二三，四五六七八", 5), (std::vector<std::string>{"一二三，", "四五六七八"}));
  // The restart question keeps 确定 together.
  const std::string question = "重新开始会清空当前的棋局，确定要重新开始吗？";
  // The first clause with its comma is exactly 13 characters, so it fills the line and 确定 opens
  // the next.
  EXPECT_EQ(Break(question, 13),
            (std::vector<std::string>{"重新开始会清空当前的棋局，", "确定要重新开始吗？"}));
  // A clause end further back is not worth a short line.
  EXPECT_EQ(Break("一，二三四五六七八", 6), (std::vector<std::string>{"一，二三四五", "六七八"}));
}

TEST_F(LineBreakTest, LatinWordsBreakAtSpacesAndMixWithChinese) {
  const int w = fonts.Measure("hello world", kPx).width;
  // One pixel too narrow for the whole text, which forces the break. The space at the break
  // belongs to neither line.
  EXPECT_EQ(BreakLines(fonts, "hello world", kPx, w - 1), (std::vector<std::string>{"hello", "world"}));
  const auto mixed = Break("得分Score很高", 4);
  std::string joined;
  for (const auto& l : mixed) joined += l;
  // Where the break falls depends on the letters' widths, so the test asks just that nothing is
  // lost and that the lines fit. The text has no space that a break could swallow.
  EXPECT_EQ(joined, "得分Score很高");
  for (const auto& l : mixed) EXPECT_LE(fonts.Measure(l, kPx).width, 4 * CharWidth() + CharWidth() / 2) << l;
}

TEST_F(LineBreakTest, ExplicitBreaksNarrowLinesAndEmptyText) {
  // A width of 0 turns wrapping off and leaves the explicit breaks, unlike the width of 1 below.
  // The empty line between two breaks is kept.
  EXPECT_EQ(BreakLines(fonts, "第一行\n\n第三行", kPx, 0),
            (std::vector<std::string>{"第一行", "", "第三行"}));
  // CR LF counts as one break and leaves no stray CR in the text.
  EXPECT_EQ(Break("一二\r\n三", 10), (std::vector<std::string>{"一二", "三"}));
  // Narrower than one character: one character per line, nothing lost.
  EXPECT_EQ(BreakLines(fonts, "一二三", kPx, 1), (std::vector<std::string>{"一", "二", "三"}));
  // Empty text still gives one line, an empty one, not an empty list.
  EXPECT_EQ(BreakLines(fonts, "", kPx, 100), (std::vector<std::string>{""}));
}

// The arguments are the characters before and after the possible break, so their order matters: a
// break is allowed after a space, but not after an opening 《 or before a closing 。.
TEST(LineBreakRules, BreakOpportunities) {
  EXPECT_TRUE(CanBreakBetween(U'一', U'二'));
  EXPECT_TRUE(CanBreakBetween(U'a', U'一'));
  EXPECT_TRUE(CanBreakBetween(U' ', U'a'));
  EXPECT_FALSE(CanBreakBetween(U'a', U'b'));
  EXPECT_FALSE(CanBreakBetween(U'一', U'。'));
  EXPECT_FALSE(CanBreakBetween(U'一', U'！'));
  EXPECT_FALSE(CanBreakBetween(U'《', U'一'));
  EXPECT_FALSE(CanBreakBetween(U'1', U'%'));
}

}  // namespace
}  // namespace tenfold
