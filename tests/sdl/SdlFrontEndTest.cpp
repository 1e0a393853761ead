// The front end skips frames that would show what the window already shows,
// and still gives true pictures of them.
#include "SdlTestSupport.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/sdl/SdlFrontEnd.h"

namespace tenfold {
namespace {

using testing::Picture;
using testing::TempDir;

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
  testing::UseHeadlessSdl();
  SdlAppConfig config;
  config.headless = true;
  std::string error;
  auto fe = SdlFrontEnd::Create(config, error);
  ASSERT_TRUE(fe) << error;
  TemplatePtr tpl = TemplateLoader::Parse(kTree, "test tree");
  ASSERT_TRUE(tpl);
  Scene scene;
  scene.SetScreenSize({720, 1280});
  Node& root = tpl->InstantiateAsRoot(scene);
  Image& card = *root.Find("Card")->GetComponent<Image>();
  TempDir dir;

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
  EXPECT_FALSE(frame("skipped.png")) << "a picture does not make the frame count as changed";
  card.color = Rgba::FromBytes(0, 0, 255);
  EXPECT_TRUE(frame());
  EXPECT_FALSE(frame("blue.png"));
  // The window was uncovered: its pixels are not ours any more.
  SDL_Event exposed{};
  exposed.type = SDL_WINDOWEVENT;
  exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
  SDL_PushEvent(&exposed);
  EXPECT_TRUE(frame());
  fe->SetSkipUnchanged(false);
  EXPECT_TRUE(frame());

  Picture first(dir.Path() / "first.png"), skipped(dir.Path() / "skipped.png"), blue(dir.Path() / "blue.png");
  ASSERT_TRUE(first.Ok() && skipped.Ok() && blue.Ok());
  for (int y = 0; y < first.Height(); y += 7)
    for (int x = 0; x < first.Width(); x += 7)
      ASSERT_TRUE(first.At(x, y).Near(skipped.At(x, y), 0)) << x << "," << y;
  EXPECT_TRUE(blue.At(200, 260).Near({0, 0, 255})) << blue.At(200, 260);
}

}  // namespace
}  // namespace tenfold
