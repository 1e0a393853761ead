// Templates: a small tree round trip, node references, base + overrides,
// custom component types, and one clear error line per malformed file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/scene/SceneServices.h"
#include "support/ScopedResourceRoot.h"
#include "engine/scene/Button.h"
#include "engine/scene/Group.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Template.h"
#include "engine/scene/Text.h"
#include "engine/scene/Toggle.h"

namespace tenfold {
namespace {

namespace fs = std::filesystem;

// Writes JSON templates into a temporary resource folder, loads them back by resource path, and
// checks the resulting node tree or the reported error. The fixture writes this tree as
// Prefabs/UI/Small before each test body, and the variants and override cases further down name it
// as their base, so renaming a node or changing a value here breaks paths and numbers there. Loads
// go through TemplateLoader and its cache, apart from one test that sets a TemplateCache of its
// own beside it. Field values can be read from the prototype, while layout and Awake are checked
// on copies placed in a Scene.
constexpr const char* kSmall = R"({
  "name": "Small",
  "stretch": true,
  "components": [ { "type": "Group", "alpha": 0.5 } ],
  "children": [
    { "name": "BG", "anchor": [0.5, 0.5], "size": [600, 400], "pos": [0, 20],
      "components": [ { "type": "Image", "color": "#112233", "shape": "roundedRect", "radius": 24,
                        "gradientTop": [255, 255, 255], "gradientBottom": "#000000FF" } ],
      "children": [
        { "name": "Close", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "size": [80, 80],
          "scale": 0.9, "rotation": 45, "active": false,
          "components": [ { "type": "Image", "sprite": "Image/close", "raycastTarget": true },
                          { "type": "Button", "interactable": false } ] },
        { "name": "Title", "components": [ { "type": "Text", "text": "暂停", "fontSize": 48,
                                             "alignment": "upperCenter", "outline": "#000000" } ] }
      ] },
    { "name": "List", "size": [500, 500],
      "components": [ { "type": "Image" },
                      { "type": "ScrollView", "content": "Viewport/Content", "viewport": "Viewport",
                        "movementType": "clamped", "inertia": false } ],
      "children": [ { "name": "Viewport", "stretch": true,
                      "children": [ { "name": "Content", "anchorMin": [0, 1], "anchorMax": [1, 1],
                                      "pivot": [0.5, 1], "size": [0, 2000] } ] } ] },
    { "name": "Sound", "components": [ { "type": "Toggle", "isOn": true, "graphic": "Check" } ],
      "children": [ { "name": "Check", "components": [ { "type": "Image" } ] } ] }
  ]
})";

class Templates : public ::testing::Test {
 protected:
  SceneServices services;
  fs::path dir;
  // Optional because the folder is known only once SetUp runs, and because TearDown has to end it
  // before the folder is deleted.
  std::optional<ScopedResourceRoot> root;
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folder.
    dir = fs::temp_directory_path() / ("tenfold_scene_tpl_" + std::to_string(::getpid()));
    // Both folders have to exist before a Write: an ofstream doesn't create directories, and Write
    // doesn't check the stream, so the text would be lost without a word.
    fs::create_directories(dir / "Prefabs/UI");
    fs::create_directories(dir / "Prefabs/UI_pink");
    root.emplace(dir);
    Write("Prefabs/UI/Small", kSmall);
  }
  void TearDown() override {
    // Reset first, so the resource root no longer points at the folder when it goes.
    root.reset();
    fs::remove_all(dir);
  }
  // Takes the same extensionless path as Load and adds ".json" itself. The temporary stream closes
  // at the end of the statement, so the text is on disk before the next line runs. Writing to an
  // existing path replaces the old text.
  void Write(const std::string& resPath, const std::string& text) {
    std::ofstream(dir / (resPath + ".json")) << text;
  }
};

TEST_F(Templates, SmallTreeRoundTrip) {
  Log::ScopedCapture log;
  TemplatePtr t = TemplateLoader::Load("Prefabs/UI/Small");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(log.lines.size(), 0u);
  // Compares pointers, not contents: a second load has to hand back the same template object.
  EXPECT_EQ(TemplateLoader::Load("Prefabs/UI/Small"), t);  // cached

  Scene scene;
  scene.SetScreenSize({1080, 1920});
  Node& ui = scene.CreateRoot("UIRoot");
  ui.Transform().Stretch();
  // Two copies under one parent, so that the later checks can tell a reference into its own copy
  // from one into its sibling.
  Node& a = t->Instantiate(ui);
  Node& b = t->Instantiate(ui);
  EXPECT_NE(&a, &b);
  EXPECT_EQ(a.Name(), "Small");
  // "stretch" on the template's root makes it fill UIRoot, which itself fills the 1080 x 1920
  // screen.
  EXPECT_EQ(a.WorldRect(), (Rect{0, 0, 1080, 1920}));
  EXPECT_FLOAT_EQ(a.GetComponent<Group>()->alpha, 0.5f);

  Node* bg = a.Find("BG");
  ASSERT_NE(bg, nullptr);
  // Anchored at the centre: x = (1080 - 600) / 2 = 240, and y = (1920 - 400) / 2 + 20 = 780, the
  // 20 coming from "pos".
  EXPECT_EQ(bg->WorldRect(), (Rect{240, 780, 600, 400}));
  const Image* bgImg = bg->GetComponent<Image>();
  EXPECT_EQ(bgImg->color, Rgba::FromBytes(0x11, 0x22, 0x33));
  EXPECT_EQ(bgImg->shape, ImageShape::RoundedRect);
  EXPECT_EQ(bgImg->radius, 24.f);
  // The template gives the top colour as an array of bytes and the bottom one as a hex string, so
  // this gradient takes both spellings through the reader.
  ASSERT_TRUE(bgImg->gradient.has_value());
  // The eight-digit form carries alpha in its last pair: 00, 00, 00, FF is opaque black.
  EXPECT_EQ(bgImg->gradient->bottomColor, Rgba::Black());

  // Close is loaded inactive, and Find still has to return it.
  Node* close = a.Find("BG/Close");
  ASSERT_NE(close, nullptr);
  EXPECT_FALSE(close->ActiveSelf());
  // A single number for "scale" goes to both axes.
  EXPECT_EQ(close->Transform().localScale, (Vec2{0.9f, 0.9f}));
  EXPECT_EQ(close->Transform().rotation, 45.f);
  EXPECT_EQ(close->GetComponent<Image>()->sprite, "Image/close");
  EXPECT_FALSE(close->GetComponent<Button>()->interactable);

  const Text* title = a.Find("BG/Title")->GetComponent<Text>();
  EXPECT_EQ(title->text, "暂停");
  EXPECT_EQ(title->fontSize, 48);
  EXPECT_EQ(title->alignment, TextAlign::UpperCenter);
  EXPECT_TRUE(title->hasOutline);

  // References point into each copy, not into the template.
  auto* sv = a.Find("List")->GetComponent<ScrollView>();
  // The template writes "Viewport/Content" without "List": a reference path starts at the node
  // that holds the component, not at the template's root.
  EXPECT_EQ(sv->Content(), a.Find("List/Viewport/Content"));
  EXPECT_EQ(sv->Viewport(), a.Find("List/Viewport"));
  EXPECT_EQ(sv->movementType, MovementType::Clamped);
  EXPECT_FALSE(sv->inertia);
  // The second copy is what proves the point: a reference shared between copies would pass the
  // check on the first and fail here.
  EXPECT_EQ(b.Find("List")->GetComponent<ScrollView>()->Content(), b.Find("List/Viewport/Content"));
  auto* tog = a.Find("Sound")->GetComponent<Toggle>();
  EXPECT_TRUE(tog->IsOn());
  EXPECT_EQ(tog->graphic.Get(), a.Find("Sound/Check"));

  // Copies are independent of each other and of the prototype.
  close->SetName("Changed");
  // After the rename "BG/Close" no longer leads anywhere in the first copy, so finding it here and
  // in the prototype shows that neither shares the node.
  EXPECT_NE(b.Find("BG/Close"), nullptr);
  EXPECT_NE(t->Prototype().Find("BG/Close"), nullptr);
}

// An absent file asked for directly gives null and no error. It differs from the MissingBase case
// below, where a file that does exist names an absent one and gets an error line.
TEST_F(Templates, MissingFileIsNullWithoutALine) {
  Log::ScopedCapture log;
  EXPECT_EQ(TemplateLoader::Load("Prefabs/UI/Nope"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// One malformed file and what its error has to say. The name serves three times: as the file's
// name under Prefabs/UI, as the printed parameter and as the test's suffix, so it must be unique
// and hold only characters that gtest accepts in a test name.
struct BadCase {
  const char* name;
  const char* text;
  // Pieces of text the line must contain, usually the node's path and the offending word. A
  // nullptr marks an unused slot.
  const char* mustContain[2];
};

// ctest lists each case with its printed parameter: a few words, not its bytes.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

// Takes SetUp from Templates, so Small is already on disk for the cases that build on it.
class MalformedTemplates : public Templates, public ::testing::WithParamInterface<BadCase> {};

TEST_P(MalformedTemplates, GiveOneLineNamingFileAndNode) {
  const BadCase& c = GetParam();
  const std::string res = std::string("Prefabs/UI/") + c.name;
  Write(res, c.text);
  Log::ScopedCapture log;
  EXPECT_EQ(TemplateLoader::Load(res), nullptr);
  // An assertion rather than an expectation, since the next lines read the first entry. Exactly
  // one line also means that one mistake must not set off a string of follow-up errors.
  ASSERT_EQ(log.lines.size(), 1u);
  const std::string& line = log.lines[0].second;
  EXPECT_EQ(log.lines[0].first, LogLevel::Error);
  // The file named must be the one being loaded, also when the mistake shows up against its base,
  // as in the override cases.
  EXPECT_NE(line.find(res + ".json"), std::string::npos) << line;
  for (const char* part : c.mustContain) {
    // Skips the unused slot; passing a null pointer to find would be undefined.
    if (part) {
      EXPECT_NE(line.find(part), std::string::npos) << line << "\n  lacks: " << part;
    }
  }
  // Failures are not cached as successes: loading again fails again.
  Log::ScopedCapture again;
  EXPECT_EQ(TemplateLoader::Load(res), nullptr);
  // One line again: the second attempt has to report the error anew, not return a silent null.
  EXPECT_EQ(again.lines.size(), 1u);
}

// Expected paths are built from node names, starting at the root: "/Root/BG/Close" for an unknown
// component three levels down. A child without a name appears as "?", hence "/Root/?". In the
// override cases the path starts with "/Small", the name of the base's root, because the
// overriding file has no name of its own. The quoted pieces, such as "\"colr\"", keep the
// quotation marks so that the word must be cited as it was written.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedTemplates,
    ::testing::Values(
        BadCase{"BadJson", R"({ "name": "X", )", {"not valid JSON", nullptr}},
        BadCase{"NotObject", R"([1, 2])", {"top level", nullptr}},
        BadCase{"UnknownComponent",
                R"({ "name": "Root", "children": [ { "name": "BG", "children": [
                     { "name": "Close", "components": [ { "type": "Imag" } ] } ] } ] })",
                {"/Root/BG/Close", "\"Imag\""}},
        BadCase{"WrongFieldType",
                R"({ "name": "Root", "children": [ { "name": "BG",
                     "components": [ { "type": "Image", "color": 5 } ] } ] })",
                {"/Root/BG", "\"color\""}},
        BadCase{"UnknownField",
                R"({ "name": "Root", "components": [ { "type": "Text", "colr": "#ffffff" } ] })",
                {"/Root", "\"colr\""}},
        BadCase{"BadEnum",
                R"({ "name": "Root", "components": [ { "type": "Image", "shape": "star" } ] })",
                {"/Root", "\"star\""}},
        BadCase{"WrongRectType",
                R"({ "name": "Root", "children": [ { "name": "A", "pos": "left" } ] })",
                {"/Root/A", "\"pos\""}},
        BadCase{"UnknownNodeField", R"({ "name": "Root", "colour": 1 })", {"/Root", "\"colour\""}},
        BadCase{
            "MissingName", R"({ "name": "Root", "children": [ { "active": true } ] })", {"/Root/?", "name"}},
        BadCase{
            "BadReference",
            R"({ "name": "Root", "components": [ { "type": "ScrollView", "content": "Viewport/Nope" } ] })",
            {"/Root", "Viewport/Nope"}},
        BadCase{"MissingBase", R"({ "base": "Prefabs/UI/Gone" })", {"Prefabs/UI/Gone", "not found"}},
        BadCase{"OverrideMissingNode",
                R"({ "base": "Prefabs/UI/Small", "overrides": { "BG/Nope": { "active": false } } })",
                {"/Small/BG/Nope", nullptr}},
        BadCase{"OverrideBadValue",
                R"({ "base": "Prefabs/UI/Small",
                     "overrides": { "BG/Close": { "components": { "Image": { "color": "red" } } } } })",
                {"/Small/BG/Close", "\"color\""}},
        BadCase{"SelfBase", R"({ "base": "Prefabs/UI/SelfBase" })", {"comes back to itself", nullptr}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Templates, BaseWithOverridesMakesAThemeVariant) {
  // Overrides are keyed by node path from the base's root, with "" for the root itself, and inside
  // a node the components are keyed by type. Here alpha goes from 0.5 to 1 and BG from 600 x 400
  // to 700 x 300.
  Write("Prefabs/UI_pink/Small", R"({
      "base": "Prefabs/UI/Small",
      "overrides": {
        "": { "components": { "Group": { "alpha": 1.0 } } },
        "BG": { "size": [700, 300], "components": { "Image": { "color": "#FFC0CB" } } },
        "BG/Close": { "active": true, "components": { "Image": { "sprite": "Image_pink/close" } },
                      "addChildren": [ { "name": "Badge", "components": [ { "type": "Image" } ] } ] }
      }
    })");
  Log::ScopedCapture log;
  TemplatePtr pink = TemplateLoader::Load("Prefabs/UI_pink/Small");
  // On failure, prints the loader's own error line as the reason.
  ASSERT_NE(pink, nullptr) << (log.lines.empty() ? "" : log.lines[0].second);
  const Node& p = pink->Prototype();
  EXPECT_EQ(p.Name(), "Small");
  EXPECT_FLOAT_EQ(p.GetComponent<Group>()->alpha, 1.f);
  EXPECT_EQ(p.Find("BG")->Transform().sizeDelta, (Vec2{700, 300}));
  EXPECT_EQ(p.Find("BG")->GetComponent<Image>()->color, Rgba::FromBytes(0xFF, 0xC0, 0xCB));
  EXPECT_EQ(p.Find("BG")->GetComponent<Image>()->shape, ImageShape::RoundedRect);  // untouched fields stay
  EXPECT_TRUE(p.Find("BG/Close")->ActiveSelf());
  EXPECT_EQ(p.Find("BG/Close")->GetComponent<Image>()->sprite, "Image_pink/close");
  EXPECT_NE(p.Find("BG/Close/Badge"), nullptr);
  // No override touches List, so this shows that its reference is still resolved in the merged
  // tree.
  EXPECT_NE(p.Find("List")->GetComponent<ScrollView>()->Content(), nullptr);
  // The base is unchanged.
  const Node& base = TemplateLoader::Load("Prefabs/UI/Small")->Prototype();
  // Both changes made to Close, switching it on and adding Badge, must have stayed in the variant.
  EXPECT_FALSE(base.Find("BG/Close")->ActiveSelf());
  EXPECT_EQ(base.Find("BG/Close/Badge"), nullptr);
}

constexpr const char* kPinkSmall =
    R"({ "base": "Prefabs/UI/Small", "overrides": { "BG": { "size": [700, 300] } } })";

// Only a base keeps its merged JSON, so a template loaded on its own and
// only later built upon is read again for it.
TEST_F(Templates, ATemplateLoadedFirstServesAsABaseLaterAndKeepsItsNodes) {
  Write("Prefabs/UI_pink/Small", kPinkSmall);
  Log::ScopedCapture log;
  // Small has to come first here. Loading the variant first would bring Small in as a base from
  // the start, and the second read would not be tested.
  TemplatePtr small = TemplateLoader::Load("Prefabs/UI/Small");
  ASSERT_NE(small, nullptr);
  TemplatePtr pink = TemplateLoader::Load("Prefabs/UI_pink/Small");
  ASSERT_NE(pink, nullptr) << (log.lines.empty() ? "" : log.lines[0].second);
  EXPECT_EQ(pink->Prototype().Find("BG")->Transform().sizeDelta, (Vec2{700, 300}));
  // Close isn't mentioned in the variant's file, so finding it shows that the whole base tree was
  // merged in.
  EXPECT_NE(pink->Prototype().Find("BG/Close"), nullptr);
  // Reading Small again as a base must not replace the template already handed out, or holders of
  // the old pointer and later callers would see different objects.
  EXPECT_EQ(TemplateLoader::Load("Prefabs/UI/Small"), small);
  EXPECT_TRUE(log.lines.empty());
}

// A check of the assets loads through a cache of its own: it keeps only
// what others build on, and the game's cache never sees its templates.
TEST_F(Templates, AScratchCacheKeepsOnlyBasesAndLeavesTheGamesAlone) {
  Write("Prefabs/UI_pink/Small", kPinkSmall);
  TemplateCache scratch;
  std::string error;
  ASSERT_NE(scratch.Load("Prefabs/UI_pink/Small", error), nullptr) << error;
  // The variant and the base it pulled in.
  EXPECT_EQ(scratch.Size(), 2u);
  scratch.KeepOnlyBases();
  // Small stays because the variant was built on it; the variant goes because nothing was built on
  // that.
  EXPECT_EQ(scratch.Size(), 1u);
  ASSERT_NE(scratch.Load("Prefabs/UI_pink/Small", error), nullptr) << error;  // built on the kept base

  // Rewritten after the scratch cache has read the old text. Had that load reached the game's
  // cache, the next line would get a root named "Small" instead of "Changed".
  Write("Prefabs/UI/Small", R"({ "name": "Changed" })");
  TemplatePtr game = TemplateLoader::Load("Prefabs/UI/Small");
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->Prototype().Name(), "Changed");
}

// Passes its own type to ClonableComponent, which supplies the cloning. The defaults differ from
// the values the test expects, so a field that was not read or a missing Awake shows up.
struct Spinner : ClonableComponent<Spinner> {
  float speed = 0.f;
  int awakes = 0;
  void Awake() override { ++awakes; }
};

TEST_F(Templates, GameComponentsRegisterTheirOwnType) {
  // Registered before the load, since an unknown type name makes the whole template fail. The
  // function reads "speed" alone; "enabled" is left to the loader and still arrives, as the check
  // further down shows.
  ComponentTypes::Register("Spinner", [](FieldReader& f) -> std::unique_ptr<Component> {
    auto s = std::make_unique<Spinner>();
    f.Read("speed", s->speed);
    return s;
  });
  Write("Prefabs/UI/Spin",
        R"({ "name": "S", "components": [ { "type": "Spinner", "speed": 90, "enabled": false } ] })");
  TemplatePtr t = TemplateLoader::Load("Prefabs/UI/Spin");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Prototype().GetComponent<Spinner>()->awakes, 0);  // prototypes sleep
  Scene scene;
  Node& n = t->InstantiateAsRoot(scene);
  auto* s = n.GetComponent<Spinner>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->speed, 90.f);
  EXPECT_FALSE(s->enabled);
  // Once for this copy, even though the component is disabled.
  EXPECT_EQ(s->awakes, 1);
}

}  // namespace
}  // namespace tenfold
