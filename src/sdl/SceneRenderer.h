#pragma once
// Draws a scene: its draw layers in order, each node after its parent and
// children in order, so later siblings cover earlier ones.
//
// Images become shapes (rect, rounded rect, circle, ring, with their
// gradient) or pictures; texts are laid out (TextLayout) and drawn from the
// text cache. Group alphas multiply down the tree; RectMasks (scroll views'
// viewports) clip through the renderer's clip rect. Fully transparent
// graphics are skipped (they may still take hits, which is not our business).
// A translucent shape tells the renderer about an opaque panel drawn a few
// siblings later that covers it (a drop shadow under its card), so that the
// covered part is not blended for nothing.
//
// The scene's world units are design units: create the SdlApp with the
// scene's screen size as its design size.
//
// Signature() sums up everything a Draw would put on screen (each drawn
// graphic's placement, clip, opacity and looks) in one number, without
// drawing: two frames with the same signature have the same pixels, so the
// front end skips drawing and presenting an unchanged frame.
//
// Survey() lists what each drawn graphic looks like and the pixels it may
// touch (FrameDamage compares two frames' lists); Draw() given that list and
// the damaged rects draws only there, each graphic once per rect it meets.
// DrawItems() draws such a list the same way without walking the tree: each
// item keeps the state the survey found at its node (Draw, which walks, is
// the reference a redraw check compares it with).
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Rgba.h"
#include "engine/scene/SceneWalk.h"
#include "sdl/FrameDamage.h"
#include "sdl/TextLayout.h"

namespace tenfold {

class FontCache;
class Image;
class Node;
class Renderer2D;
class Scene;
class SdlApp;
class Text;
class TextCache;
class TextureCache;

class SceneRenderer {
 public:
  SceneRenderer(Renderer2D& draw, FontCache& fonts, TextCache& texts, TextureCache& textures);
  explicit SceneRenderer(SdlApp& app);

  // items: this frame's Survey; damage: the rects to draw (nullptr: all);
  // firstDrawn: per rect, the first item that shows there (FrameDamage).
  void Draw(const Scene& scene, const std::vector<DrawItem>* items = nullptr,
            const std::vector<SDL_Rect>* damage = nullptr, const std::vector<size_t>* firstDrawn = nullptr);
  void Survey(const Scene& scene, std::vector<DrawItem>& out);
  // The survey of one subtree, as the whole survey would make its part:
  // nothing when the subtree is not drawn (outside the draw layers, under a
  // switched-off node or one clipped away or out of sight).
  void SurveySubtree(const Scene& scene, const Node& root, std::vector<DrawItem>& out);
  void DrawItems(const std::vector<DrawItem>& items, const std::vector<SDL_Rect>& damage,
                 const std::vector<size_t>& firstDrawn);
  // background: the colour the frame is cleared with, part of the picture.
  uint64_t Signature(const Scene& scene, Rgba background = Rgba::Black());
  // One subtree, with the state of its parent (tests, previews).
  void DrawSubtree(Node& root, const WalkState& parentState = {});

  // What the last Draw drew (benchmarks, tests).
  int ImagesDrawn() const { return _images; }
  int TextsDrawn() const { return _texts; }

 private:
  bool Visit(Node& node, const WalkState& state);
  bool Sign(Node& node, const WalkState& state);
  bool SurveyNode(Node& node, const WalkState& state);
  void SurveyImage(const Image& image, const WalkState& state, DrawItem& item);
  void SurveyText(const Text& text, const WalkState& state, DrawItem& item);
  // The textures a text draws (outline copies first), in the node's local
  // units; the list lasts until the next call.
  struct TextQuad {
    SDL_Texture* texture;
    Rect local;
    Rgba tint;
  };
  const std::vector<TextQuad>& TextQuads(const Text& text, const WalkState& state);
  void DrawImage(const Image& image, const WalkState& state, const DrawItem::Occluder* occluder);
  // The opaque panel a few siblings after a translucent shape's node that
  // covers part of it (the walk's path holds the parent's state).
  bool FindOccluder(const Node& node, const WalkState& state, DrawItem::Occluder& out) const;
  // Whether an image draws a translucent shape (not a picture).
  bool TranslucentShape(const Image& image, const WalkState& state);
  void NotePath(const Node& node, const WalkState& state);
  void DrawText(const Text& text, const WalkState& state);
  const std::vector<TextRun>& Layout(const Text& text, const Rect& local, float pixelScale);

  Renderer2D& _draw;
  FontCache& _fonts;
  TextCache& _textCache;
  TextureCache& _textures;
  int _images = 0;
  int _texts = 0;
  uint64_t _signature = 0;
  std::vector<DrawItem>* _survey = nullptr;
  const std::vector<DrawItem>* _items = nullptr;
  size_t _nextItem = 0;
  const std::vector<SDL_Rect>* _damage = nullptr;
  const std::vector<size_t>* _firstDrawn = nullptr;
  bool _warnedSize = false;
  // The nodes from the layer's root down to the one being drawn, with their
  // states: a sibling's state derives from the parent's.
  struct PathEntry {
    const Node* node;
    WalkState state;
  };
  std::vector<PathEntry> _path;
  // Shapes smaller than this (pixels) are not worth the search; panels that
  // cover a shadow follow it within a few siblings.
  static constexpr float kMinOccludedPixels = 1024.f;
  static constexpr size_t kOccluderLookahead = 4;
  // Layouts of the texts drawn recently; cleared when it grows large.
  std::unordered_map<std::string, std::vector<TextRun>> _layouts;
  std::string _layoutKey;
  std::vector<TextQuad> _quads;
};

}  // namespace tenfold
