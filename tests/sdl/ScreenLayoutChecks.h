#pragma once
// The screen walk's eyes: what a player sees of a scene, and the ways a
// screen can look broken.
//
// Seen() lists every graphic the renderer would draw, in draw order, with the
// rect it takes on screen (design units, cut by its scroll view's viewport).
// A text's rect is where its lines fall as the real font lays them out: each
// line as wide as its glyphs advance and one em high (the ideographic em box
// on the line's baseline), not the text's node, which is often far larger.
//
// Not every text is words to read: a text of symbols only ("★", "▼", "×")
// is an icon drawn with the font, and the digits under a node named "Decor"
// (the faint tiles scattered behind a screen) are decoration. Both count as
// shapes, like images.
//
// A board's cells: a cell the player can play now is live (every active cell,
// or what the `live` question answers: in a scripted tutorial step only the
// due pair). A live cell is one more entry, its square, and its digit is a
// text to keep in sight; the digits of the other cells may be passed over.
// A guide's pointing finger (a node with a GuideFinger) and the keyboard's
// cursor frame touch the cells they point at: they may meet their squares,
// never their digits.
//
// A pop-up's shade, or any other graphic that covers the whole screen, hides
// what was drawn before it from a player's attention, and so does a screen
// that takes every touch, seen or not (a board behind it is not in play):
// TopLayer() is what was drawn after the last such cover, and the checks on
// texts and cells look only there.
//
//   LeavingTheirBoxes  a text needs more room than its node gives it, or
//                      runs off a card, button or badge it is drawn on (it
//                      sits partly on the shape: the shape must hold all of
//                      it, unless an opaque shape between them hides its edge)
//   Overlapping        two texts' lines cross
//   Covered            a graphic drawn after a text crosses its lines, or one
//                      drawn after a live cell crosses the cell (a joystick
//                      over the board's last column, a finger over the digit)
//   StackedShades      (whole picture) more than one see-through shade over
//                      what the player looks past: a pop-up over a pop-up
//                      dims the screen twice
//   CloseButtons       (whole picture) more than one close button in sight
//
// Each check answers findings; a finding names the nodes by path.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Math2D.h"

namespace tenfold {

class FontCache;
class Graphic;
class Node;
class NumItem;
class Scene;
class Text;

namespace testing {

struct SeenItem {
  enum class Kind { Shape, Text, Cell };
  Kind kind = Kind::Shape;
  const Node* node = nullptr;
  const Graphic* graphic = nullptr;  // the image or text (none for a cell)
  Rect rect;                         // on screen, clipped
  Rect box;                          // the node's own rect on screen (texts: their lines go in it)
  std::array<Vec2, 4> quad{};        // a shape's corners on screen, turned with it
  bool turned = false;               // the quad is not square to the screen (a rotated tile)
  float alpha = 1.f;                 // as drawn: group alphas times the colour's
  bool opaque = false;               // a shape that hides all that is under it
  bool round = false;                // a circle or a ring: its ellipse is what it holds and meets
  bool blocks = false;               // a shape that takes the touches on it, seen or not
  bool pointer = false;              // part of a guide's pointing finger
  bool boardDigit = false;           // a text: the digit of a board's cell
  bool live = false;                 // a cell, or a board digit: the cell is in play

  bool Is(Kind k) const { return kind == k; }
  // The words of a text, or of a glyph shape.
  const Text* AsText() const;
};

// Graphics fainter than this are not counted (drop shadows, hit areas).
inline constexpr float kFaint = 0.15f;
// Rounding room: edges may meet and cross by this much.
inline constexpr float kLayoutSlack = 1.f;

using LiveCell = std::function<bool(const NumItem&)>;
// `live`: whether an active cell is in play (unset: every active cell is).
std::vector<SeenItem> Seen(const Scene& scene, FontCache& fonts, const LiveCell& live = {});
// The items drawn after the last shape that covers all of `screen` with at
// least half opacity or takes every touch there (that cover itself is the
// ground, left out).
std::vector<SeenItem> TopLayer(const std::vector<SeenItem>& items, const Rect& screen);

struct LayoutFinding {
  std::string check;   // "box", "overlap", "cover", "shade" or "close"
  std::string path;    // the text (or cell, shade, button) found wanting
  std::string other;   // what it runs into, when another node
  std::string detail;  // the words, and how
};

std::vector<LayoutFinding> LeavingTheirBoxes(const std::vector<SeenItem>& layer);
std::vector<LayoutFinding> Overlapping(const std::vector<SeenItem>& layer);
std::vector<LayoutFinding> Covered(const std::vector<SeenItem>& layer);
std::vector<LayoutFinding> StackedShades(const std::vector<SeenItem>& all, const Rect& screen);
std::vector<LayoutFinding> CloseButtons(const std::vector<SeenItem>& all, const Rect& screen);

std::string Describe(const LayoutFinding& f);

}  // namespace testing
}  // namespace tenfold
