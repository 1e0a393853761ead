// A small template-built tree drawn headless, checked pixel by pixel: shapes,
// text, group alpha, draw order, mask clipping, gradients, inactive nodes.
#include <functional>

#include "SdlTestSupport.h"
#include "engine/core/Log.h"
#include "engine/scene/Group.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/Text.h"
#include "engine/scene/TextMeasurer.h"
#include "sdl/FontCache.h"
#include "sdl/SceneRenderer.h"
#include "sdl/SdlTextMeasurer.h"
#include "sdl/TextLayout.h"

namespace tenfold {
namespace {

using testing::Picture;
using testing::Rgb;
using testing::TempDir;

// Positions are offsets from the middle of a 720 x 1280 screen with y up, while the picture's y
// runs down. Card at [0, 300] thus has its centre at pixel (360, 340) and covers x 160 to 560, y
// 240 to 440. The pixel tests below are worked out from these sizes, so moving a node here means
// moving its probes too.
constexpr const char* kTree = R"({
  "name": "Root", "stretch": true,
  "components": [ { "type": "Image", "color": "#202840" } ],
  "children": [
    { "name": "Card", "anchor": [0.5, 0.5], "size": [400, 200], "pos": [0, 300],
      "components": [ { "type": "Image", "color": "#FF0000", "shape": "roundedRect", "radius": 30 } ],
      "children": [ { "name": "Title", "stretch": true,
                      "components": [ { "type": "Text", "text": "经典模式", "fontSize": 48, "color": "#FFFFFF" } ] } ] },
    { "name": "Faded", "anchor": [0.5, 0.5], "size": [200, 200], "pos": [-200, 0],
      "components": [ { "type": "Group", "alpha": 0.5 } ],
      "children": [ { "name": "Dot", "stretch": true,
                      "components": [ { "type": "Image", "color": "#00FF00", "shape": "circle" } ] } ] },
    { "name": "Over", "anchor": [0.5, 0.5], "size": [100, 100], "pos": [-200, 0],
      "components": [ { "type": "Image", "color": "#0000FF" } ] },
    { "name": "List", "anchor": [0.5, 0.5], "size": [300, 200], "pos": [150, -300],
      "components": [ { "type": "RectMask" } ],
      "children": [ { "name": "Content", "anchor": [0.5, 0.5], "size": [300, 600],
                      "components": [ { "type": "Image", "color": "#FFFF00" } ] } ] },
    { "name": "Hidden", "active": false, "stretch": true,
      "components": [ { "type": "Image", "color": "#FFFFFF" } ] },
    { "name": "Gradient", "anchor": [0.5, 0.5], "size": [100, 300], "pos": [250, 300],
      "components": [ { "type": "Image", "gradientTop": "#FFFFFF", "gradientBottom": "#000000" } ] }
  ]
})";

// The same colour as Root's image, so a probe that finds it hit nothing drawn over the root.
const Rgb kBg{0x20, 0x28, 0x40};

TEST(SceneRenderer, DrawsATemplateTreeInOrderWithAlphaClipsAndGradients) {
  auto app = testing::MakeHeadlessApp();
  ASSERT_TRUE(app);
  // Capture starts before the parse, so a bad tree can show its last log line and warnings from
  // drawing are counted further down.
  Log::ScopedCapture log;
  TemplatePtr tpl = TemplateLoader::Parse(kTree, "test tree");
  ASSERT_TRUE(tpl) << (log.lines.empty() ? "" : log.lines.back().second);
  Scene scene;
  scene.SetScreenSize({720, 1280});
  tpl->InstantiateAsRoot(scene);

  TempDir dir;
  SceneRenderer renderer(*app);
  app->BeginFrame();
  renderer.Draw(scene);
  EXPECT_EQ(renderer.ImagesDrawn(), 6);  // root, card, dot, over, content, gradient; hidden skipped
  EXPECT_EQ(renderer.TextsDrawn(), 1);
  std::string error;
  ASSERT_TRUE(app->SaveScreenshot(dir.Path() / "tree.png", error)) << error;
  EXPECT_EQ(log.Count(LogLevel::Warning), 0) << "scene and design sizes agree";

  Picture pic(dir.Path() / "tree.png");
  ASSERT_TRUE(pic.Ok());
  EXPECT_GT(pic.BrightnessVariance(), 100.0);
  EXPECT_TRUE(pic.At(700, 20).Near(kBg)) << "the inactive full-screen node is not drawn: " << pic.At(700, 20);
  EXPECT_TRUE(pic.At(200, 260).Near({255, 0, 0})) << pic.At(200, 260);
  // Two pixels in from the card's corner at (160, 240). The arc's centre is (190, 270), and 28
  // across and 28 down is about 39.6 away, beyond the radius of 30, so the root shows here.
  EXPECT_TRUE(pic.At(162, 242).Near(kBg)) << "rounded corner";
  // The title is white text centred on the card.
  int white = 0;
  // The window is 200 by 80 pixels round the card's centre. The count is a low floor: it proves
  // glyphs were drawn without fixing their exact shape.
  for (int y = 300; y < 380; ++y)
    for (int x = 260; x < 460; ++x) white += pic.At(x, y).Near({255, 255, 255}, 30) ? 1 : 0;
  EXPECT_GT(white, 300);
  // Over covers x 110 to 210 and y 590 to 690 on top of the dot, so (160, 640) tests the order,
  // while (160, 570), above it but inside the circle, tests the dot alone.
  EXPECT_TRUE(pic.At(160, 640).Near({0, 0, 255})) << "a later sibling covers an earlier one";
  // Half of #00FF00 and half of the root's (32, 40, 64) make (16, 147.5, 32).
  EXPECT_TRUE(pic.At(160, 570).Near({16, 147, 32}, 6))
      << "green at half alpha over the background: " << pic.At(160, 570);
  EXPECT_TRUE(pic.At(510, 940).Near({255, 255, 0})) << "content inside the mask";
  // Content spans y 640 to 1240 but List only 840 to 1040, so y 800 is inside the image and
  // outside the mask.
  EXPECT_TRUE(pic.At(510, 800).Near(kBg)) << "content outside the mask is clipped: " << pic.At(510, 800);
  // Gradient runs from y 190 to 490: ten pixels in from the top is about 247, ten from the bottom
  // about 8.
  const Rgb top = pic.At(610, 200), bottom = pic.At(610, 480);
  EXPECT_GT(top.r, 220);
  EXPECT_LT(bottom.r, 35);
  EXPECT_NEAR(pic.At(610, 340).r, 128, 12) << "halfway up the gradient";
}

TEST(SceneRenderer, TheSignatureChangesWithWhatIsDrawnAndOnlyWithThat) {
  auto app = testing::MakeHeadlessApp();
  ASSERT_TRUE(app);
  TemplatePtr tpl = TemplateLoader::Parse(kTree, "test tree");
  ASSERT_TRUE(tpl);
  Scene scene;
  scene.SetScreenSize({720, 1280});
  Node& root = tpl->InstantiateAsRoot(scene);
  SceneRenderer renderer(*app);
  const uint64_t base = renderer.Signature(scene);
  EXPECT_EQ(renderer.Signature(scene), base) << "an unchanged scene signs the same";

  // make alters the tree in place and undo puts back the value from kTree, since the cases share
  // one scene. visible says whether the signature has to move.
  struct Change {
    const char* name;
    std::function<void()> make, undo;
    bool visible;
  };
  Node& card = *root.Find("Card");
  Image& cardImage = *card.GetComponent<Image>();
  Text& title = *root.Find("Card/Title")->GetComponent<Text>();
  Node& hidden = *root.Find("Hidden");
  Node& content = *root.Find("List/Content");
  Group& faded = *root.Find("Faded")->GetComponent<Group>();
  const Change changes[] = {
      {"colour", [&] { cardImage.color.g = 0.5f; }, [&] { cardImage.color.g = 0.f; }, true},
      {"radius", [&] { cardImage.radius = 10; }, [&] { cardImage.radius = 30; }, true},
      {"moved", [&] { card.Transform().anchoredPosition.x += 1; },
       [&] { card.Transform().anchoredPosition.x -= 1; }, true},
      {"text", [&] { title.text = "经典"; }, [&] { title.text = "经典模式"; }, true},
      {"font size", [&] { title.fontSize = 40; }, [&] { title.fontSize = 48; }, true},
      {"shown", [&] { hidden.SetActive(true); }, [&] { hidden.SetActive(false); }, true},
      {"disabled", [&] { cardImage.enabled = false; }, [&] { cardImage.enabled = true; }, true},
      {"group alpha", [&] { faded.alpha = 0.4f; }, [&] { faded.alpha = 0.5f; }, true},
      {"scrolled", [&] { content.Transform().anchoredPosition.y += 5; },
       [&] { content.Transform().anchoredPosition.y -= 5; }, true},
      {"inside a hidden node", [&] { hidden.GetComponent<Image>()->color.r = 0.f; },
       [&] { hidden.GetComponent<Image>()->color.r = 1.f; }, false},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.name);
    c.make();
    // Compared with visible rather than just expected to differ, so the last case also fails if a
    // node that is not drawn alters the signature.
    EXPECT_EQ(renderer.Signature(scene) != base, c.visible);
    c.undo();
    // Back to base before the next case, or a leftover change could make that one pass for the
    // wrong reason.
    EXPECT_EQ(renderer.Signature(scene), base);
  }
  EXPECT_NE(renderer.Signature(scene, Rgba::White()), renderer.Signature(scene, Rgba::Black()))
      << "the clear colour is part of the picture";
}

TEST(SceneRenderer, ASceneSizeThatDiffersFromTheDesignSizeIsReportedOnce) {
  auto app = testing::MakeHeadlessApp();
  ASSERT_TRUE(app);
  Scene scene;  // 1080 x 1920 by default
  scene.CreateRoot("Empty");
  SceneRenderer renderer(*app);
  Log::ScopedCapture log;
  renderer.Draw(scene);
  // The second draw is what shows that the warning is not repeated for every frame.
  renderer.Draw(scene);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains("differs from the design size"));
}

class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(fonts.Open(error)) << error;
  }
  // The rect spans x -100 to 100 and y -50 to 50 with y up, so the upper left corner is (-100, 50)
  // and the lower edge is -50. The base size stays 30; text, alignment, wrap and scale vary.
  std::vector<TextRun> Lay(std::string_view text, TextAlign align, bool wrap = false, float scale = 1.f) {
    TextLayoutParams p;
    p.text = text;
    p.fontSize = 30;
    p.color = Rgba::White();
    p.alignment = align;
    p.wrap = wrap;
    p.rect = {-100, -50, 200, 100};
    p.pixelScale = scale;
    return LayoutText(fonts, p);
  }
  FontCache fonts;
};

TEST_F(TextLayoutTest, AlignsInsideTheRect) {
  const auto ul = Lay("一二", TextAlign::UpperLeft);
  ASSERT_EQ(ul.size(), 1u);
  EXPECT_FLOAT_EQ(ul[0].local.x, -100);
  EXPECT_FLOAT_EQ(ul[0].local.yMax(), 50);
  const auto lr = Lay("一二", TextAlign::LowerRight);
  EXPECT_NEAR(lr[0].local.xMax(), 100, 1);
  // y + h is the run's top: a single line resting on the bottom edge has it one line skip above
  // -50.
  EXPECT_NEAR(lr[0].local.y + lr[0].local.h, -50 + fonts.LineSkip(30), 1);
  const auto mc = Lay("一二", TextAlign::MiddleCenter);
  EXPECT_NEAR(mc[0].local.Center().x, 0, 1);
  // Twice the pixel scale: rendered at 60 px, same place in local units.
  const auto big = Lay("一二", TextAlign::UpperLeft, false, 2.f);
  EXPECT_EQ(big[0].pixelSize, 60);
  EXPECT_FLOAT_EQ(big[0].local.yMax(), 50);
}

TEST_F(TextLayoutTest, WrapsLongLinesDownwards) {
  const auto runs = Lay("一二三四五六七八九十一二三四五", TextAlign::UpperLeft, true);
  // Fifteen glyphs of about 30 units need some 450, and a width of 200 takes six of them, hence at
  // least three lines.
  ASSERT_GE(runs.size(), 3u);
  for (size_t i = 1; i < runs.size(); ++i) EXPECT_LT(runs[i].local.y, runs[i - 1].local.y);
  for (const auto& r : runs) EXPECT_LE(r.local.w, 200.5f) << r.text;
  EXPECT_EQ(Lay("一二三四五六七八九十一二三四五", TextAlign::UpperLeft, false).size(), 1u);
}

TEST_F(TextLayoutTest, AnEmptyLineKeepsOneLineSkipOfTheBaseSize) {
  const auto runs = Lay("一\n\n二", TextAlign::UpperLeft);
  ASSERT_EQ(runs.size(), 2u) << "an empty line has no run";
  // The tops are two skips apart: one for the first line and one for the empty line, which has no
  // run to take a size from.
  EXPECT_FLOAT_EQ(runs[0].local.yMax() - runs[1].local.yMax(), 2.f * fonts.LineSkip(30));
  // Mixed sizes share one baseline, and the line is as high as its tallest span.
  const auto mixed = Lay("<size=16>一</size><size=40>二</size>\n三", TextAlign::UpperLeft);
  ASSERT_EQ(mixed.size(), 3u);
  EXPECT_FLOAT_EQ(mixed[1].local.yMax(), 50);
  // With the baseline at 50 - Ascent(40), the small run's top is Ascent(16) above it, so it hangs
  // below the line's top by the difference of the ascents.
  EXPECT_FLOAT_EQ(mixed[0].local.yMax(), 50 - (fonts.Ascent(40) - fonts.Ascent(16)));
  EXPECT_FLOAT_EQ(mixed[1].local.yMax() - mixed[2].local.yMax(), fonts.LineSkip(40));
}

TEST_F(TextLayoutTest, RichTextCaptionsBecomeStyledRuns) {
  const auto runs =
      Lay("<color=#F0A23C><size=32>3</size>\n<size=16 >提示</size></color>", TextAlign::MiddleCenter);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].text, "3");
  EXPECT_EQ(runs[0].pixelSize, 32);
  EXPECT_EQ(runs[0].color, Rgba::FromBytes(0xF0, 0xA2, 0x3C));
  EXPECT_EQ(runs[1].text, "提示");
  EXPECT_EQ(runs[1].pixelSize, 16);
  EXPECT_LT(runs[1].local.y, runs[0].local.y) << "second line below the first";
}

TEST(RichText, ParsesKnownTagsAndKeepsOtherAngleBrackets) {
  struct Case {
    const char* in;
    const char* stripped;
    size_t spans;
  };
  // Tags that parse vanish from the text. A colour name or a size of 0 does not parse and stays as
  // typed, yet the closing colour tag is still dropped. Bold is removed without splitting, so its
  // case has one span, while a real colour change makes two.
  for (const Case& c :
       {Case{"plain", "plain", 1}, Case{"a < b > c", "a < b > c", 1}, Case{"<b>粗</b>体", "粗体", 1},
        Case{"<color=#12345678>x</color>y", "xy", 2}, Case{"<color=red>x</color>", "<color=red>x", 1},
        Case{"<size=0>x", "<size=0>x", 1}, Case{"<unknown>", "<unknown>", 1}}) {
    EXPECT_EQ(StripRichText(c.in), c.stripped) << c.in;
    EXPECT_EQ(ParseRichText(c.in, 20, Rgba::White()).size(), c.spans) << c.in;
  }
}

TEST_F(TextLayoutTest, MeasurerFeedsTheScenesPreferredSizes) {
  SdlTextMeasurer measurer(fonts);
  EXPECT_FLOAT_EQ(measurer.MeasureWidth("经典模式", 40), float(fonts.Measure("经典模式", 40).width));
  EXPECT_FLOAT_EQ(measurer.MeasureWidth("<color=#FF0000>经典</color>", 40),
                  float(fonts.Measure("经典", 40).width));
  EXPECT_FLOAT_EQ(measurer.LineHeight(40), float(fonts.LineSkip(40)));
  TextMeasurer::Set(&measurer);
  auto node = Node::Create("T");
  Text& t = node->AddComponent<Text>();
  t.text = "一二\n一二三";
  t.fontSize = 40;
  // The wider of the two lines sets the width, and both count in the height.
  EXPECT_FLOAT_EQ(t.PreferredWidth(), float(fonts.Measure("一二三", 40).width));
  EXPECT_FLOAT_EQ(t.PreferredHeight(), 2.f * fonts.LineSkip(40));
}

}  // namespace
}  // namespace tenfold
