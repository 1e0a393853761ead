/*
 * Flattens a scene into a list of what can be seen, then searches that list for words that leave
 * their box, overlap or lie under something, and for doubled shades and close buttons. Seen keeps
 * the order of the scene walk, which the checks read as paint order: a later item lies over an
 * earlier one, so a list must not be sorted. TopLayer trims a list to what follows the last
 * screen-filling shape, while StackedShades and CloseButtons find the ground themselves in the
 * untrimmed list. Items point into the scene, so it must outlive them.
 */
#include "ScreenLayoutChecks.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "board/NumNode.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneWalk.h"
#include "engine/scene/Text.h"
#include "play/presentation/CellCursor.h"
#include "play/presentation/GuideFinger.h"
#include "play/presentation/NumItem.h"
#include "sdl/FontCache.h"
#include "sdl/TextLayout.h"

namespace tenfold::testing {

namespace {

// The ideographic em box, from the baseline: every CJK glyph stays inside,
// and Latin letters all but the tips of their descenders.
constexpr float kEmBelowBaseline = 0.12f;
// Together with the 0.12 below, this makes one em: a run of 50 px reaches from 6 below its
// baseline to 44 above.
constexpr float kEmAboveBaseline = 0.88f;

// All four corners are mapped, since after a turn any of them can be the outermost. The result is
// the upright box round the shape: a 10 x 10 square turned by 45 degrees gives about 14.1 x 14.1.
Rect WorldBox(const Affine2& world, const Rect& local) {
  Vec2 mn{1e30f, 1e30f}, mx{-1e30f, -1e30f};
  for (Vec2 p : {local.Min(), local.Max(), Vec2{local.xMin(), local.yMax()}, Vec2{local.xMax(), local.yMin()}}) {
    const Vec2 w = world.Apply(p);
    mn = {std::min(mn.x, w.x), std::min(mn.y, w.y)};
    mx = {std::max(mx.x, w.x), std::max(mx.y, w.y)};
  }
  return Rect::FromMinMax(mn, mx);
}

Rect Clipped(const Rect& r, const WalkState& state) {
  return state.hasClip ? Rect::Intersect(r, state.clip) : r;
}

Rect Union(const Rect& a, const Rect& b) {
  return Rect::FromMinMax({std::min(a.xMin(), b.xMin()), std::min(a.yMin(), b.yMin())},
                          {std::max(a.xMax(), b.xMax()), std::max(a.yMax(), b.yMax())});
}

bool Empty(const Rect& r) {
  return r.w <= 0.f || r.h <= 0.f;
}

// The two rects share more than an edge.
bool Cross(const Rect& a, const Rect& b) {
  const Rect i = Rect::Intersect(a, b);
  return i.w > kLayoutSlack && i.h > kLayoutSlack;
}

bool Holds(const Rect& outer, const Rect& inner) {
  return inner.xMin() >= outer.xMin() - kLayoutSlack && inner.xMax() <= outer.xMax() + kLayoutSlack &&
         inner.yMin() >= outer.yMin() - kLayoutSlack && inner.yMax() <= outer.yMax() + kLayoutSlack;
}

// The order goes round the rect, so neighbours in the array share an edge and 0 and 2 are
// opposite. The quad tests and the ellipse's radii depend on that.
std::array<Vec2, 4> Corners(const Rect& r) {
  return {r.Min(), Vec2{r.xMax(), r.yMin()}, r.Max(), Vec2{r.xMin(), r.yMax()}};
}

// Gives the turned and round tests a tolerance like that of the upright ones. Sizes stop at 0,
// which keeps min at or below max, as std::clamp in EllipseCrosses requires.
Rect Shrunk(const Rect& r) {
  return {r.x + kLayoutSlack, r.y + kLayoutSlack, std::max(0.f, r.w - 2 * kLayoutSlack),
          std::max(0.f, r.h - 2 * kLayoutSlack)};
}

// A turned shape meets the rect when no axis of either separates them.
bool QuadCrosses(const std::array<Vec2, 4>& quad, const Rect& r) {
  const std::array<Vec2, 4> box = Corners(Shrunk(r));
  // Projects both shapes on the axis and compares the spans. The axis need not have length 1, as
  // both spans scale alike. Equal ends count as apart, so touching is no crossing; an edge of
  // length 0 gives a zero axis and also reads as apart.
  auto separated = [&](Vec2 axis) {
    float qMin = 1e30f, qMax = -1e30f, bMin = 1e30f, bMax = -1e30f;
    for (Vec2 p : quad) {
      const float d = p.x * axis.x + p.y * axis.y;
      qMin = std::min(qMin, d), qMax = std::max(qMax, d);
    }
    for (Vec2 p : box) {
      const float d = p.x * axis.x + p.y * axis.y;
      bMin = std::min(bMin, d), bMax = std::max(bMax, d);
    }
    return qMax <= bMin || bMax <= qMin;
  };
  if (separated({1.f, 0.f}) || separated({0.f, 1.f})) return false;
  // Two adjoining edges are enough, because an affine transform keeps opposite sides of a rect
  // parallel.
  for (int i = 0; i < 2; ++i) {
    const Vec2 edge{quad[i + 1].x - quad[i].x, quad[i + 1].y - quad[i].y};
    if (separated({-edge.y, edge.x})) return false;
  }
  return true;
}

bool QuadHolds(const std::array<Vec2, 4>& quad, const Rect& r) {
  for (Vec2 p : Corners(Shrunk(r))) {
    // The point is inside when it lies on the same side of all four edges. Only agreement counts,
    // so a mirrored quad with its corners running the other way works too, and a side of 0, a
    // point in line with the edge, has no say.
    float sign = 0.f;
    for (int i = 0; i < 4; ++i) {
      const Vec2 a = quad[i], b = quad[(i + 1) % 4];
      const float side = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
      if (side != 0.f && sign != 0.f && (side > 0.f) != (sign > 0.f)) return false;
      if (side != 0.f) sign = side;
    }
  }
  return true;
}

// A round shape meets the rect when its ellipse comes within the rect.
bool EllipseCrosses(const std::array<Vec2, 4>& quad, const Rect& r) {
  const Vec2 c{(quad[0].x + quad[2].x) / 2, (quad[0].y + quad[2].y) / 2};
  const float rx = std::hypot(quad[1].x - quad[0].x, quad[1].y - quad[0].y) / 2;
  const float ry = std::hypot(quad[3].x - quad[0].x, quad[3].y - quad[0].y) / 2;
  const Rect in = Shrunk(r);
  // The rect's nearest point to the centre, measured in the ellipse's units
  // (turned ellipses are taken as circles of their smaller radius).
  const float rad = std::min(rx, ry);
  // Offset from the centre to the nearest point of the rect, 0 on an axis where the centre is
  // within it. With radius 10 and the nearest corner at (6, 6), 72 is under 100 and they meet; at
  // (8, 8), 128 is not.
  const float dx = std::clamp(c.x, in.xMin(), in.xMax()) - c.x, dy = std::clamp(c.y, in.yMin(), in.yMax()) - c.y;
  return rad > 0.f && dx * dx + dy * dy < rad * rad;
}

// The shape meets the rect: a circle by its ellipse, a turned shape by its
// turned corners.
bool ShapeCrosses(const SeenItem& shape, const Rect& r) {
  // shape.rect has been cut by the clip but the quad has not, so this test comes first to keep
  // hidden parts from counting.
  if (!Cross(shape.rect, r)) return false;
  if (shape.round) return EllipseCrosses(shape.quad, r);
  return !shape.turned || QuadCrosses(shape.quad, r);
}

// The shape holds the rect: a circle by its ellipse, others by their rect.
bool ShapeHolds(const SeenItem& shape, const Rect& inner) {
  if (shape.turned && !shape.round) return QuadHolds(shape.quad, inner);
  if (!Holds(shape.rect, inner)) return false;
  if (!shape.round) return true;
  // The unclipped box gives the true centre and radii; rect may have lost a side to the clip.
  // Slack aside, for radii 50 and 25 a corner at (30, 15) gives 0.72 and is in, while (40, 20)
  // gives 1.28 and is out though the box holds it.
  const Vec2 c = shape.box.Center();
  const float rx = shape.box.w * 0.5f + kLayoutSlack, ry = shape.box.h * 0.5f + kLayoutSlack;
  for (Vec2 p : {inner.Min(), inner.Max(), Vec2{inner.xMin(), inner.yMax()}, Vec2{inner.xMax(), inner.yMin()}}) {
    const float dx = (p.x - c.x) / rx, dy = (p.y - c.y) / ry;
    if (dx * dx + dy * dy > 1.f) return false;
  }
  return true;
}

bool IsUnder(const Node* node, const Node* ancestor) {
  for (; node; node = node->Parent())
    if (node == ancestor) return true;
  return false;
}

// The lines of a text as laid out in its local rect, one em high each, in
// local units; empty when nothing shows.
Rect LocalLines(const Text& text, const Rect& local, FontCache& fonts) {
  TextLayoutParams params;
  params.text = text.text;
  params.fontSize = text.fontSize;
  params.color = text.color;
  params.alignment = text.alignment;
  params.wrap = text.wrap;
  params.rect = local;
  Rect lines;
  bool any = false;
  for (const TextRun& run : LayoutText(fonts, params)) {
    if (run.text.find_first_not_of(' ') == std::string::npos || run.local.w <= 0.f) continue;
    const float baseline = run.local.yMax() - static_cast<float>(fonts.Ascent(run.pixelSize));
    const float em = static_cast<float>(run.pixelSize);
    const Rect r = Rect::FromMinMax({run.local.xMin(), baseline - kEmBelowBaseline * em},
                                    {run.local.xMax(), baseline + kEmAboveBaseline * em});
    // The first run replaces the default rect rather than joining it, so that rect's own place
    // cannot stretch the result.
    lines = any ? Union(lines, r) : r;
    any = true;
  }
  return lines;
}

// Words to read: a letter, a digit or a CJK character somewhere in them.
bool HasWords(std::string_view text) {
  // Steps by whole UTF-8 sequences, so the increment is in the body. The lead byte gives the
  // length and the top bits, and the bound on k keeps a sequence cut off at the end from being
  // read past it.
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    uint32_t cp = c;
    int length = 1;
    if (c >= 0xF0) cp = c & 0x07, length = 4;
    else if (c >= 0xE0) cp = c & 0x0F, length = 3;
    else if (c >= 0xC0) cp = c & 0x1F, length = 2;
    for (int k = 1; k < length && i + k < text.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += static_cast<size_t>(length);
    const bool sign = cp == 0xD7 || cp == 0xF7;  // × and ÷
    // Code points from 0x2000 to 0x2E7F, with their dashes and arrows, are no words, nor are those
    // from 0x80 to 0xBF. 经 decodes to 0x7ECF and counts; × is the bytes C3 97, which make 0xD7,
    // and is shut out by sign. isalnum gets only ASCII, which is within its valid range.
    if (cp < 0x80 ? std::isalnum(static_cast<int>(cp)) != 0 : (cp >= 0xC0 && cp < 0x2000 && !sign) || cp >= 0x2E80)
      return true;
  }
  return false;
}

bool IsDecoration(const Node& node) {
  for (const Node* n = &node; n; n = n->Parent())
    if (n->Name() == "Decor") return true;
  return false;
}

bool IsPointer(const Node& node) {
  for (const Node* n = &node; n; n = n->Parent()) {
    if (n->GetComponent<GuideFinger>()) return true;
    // The keyboard's cursor frames the cell it is on.
    if (n->Name() == CellCursor::kMarkName && n->Parent() &&
        n->Parent()->Path() == CellCursor::kMarkParentPath)
      return true;
  }
  return false;
}

// The cell view a board digit belongs to.
const NumItem* CellOf(const Node& node) {
  const Node* parent = node.Parent();
  const NumItem* cell = parent ? parent->GetComponent<NumItem>() : nullptr;
  return cell && cell->NumText() && &cell->NumText()->GetNode() == &node ? cell : nullptr;
}

// A gradient counts by its stronger end: ends of 0 and 0.6 with a colour alpha of 0.5 give 0.3.
float ImageAlpha(const Image& image) {
  if (!image.gradient) return image.color.a;
  return std::max(image.gradient->topColor.a, image.gradient->bottomColor.a) * image.color.a;
}

std::string Quote(const SeenItem& item) {
  const Text* text = item.AsText();
  if (text) return "\"" + text->text + "\"";
  if (item.Is(SeenItem::Kind::Cell)) return "a live cell";
  return "";
}

std::string Where(const Rect& r) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.0f,%.0f %.0fx%.0f)", r.x, r.y, r.w, r.h);
  return buf;
}

}  // namespace

const Text* SeenItem::AsText() const {
  return graphic && graphic->GetKind() == Component::Kind::Text ? static_cast<const Text*>(graphic) : nullptr;
}

std::vector<SeenItem> Seen(const Scene& scene, FontCache& fonts, const LiveCell& live) {
  auto isLive = [&live](const NumItem& cell) {
    const NumNode* n = cell.GetNumNode();
    return n && n->IsActive && (!live || live(cell));
  };
  std::vector<SeenItem> items;
  scene.Walk([&](Node& node, const WalkState& state) {
    // The renderer's own choices: a node a group hides may have children
    // that ignore their parents' groups; a clip with no room hides them all.
    if (state.hasClip && (state.clip.w <= 0.f || state.clip.h <= 0.f)) return false;
    if (state.alpha <= 0.f) return true;
    const Rect box = WorldBox(state.world, state.rect);
    if (const NumItem* cell = node.GetComponent<NumItem>();
        cell && isLive(*cell) && cell->NumText() && !cell->NumText()->text.empty()) {
      // The cell goes in ahead of its own images and digit, so those come later in the list and
      // Covered has to skip them by IsUnder.
      SeenItem item;
      item.kind = SeenItem::Kind::Cell;
      item.node = &node;
      item.rect = Clipped(box, state);
      item.box = box;
      item.alpha = state.alpha;
      item.live = true;
      if (!Empty(item.rect)) items.push_back(item);
    }
    std::array<Vec2, 4> quad{};
    for (int k = 0; k < 4; ++k) quad[k] = state.world.Apply(Corners(state.rect)[k]);
    // Scale and shift leave b and c at 0, so a turn or a skew is what sets them; the small limit
    // ignores rounding. A half turn leaves them near 0 too, and there the upright box is exact.
    const bool turned = std::abs(state.world.b) > 1e-4f || std::abs(state.world.c) > 1e-4f;
    for (size_t i = 0; i < node.ComponentCount(); ++i) {
      const Component& c = node.ComponentAt(i);
      if (!c.enabled) continue;
      SeenItem item;
      item.node = &node;
      item.box = box;
      item.quad = quad;
      item.turned = turned;
      item.pointer = IsPointer(node);
      if (c.GetKind() == Component::Kind::Image) {
        const auto& image = static_cast<const Image&>(c);
        item.graphic = &image;
        item.alpha = state.alpha * ImageAlpha(image);
        item.rect = Clipped(box, state);
        item.blocks = image.raycastTarget && state.blocksRaycasts;
        const bool disc = image.sprite.empty() && image.shape == ImageShape::Circle;
        item.round = disc || (image.sprite.empty() && image.shape == ImageShape::Ring);
        const bool plain = image.sprite.empty() && (image.shape == ImageShape::Rect ||
                                                    image.shape == ImageShape::RoundedRect);
        // Rings have a hole and sprites can have clear pixels, so neither is taken to hide what is
        // beneath.
        item.opaque = (plain || disc) && item.alpha >= 0.95f;
        // A fully transparent image that catches touches stays in, because TopLayer lets it start
        // a new layer.
        if ((item.alpha > 0.f || item.blocks) && !Empty(item.rect)) items.push_back(item);
      } else if (c.GetKind() == Component::Kind::Text) {
        const auto& text = static_cast<const Text&>(c);
        item.graphic = &text;
        item.alpha = state.alpha * text.color.a;
        if (item.alpha <= 0.f || text.text.empty()) continue;
        const Rect local = LocalLines(text, state.rect, fonts);
        if (Empty(local)) continue;
        // rect is the area of the laid-out lines and box the node's own rect; LeavingTheirBoxes
        // compares the two.
        item.rect = Clipped(WorldBox(state.world, local), state);
        // Signs and anything under Decor go in as shapes, so they can cover words but are not
        // checked as words.
        item.kind = HasWords(text.text) && !IsDecoration(node) ? SeenItem::Kind::Text : SeenItem::Kind::Shape;
        if (const NumItem* cell = CellOf(node)) {
          item.boardDigit = true;
          item.live = isLive(*cell);
        }
        if (!Empty(item.rect)) items.push_back(item);
      }
    }
    return true;
  });
  return items;
}

// A screen-filling shape at half alpha or more, or one that takes the touches, starts a new layer
// and is itself left out. With none, the whole list returns; if it is the last item, the result is
// empty.
std::vector<SeenItem> TopLayer(const std::vector<SeenItem>& items, const Rect& screen) {
  size_t first = 0;
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].Is(SeenItem::Kind::Shape) && (items[i].alpha >= 0.5f || items[i].blocks) &&
        Holds(items[i].rect, screen))
      first = i + 1;
  return {items.begin() + static_cast<std::ptrdiff_t>(first), items.end()};
}

std::vector<LayoutFinding> LeavingTheirBoxes(const std::vector<SeenItem>& layer) {
  std::vector<LayoutFinding> out;
  for (size_t i = 0; i < layer.size(); ++i) {
    const SeenItem& t = layer[i];
    if (!t.Is(SeenItem::Kind::Text) || t.alpha < kFaint) continue;
    // A cut text (scrolled half out of its list) is judged by what shows.
    if (!Holds(t.box, t.rect))
      out.push_back({"box", t.node->Path(), "", Quote(t) + " needs " + Where(t.rect) + ", its box is " + Where(t.box)});
    // From the text down to the first opaque shape that holds it all.
    for (size_t j = i; j-- > 0;) {
      const SeenItem& under = layer[j];
      if (!under.Is(SeenItem::Kind::Shape) || under.alpha < kFaint) continue;
      const bool holds = ShapeHolds(under, t.rect);
      // Only a partial hold is reported: a shape the words miss altogether passes.
      if (ShapeCrosses(under, t.rect) && !holds)
        out.push_back({"box", t.node->Path(), under.node->Path(),
                       Quote(t) + " " + Where(t.rect) + " runs off the shape under it " + Quote(under) +
                           Where(under.rect)});
      // Whatever lies below an opaque holder cannot show behind the words, so the search ends; a
      // see-through holder does not end it.
      if (under.opaque && holds) break;
    }
  }
  return out;
}

std::vector<LayoutFinding> Overlapping(const std::vector<SeenItem>& layer) {
  std::vector<LayoutFinding> out;
  for (size_t i = 0; i < layer.size(); ++i) {
    if (!layer[i].Is(SeenItem::Kind::Text) || layer[i].alpha < kFaint) continue;
    for (size_t j = i + 1; j < layer.size(); ++j) {
      if (!layer[j].Is(SeenItem::Kind::Text) || layer[j].alpha < kFaint) continue;
      if (Cross(layer[i].rect, layer[j].rect))
        out.push_back({"overlap", layer[i].node->Path(), layer[j].node->Path(),
                       Quote(layer[i]) + " " + Where(layer[i].rect) + " and " + Quote(layer[j]) + " " +
                           Where(layer[j].rect)});
    }
  }
  return out;
}

std::vector<LayoutFinding> Covered(const std::vector<SeenItem>& layer) {
  std::vector<LayoutFinding> out;
  for (size_t i = 0; i < layer.size(); ++i) {
    const SeenItem& under = layer[i];
    const bool cell = under.Is(SeenItem::Kind::Cell);
    if (!cell && (!under.Is(SeenItem::Kind::Text) || under.alpha < kFaint)) continue;
    if (under.boardDigit && !under.live) continue;
    for (size_t j = i + 1; j < layer.size(); ++j) {
      const SeenItem& over = layer[j];
      if (over.alpha < kFaint || over.Is(SeenItem::Kind::Cell)) continue;
      // A text over a text is an overlap; a cell's own parts are the cell.
      if (!cell && !over.Is(SeenItem::Kind::Shape)) continue;
      // A finger or cursor may sit on a cell; over a text it is still reported.
      if (cell && over.pointer) continue;
      if (IsUnder(over.node, under.node)) continue;
      // Shapes count by their outline, so the empty corner of a circle's box covers nothing.
      if (over.Is(SeenItem::Kind::Shape) ? ShapeCrosses(over, under.rect) : Cross(over.rect, under.rect))
        out.push_back({"cover", under.node->Path(), over.node->Path(),
                       Quote(under) + " " + Where(under.rect) + " under " + Where(over.rect)});
    }
  }
  return out;
}

namespace {
// Where the picture's ground is: just after the last opaque shape that
// covers the whole screen.
size_t AfterGround(const std::vector<SeenItem>& all, const Rect& screen) {
  // Stricter than TopLayer: a see-through shade is not opaque, so it does not count as ground and
  // stays in view of StackedShades.
  size_t first = 0;
  for (size_t i = 0; i < all.size(); ++i)
    if (all[i].Is(SeenItem::Kind::Shape) && all[i].opaque && Holds(all[i].rect, screen)) first = i + 1;
  return first;
}
}  // namespace

std::vector<LayoutFinding> StackedShades(const std::vector<SeenItem>& all, const Rect& screen) {
  std::vector<const SeenItem*> shades;
  for (size_t i = AfterGround(all, screen); i < all.size(); ++i) {
    const SeenItem& s = all[i];
    if (s.Is(SeenItem::Kind::Shape) && !s.opaque && s.alpha >= kFaint && Holds(s.rect, screen)) shades.push_back(&s);
  }
  std::vector<LayoutFinding> out;
  // One shade gives no finding; three give two, each naming the shade before it.
  for (size_t k = 1; k < shades.size(); ++k)
    out.push_back({"shade", shades[k]->node->Path(), shades[k - 1]->node->Path(),
                   "a second shade over the screen dims it twice"});
  return out;
}

std::vector<LayoutFinding> CloseButtons(const std::vector<SeenItem>& all, const Rect& screen) {
  std::vector<const Node*> buttons;
  for (size_t i = AfterGround(all, screen); i < all.size(); ++i) {
    const SeenItem& s = all[i];
    if (!s.Is(SeenItem::Kind::Shape) || s.alpha < kFaint || s.node->Name() != "Close") continue;
    if (!s.node->GetComponent<Button>()) continue;
    // A button drawn from several shapes turns up once per shape but is one button.
    if (std::find(buttons.begin(), buttons.end(), s.node) == buttons.end()) buttons.push_back(s.node);
  }
  std::vector<LayoutFinding> out;
  for (size_t k = 1; k < buttons.size(); ++k)
    out.push_back({"close", buttons[k]->Path(), buttons[k - 1]->Path(), "two close buttons in sight"});
  return out;
}

std::string Describe(const LayoutFinding& f) {
  return "[" + f.check + "] " + f.path + (f.other.empty() ? "" : " / " + f.other) + ": " + f.detail;
}

}  // namespace tenfold::testing
