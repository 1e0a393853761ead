// The scene layer's per-run services: the innermost alive is current, each
// run knows only the component types registered in it, and a checking thread
// loads into the run it enters.
#include "engine/scene/SceneServices.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "engine/core/Log.h"
#include "engine/scene/KeyFeed.h"
#include "engine/scene/SceneServicesState.h"
#include "engine/scene/Template.h"
#include "engine/scene/Text.h"

namespace tenfold {
namespace {

// Checks which set of scene services is current as sets are nested and as a second thread enters
// one. Registered component types and pressed keys go to the set that is current at the time of
// the call. Parsing the same template text therefore fails or succeeds depending on where it runs.
struct Marker : ClonableComponent<Marker> {};

// The type string must match the name passed to Register, or the parse returns null even in the
// right run.
constexpr const char* kMarked = R"({"name": "M", "components": [ { "type": "Marker" } ]})";

TEST(SceneServices, TheInnermostIsCurrentAndEachKnowsOnlyItsOwnTypesAndKeys) {
  EXPECT_FALSE(SceneServices::HasCurrent());
  EXPECT_THROW(SceneServices::Current(), std::logic_error);
  SceneServices outer;
  ComponentTypes::Register("Marker", [](FieldReader&) { return std::make_unique<Marker>(); });
  KeyFeed::Current().Press("a");
  {
    SceneServices inner;
    EXPECT_EQ(&SceneServices::Current(), &inner);
    EXPECT_FALSE(ComponentTypes::IsRegistered("Marker"));
    EXPECT_TRUE(ComponentTypes::IsRegistered("Image")) << "the engine's own types are always there";
    EXPECT_TRUE(KeyFeed::Current().Pressed().empty());
    // The refused parse is expected, so whatever it logs is captured here.
    Log::ScopedCapture quiet;
    EXPECT_EQ(TemplateLoader::Parse(kMarked, "marked"), nullptr);
  }
  EXPECT_EQ(&SceneServices::Current(), &outer);
  EXPECT_NE(TemplateLoader::Parse(kMarked, "marked"), nullptr);
  EXPECT_TRUE(KeyFeed::Current().WasPressed("a"));
}

TEST(SceneServices, AThreadLoadsIntoTheRunItEntersAndWithoutOneHasNone) {
  SceneServices run;
  ComponentTypes::Register("Marker", [](FieldReader&) { return std::make_unique<Marker>(); });
  bool hadNone = false;
  TemplatePtr loaded;
  std::thread check([&] {
    // Must be read before the Scope below, which gives this thread a current run.
    hadNone = !SceneServices::HasCurrent();
    const SceneServices::Scope enter(run);
    loaded = TemplateLoader::Parse(kMarked, "marked");
  });
  // The thread writes hadNone and loaded through references without a lock, so both may be read
  // only after the join.
  check.join();
  EXPECT_TRUE(hadNone) << "another thread does not see the frame thread's services by chance";
  EXPECT_NE(loaded, nullptr) << "the run's component types served the thread";
  EXPECT_EQ(&SceneServices::Current(), &run);
}

}  // namespace
}  // namespace tenfold
