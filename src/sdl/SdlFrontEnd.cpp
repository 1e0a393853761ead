#include "sdl/SdlFrontEnd.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/scene/KeyFeed.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TextMeasurer.h"
#include "sdl/SceneRenderer.h"
#include "sdl/SdlGamepads.h"
#include "sdl/SdlInput.h"
#include "sdl/SdlTextMeasurer.h"

namespace tenfold {
namespace {

// The keyboard's name of a key for the key feed: Tab with Shift held is its
// own key (the previous button).
std::string KeyName(const SDL_Keysym& key) {
  if (key.sym == SDLK_TAB && (key.mod & KMOD_SHIFT) != 0) return "shift+tab";
  return SDL_GetKeyName(key.sym);
}

// Held down, these keys repeat: the cursor runs along the board, the focus
// along the buttons.
bool Repeats(SDL_Keycode key) {
  return key == SDLK_LEFT || key == SDLK_RIGHT || key == SDLK_UP || key == SDLK_DOWN || key == SDLK_TAB;
}

bool SameMapping(const Viewport& a, const Viewport& b) {
  return a.pixelWidth == b.pixelWidth && a.pixelHeight == b.pixelHeight && a.designWidth == b.designWidth &&
         a.designHeight == b.designHeight && a.scale == b.scale && a.offsetX == b.offsetX &&
         a.offsetY == b.offsetY;
}

}  // namespace

std::unique_ptr<SdlFrontEnd> SdlFrontEnd::Create(const SdlAppConfig& config, std::string& error) {
  std::unique_ptr<SdlFrontEnd> fe(new SdlFrontEnd());
  fe->_app = SdlApp::Create(config, error);
  if (!fe->_app) return nullptr;
  fe->_renderer = std::make_unique<SceneRenderer>(*fe->_app);
  fe->_input = std::make_unique<SdlInput>();
  fe->_gamepads = std::make_unique<SdlGamepads>(fe->_app->IsHeadless());
  fe->_measurer = std::make_unique<SdlTextMeasurer>(fe->_app->Fonts());
  TextMeasurer::Set(fe->_measurer.get());
  return fe;
}

SdlFrontEnd::~SdlFrontEnd() {
  if (_measurer) TextMeasurer::Set(nullptr);
}

FrontEndEvents SdlFrontEnd::PumpInput(Scene& scene) {
  FrontEndEvents out;
  _input->BeginFrame(scene);
  const Viewport& viewport = _app->GetViewport();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    out.anyEvent = true;
    if (e.type == SDL_WINDOWEVENT || e.type == SDL_RENDER_TARGETS_RESET ||
        e.type == SDL_RENDER_DEVICE_RESET) {
      // Exposed, resized, restored, a lost target: the window's pixels are
      // not what we presented last.
      _forceRedraw = true;
    }
    if (e.type == SDL_WINDOWEVENT) {
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
          _focused = false;
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          _focused = true;
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          _minimized = true;
          break;
        case SDL_WINDOWEVENT_MOVED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          out.windowPlaceChanged = true;
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          _minimized = false;
          break;
        default:
          break;
      }
    }
    // Desktop shortcuts: the frame cleared the feed before pumping; auto-repeats
    // would fire a button many times for one held key (but move the cursor).
    if (e.type == SDL_KEYDOWN && (e.key.repeat == 0 || Repeats(e.key.keysym.sym)))
      KeyFeed::Current().Press(KeyName(e.key.keysym), (e.key.keysym.mod & KMOD_CTRL) != 0);
    if (_gamepads->HandleEvent(e, KeyFeed::Current(), scene.GetInput(), SDL_GetTicks())) continue;
    if (e.type == SDL_TEXTINPUT) KeyFeed::Current().Type(e.text.text);
    _input->HandleEvent(e, scene, viewport);
  }
  _gamepads->Tick(KeyFeed::Current(), SDL_GetTicks());
  if (_input->TakeResized()) _app->UpdateViewport();
  if (_input->TakeFullscreenToggle()) _app->ToggleFullscreen();
  // The platform's own background reports count as well as our window's.
  if (_input->TakeEnteredBackground()) _appBackground = true;
  if (_input->TakeEnteredForeground()) _appBackground = false;
  const bool away = !_focused || _minimized || _appBackground;
  if (away != _inBackground) {
    _inBackground = away;
    (away ? out.enteredBackground : out.enteredForeground) = true;
  }
  out.quit = _input->QuitRequested();
  return out;
}

void SdlFrontEnd::Draw(const Scene& scene, Rgba background, const SceneChanges& changes) {
  _scene = &scene;
  _background = background;
  _app->UpdateViewport();
  // The partial redraw finds what changed from its survey: no signature walk.
  const bool surveys = _partialRedraw && _app->IsSoftwareRenderer();
  _skipped = false;
  if (_skipUnchanged && !surveys) {
    const uint64_t signature = _renderer->Signature(scene, background);
    _skipped = _haveSignature && !_forceRedraw && signature == _signature;
    _signature = signature;
    _haveSignature = true;
    if (_skipped) return;
  }
  const Viewport& viewport = _app->GetViewport();
  const bool partial = _partialRedraw && _skipUnchanged && _app->IsSoftwareRenderer() && !_forceRedraw &&
                       _background == _drawnBackground && SameMapping(viewport, _drawnViewport);
  // Nothing changed: the window's pixels are this frame's, without a walk.
  const bool unchanged = partial && changes.None();
  if (unchanged && !_checkPartial) {
    _skipped = true;
    return;
  }
  _forceRedraw = false;
  _drawnBackground = background;
  _drawnViewport = viewport;
  _lastDamage.clear();
  if (!_partialRedraw || !_app->IsSoftwareRenderer()) {
    _app->BeginFrame(background);
    _renderer->Draw(scene);
    return;
  }
  std::vector<FrameDamage::Span> spans;
  const bool local = partial && !unchanged && !changes.anywhere && Spans(scene, changes.subtrees, spans);
  if (!partial) _damage.Forget();
  if (!local) _renderer->Survey(scene, _items);
  const std::vector<SDL_Rect>& damage =
      local ? _damage.UpdateSpans(std::move(spans)) : _damage.Update(std::move(_items));
  if (!partial) {
    _app->BeginFrame(background);
    const std::vector<SDL_Rect> all{{0, 0, viewport.pixelWidth, viewport.pixelHeight}};
    _renderer->DrawItems(_damage.Items(), all, {});
    return;
  }
  if (damage.empty()) {  // nothing changed, or only where nothing shows (outside its clip)
    _skipped = true;
    return;
  }
  if (unchanged) NoteUnsaidChange(damage);
  _lastDamage = damage;
  const std::vector<size_t> first = _damage.FirstDrawn(_lastDamage);
  // Only a rect that nothing opaque covers shows the background.
  std::vector<SDL_Rect> bare;
  for (size_t k = 0; k < first.size(); ++k)
    if (first[k] == 0) bare.push_back(_lastDamage[k]);
  _app->BeginPartialFrame(bare, background);
  _renderer->DrawItems(_damage.Items(), _lastDamage, first);
  if (_checkPartial) CheckPartial(scene);
}

bool SdlFrontEnd::Spans(const Scene& scene, const std::vector<NodeHandle>& subtrees,
                        std::vector<FrameDamage::Span>& spans) {
  const std::vector<DrawItem>& items = _damage.Items();
  std::vector<const Node*> roots;
  for (const NodeHandle& h : subtrees) {
    const Node* n = h.Get();
    if (!n) return false;
    roots.push_back(n);
  }
  // A subtree inside another is part of it.
  std::vector<const Node*> tops;
  for (const Node* n : roots)
    if (std::none_of(roots.begin(), roots.end(), [n](const Node* o) { return o != n && n->IsChildOf(*o); }))
      tops.push_back(n);
  for (const Node* root : tops) {
    // A subtree's items are one run in draw order; one that drew nothing
    // last frame has no place in the list to take its new ones: the whole
    // survey then.
    size_t begin = 0;
    while (begin < items.size() && !items[begin].component->GetNode().IsChildOf(*root)) ++begin;
    if (begin == items.size()) return false;
    size_t end = begin;
    while (end < items.size() && items[end].component->GetNode().IsChildOf(*root)) ++end;
    FrameDamage::Span span;
    span.begin = begin;
    span.end = end;
    _renderer->SurveySubtree(scene, *root, span.items);
    spans.push_back(std::move(span));
  }
  return !spans.empty();
}

void SdlFrontEnd::NoteUnsaidChange(const std::vector<SDL_Rect>& damage) {
  ++_check.differing;
  if (!_check.first.empty()) return;
  const SDL_Rect& r = damage.front();
  _check.first = "a frame said to have no changes redrew (" + std::to_string(r.x) + ", " +
                 std::to_string(r.y) + ") " + std::to_string(r.w) + "x" + std::to_string(r.h) + " after " +
                 std::to_string(_check.frames) + " partly redrawn frames";
}

void SdlFrontEnd::CheckPartial(const Scene& scene) {
  SDL_Renderer* r = _app->Renderer();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(r, &w, &h);
  std::vector<Uint32> partial(static_cast<size_t>(w) * h), whole(partial.size());
  SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, partial.data(), w * 4);
  _app->BeginFrame(_background);
  _renderer->Draw(scene, &_damage.Items());
  SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, whole.data(), w * 4);
  ++_check.frames;
  for (size_t i = 0; i < partial.size(); ++i) {
    if (((partial[i] ^ whole[i]) & 0xFFFFFFu) == 0) continue;
    ++_check.differing;
    if (_check.first.empty()) {
      char text[160];
      std::snprintf(text, sizeof text, "frame %d, pixel (%d, %d): %06X partly redrawn, %06X whole",
                    _check.frames, static_cast<int>(i % w), static_cast<int>(i / w), partial[i] & 0xFFFFFFu,
                    whole[i] & 0xFFFFFFu);
      _check.first = text;
    }
    break;
  }
}

bool SdlFrontEnd::SaveScreenshot(const std::filesystem::path& file, std::string& error) {
  // A skipped frame left the last presented picture, which the renderer
  // need not keep readable: draw it for the picture.
  if (_skipped && _scene) {
    _app->BeginFrame(_background);
    _renderer->Draw(*_scene);
    _skipped = false;
  }
  return _app->SaveScreenshot(file, error);
}

void SdlFrontEnd::Present() {
  if (_skipped) return;
  _app->Present();
}

}  // namespace tenfold
