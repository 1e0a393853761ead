/*
 * Draws a scene's images and texts by walking its nodes depth first and handing shapes and
 * textures to Renderer2D. Draw and DrawSubtree share Visit, which keeps the path of ancestors with
 * their walk states, sets the clip and draws the node's components in order. Signature walks the
 * scene the same way but folds what would be drawn into a hash, so a change to Visit's choices
 * needs the same change in Sign. Translucent fills first look for an opaque sibling drawn over
 * them, and texts pass through a layout cache and a texture cache.
 */
#include "engine/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>

#include "engine/core/Log.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "engine/sdl/FontCache.h"
#include "engine/sdl/Renderer2D.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/TextCache.h"
#include "engine/sdl/TextureCache.h"

namespace tenfold {

SceneRenderer::SceneRenderer(Renderer2D& draw, FontCache& fonts, TextCache& texts, TextureCache& textures)
    : _draw(draw), _fonts(fonts), _textCache(texts), _textures(textures) {}

SceneRenderer::SceneRenderer(SdlApp& app)
    : SceneRenderer(app.Draw(), app.Fonts(), app.Texts(), app.Textures()) {}

void SceneRenderer::Draw(const Scene& scene) {
  _images = _texts = 0;
  _path.clear();
  const Viewport& v = _draw.GetViewport();
  // Reported once per renderer, as the mismatch would otherwise be logged each frame.
  if (!_warnedSize && (scene.ScreenSize().x != v.designWidth || scene.ScreenSize().y != v.designHeight)) {
    _warnedSize = true;
    Log::Warning("SceneRenderer: scene size " + std::to_string(scene.ScreenSize().x) + "x" +
                 std::to_string(scene.ScreenSize().y) + " differs from the design size " +
                 std::to_string(v.designWidth) + "x" + std::to_string(v.designHeight));
  }
  scene.Walk([this](Node& n, const WalkState& s) { return Visit(n, s); });
  // Leaves no clip behind from the last node visited, which would cut off whatever is drawn next.
  _draw.SetClip(nullptr);
}

namespace {

// A 64-bit running hash; cheap per word, and a frame feeds it a few
// thousand words.
struct Hasher {
  uint64_t h = 0x9E3779B97F4A7C15ull;
  void Word(uint64_t v) {
    // The running value is mixed into each step, so the same words in another order give another
    // hash. Draw order therefore counts.
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h *= 0xFF51AFD7ED558CCDull;
  }
  void Float(float f) {
    uint32_t bits;
    // Hashes the exact bits, so the smallest change of a value counts, and 0 and -0 differ.
    std::memcpy(&bits, &f, sizeof bits);
    Word(bits);
  }
  void Text(const std::string& s) { Word(std::hash<std::string>{}(s)); }
  void Colour(const Rgba& c) {
    Float(c.r);
    Float(c.g);
    Float(c.b);
    Float(c.a);
  }
  void Matrix(const Affine2& m) {
    for (float f : {m.a, m.b, m.c, m.d, m.tx, m.ty}) Float(f);
  }
  void Box(const Rect& r) {
    for (float f : {r.x, r.y, r.w, r.h}) Float(f);
  }
};

}  // namespace

uint64_t SceneRenderer::Signature(const Scene& scene, Rgba background) {
  Hasher h;
  h.Colour(background);
  const Viewport& v = _draw.GetViewport();
  // Width goes into the upper 32 bits and height into the lower; the unsigned cast keeps a
  // negative height from spilling into the width.
  h.Word(static_cast<uint64_t>(v.pixelWidth) << 32 | static_cast<uint32_t>(v.pixelHeight));
  h.Matrix(v.DesignToPixelMatrix());
  _signature = h.h;
  scene.Walk([this](Node& n, const WalkState& s) { return Sign(n, s); });
  return _signature;
}

// Returning true lets the walk go on to the children, false skips them. A node with zero alpha
// returns true because a child may ignore its parents' groups, while an empty clip ends the whole
// branch.
bool SceneRenderer::Sign(Node& node, const WalkState& state) {
  // The same choices as Visit, so whatever Visit would draw is counted.
  if (state.alpha <= 0.f) return true;
  if (state.hasClip && (state.clip.w <= 0.f || state.clip.h <= 0.f)) return false;
  const size_t count = node.ComponentCount();
  if (count == 0) return true;
  // Works on a copy of the running hash that is stored back only if an image or text was found, so
  // nodes that draw nothing leave the signature as it was.
  Hasher h{_signature};
  bool drawn = false;
  for (size_t i = 0; i < count; ++i) {
    const Component& c = node.ComponentAt(i);
    if (!c.enabled) continue;
    if (c.GetKind() == Component::Kind::Image) {
      const auto* image = static_cast<const Image*>(&c);
      // The leading 1 or 2 tells images from texts, so fields of one kind are not mistaken for the
      // other's.
      h.Word(1);
      h.Colour(image->color);
      h.Word(static_cast<uint64_t>(image->shape) | (image->preserveAspect ? 0x100u : 0u) |
             (image->gradient ? 0x200u : 0u));
      h.Float(image->radius);
      h.Float(image->thickness);
      if (image->gradient) {
        h.Colour(image->gradient->topColor);
        h.Colour(image->gradient->bottomColor);
      }
      // The texture itself, not its name: a theme may map one name to
      // another picture.
      if (!image->sprite.empty()) h.Word(reinterpret_cast<uintptr_t>(_textures.Get(image->sprite)));
      drawn = true;
    } else if (c.GetKind() == Component::Kind::Text) {
      const auto* text = static_cast<const Text*>(&c);
      h.Word(2);
      h.Text(text->text);
      h.Colour(text->color);
      // Wrap takes bit 0, the alignment the bits from 1 up and the font size those from 8 up. Size
      // 32, MiddleCenter (4) and wrap on give 8192 + 8 + 1 = 8201.
      h.Word(static_cast<uint64_t>(text->fontSize) << 8 | static_cast<uint64_t>(text->alignment) << 1 |
             (text->wrap ? 1u : 0u));
      if (text->hasOutline) h.Colour(text->outlineColor);
      drawn = true;
    }
  }
  if (!drawn) return true;
  h.Matrix(state.world);
  h.Box(state.rect);
  h.Float(state.alpha);
  if (state.hasClip) h.Box(state.clip);
  _signature = h.h;
  return true;
}

void SceneRenderer::DrawSubtree(Node& root, const WalkState& parentState) {
  _images = _texts = 0;
  _path.clear();
  // The walk starts below the parent, so the parent's entry is put in by hand. Visit then keeps it
  // as the root's ancestor, and FindOccluder can work out the states of the root's siblings. The
  // caller must pass the state that belongs to that parent.
  if (Node* parent = root.Parent()) _path.push_back({parent, parentState});
  WalkSubtree(root, parentState, [this](Node& n, const WalkState& s) { return Visit(n, s); });
  _draw.SetClip(nullptr);
}

bool SceneRenderer::Visit(Node& node, const WalkState& state) {
  // The walk is depth first: drop the entries that are not this node's ancestors.
  while (!_path.empty() && _path.back().node != node.Parent()) _path.pop_back();
  _path.push_back({&node, state});
  if (state.alpha <= 0.f) return true;  // a child may ignore its parents' groups
  if (state.hasClip && (state.clip.w <= 0.f || state.clip.h <= 0.f)) return false;  // clipped away entirely
  // Set for each node, also to null, because the clip of the node drawn before would otherwise
  // still apply.
  _draw.SetClip(state.hasClip ? &state.clip : nullptr);
  for (size_t i = 0; i < node.ComponentCount(); ++i) {
    const Component& c = node.ComponentAt(i);
    if (!c.enabled) continue;
    if (c.GetKind() == Component::Kind::Image)
      DrawImage(static_cast<const Image&>(c), node, state);
    else if (c.GetKind() == Component::Kind::Text)
      DrawText(static_cast<const Text&>(c), node, state);
  }
  return true;
}

namespace {

// The image an opaque node draws: a plain (rounded) rect at full opacity.
const Image* OpaqueShape(const Node& node) {
  // A node that is off or destroyed covers nothing, so it must not hide what lies beneath it.
  if (!node.ActiveSelf() || node.IsDestroyed()) return nullptr;
  for (size_t i = 0; i < node.ComponentCount(); ++i) {
    const Component& c = node.ComponentAt(i);
    if (c.GetKind() != Component::Kind::Image || !c.enabled) continue;
    const auto* image = static_cast<const Image*>(&c);
    const bool shape = image->shape == ImageShape::Rect || image->shape == ImageShape::RoundedRect;
    const bool opaque = image->gradient ? image->ColorAt(0.f).a >= 0.999f && image->ColorAt(1.f).a >= 0.999f
                                        : image->color.a >= 0.999f;
    // The first enabled image decides alone. One with a sprite is turned down, as a picture may
    // have transparent pixels.
    return shape && opaque && image->sprite.empty() ? image : nullptr;
  }
  return nullptr;
}

}  // namespace

void SceneRenderer::FindOccluder(const Node& node, const WalkState& state) {
  // A drop shadow lies under its panel, drawn a sibling or two later; pixels
  // it would blend there are painted over anyway.
  const Node* parent = node.Parent();
  // Visit has just pushed this node, so its parent must be the entry before it; without the
  // parent's state the siblings' states cannot be worked out.
  if (!parent || _path.size() < 2 || _path[_path.size() - 2].node != parent) return;
  const WalkState& parentState = _path[_path.size() - 2].state;
  const float pixels = _draw.PixelScale(state.world);
  const Rect local = state.rect;
  // The scale counts twice because this is an area: a 100 x 50 rect at 2 pixels per unit covers
  // 20000 pixels. Small shapes are not worth the search.
  if (local.w * local.h * pixels * pixels < kMinOccludedPixels) return;
  const size_t first = node.SiblingIndex() + 1;
  for (size_t i = first; i < parent->ChildCount() && i < first + kOccluderLookahead; ++i) {
    const Node* sibling = parent->Child(i);
    const Image* image = sibling ? OpaqueShape(*sibling) : nullptr;
    if (!image) continue;
    // Works out the state the sibling will have when its turn comes, since the walk has not
    // reached it yet.
    const WalkState s = Descend(parentState, *sibling);
    // An opaque colour is not enough: a sibling faded by a group lets the pixels below show
    // through.
    if (s.alpha < 0.999f) continue;
    const float radius = image->shape == ImageShape::RoundedRect ? image->radius : 0.f;
    _draw.SetOccluder(s.world, sibling->LocalRect(), radius, s.hasClip ? &s.clip : nullptr);
    return;
  }
}

void SceneRenderer::DrawImage(const Image& image, const Node& node, const WalkState& state) {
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
          // The smaller ratio makes the whole picture fit, centred in the rect. A 100 x 100
          // texture in a 200 x 100 rect gets k = 1 and a margin of 50 on either side.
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
  // A fully opaque fill blends nothing, so the search is made for fills with some transparency at
  // the top or bottom.
  if (fill.bottom.a * fill.opacity < 0.999f || fill.top.a * fill.opacity < 0.999f) FindOccluder(node, state);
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

const std::vector<TextRun>& SceneRenderer::Layout(const Text& text, const Rect& local, float pixelScale) {
  // The key is built in a buffer kept between calls: a frame of a full board
  // looks up a hundred layouts, and a hit must not allocate.
  std::string& key = _layoutKey;
  key.clear();
  // Raw bytes, not digits: formatting nine numbers per text was a few
  // percent of a full board's frame.
  auto put = [&key](int32_t v) { key.append(reinterpret_cast<const char*>(&v), sizeof v); };
  // Rounds to hundredths away from zero at the half: 10.246 and 10.254 both become 1025 and share
  // one layout, made with the values that came first. The colour belongs in the key because the
  // runs carry it; the outline does not, as DrawText reads it from the Text itself.
  for (float f : {local.x, local.y, local.w, local.h, pixelScale, text.color.r, text.color.g, text.color.b,
                  text.color.a})
    put(static_cast<int32_t>(f * 100.f + (f < 0.f ? -0.5f : 0.5f)));
  put(text.fontSize);
  put(static_cast<int32_t>(text.alignment) * 2 + (text.wrap ? 1 : 0));
  // The text comes last, after eleven 4-byte values, so its bytes cannot be confused with the
  // numbers before it.
  key += text.text;
  if (auto it = _layouts.find(key); it != _layouts.end()) return it->second;
  // Clearing drops all layouts at once and invalidates references returned earlier, so a caller
  // must be done with its runs before asking for the next layout.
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

void SceneRenderer::DrawText(const Text& text, const Node& /*node*/, const WalkState& state) {
  // Tests the text's own colour, so a label with a fully transparent colour draws no outline
  // either.
  if (text.text.empty() || text.color.a * state.alpha <= 0.f) return;
  const float scale = _draw.PixelScale(state.world);
  if (scale <= 0.f) return;
  const auto& runs = Layout(text, state.rect, scale);
  if (runs.empty()) return;
  ++_texts;
  if (text.hasOutline && text.outlineColor.a > 0.f) {
    // The texture is made in the opaque colour and the alpha is applied when drawing, so a fading
    // label asks for the same texture on each frame.
    const SDL_Color oc = ToSdlColor(text.outlineColor.WithAlpha(1.f));
    const float alpha = text.outlineColor.a * state.alpha;
    for (const auto& r : runs) {
      const TextTexture* t = _textCache.Get(r.text, r.pixelSize, oc);
      if (!t) continue;
      // One pixel at least, and an eighteenth of the font size above that: 36 pixels give 2, which
      // at a scale of 2 is 1 local unit.
      const float d = std::max(1.f, r.pixelSize / 18.f) / scale;  // outline width, local units
      // Eight shifted copies, along the sides and the diagonals, together form the outline.
      for (const Vec2 o : {Vec2{-d, 0}, Vec2{d, 0}, Vec2{0, -d}, Vec2{0, d}, Vec2{-d, -d}, Vec2{d, d},
                           Vec2{-d, d}, Vec2{d, -d}}) {
        const Rect shifted{r.local.x + o.x, r.local.yMax() - t->height / scale + o.y, t->width / scale,
                           t->height / scale};
        _draw.DrawTexture(t->texture, state.world, shifted, Rgba(1, 1, 1, alpha));
      }
    }
  }
  // The fills come after the outlines of all runs, so one run's outline cannot cover the letters
  // of its neighbour.
  for (const auto& r : runs) {
    const TextTexture* t = _textCache.Get(r.text, r.pixelSize, ToSdlColor(r.color.WithAlpha(1.f)));
    if (!t) continue;
    // The texture's own size, anchored at the run's top: no resampling blur.
    const Rect dst{r.local.x, r.local.yMax() - t->height / scale, t->width / scale, t->height / scale};
    _draw.DrawTexture(t->texture, state.world, dst, Rgba(1, 1, 1, r.color.a * state.alpha));
  }
}

}  // namespace tenfold
