#pragma once
// Which pixels of the window must be drawn again, from what each graphic
// drew last frame and draws this one.
//
// The software renderer keeps the window's pixels between frames, so a frame
// in which a few things changed (a scrolled board, a ticking clock) need only
// clear and redraw the parts they touch, old place and new: everything else
// on screen already is the composed picture of its layers. A pixel outside
// the damage shows the same graphics, with the same looks, in the same order
// as last frame, so redrawing only the damage gives the same picture as a
// whole redraw.
//
// Each graphic that draws (an image or a text component) is an item: what it
// looks like (a hash of everything that decides its pixels, placement
// included) and the pixels it may touch. Items are matched by owner between
// the frames; an item that is new, gone, changed, or drawn out of its old
// order against the others damages its old and its new bounds.
//
// Some draws do not give the same pixels when a clip cuts them (scaled
// pictures, triangles): such an item that the damage cuts widens the damage
// to all of it. The damage is a few disjoint rects (overlapping ones merge,
// so no pixel is drawn twice in a frame).
//
// A clip (a scroll view's viewport) whose damage covers most of it is
// damaged whole: a scrolled board is then one rect that its face covers,
// instead of strips between which a merge past the rect limit could join a
// far one (the clock above the board) into a rect that only the screen's
// background covers, redrawn from the bottom layer up.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/scene/SceneWalk.h"

namespace tenfold {

class Component;

struct DrawItem {
  const void* owner = nullptr;  // the component that draws it
  // What the renderer needs to draw it again without a walk of the tree
  // (SceneRenderer::DrawItems): the component, the walk's state at its node
  // and, for a translucent shape, the opaque panel found to cover part of it.
  const Component* component = nullptr;
  WalkState state;
  struct Occluder {
    Affine2 world;
    Rect local;
    float radius = 0.f;
    bool hasClip = false;
    Rect clip;
  };
  bool hasOccluder = false;
  Occluder occluder;
  uint64_t looks = 0;
  SDL_Rect bounds{0, 0, 0, 0};  // pixels; empty: draws nothing
  bool clipSensitive = false;   // a cut draw may differ from a whole one
  // An opaque rect or rounded rect on whole pixels paints every pixel of its
  // shape (radius in pixels) inside its clip with no trace of what was there.
  bool opaque = false;
  SDL_Rect shape{0, 0, 0, 0};
  float radius = 0.f;
  SDL_Rect clip{0, 0, 0, 0};
};

class FrameDamage {
 public:
  static constexpr size_t kMaxRects = 4;

  // Compares `items` (this frame, in draw order) with the last frame's and
  // keeps them for the next call. Returns the rects to redraw: empty when
  // nothing changed.
  const std::vector<SDL_Rect>& Update(std::vector<DrawItem>&& items);
  // A frame in which only some subtrees changed: each span replaces the
  // last frame's items [begin, end) (those of one subtree, contiguous in draw
  // order) with the subtree's items of this frame; the rest is kept as it
  // was. Returns the damage as Update does.
  struct Span {
    size_t begin = 0;
    size_t end = 0;
    std::vector<DrawItem> items;
  };
  const std::vector<SDL_Rect>& UpdateSpans(std::vector<Span>&& spans);
  // The window's pixels are not the last frame's (first frame, exposed,
  // resized): the next Update starts afresh, and the caller draws everything.
  void Forget() { _last.clear(); }
  bool HasItems() const { return !_last.empty(); }
  const std::vector<DrawItem>& Items() const { return _last; }
  // For each rect, the first item worth drawing there: the last opaque one
  // that covers it all (what comes before is painted over); 0 when none
  // does, and the rect must be cleared first.
  std::vector<size_t> FirstDrawn(const std::vector<SDL_Rect>& rects) const;
  // Whether the item surely paints every pixel of r.
  static bool Covers(const DrawItem& item, const SDL_Rect& r);

  // Adds r to a set of disjoint rects, merging what overlaps (and, past
  // kMaxRects, the pair that wastes the fewest pixels).
  static void AddRect(std::vector<SDL_Rect>& rects, const SDL_Rect& r, size_t maxRects = kMaxRects);

 private:
  // Damages what differs between the last frame's items and this frame's.
  void Compare(const DrawItem* last, size_t lastCount, const std::vector<DrawItem>& items);
  void Damage(const SDL_Rect& r) { AddRect(_rects, r); }
  // An item's bounds, gathered by its clip when that is a view of some size
  // (64 x 64 pixels or more), a few rects a clip; GatherClips then damages
  // each such clip whole when its rects come to 7 tenths of it, else the
  // rects, so that a merge never joins the pieces of two views.
  void Damage(const DrawItem& item);
  void GatherClips();
  static constexpr long kMinClipPixels = 64 * 64;
  static constexpr long kFillClipTenths = 7;
  static constexpr size_t kMaxGatheredRects = 4 * kMaxRects;
  // Widens the damage to whole clip-sensitive items it cuts.
  void Settle(const std::vector<DrawItem>& items);

  std::vector<DrawItem> _last;
  std::vector<SDL_Rect> _rects;
  std::vector<bool> _matched;
  struct ClipDamage {
    SDL_Rect clip;
    std::vector<SDL_Rect> rects;
  };
  std::vector<ClipDamage> _clips;
  std::unordered_map<const void*, size_t> _index;  // owner -> place in _last
};

}  // namespace tenfold
