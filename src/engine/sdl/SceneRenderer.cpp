#include "engine/sdl/SceneRenderer.h"

#include <cmath>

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
  const Viewport& v = _draw.GetViewport();
  if (!_warnedSize && (scene.ScreenSize().x != v.designWidth || scene.ScreenSize().y != v.designHeight)) {
    _warnedSize = true;
    Log::Warning("SceneRenderer: scene size " + std::to_string(scene.ScreenSize().x) + "x" +
                 std::to_string(scene.ScreenSize().y) + " differs from the design size " +
                 std::to_string(v.designWidth) + "x" + std::to_string(v.designHeight));
  }
  scene.Walk([this](Node& n, const WalkState& s) { return Visit(n, s); });
  _draw.SetClip(nullptr);
}

void SceneRenderer::DrawSubtree(Node& root, const WalkState& parentState) {
  _images = _texts = 0;
  WalkSubtree(root, parentState, [this](Node& n, const WalkState& s) { return Visit(n, s); });
  _draw.SetClip(nullptr);
}

bool SceneRenderer::Visit(Node& node, const WalkState& state) {
  if (state.alpha <= 0.f) return true;  // a child may ignore its parents' groups
  if (state.hasClip && (state.clip.w <= 0.f || state.clip.h <= 0.f)) return false;  // clipped away entirely
  _draw.SetClip(state.hasClip ? &state.clip : nullptr);
  for (size_t i = 0; i < node.ComponentCount(); ++i) {
    const Component& c = node.ComponentAt(i);
    if (!c.enabled) continue;
    if (const auto* image = dynamic_cast<const Image*>(&c))
      DrawImage(*image, node, state);
    else if (const auto* text = dynamic_cast<const Text*>(&c))
      DrawText(*text, node, state);
  }
  return true;
}

void SceneRenderer::DrawImage(const Image& image, const Node& node, const WalkState& state) {
  const Rect local = node.LocalRect();
  if (local.w <= 0.f || local.h <= 0.f) return;
  auto faded = [&](Rgba c) { return c.WithAlpha(c.a * state.alpha); };
  const Fill fill =
      image.gradient ? Fill(faded(image.ColorAt(0.f)), faded(image.ColorAt(1.f))) : Fill(faded(image.color));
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
      _draw.DrawTexture(tex, state.world, dst, faded(image.color));
      return;
    }
    // A missing picture (logged once by the cache) still shows its shape.
  }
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
  std::string key;
  key.reserve(text.text.size() + 64);
  for (float f : {local.x, local.y, local.w, local.h, pixelScale, text.color.r, text.color.g, text.color.b,
                  text.color.a}) {
    key += std::to_string(std::lround(f * 100.f));
    key += ',';
  }
  key += std::to_string(text.fontSize) + "," + std::to_string(static_cast<int>(text.alignment)) +
         (text.wrap ? "w|" : "|") + text.text;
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
  return _layouts.emplace(std::move(key), LayoutText(_fonts, p)).first->second;
}

void SceneRenderer::DrawText(const Text& text, const Node& node, const WalkState& state) {
  if (text.text.empty() || text.color.a * state.alpha <= 0.f) return;
  const float scale = _draw.PixelScale(state.world);
  if (scale <= 0.f) return;
  const auto& runs = Layout(text, node.LocalRect(), scale);
  if (runs.empty()) return;
  ++_texts;
  if (text.hasOutline && text.outlineColor.a > 0.f) {
    const SDL_Color oc = ToSdlColor(text.outlineColor.WithAlpha(1.f));
    const float alpha = text.outlineColor.a * state.alpha;
    for (const auto& r : runs) {
      const TextTexture* t = _textCache.Get(r.text, r.pixelSize, oc);
      if (!t) continue;
      const float d = std::max(1.f, r.pixelSize / 18.f) / scale;  // outline width, local units
      for (const Vec2 o : {Vec2{-d, 0}, Vec2{d, 0}, Vec2{0, -d}, Vec2{0, d}, Vec2{-d, -d}, Vec2{d, d},
                           Vec2{-d, d}, Vec2{d, -d}}) {
        const Rect shifted{r.local.x + o.x, r.local.yMax() - t->height / scale + o.y, t->width / scale,
                           t->height / scale};
        _draw.DrawTexture(t->texture, state.world, shifted, Rgba(1, 1, 1, alpha));
      }
    }
  }
  for (const auto& r : runs) {
    const TextTexture* t = _textCache.Get(r.text, r.pixelSize, ToSdlColor(r.color.WithAlpha(1.f)));
    if (!t) continue;
    // The texture's own size, anchored at the run's top: no resampling blur.
    const Rect dst{r.local.x, r.local.yMax() - t->height / scale, t->width / scale, t->height / scale};
    _draw.DrawTexture(t->texture, state.world, dst, Rgba(1, 1, 1, r.color.a * state.alpha));
  }
}

}  // namespace tenfold
