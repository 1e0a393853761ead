#include "sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "sdl/FontCache.h"
#include "sdl/PixelRect.h"
#include "sdl/Renderer2D.h"
#include "sdl/SdlApp.h"
#include "sdl/TextCache.h"
#include "sdl/TextureCache.h"

namespace tenfold {

SceneRenderer::SceneRenderer(Renderer2D& draw, FontCache& fonts, TextCache& texts, TextureCache& textures)
    : _draw(draw), _fonts(fonts), _textCache(texts), _textures(textures) {}

SceneRenderer::SceneRenderer(SdlApp& app)
    : SceneRenderer(app.Draw(), app.Fonts(), app.Texts(), app.Textures()) {}

void SceneRenderer::Draw(const Scene& scene, const std::vector<DrawItem>* items,
                         const std::vector<SDL_Rect>* damage, const std::vector<size_t>* firstDrawn) {
  _images = _texts = 0;
  _path.clear();
  _items = items;
  _nextItem = 0;
  _damage = damage;
  _firstDrawn = firstDrawn;
  const Viewport& v = _draw.GetViewport();
  if (!_warnedSize && (scene.ScreenSize().x != v.designWidth || scene.ScreenSize().y != v.designHeight)) {
    _warnedSize = true;
    Log::Warning("SceneRenderer: scene size " + std::to_string(scene.ScreenSize().x) + "x" +
                 std::to_string(scene.ScreenSize().y) + " differs from the design size " +
                 std::to_string(v.designWidth) + "x" + std::to_string(v.designHeight));
  }
  scene.Walk([this](Node& n, const WalkState& s) { return Visit(n, s); });
  _draw.SetClip(nullptr);
  _draw.SetDamage(nullptr);
  _items = nullptr;
  _damage = nullptr;
  _firstDrawn = nullptr;
}

void SceneRenderer::DrawSubtree(Node& root, const WalkState& parentState) {
  _images = _texts = 0;
  _path.clear();
  if (Node* parent = root.Parent()) _path.push_back({parent, parentState});
  WalkSubtree(root, parentState, [this](Node& n, const WalkState& s) { return Visit(n, s); });
  _draw.SetClip(nullptr);
}

void SceneRenderer::NotePath(const Node& node, const WalkState& state) {
  // The walk is depth first: drop the entries that are not this node's ancestors.
  while (!_path.empty() && _path.back().node != node.Parent()) _path.pop_back();
  _path.push_back({&node, state});
}

bool SceneRenderer::Visit(Node& node, const WalkState& state) {
  NotePath(node, state);
  if (state.alpha <= 0.f) return true;  // a child may ignore its parents' groups
  if (state.hasClip && (state.clip.w <= 0.f || state.clip.h <= 0.f)) return false;  // clipped away entirely
  if (OutOfSight(node, state)) return false;  // a row of a long board out of sight
  _draw.SetClip(state.hasClip ? &state.clip : nullptr);
  for (size_t i = 0; i < node.ComponentCount(); ++i) {
    const Component& c = node.ComponentAt(i);
    if (!c.enabled) continue;
    const bool image = c.GetKind() == Component::Kind::Image;
    if (!image && c.GetKind() != Component::Kind::Text) continue;
    // The survey's item for this component, when the walks agree (they make
    // the same choices); without one, the component is drawn everywhere.
    const DrawItem* item = nullptr;
    if (_items && _nextItem < _items->size() && (*_items)[_nextItem].owner == &c)
      item = &(*_items)[_nextItem++];
    if (item && (item->bounds.w <= 0 || item->bounds.h <= 0)) continue;
    DrawItem::Occluder occluder;
    const bool occluded =
        image && TranslucentShape(static_cast<const Image&>(c), state) && FindOccluder(node, state, occluder);
    auto draw = [&] {
      if (image)
        DrawImage(static_cast<const Image&>(c), state, occluded ? &occluder : nullptr);
      else
        DrawText(static_cast<const Text&>(c), state);
    };
    if (!_damage) {
      draw();
      continue;
    }
    // Once per damaged rect it meets: they are disjoint, so no pixel is drawn twice.
    for (size_t k = 0; k < _damage->size(); ++k) {
      const SDL_Rect& r = (*_damage)[k];
      if (item && !Overlap(r, item->bounds)) continue;
      // Under an opaque item drawn later over all of r: painted over anyway.
      if (item && _firstDrawn && static_cast<size_t>(item - _items->data()) < (*_firstDrawn)[k]) continue;
      _draw.SetDamage(&r);
      draw();
    }
  }
  return true;
}

namespace {

// The image an opaque node draws: a plain (rounded) rect at full opacity.
const Image* OpaqueShape(const Node& node) {
  if (!node.ActiveSelf() || node.IsDestroyed()) return nullptr;
  for (size_t i = 0; i < node.ComponentCount(); ++i) {
    const Component& c = node.ComponentAt(i);
    if (c.GetKind() != Component::Kind::Image || !c.enabled) continue;
    const auto* image = static_cast<const Image*>(&c);
    const bool shape = image->shape == ImageShape::Rect || image->shape == ImageShape::RoundedRect;
    const bool opaque = image->gradient ? image->ColorAt(0.f).a >= 0.999f && image->ColorAt(1.f).a >= 0.999f
                                        : image->color.a >= 0.999f;
    return shape && opaque && image->sprite.empty() ? image : nullptr;
  }
  return nullptr;
}

}  // namespace

bool SceneRenderer::FindOccluder(const Node& node, const WalkState& state, DrawItem::Occluder& out) const {
  // A drop shadow lies under its panel, drawn a sibling or two later; pixels
  // it would blend there are painted over anyway.
  const Node* parent = node.Parent();
  if (!parent || _path.size() < 2 || _path[_path.size() - 2].node != parent) return false;
  const WalkState& parentState = _path[_path.size() - 2].state;
  const float pixels = _draw.PixelScale(state.world);
  const Rect local = state.rect;
  if (local.w * local.h * pixels * pixels < kMinOccludedPixels) return false;
  const size_t first = node.SiblingIndex() + 1;
  for (size_t i = first; i < parent->ChildCount() && i < first + kOccluderLookahead; ++i) {
    const Node* sibling = parent->Child(i);
    const Image* image = sibling ? OpaqueShape(*sibling) : nullptr;
    if (!image) continue;
    const WalkState s = Descend(parentState, *sibling);
    if (s.alpha < 0.999f) continue;
    out.world = s.world;
    out.local = sibling->LocalRect();
    out.radius = image->shape == ImageShape::RoundedRect ? image->radius : 0.f;
    out.hasClip = s.hasClip;
    out.clip = s.clip;
    return true;
  }
  return false;
}

bool SceneRenderer::TranslucentShape(const Image& image, const WalkState& state) {
  if (state.rect.w <= 0.f || state.rect.h <= 0.f) return false;
  if (!image.sprite.empty() && _textures.Get(image.sprite)) return false;
  const Fill fill = image.gradient ? Fill(image.ColorAt(0.f), image.ColorAt(1.f), state.alpha)
                                   : Fill(image.color, image.color, state.alpha);
  return !fill.Invisible() && (fill.bottom.a * fill.opacity < 0.999f || fill.top.a * fill.opacity < 0.999f);
}

void SceneRenderer::DrawImage(const Image& image, const WalkState& state,
                              const DrawItem::Occluder* occluder) {
  const Rect local = state.rect;
  if (local.w <= 0.f || local.h <= 0.f) return;
  const Fill fill = image.gradient ? Fill(image.ColorAt(0.f), image.ColorAt(1.f), state.alpha)
                                   : Fill(image.color, image.color, state.alpha);
  if (fill.Invisible()) return;
  ++_images;
  if (!image.sprite.empty()) {
    if (SDL_Texture* tex = _textures.Get(image.sprite)) {
      Rect dst = local;
      if (image.preserveAspect) {
        const SDL_Point size = TextureCache::Size(tex);
        if (size.x > 0 && size.y > 0) {
          const float k = std::min(local.w / size.x, local.h / size.y);
          const float w = size.x * k, h = size.y * k;
          dst = {local.x + (local.w - w) * 0.5f, local.y + (local.h - h) * 0.5f, w, h};
        }
      }
      _draw.DrawTexture(tex, state.world, dst, image.color.WithAlpha(image.color.a * state.alpha));
      return;
    }
    // A missing picture (logged once by the cache) still shows its shape.
  }
  if (occluder)
    _draw.SetOccluder(occluder->world, occluder->local, occluder->radius,
                      occluder->hasClip ? &occluder->clip : nullptr);
  switch (image.shape) {
    case ImageShape::Rect:
      _draw.FillRect(state.world, local, fill);
      break;
    case ImageShape::RoundedRect:
      _draw.FillRoundedRect(state.world, local, image.radius, fill);
      break;
    case ImageShape::Circle:
      _draw.FillEllipse(state.world, local, fill);
      break;
    case ImageShape::Ring:
      _draw.FillRing(state.world, local, image.thickness, fill);
      break;
  }
}

namespace {

// Where a run's inked texture goes in the node's local units: the line box
// anchored at the run's top left, the texture at its place in the box, all
// at the texture's own size (no resampling blur).
Rect InkRect(const TextTexture& t, const Rect& run, float scale) {
  const float top = run.yMax() - static_cast<float>(t.offsetY) / scale;
  return {run.x + static_cast<float>(t.offsetX) / scale, top - static_cast<float>(t.texHeight) / scale,
          static_cast<float>(t.texWidth) / scale, static_cast<float>(t.texHeight) / scale};
}

}  // namespace

const std::vector<SceneRenderer::TextQuad>& SceneRenderer::TextQuads(const Text& text,
                                                                     const WalkState& state) {
  _quads.clear();
  if (text.text.empty() || text.color.a * state.alpha <= 0.f) return _quads;
  const float scale = _draw.PixelScale(state.world);
  if (scale <= 0.f) return _quads;
  const auto& runs = Layout(text, state.rect, scale);
  if (text.hasOutline && text.outlineColor.a > 0.f) {
    const SDL_Color oc = ToSdlColor(text.outlineColor.WithAlpha(1.f));
    const float alpha = text.outlineColor.a * state.alpha;
    for (const auto& r : runs) {
      const TextTexture* t = _textCache.Get(r.text, r.pixelSize, oc);
      if (!t) continue;
      const float d = std::max(1.f, r.pixelSize / 18.f) / scale;  // outline width, local units
      const Rect ink = InkRect(*t, r.local, scale);
      for (const Vec2 o : {Vec2{-d, 0}, Vec2{d, 0}, Vec2{0, -d}, Vec2{0, d}, Vec2{-d, -d}, Vec2{d, d},
                           Vec2{-d, d}, Vec2{d, -d}}) {
        const Rect shifted{ink.x + o.x, ink.y + o.y, ink.w, ink.h};
        _quads.push_back({t->texture, shifted, Rgba(1, 1, 1, alpha)});
      }
    }
  }
  for (const auto& r : runs) {
    const TextTexture* t = _textCache.Get(r.text, r.pixelSize, ToSdlColor(r.color.WithAlpha(1.f)));
    if (!t) continue;
    _quads.push_back({t->texture, InkRect(*t, r.local, scale), Rgba(1, 1, 1, r.color.a * state.alpha)});
  }
  return _quads;
}

const std::vector<TextRun>& SceneRenderer::Layout(const Text& text, const Rect& local, float pixelScale) {
  // The key is built in a buffer kept between calls: a frame of a full board
  // looks up a hundred layouts, and a hit must not allocate.
  std::string& key = _layoutKey;
  key.clear();
  // Raw bytes, not digits: formatting nine numbers per text was a few
  // percent of a full board's frame.
  auto put = [&key](int32_t v) { key.append(reinterpret_cast<const char*>(&v), sizeof v); };
  for (float f : {local.x, local.y, local.w, local.h, pixelScale, text.color.r, text.color.g, text.color.b,
                  text.color.a})
    put(static_cast<int32_t>(f * 100.f + (f < 0.f ? -0.5f : 0.5f)));
  put(text.fontSize);
  put(static_cast<int32_t>(text.alignment) * 2 + (text.wrap ? 1 : 0));
  key += text.text;
  if (auto it = _layouts.find(key); it != _layouts.end()) return it->second;
  if (_layouts.size() > 4096) _layouts.clear();
  TextLayoutParams p;
  p.text = text.text;
  p.fontSize = text.fontSize;
  p.color = text.color;
  p.alignment = text.alignment;
  p.wrap = text.wrap;
  p.rect = local;
  p.pixelScale = pixelScale;
  return _layouts.emplace(key, LayoutText(_fonts, p)).first->second;
}

void SceneRenderer::DrawText(const Text& text, const WalkState& state) {
  const std::vector<TextQuad>& quads = TextQuads(text, state);
  if (!quads.empty()) ++_texts;
  for (const TextQuad& q : quads) _draw.DrawTexture(q.texture, state.world, q.local, q.tint);
}

}  // namespace tenfold

namespace tenfold {

void SceneRenderer::DrawItems(const std::vector<DrawItem>& items, const std::vector<SDL_Rect>& damage,
                              const std::vector<size_t>& firstDrawn) {
  _images = _texts = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    const DrawItem& item = items[i];
    if (!item.component || item.bounds.w <= 0 || item.bounds.h <= 0) continue;
    const WalkState& s = item.state;
    bool clipSet = false;
    for (size_t k = 0; k < damage.size(); ++k) {
      const SDL_Rect& r = damage[k];
      // Under an opaque item drawn later over all of r: painted over anyway.
      if (k < firstDrawn.size() && i < firstDrawn[k]) continue;
      if (!Overlap(r, item.bounds)) continue;
      if (!clipSet) {
        _draw.SetClip(s.hasClip ? &s.clip : nullptr);
        clipSet = true;
      }
      _draw.SetDamage(&r);
      if (item.component->GetKind() == Component::Kind::Image)
        DrawImage(static_cast<const Image&>(*item.component), s, item.hasOccluder ? &item.occluder : nullptr);
      else
        DrawText(static_cast<const Text&>(*item.component), s);
    }
  }
  _draw.SetClip(nullptr);
  _draw.SetDamage(nullptr);
}

}  // namespace tenfold
