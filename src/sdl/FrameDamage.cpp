/*
 * Turns the difference between two frames' draw items into a short list of disjoint rects to
 * redraw. Update and UpdateSpans run the same steps: Compare finds what differs, GatherClips moves
 * the damage collected per clip into _rects, and Settle widens it around items that must not be
 * cut. The order matters, since Settle has to see all the damage. Only then does the new list
 * replace _last, which FirstDrawn reads, so FirstDrawn belongs after the update.
 */
#include "sdl/FrameDamage.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "sdl/PixelRect.h"

namespace tenfold {
namespace {

long Area(const SDL_Rect& r) {
  return static_cast<long>(r.w) * r.h;
}

bool Empty(const SDL_Rect& r) {
  return r.w <= 0 || r.h <= 0;
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

bool Same(const DrawItem& a, const DrawItem& b) {
  return a.looks == b.looks && a.clipSensitive == b.clipSensitive && a.bounds.x == b.bounds.x &&
         a.bounds.y == b.bounds.y && a.bounds.w == b.bounds.w && a.bounds.h == b.bounds.h;
}

}  // namespace

void FrameDamage::AddRect(std::vector<SDL_Rect>& rects, const SDL_Rect& r, size_t maxRects) {
  if (Empty(r)) return;
  rects.push_back(r);
  // A merge can make the grown rect overlap another: go on until none does.
  for (bool merged = true; merged;) {
    // Each merge removes one rect, so the loop ends. The search restarts from the first pair
    // because the grown rect may now overlap one already passed.
    merged = false;
    for (size_t i = 0; i < rects.size() && !merged; ++i)
      for (size_t j = i + 1; j < rects.size() && !merged; ++j)
        if (SDL_HasIntersection(&rects[i], &rects[j])) {
          SDL_UnionRect(&rects[i], &rects[j], &rects[i]);
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
        }
    if (!merged && rects.size() > maxRects) {
      size_t bi = 0, bj = 1;
      long best = std::numeric_limits<long>::max();
      for (size_t i = 0; i < rects.size(); ++i)
        for (size_t j = i + 1; j < rects.size(); ++j) {
          SDL_Rect u;
          SDL_UnionRect(&rects[i], &rects[j], &u);
          // The rects are disjoint here, so this counts the pixels that only the union would
          // redraw. Two 10 x 10 rects in a row with a gap of 10 have a union of 300 and waste 100.
          const long waste = Area(u) - Area(rects[i]) - Area(rects[j]);
          if (waste < best) {
            best = waste;
            bi = i;
            bj = j;
          }
        }
      SDL_UnionRect(&rects[bi], &rects[bj], &rects[bi]);
      rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bj));
      merged = true;
    }
  }
}

// Places in _matched and _index count from `last`, which for a span is the start of its slice, so
// both are reset on each call. The index is built only at the first item out of step; a newly
// inserted item leaves the cursor alone, and the item after it matches directly again.
void FrameDamage::Compare(const DrawItem* last, size_t lastCount, const std::vector<DrawItem>& items) {
  _matched.assign(lastCount, false);
  _index.clear();
  bool indexed = false;
  constexpr size_t kNone = std::numeric_limits<size_t>::max();
  size_t cursor = 0;        // the next old item, when the order holds (nearly always)
  size_t lastKept = kNone;  // the old place of the last item kept as it was
  for (const DrawItem& item : items) {
    size_t old = kNone;
    if (cursor < lastCount && last[cursor].owner == item.owner) {
      old = cursor;
    } else {
      if (!indexed) {
        for (size_t i = 0; i < lastCount; ++i) _index.emplace(last[i].owner, i);
        indexed = true;
      }
      if (auto it = _index.find(item.owner); it != _index.end() && !_matched[it->second]) old = it->second;
    }
    if (old == kNone) {
      Damage(item);
      continue;
    }
    _matched[old] = true;
    cursor = old + 1;
    // Kept items must keep their order among themselves: one drawn now
    // before an item it was drawn after would cover it where they overlap.
    if (Same(last[old], item) && (lastKept == kNone || old > lastKept)) {
      lastKept = old;
      continue;
    }
    Damage(last[old]);
    Damage(item);
  }
  for (size_t i = 0; i < lastCount; ++i)
    if (!_matched[i]) Damage(last[i]);
}

const std::vector<SDL_Rect>& FrameDamage::Update(std::vector<DrawItem>&& items) {
  _rects.clear();
  Compare(_last.data(), _last.size(), items);
  GatherClips();
  Settle(items);
  _last = std::move(items);
  return _rects;
}

// Here `at` is the first old item not yet dealt with. Clamping to it keeps overlapping spans from
// using an old item twice: after [2, 5), a span [4, 8) is cut to [5, 8). Each slice is compared on
// its own, so an owner that moved to another span counts as gone in one and new in the other.
const std::vector<SDL_Rect>& FrameDamage::UpdateSpans(std::vector<Span>&& spans) {
  _rects.clear();
  std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.begin < b.begin; });
  std::vector<DrawItem> next;
  next.reserve(_last.size());
  size_t at = 0;
  for (Span& span : spans) {
    const size_t begin = std::clamp(span.begin, at, _last.size());
    const size_t end = std::clamp(span.end, begin, _last.size());
    Compare(_last.data() + begin, end - begin, span.items);
    next.insert(next.end(), std::make_move_iterator(_last.begin() + static_cast<std::ptrdiff_t>(at)),
                std::make_move_iterator(_last.begin() + static_cast<std::ptrdiff_t>(begin)));
    next.insert(next.end(), std::make_move_iterator(span.items.begin()),
                std::make_move_iterator(span.items.end()));
    at = end;
  }
  next.insert(next.end(), std::make_move_iterator(_last.begin() + static_cast<std::ptrdiff_t>(at)),
              std::make_move_iterator(_last.end()));
  GatherClips();
  // Runs over the full list, because damage from a span can cut a clip-sensitive item outside it.
  Settle(next);
  _last = std::move(next);
  return _rects;
}

void FrameDamage::Damage(const DrawItem& item) {
  if (Empty(item.bounds)) return;
  if (Area(item.clip) < kMinClipPixels) {
    Damage(item.bounds);
    return;
  }
  auto it = std::find_if(_clips.begin(), _clips.end(),
                         [&item](const ClipDamage& c) { return SDL_RectEquals(&c.clip, &item.clip); });
  if (it == _clips.end()) it = _clips.insert(_clips.end(), ClipDamage{item.clip, {}});
  AddRect(it->rects, item.bounds);
}

void FrameDamage::GatherClips() {
  for (ClipDamage& c : _clips) {
    long covered = 0;
    for (const SDL_Rect& r : c.rects) {
      SDL_Rect part;
      // The gathered rects are disjoint, so their areas add up without counting a pixel twice.
      // Bounds may reach past the clip, so only the part inside counts. In a 100 x 100 clip, 7000
      // covered pixels are just enough to damage it whole.
      if (SDL_IntersectRect(&r, &c.clip, &part)) covered += Area(part);
    }
    if (covered * 10 >= Area(c.clip) * kFillClipTenths) {
      AddRect(_rects, c.clip, kMaxGatheredRects);
      continue;
    }
    for (const SDL_Rect& r : c.rects) AddRect(_rects, r, kMaxGatheredRects);
  }
  _clips.clear();
}

bool FrameDamage::Covers(const DrawItem& item, const SDL_Rect& r) {
  if (!item.opaque || !Contains(item.clip, r)) return false;
  // Two pixels in from the outline, where the rounded corners' antialiasing
  // is long over; corners are the farthest points of r from the centre.
  constexpr float kMargin = 2.f;
  const SDL_Rect& s = item.shape;
  const float x0 = static_cast<float>(s.x) + kMargin, y0 = static_cast<float>(s.y) + kMargin;
  const float x1 = static_cast<float>(s.x + s.w) - kMargin, y1 = static_cast<float>(s.y + s.h) - kMargin;
  const float radius = std::max(item.radius - kMargin, 0.f);
  for (const float px : {static_cast<float>(r.x), static_cast<float>(r.x + r.w)})
    for (const float py : {static_cast<float>(r.y), static_cast<float>(r.y + r.h)}) {
      if (px < x0 || px > x1 || py < y0 || py > y1) return false;
      // How far the point reaches into a corner's rounding, zero along the straight edges. A 100 x
      // 100 shape at the origin with radius 12 shrinks to 2..98 with radius 10: point (3, 3) gives
      // 9 and 9, and 162 exceeds 100, so it is outside; (5, 5) gives 98 and is inside.
      const float dx = std::max({x0 + radius - px, 0.f, px - (x1 - radius)});
      const float dy = std::max({y0 + radius - py, 0.f, py - (y1 - radius)});
      if (dx * dx + dy * dy > radius * radius) return false;
    }
  return true;
}

std::vector<size_t> FrameDamage::FirstDrawn(const std::vector<SDL_Rect>& rects) const {
  std::vector<size_t> first(rects.size(), 0);
  for (size_t k = 0; k < rects.size(); ++k)
    for (size_t i = _last.size(); i-- > 0;)
      if (Covers(_last[i], rects[k])) {
        first[k] = i;
        break;
      }
  return first;
}

void FrameDamage::Settle(const std::vector<DrawItem>& items) {
  for (bool grown = true; grown && !_rects.empty();) {
    grown = false;
    for (const DrawItem& item : items) {
      if (!item.clipSensitive || Empty(item.bounds)) continue;
      for (const SDL_Rect& r : _rects) {
        if (!Overlap(r, item.bounds) || Contains(r, item.bounds)) continue;
        // This adds straight to _rects, as GatherClips has already run. It may reallocate or merge
        // the rects being looped over, hence the break, and the grown damage may cut an item
        // already checked, hence the fresh pass. An item once inside a rect stays inside, so the
        // passes come to an end.
        Damage(item.bounds);
        grown = true;
        break;
      }
      if (grown) break;
    }
  }
}

}  // namespace tenfold
