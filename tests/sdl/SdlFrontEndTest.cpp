// The front end skips frames that would show what the window already shows,
// and still gives true pictures of them.
#include "SdlTestSupport.h"
#include "engine/scene/Group.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneWalk.h"
#include "engine/scene/Template.h"
#include "engine/scene/Text.h"
#include "engine/scene/Tween.h"
#include "sdl/SdlFrontEnd.h"

namespace tenfold {
namespace {

// The headless setup comes before Create because SDL reads its driver choice when it starts. On
// failure the result is null and error holds the reason, so tests assert on the pointer before
// using it.
std::unique_ptr<SdlFrontEnd> HeadlessFrontEnd(std::string& error) {
  testing::UseHeadlessSdl();
  SdlAppConfig config;
  config.headless = true;
  return SdlFrontEnd::Create(config, error);
}

using testing::Picture;
using testing::TempDir;

// The card's centre is at design (360, 940), so it covers pixels x 160 to 560 and y 240 to 440.
// The root's opaque image fills the rest of the screen, and tests rely on both when they choose
// pixels to probe.
constexpr const char* kTree = R"({
  "name": "Root", "stretch": true,
  "components": [ { "type": "Image", "color": "#202840" } ],
  "children": [
    { "name": "Card", "anchor": [0.5, 0.5], "size": [400, 200], "pos": [0, 300],
      "components": [ { "type": "Image", "color": "#FF0000", "shape": "roundedRect", "radius": 30 } ],
      "children": [ { "name": "Title", "stretch": true,
                      "components": [ { "type": "Text", "text": "经典模式", "fontSize": 48, "color": "#FFFFFF" } ] } ] }
  ]
})";

TEST(SdlFrontEnd, AnUnchangedFrameIsNeitherDrawnNorPresentedYetPicturesStayTrue) {
  std::string error;
  auto fe = HeadlessFrontEnd(error);
  ASSERT_TRUE(fe) << error;
  TemplatePtr tpl = TemplateLoader::Parse(kTree, "test tree");
  ASSERT_TRUE(tpl);
  Scene scene;
  scene.SetScreenSize({720, 1280});
  Node& root = tpl->InstantiateAsRoot(scene);
  Image& card = *root.Find("Card")->GetComponent<Image>();
  TempDir dir;

  // One turn of the main loop in its order: input, draw, optional picture, present. FrameDrawn()
  // is read before the picture is taken, so the answer is about Draw alone.
  auto frame = [&](const char* shot = nullptr) {
    fe->PumpInput(scene);
    fe->Draw(scene, Rgba::Black());
    const bool drawn = fe->FrameDrawn();
    if (shot) {
      EXPECT_TRUE(fe->SaveScreenshot(dir.Path() / shot, error)) << error;
    }
    fe->Present();
    return drawn;
  };
  EXPECT_TRUE(frame("first.png"));
  EXPECT_FALSE(frame());
  // Nothing was drawn in this frame, so the picture has to come from what was shown before. It is
  // compared with first.png at the end.
  EXPECT_FALSE(frame("skipped.png")) << "a picture does not make the frame count as changed";
  // Set directly on the component with nothing told to the scene. Draw is called here without a
  // set of changes, and in that form it has to find the new colour itself.
  card.color = Rgba::FromBytes(0, 0, 255);
  EXPECT_TRUE(frame());
  EXPECT_FALSE(frame("blue.png"));
  // The window was uncovered: its pixels are not ours any more.
  SDL_Event exposed{};
  exposed.type = SDL_WINDOWEVENT;
  exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
  // Queued like a real window event, so the PumpInput of the next frame picks it up. The scene has
  // not changed, so the event alone must force the drawing.
  SDL_PushEvent(&exposed);
  EXPECT_TRUE(frame());
  // With skipping off, even a frame identical to the last one is drawn.
  fe->SetSkipUnchanged(false);
  EXPECT_TRUE(frame());

  Picture first(dir.Path() / "first.png"), skipped(dir.Path() / "skipped.png"), blue(dir.Path() / "blue.png");
  ASSERT_TRUE(first.Ok() && skipped.Ok() && blue.Ok());
  // Every seventh pixel both ways gives about 19,000 exact comparisons. ASSERT stops at the first
  // mismatch, which would otherwise be followed by thousands more.
  for (int y = 0; y < first.Height(); y += 7)
    for (int x = 0; x < first.Width(); x += 7)
      ASSERT_TRUE(first.At(x, y).Near(skipped.At(x, y), 0)) << x << "," << y;
  // Inside the card near its top left, but past the rounded corner, whose arc has its centre at
  // (190, 270). The picture was taken in a skipped frame, so it must show the colour of the frame
  // before.
  EXPECT_TRUE(blue.At(200, 260).Near({0, 0, 255})) << blue.At(200, 260);
}

// A screen with every kind of draw: shapes, a gradient, a scaled picture,
// text, a rotated card, a translucent group, a scrolled and clipped list.
constexpr const char* kBusyTree = R"({
  "name": "Root", "stretch": true,
  "components": [ { "type": "Image", "color": "#F0E8D8" } ],
  "children": [
    { "name": "Shadow", "anchor": [0.5, 0.5], "size": [520, 720], "pos": [0, -40],
      "components": [ { "type": "Image", "color": "#5A3E1E30", "shape": "roundedRect", "radius": 40 } ] },
    { "name": "Panel", "anchor": [0.5, 0.5], "size": [500, 700], "pos": [0, -30],
      "components": [ { "type": "Image", "color": "#FFFFFF", "shape": "roundedRect", "radius": 34 } ] },
    { "name": "Band", "anchor": [0.5, 1], "size": [720, 120], "pos": [0, -80],
      "components": [ { "type": "Image", "color": "#FFFFFF", "gradientTop": "#F8C880", "gradientBottom": "#F08060" } ] },
    { "name": "Picture", "anchor": [0.2, 0.8], "size": [150, 150],
      "components": [ { "type": "Image", "sprite": "Image/Ach_Casual" } ] },
    { "name": "Tilted", "anchor": [0.75, 0.8], "size": [120, 80], "rotation": 20,
      "components": [ { "type": "Image", "color": "#3C8C64", "shape": "roundedRect", "radius": 12 } ] },
    { "name": "Fade", "anchor": [0.5, 0.25], "size": [300, 90],
      "components": [ { "type": "Group", "alpha": 0.6 } ],
      "children": [ { "name": "Back", "stretch": true,
                      "components": [ { "type": "Image", "color": "#2050A0", "shape": "roundedRect", "radius": 20 } ] },
                    { "name": "Label", "stretch": true,
                      "components": [ { "type": "Text", "text": "继续 Go on", "fontSize": 40, "color": "#FFFFFF" } ] } ] },
    { "name": "List", "anchor": [0.5, 0.5], "size": [400, 300], "pos": [0, 40],
      "components": [ { "type": "RectMask" } ],
      "children": [ { "name": "Rows", "stretch": true, "children": [
        { "name": "Row0", "anchor": [0.5, 1], "size": [380, 90], "pos": [0, -50],
          "components": [ { "type": "Image", "color": "#E6D8BC", "shape": "roundedRect", "radius": 15 } ],
          "children": [ { "name": "N", "stretch": true, "components": [ { "type": "Text", "text": "1 2 3", "fontSize": 48, "color": "#2E7D6B" } ] } ] },
        { "name": "Row1", "anchor": [0.5, 1], "size": [380, 90], "pos": [0, -150],
          "components": [ { "type": "Image", "color": "#E6D8BC", "shape": "roundedRect", "radius": 15 } ],
          "children": [ { "name": "N", "stretch": true, "components": [ { "type": "Text", "text": "4 5 6", "fontSize": 48, "color": "#2E7D6B" } ] } ] },
        { "name": "Row2", "anchor": [0.5, 1], "size": [380, 90], "pos": [0, -250],
          "components": [ { "type": "Image", "color": "#E6D8BC", "shape": "roundedRect", "radius": 15 } ],
          "children": [ { "name": "N", "stretch": true, "components": [ { "type": "Text", "text": "7 8 9", "fontSize": 48, "color": "#2E7D6B" } ] } ] },
        { "name": "Row3", "anchor": [0.5, 1], "size": [380, 90], "pos": [0, -350],
          "components": [ { "type": "Image", "color": "#E6D8BC", "shape": "roundedRect", "radius": 15 } ],
          "children": [ { "name": "N", "stretch": true, "components": [ { "type": "Text", "text": "1 9 1", "fontSize": 48, "color": "#2E7D6B" } ] } ] }
      ] } ] }
  ]
})";

TEST(SdlFrontEnd, PartlyRedrawnFramesShowWhatWholeRedrawsShow) {
  std::string error;
  auto fe = HeadlessFrontEnd(error);
  ASSERT_TRUE(fe) << error;
  TemplatePtr tpl = TemplateLoader::Parse(kBusyTree, "busy tree");
  ASSERT_TRUE(tpl);
  Scene scene;
  scene.SetScreenSize({720, 1280});
  Node& root = tpl->InstantiateAsRoot(scene);
  // From here on each partly redrawn frame is compared with a whole redraw of the same scene, and
  // the outcome is collected in PartialRedrawCheck().
  fe->SetCheckPartialRedraw(true);
  auto frame = [&] {
    fe->PumpInput(scene);
    fe->Draw(scene, Rgba::Black());
    fe->Present();
  };
  frame();
  // An empty damage list stands for a frame without a partial redraw, so the loop below needs it
  // to be non-empty to know that a change was redrawn in part.
  ASSERT_TRUE(fe->LastDamage().empty()) << "the first frame is drawn whole";
  frame();  // the window's first events

  // Rows is the child that moves, while the mask sits on its parent List. Scrolling therefore
  // shifts the rows under a clip that stays where it is.
  Node& rows = *root.Find("List/Rows");
  // Each change, then the check of the frame that shows it.
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"scroll the list by a fraction", [&] { rows.Transform().anchoredPosition.y += 37.5f; }},
      {"scroll it on", [&] { rows.Transform().anchoredPosition.y += 61.f; }},
      {"change a row's text", [&] { root.Find("List/Rows/Row1/N")->GetComponent<Text>()->text = "6 6"; }},
      {"recolour the shadow",
       [&] { root.Find("Shadow")->GetComponent<Image>()->color = Rgba::FromBytes(90, 62, 30, 90); }},
      {"move the picture half over the panel",
       [&] {
         // From its anchor at design (144, 1024) this puts the picture at (274.5, 714), over the
         // panel. The damage must cover the old place as well as the new one, and the half unit
         // leaves the side edges between pixels.
         root.Find("Picture")->Transform().anchoredPosition = {130.5f, -310.f};
       }},
      {"change the text beside the picture",
       [&] { root.Find("Fade/Label")->GetComponent<Text>()->text = "Go"; }},
      {"turn the tilted card", [&] { root.Find("Tilted")->Transform().rotation = 35.f; }},
      {"fade the group", [&] { root.Find("Fade")->GetComponent<Group>()->alpha = 0.3f; }},
      {"bring the shadow over the panel", [&] { root.Find("Shadow")->SetSiblingIndex(1); }},
      {"hide a row", [&] { root.Find("List/Rows/Row2")->SetActive(false); }},
      {"grow the band's gradient", [&] { root.Find("Band")->Transform().sizeDelta.y = 150.f; }},
  };
  // The changes add up: each is made on top of all those before it, so their order is part of the
  // test. The count follows how many frames the check should have compared so far.
  int checked = 0;
  for (const auto& [what, change] : changes) {
    change();
    frame();
    EXPECT_FALSE(fe->LastDamage().empty()) << what << ": drawn whole, not in part";
    ++checked;
    const SdlFrontEnd::RedrawCheck& check = fe->PartialRedrawCheck();
    // Equal counts prove that the check ran exactly once for this change, and that the two frames
    // before the loop were not counted.
    EXPECT_EQ(check.frames, checked) << what;
    // Stops at the first difference, since wrong pixels left on the screen could make later
    // changes fail as well. check.first says where it was.
    ASSERT_EQ(check.differing, 0) << what << ": " << check.first;
  }
  // Scrolling the list redraws the list's box, not the screen.
  rows.Transform().anchoredPosition.y += 5.f;
  frame();
  ASSERT_FALSE(fe->LastDamage().empty());
  // Starts from the first rectangle and grows to hold all of them, so the limits apply to the
  // damage as a whole. The ASSERT above makes index 0 valid.
  SDL_Rect d = fe->LastDamage()[0];
  for (const SDL_Rect& r : fe->LastDamage()) SDL_UnionRect(&d, &r, &d);
  // The list is 400 by 300 design units and the scale is 1, so its mask limits the damage to as
  // many pixels.
  EXPECT_LE(d.w, 400);
  EXPECT_LE(d.h, 300);
}

TEST(SdlFrontEnd, TheRedrawCheckSeesPixelsTheSceneDoesNotExplain) {
  std::string error;
  auto fe = HeadlessFrontEnd(error);
  ASSERT_TRUE(fe) << error;
  TemplatePtr tpl = TemplateLoader::Parse(kTree, "test tree");
  ASSERT_TRUE(tpl);
  Scene scene;
  scene.SetScreenSize({720, 1280});
  Node& root = tpl->InstantiateAsRoot(scene);
  fe->SetCheckPartialRedraw(true);
  fe->Draw(scene, Rgba::Black());
  fe->Present();
  // A stray mark far from the card: a partial redraw of the card keeps it,
  // a whole redraw does not.
  SDL_Renderer* r = fe->App().Renderer();
  SDL_SetRenderDrawColor(r, 255, 0, 255, 255);
  const SDL_Rect stray{10, 1200, 4, 4};
  SDL_RenderFillRect(r, &stray);
  // Changes only the card, so the partial redraw stays within pixels x 160 to 560 and y 240 to 440
  // and never touches the mark. In the whole redraw the root's image paints over it.
  root.Find("Card")->GetComponent<Image>()->color = Rgba::FromBytes(0, 200, 0);
  fe->Draw(scene, Rgba::Black());
  fe->Present();
  const SdlFrontEnd::RedrawCheck& check = fe->PartialRedrawCheck();
  // The first frame was drawn whole and is not counted, so the recoloured one is the only frame
  // compared, and it differs.
  EXPECT_EQ(check.frames, 1);
  EXPECT_EQ(check.differing, 1);
  // (10, 1200) is the mark's top left pixel, so the report names the place where the difference
  // starts.
  EXPECT_NE(check.first.find("(10, 1200)"), std::string::npos) << check.first;
}

// The frame's changes decide how much of the tree the drawing looks at: at
// rest, nothing at all; a tween on one card, that card's subtree and its
// rect; and a change that nothing reported, caught by the redraw check.
TEST(SdlFrontEnd, AFrameAtRestIsNotLookedAtAndAChangedSubtreeIsAllThatIsSurveyed) {
  std::string error;
  auto fe = HeadlessFrontEnd(error);
  ASSERT_TRUE(fe) << error;
  TemplatePtr tpl = TemplateLoader::Parse(kBusyTree, "busy tree");
  ASSERT_TRUE(tpl);
  Scene scene;
  scene.SetScreenSize({720, 1280});
  Node& root = tpl->InstantiateAsRoot(scene);
  // One frame: the tweens, then the drawing of what the scene says changed;
  // returns the nodes it walked.
  auto frame = [&] {
    fe->PumpInput(scene);
    scene.Tweens().Update(1.f / 60);
    // NodesWalked() is a running total, so the walk of one Draw is the difference between before
    // and after.
    const uint64_t before = NodesWalked();
    // TakeChanges() comes after the tween update so that it holds what this frame's tweens
    // changed. Draw trusts it and looks only at the nodes it names.
    fe->Draw(scene, Rgba::Black(), scene.TakeChanges());
    const uint64_t walked = NodesWalked() - before;
    fe->Present();
    return walked;
  };
  frame();
  frame();  // the window's first events
  // Claims a change without saying where, which leaves Draw no choice but to survey the whole
  // tree.
  scene.MarkChanged();
  const uint64_t whole = frame();
  // The tree has 19 nodes, so a bound of 10 tells a full survey from a partial one and still
  // allows for small edits to the tree.
  EXPECT_GT(whole, 10u) << "a frame said to have changes anywhere surveys the tree";

  EXPECT_EQ(frame(), 0u) << "nothing changed: no walk";
  EXPECT_FALSE(fe->FrameDrawn());

  Node& picture = *root.Find("Picture");
  scene.Tweens().Scale(picture, 1.2f, 1.f);
  // The picture has no children, so its subtree is a single node.
  EXPECT_EQ(frame(), 1u) << "the tween's target alone is surveyed";
  EXPECT_TRUE(fe->FrameDrawn());
  ASSERT_FALSE(fe->LastDamage().empty());
  SDL_Rect d = fe->LastDamage()[0];
  for (const SDL_Rect& r : fe->LastDamage()) SDL_UnionRect(&d, &r, &d);
  // The picture is 150 units wide and 180 at the tween's final scale of 1.2, so its rect stays
  // under 200 by 200 at any point of the tween.
  EXPECT_LE(d.w * d.h, 200 * 200) << "the picture's rect, not the screen";
  // The check surveys every frame, to find what a frame left out.
  fe->SetCheckPartialRedraw(true);
  // The tween lasts a second at 60 frames, so it is still running in all five frames and each
  // gives the check something to compare.
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_EQ(fe->PartialRedrawCheck().differing, 0) << fe->PartialRedrawCheck().first;
  EXPECT_EQ(fe->PartialRedrawCheck().frames, 5);
  // Without this the tween would go on reporting changes, and the frame after the recolouring
  // would no longer be one that claims to have none.
  scene.Tweens().KillAll();
  frame();

  // A colour set where nothing tells the scene breaks the contract; the
  // check finds it (without the check such a frame would go undrawn).
  root.Find("Shadow")->GetComponent<Image>()->color = Rgba::FromBytes(20, 200, 20, 255);
  // The shadow reaches 10 units beyond the panel on the left and right and 20 below it, so its new
  // colour shows on screen and a whole redraw must differ.
  frame();
  // The count was 0 after the tween frames, so the difference belongs to the unreported colour.
  EXPECT_EQ(fe->PartialRedrawCheck().differing, 1);
  EXPECT_NE(fe->PartialRedrawCheck().first.find("said to have no changes"), std::string::npos)
      << fe->PartialRedrawCheck().first;
}

}  // namespace
}  // namespace tenfold
