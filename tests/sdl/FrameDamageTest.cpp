// What a frame must redraw, from two frames' lists of graphics.
#include <gtest/gtest.h>

#include "sdl/FrameDamage.h"

namespace tenfold {
namespace {

// Owners are addresses in this array.
int owners[16];

DrawItem Item(int owner, SDL_Rect bounds, uint64_t looks = 1, bool sensitive = false) {
  DrawItem d;
  d.owner = &owners[owner];
  d.bounds = bounds;
  d.looks = looks;
  d.clipSensitive = sensitive;
  return d;
}

std::string Text(const std::vector<SDL_Rect>& rects) {
  std::string s;
  for (const SDL_Rect& r : rects)
    s += (s.empty() ? "" : " ") + std::to_string(r.x) + "," + std::to_string(r.y) + " " +
         std::to_string(r.w) + "x" + std::to_string(r.h);
  return s;
}

// A frame of three separate graphics: a panel, a card on it, a label apart.
std::vector<DrawItem> Base() {
  return {Item(0, {0, 0, 100, 100}), Item(1, {10, 10, 20, 20}), Item(2, {200, 0, 30, 10})};
}

struct Case {
  const char* name;
  std::vector<DrawItem> next;
  const char* damage;
};

class FrameDamageCases : public ::testing::TestWithParam<Case> {};

TEST_P(FrameDamageCases, DamagesWhatChangedWhereItWasAndIs) {
  FrameDamage damage;
  damage.Update(Base());
  EXPECT_EQ(Text(damage.Update(std::vector<DrawItem>(GetParam().next))), GetParam().damage);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, FrameDamageCases,
    ::testing::Values(
        Case{"Unchanged", Base(), ""},
        Case{"Recoloured",
             {Item(0, {0, 0, 100, 100}), Item(1, {10, 10, 20, 20}, 2), Item(2, {200, 0, 30, 10})},
             "10,10 20x20"},
        // Old and new places merge where they overlap.
        Case{"Moved",
             {Item(0, {0, 0, 100, 100}), Item(1, {20, 10, 20, 20}), Item(2, {200, 0, 30, 10})},
             "10,10 30x20"},
        Case{"Gone", {Item(0, {0, 0, 100, 100}), Item(2, {200, 0, 30, 10})}, "10,10 20x20"},
        Case{"New",
             {Item(0, {0, 0, 100, 100}), Item(1, {10, 10, 20, 20}), Item(2, {200, 0, 30, 10}),
              Item(3, {300, 300, 5, 5})},
             "300,300 5x5"},
        // The card drawn under the panel now: both must be redrawn.
        Case{"Reordered",
             {Item(1, {10, 10, 20, 20}), Item(0, {0, 0, 100, 100}), Item(2, {200, 0, 30, 10})},
             "0,0 100x100"},
        // Two changes far apart stay two rects.
        Case{"TwoApart",
             {Item(0, {0, 0, 100, 100}), Item(1, {10, 10, 20, 20}, 2), Item(2, {200, 0, 30, 10}, 2)},
             "10,10 20x20 200,0 30x10"},
        // A scaled picture that the damage cuts is redrawn whole.
        Case{"CutSensitive",
             {Item(0, {0, 0, 100, 100}, 1, true), Item(1, {10, 10, 20, 20}, 2), Item(2, {200, 0, 30, 10})},
             "0,0 100x100"},
        Case{"NothingVisible",
             {Item(0, {0, 0, 100, 100}), Item(1, {0, 0, 0, 0}, 5), Item(2, {200, 0, 30, 10})},
             "10,10 20x20"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameDamage, ForgettingMakesEveryGraphicNew) {
  FrameDamage damage;
  damage.Update(Base());
  damage.Forget();
  EXPECT_EQ(Text(damage.Update(Base())), "0,0 100x100 200,0 30x10");
}

TEST(FrameDamage, RectsStayDisjointAndFewWastingTheLeast) {
  std::vector<SDL_Rect> rects;
  FrameDamage::AddRect(rects, {0, 0, 10, 10});
  FrameDamage::AddRect(rects, {5, 5, 10, 10});  // overlaps: one box
  EXPECT_EQ(Text(rects), "0,0 15x15");
  FrameDamage::AddRect(rects, {0, 0, 0, 5});  // empty: nothing
  for (int i = 0; i < 4; ++i) FrameDamage::AddRect(rects, {100 * (i + 1), 0, 10, 10});
  ASSERT_EQ(rects.size(), FrameDamage::kMaxRects);
  // The two nearest of the five merged.
  EXPECT_EQ(Text(rects), "0,0 15x15 100,0 110x10 300,0 10x10 400,0 10x10");
  for (size_t i = 0; i < rects.size(); ++i)
    for (size_t j = i + 1; j < rects.size(); ++j) EXPECT_FALSE(SDL_HasIntersection(&rects[i], &rects[j]));
}

// A scrolled view: every row of a 400 x 400 viewport moved by a few pixels,
// and a clock above it ticking. The view's damage is the view, whatever the
// rows left between them, and the clock stays a rect of its own (merging
// pieces of the view past the rect limit once joined it into a rect from
// the clock down that only the screen's background covered).
TEST(FrameDamage, AViewMostlyDamagedIsRedrawnWholeAndFarChangesStayApart) {
  const SDL_Rect view{0, 100, 400, 400};
  auto frame = [&](int scroll, uint64_t clockLooks) {
    std::vector<DrawItem> items;
    for (int row = 0; row < 9; ++row) {
      DrawItem d = Item(row, {20, 110 + row * 43 + scroll, 360, 38});
      d.clip = view;
      SDL_IntersectRect(&d.bounds, &view, &d.bounds);
      items.push_back(d);
    }
    items.push_back(Item(12, {300, 20, 60, 20}, clockLooks));
    return items;
  };
  FrameDamage damage;
  damage.Update(frame(0, 1));
  EXPECT_EQ(Text(damage.Update(frame(3, 2))), "300,20 60x20 0,100 400x400");
  // A single row moving is that row's rects only.
  std::vector<DrawItem> oneRow = frame(3, 2);
  oneRow[4].bounds.x += 5;
  EXPECT_EQ(Text(damage.Update(std::move(oneRow))), "20,285 365x38");
}

TEST(FrameDamage, AnOpaqueRoundedRectCoversOnlyWellInsideItsCornersAndClip) {
  DrawItem panel = Item(0, {0, 0, 200, 100});
  panel.opaque = true;
  panel.shape = {0, 0, 200, 100};
  panel.radius = 20.f;
  panel.clip = {0, 0, 150, 100};
  EXPECT_TRUE(FrameDamage::Covers(panel, {10, 10, 100, 80}));   // inside the corners' arcs
  EXPECT_FALSE(FrameDamage::Covers(panel, {2, 2, 100, 80}));    // a corner's transparent tip
  EXPECT_FALSE(FrameDamage::Covers(panel, {10, 10, 160, 80}));  // past the clip
  EXPECT_TRUE(FrameDamage::Covers(panel, {30, 2, 50, 50}));     // along the straight top edge
  panel.opaque = false;
  EXPECT_FALSE(FrameDamage::Covers(panel, {10, 10, 100, 80}));

  // The first item drawn in a rect is the last one that covers it.
  FrameDamage damage;
  DrawItem top = panel;
  top.owner = &owners[1];
  top.opaque = true;
  damage.Update({Item(2, {0, 0, 300, 300}), panel, top, Item(3, {20, 20, 5, 5})});
  EXPECT_EQ(damage.FirstDrawn({{20, 20, 5, 5}, {250, 250, 10, 10}}), (std::vector<size_t>{2, 0}));
}

}  // namespace
}  // namespace tenfold
