/*
 * Walks a scene without drawing it, to sum up what a draw would show as one hash and to list its
 * graphics as draw items with pixel bounds, clip and looks. Each walk hands a node and its state
 * to a per-node callback, and the result travels between callbacks in a member: the running hash
 * in _signature, the caller's list through _survey, which is set only while a survey runs. The
 * survey callbacks also keep _path current, because FindOccluder reads the parent's state from it.
 * Both callbacks must skip what Visit skips, or the hash and the list stop matching the drawing.
 */
#include "sdl/SceneRenderer.h"

#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "sdl/DrawLooks.h"
#include "sdl/Renderer2D.h"

// The renderer's walks that draw nothing: the frame's signature and the
// survey of its graphics for the partial redraw.
namespace tenfold {
namespace {

// Rects that miss each other give an all-zero rect, and its zero width makes Visit and DrawItems
// pass over the item.
SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect r{0, 0, 0, 0};
  if (!SDL_IntersectRect(&a, &b, &r)) r = {0, 0, 0, 0};
  return r;
}

}  // namespace

uint64_t SceneRenderer::Signature(const Scene& scene, Rgba background) {
  LooksHasher h;
  h.Colour(background);
  const Viewport& v = _draw.GetViewport();
  // The width fills the high 32 bits and the height the low ones; the height goes through uint32_t
  // so that sign extension cannot reach the width's half.
  h.Word(static_cast<uint64_t>(v.pixelWidth) << 32 | static_cast<uint32_t>(v.pixelHeight));
  h.Matrix(v.DesignToPixelMatrix());
  _signature = h.h;
  scene.Walk([this](Node& n, const WalkState& s) { return Sign(n, s); });
  return _signature;
}

bool SceneRenderer::Sign(Node& node, const WalkState& state) {
  // The same choices as Visit, so whatever Visit would draw is counted.
  if (state.alpha <= 0.f) return true;
  if (state.hasClip && (state.clip.w <= 0.f || state.clip.h <= 0.f)) return false;
  if (OutOfSight(node, state)) return false;
  const size_t count = node.ComponentCount();
  if (count == 0) return true;
  // Continues from the number the previous node left, so the hash covers the whole walk; a node
  // without an enabled image or text leaves it untouched.
  LooksHasher h{_signature};
  bool drawn = false;
  for (size_t i = 0; i < count; ++i) {
    const Component& c = node.ComponentAt(i);
    if (!c.enabled) continue;
    if (c.GetKind() == Component::Kind::Image) {
      HashImage(h, static_cast<const Image&>(c), _textures);
      drawn = true;
    } else if (c.GetKind() == Component::Kind::Text) {
      HashText(h, static_cast<const Text&>(c));
      drawn = true;
    }
  }
  if (!drawn) return true;
  // Hashed once per node, since its components share one state.
  HashPlacement(h, state);
  _signature = h.h;
  return true;
}

void SceneRenderer::Survey(const Scene& scene, std::vector<DrawItem>& out) {
  out.clear();
  _path.clear();
  _survey = &out;
  scene.Walk([this](Node& n, const WalkState& s) { return SurveyNode(n, s); });
  _survey = nullptr;
}

void SceneRenderer::SurveySubtree(const Scene& scene, const Node& root, std::vector<DrawItem>& out) {
  out.clear();
  _path.clear();
  if (!root.ActiveInHierarchy()) return;
  const Node* layer = nullptr;
  for (const Node* l : scene.DrawLayers())
    if (root.IsChildOf(*l) && l->ActiveInHierarchy()) {
      layer = l;
      break;
    }
  if (!layer) return;
  // The walk's path from the layer down to the root's parent, with the walk's
  // own choices on the way (the same Descend steps from the same start).
  std::vector<const Node*> chain;
  // Collected upwards and replayed in reverse: for root R under panel P in layer L the chain is P,
  // L, and the states are derived for L, then P.
  for (const Node* n = root.Parent(); n && n->IsChildOf(*layer); n = n->Parent()) chain.push_back(n);
  WalkState state = layer->Parent() ? StateOf(*layer->Parent()) : WalkState{};
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const Node& n = **it;
    state = Descend(state, n);
    // Zero alpha is not tested here: SurveyNode goes on to the children of a transparent node too.
    if (state.hasClip && (state.clip.w <= 0.f || state.clip.h <= 0.f)) return;
    if (OutOfSight(n, state)) return;
    // Leaves root's parent last in _path, where FindOccluder expects it once root itself is added.
    NotePath(n, state);
  }
  _survey = &out;
  WalkSubtree(const_cast<Node&>(root), state,
              [this](Node& n, const WalkState& s) { return SurveyNode(n, s); });
  _survey = nullptr;
}

bool SceneRenderer::SurveyNode(Node& node, const WalkState& state) {
  // The same choices as Visit: one item for each component it would draw.
  NotePath(node, state);
  if (state.alpha <= 0.f) return true;
  if (state.hasClip && (state.clip.w <= 0.f || state.clip.h <= 0.f)) return false;
  if (OutOfSight(node, state)) return false;
  const size_t count = node.ComponentCount();
  if (count == 0) return true;
  // One pixel clip serves all the node's components; without a mask it is the whole design area.
  const SDL_Rect clip = _draw.ClipPixelsOf(state.hasClip ? &state.clip : nullptr);
  for (size_t i = 0; i < count; ++i) {
    const Component& c = node.ComponentAt(i);
    if (!c.enabled) continue;
    DrawItem item;
    item.owner = &c;
    item.component = &c;
    item.state = state;
    // A fresh hash per item, unlike Sign's running one, so an item's looks do not depend on the
    // items before it.
    LooksHasher h;
    if (c.GetKind() == Component::Kind::Image) {
      const auto& image = static_cast<const Image&>(c);
      HashImage(h, image, _textures);
      SurveyImage(image, state, item);
      item.hasOccluder = TranslucentShape(image, state) && FindOccluder(node, state, item.occluder);
    } else if (c.GetKind() == Component::Kind::Text) {
      const auto& text = static_cast<const Text&>(c);
      HashText(h, text);
      SurveyText(text, state, item);
    } else {
      continue;
    }
    HashPlacement(h, state);
    item.looks = h.h;
    // Only pixels inside the clip count as touched: bounds spanning x 90 to 130 under a clip
    // ending at 100 keep a width of 10.
    item.bounds = Intersection(item.bounds, clip);
    item.clip = clip;
    _survey->push_back(item);
  }
  return true;
}

void SceneRenderer::SurveyImage(const Image& image, const WalkState& state, DrawItem& item) {
  const Rect local = state.rect;
  if (local.w <= 0.f || local.h <= 0.f) return;
  const Fill fill = image.gradient ? Fill(image.ColorAt(0.f), image.ColorAt(1.f), state.alpha)
                                   : Fill(image.color, image.color, state.alpha);
  if (fill.Invisible()) return;
  item.bounds = _draw.PixelBounds(state.world, local);
  SDL_Texture* tex = image.sprite.empty() ? nullptr : _textures.Get(image.sprite);
  if (tex) {
    // With preserveAspect DrawImage fits the picture inside local, so testing local would judge
    // the wrong size: a 200x100 picture in a 100x100 box is drawn 100x50. The bounds of local
    // still cover it.
    item.clipSensitive = image.preserveAspect ? true : !_draw.ExactUnderClip(tex, state.world, local);
    return;
  }
  using Call = Renderer2D::ShapeCall;
  const Call call = image.shape == ImageShape::Rect          ? Call::Rect
                    : image.shape == ImageShape::RoundedRect ? Call::RoundedRect
                    : image.shape == ImageShape::Circle      ? Call::Ellipse
                                                             : Call::Ring;
  // Compared as SDL_Color, so a gradient whose ends convert to the same bytes counts as solid.
  const SDL_Color bottom = ToSdlColor(fill.bottom), top = ToSdlColor(fill.top);
  const bool solid = bottom.r == top.r && bottom.g == top.g && bottom.b == top.b && bottom.a == top.a;
  item.clipSensitive = !_draw.ExactUnderClip(call, state.world, local, image.radius, image.thickness, solid);
  const bool plain = call == Call::Rect || call == Call::RoundedRect;
  const bool opaque = bottom.a == 255 && top.a == 255 && ToSdlColor(Rgba(0, 0, 0, fill.opacity)).a == 255;
  // PixelShape can still refuse, for instance a turned rect that passed ExactUnderClip, and the
  // item is then not opaque.
  if (plain && opaque && !item.clipSensitive)
    item.opaque = _draw.PixelShape(state.world, local, call == Call::Rect ? 0.f : image.radius, item.shape,
                                   item.radius);
}

void SceneRenderer::SurveyText(const Text& text, const WalkState& state, DrawItem& item) {
  bool any = false;
  bool exact = true;
  // An outlined run gives up to nine quads, eight shifted copies and the text; the bounds are
  // their union, and one inexact quad makes the whole item clip sensitive.
  for (const TextQuad& q : TextQuads(text, state)) {
    const SDL_Rect b = _draw.PixelBounds(state.world, q.local);
    if (any)
      SDL_UnionRect(&item.bounds, &b, &item.bounds);
    else
      item.bounds = b;
    any = true;
    exact = exact && _draw.ExactUnderClip(q.texture, state.world, q.local);
  }
  item.clipSensitive = !exact;
}

}  // namespace tenfold
