#include "sdl/SdlApp.h"

#include <algorithm>

#include "sdl/FontCache.h"
#include "sdl/Renderer2D.h"
#include "sdl/Screenshot.h"
#include "sdl/SdlEnvironment.h"
#include "sdl/SdlHandles.h"
#include "sdl/SdlTextMeasurer.h"
#include "sdl/TextCache.h"
#include "sdl/TextureCache.h"
#include "sdl/WindowManagerProbe.h"

namespace tenfold {

struct SdlApp::Impl {
  SdlAppConfig config;
  bool videoStarted = false;
  bool headless = false;
  bool software = false;
  Viewport viewport;
  // Full screen done by hand (no window manager): the window's place before.
  bool manualFullscreen = false;
  SDL_Rect restore{0, 0, 0, 0};
  // Declaration order is destruction order reversed: caches go before the
  // renderer, the renderer before the window.
  WindowPtr window;
  RendererPtr renderer;
  std::unique_ptr<Renderer2D> draw;
  std::unique_ptr<FontCache> fonts;
  std::unique_ptr<TextCache> texts;
  std::unique_ptr<TextureCache> textures;
  std::unique_ptr<SdlTextMeasurer> measurer;

  ~Impl() {
    measurer.reset();
    textures.reset();
    texts.reset();
    fonts.reset();
    draw.reset();
    renderer.reset();
    window.reset();
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
  }
};

namespace {

// The window's first place: the design size headless, else the configured
// size centred, else the remembered place made to fit the displays.
WindowRect InitialPlace(const SdlAppConfig& c, bool headless) {
  if (headless && (c.windowWidth <= 0 || c.windowHeight <= 0))
    return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(c.designWidth),
            static_cast<int>(c.designHeight)};
  if (headless || (c.windowWidth > 0 && c.windowHeight > 0))
    return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, c.windowWidth, c.windowHeight};
  std::vector<WindowRect> displays;
  for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(i, &usable) == 0 && usable.w > 0 && usable.h > 0)
      displays.push_back({usable.x, usable.y, usable.w, usable.h});
  }
  return WindowPlace::Choose(c.place, displays, c.designWidth, c.designHeight);
}

// Video and events, with the hints our input layer relies on. On failure
// error says why (for a window: that no display was found).
bool StartVideo(bool headless, std::string& error) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // Fingers also send mouse events (which == SDL_TOUCH_MOUSEID) that our
  // input layer drops; the mouse never fakes touches.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (!headless) SdlEnvironment::PreferWindowDrivers();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = headless ? std::string("cannot start SDL video: ") + SDL_GetError()
                     : SdlEnvironment::NoDisplayMessage(SDL_GetError());
    return false;
  }
  return true;
}

// A driver that shows no window (offscreen, dummy) is no display for a player.
bool ShowsAWindow(std::string& error) {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (SdlEnvironment::ShowsWindow(driver ? driver : "")) return true;
  error = SdlEnvironment::NoDisplayMessage(std::string("video driver \"") + (driver ? driver : "") + "\"");
  return false;
}

WindowPtr OpenWindow(const SdlAppConfig& config, bool headless, bool highDpi, std::string& error) {
  const WindowRect place = InitialPlace(config, headless);
  // High DPI: the renderer's output is the display's real pixels (a 3x
  // phone's canvas at devicePixelRatio), which the viewport maps the design to.
  Uint32 flags = SDL_WINDOW_RESIZABLE | (highDpi ? SDL_WINDOW_ALLOW_HIGHDPI : 0);
  if (headless)
    flags = 0;
  else if (config.fullscreen)
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
#ifndef __EMSCRIPTEN__
  // Shown once its renderer is made: an OpenGL renderer recreates the window
  // (and the software fallback may open another), and the desktop would
  // otherwise map a first window that is gone a moment later.
  if (!headless) flags |= SDL_WINDOW_HIDDEN;
#endif
  WindowPtr window(
      SDL_CreateWindow(config.title.c_str(), place.x, place.y, place.w, place.h, flags));
  if (!window) error = std::string("cannot create the window: ") + SDL_GetError();
  return window;
}

// The accelerated renderer for a window, the software one headless or as the
// fallback.
RendererPtr OpenRenderer(SDL_Window* window, const SdlAppConfig& config, bool headless, std::string& error) {
  RendererPtr renderer;
  if (!headless) {
    Uint32 rflags = SDL_RENDERER_ACCELERATED | (config.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    renderer.reset(SDL_CreateRenderer(window, -1, rflags));
  }
  if (!renderer) renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
  if (!renderer) error = std::string("cannot create a renderer: ") + SDL_GetError();
  return renderer;
}

bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The software renderer draws into a framebuffer that SDL sizes in window
// coordinates; on a high-DPI window it then covers only part of the window's
// pixels (in the browser, the top left of a canvas sized at
// devicePixelRatio).
bool FramebufferShort(SDL_Window* window, SDL_Renderer* renderer) {
  int pw = 0, ph = 0, ow = 0, oh = 0;
  SDL_GetWindowSizeInPixels(window, &pw, &ph);
  SDL_GetRendererOutputSize(renderer, &ow, &oh);
  return ow < pw || oh < ph;
}

}  // namespace

SdlApp::SdlApp(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
SdlApp::~SdlApp() = default;

std::unique_ptr<SdlApp> SdlApp::Create(const SdlAppConfig& config, std::string& error) {
  auto impl = std::make_unique<Impl>();
  impl->config = config;
  if (config.headless) SdlEnvironment::UseHeadlessDrivers();
  impl->headless = SdlEnvironment::IsHeadless();

  if (!StartVideo(impl->headless, error)) return nullptr;
  impl->videoStarted = true;
  if (!impl->headless && !ShowsAWindow(error)) return nullptr;
  // A puzzle is often looked at for a long while without a touch: keep the
  // screen awake for the whole run (SDL's default, made explicit here).
  SDL_DisableScreenSaver();

  impl->window = OpenWindow(config, impl->headless, true, error);
  if (!impl->window) return nullptr;
  impl->renderer = OpenRenderer(impl->window.get(), config, impl->headless, error);
  if (!impl->renderer) return nullptr;
  impl->software = IsSoftware(impl->renderer.get());
  if (impl->software && !impl->headless && FramebufferShort(impl->window.get(), impl->renderer.get())) {
    // A whole picture at the window's size, scaled up by the system, rather
    // than a sharp one in a corner: the window again, without high DPI.
    impl->renderer.reset();
    impl->window.reset();
    impl->window = OpenWindow(config, impl->headless, false, error);
    if (!impl->window) return nullptr;
    impl->renderer = OpenRenderer(impl->window.get(), config, impl->headless, error);
    if (!impl->renderer) return nullptr;
    impl->software = IsSoftware(impl->renderer.get());
  }
  if (!impl->headless) SDL_ShowWindow(impl->window.get());
  SDL_SetRenderDrawBlendMode(impl->renderer.get(), SDL_BLENDMODE_BLEND);

  impl->fonts = std::make_unique<FontCache>();
  if (!impl->fonts->Open(error)) return nullptr;
  impl->draw = std::make_unique<Renderer2D>(impl->renderer.get());
  impl->texts = std::make_unique<TextCache>(impl->renderer.get(), *impl->fonts);
  impl->textures = std::make_unique<TextureCache>(impl->renderer.get());
  impl->measurer = std::make_unique<SdlTextMeasurer>(*impl->fonts);

  auto app = std::unique_ptr<SdlApp>(new SdlApp(std::move(impl)));
  app->UpdateViewport();
  return app;
}

SDL_Window* SdlApp::Window() const {
  return _impl->window.get();
}
SDL_Renderer* SdlApp::Renderer() const {
  return _impl->renderer.get();
}
Renderer2D& SdlApp::Draw() {
  return *_impl->draw;
}
FontCache& SdlApp::Fonts() {
  return *_impl->fonts;
}
TextCache& SdlApp::Texts() {
  return *_impl->texts;
}
TextureCache& SdlApp::Textures() {
  return *_impl->textures;
}
const ITextMeasurer& SdlApp::Measurer() const {
  return *_impl->measurer;
}
bool SdlApp::IsHeadless() const {
  return _impl->headless;
}
bool SdlApp::IsSoftwareRenderer() const {
  return _impl->software;
}
const Viewport& SdlApp::GetViewport() const {
  return _impl->viewport;
}

void SdlApp::UpdateViewport() {
  int pw = 0, ph = 0, ww = 0, wh = 0;
  SDL_GetRendererOutputSize(_impl->renderer.get(), &pw, &ph);
  SDL_GetWindowSize(_impl->window.get(), &ww, &wh);
  _impl->viewport = Viewport::Fit(_impl->config.designWidth, _impl->config.designHeight, pw, ph, ww, wh);
  _impl->draw->SetViewport(_impl->viewport);
  _impl->texts->SetPixelScale(_impl->viewport.scale);
}

void SdlApp::BeginFrame(Rgba background) {
  UpdateViewport();
  SDL_Renderer* r = _impl->renderer.get();
  SDL_RenderSetClipRect(r, nullptr);
  const SDL_Color bg = ToSdlColor(background);
  // The bars beside the design area take the background too, so a window of
  // other proportions shows the screen's ground there, not a black frame;
  // one clear does it all.
  SDL_SetRenderDrawColor(r, bg.r, bg.g, bg.b, 255);
  SDL_RenderClear(r);
  _impl->draw->SetViewport(_impl->viewport);  // resets the clip to the design area
  _impl->draw->ResetStats();
}

void SdlApp::BeginPartialFrame(const std::vector<SDL_Rect>& damage, Rgba background) {
  UpdateViewport();
  SDL_Renderer* r = _impl->renderer.get();
  SDL_RenderSetClipRect(r, nullptr);
  const SDL_Color bg = ToSdlColor(background);
  SDL_SetRenderDrawColor(r, bg.r, bg.g, bg.b, 255);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_RenderFillRects(r, damage.data(), static_cast<int>(damage.size()));
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  _impl->draw->SetViewport(_impl->viewport);
  _impl->draw->ResetStats();
}

void SdlApp::Present() {
  SDL_RenderPresent(_impl->renderer.get());
}

bool SdlApp::SaveScreenshot(const std::filesystem::path& file, std::string& error) const {
  return tenfold::SaveScreenshot(_impl->renderer.get(), file, error);
}

std::optional<WindowRect> SdlApp::NormalPlace() const {
  SDL_Window* window = _impl->window.get();
  const Uint32 unusual = SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED |
                         SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN;
  if (_impl->headless || _impl->manualFullscreen || (SDL_GetWindowFlags(window) & unusual) != 0) return std::nullopt;
  WindowRect place;
  SDL_GetWindowPosition(window, &place.x, &place.y);
  SDL_GetWindowSize(window, &place.w, &place.h);
  return place;
}

bool SdlApp::IsFullscreen() const {
  return _impl->manualFullscreen || (SDL_GetWindowFlags(_impl->window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool SdlApp::SetFullscreen(bool on) {
  if (_impl->headless) return false;
  SDL_Window* window = _impl->window.get();
  bool ok = true;
  if (_impl->manualFullscreen || (on && !HasWindowManager(window))) {
    // Nobody would answer a full-screen request: cover the display with a
    // borderless window ourselves, and give the old place back after.
    ok = SetManualFullscreen(on);
  } else {
    ok = SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
  }
  UpdateViewport();
  return ok;
}

bool SdlApp::SetManualFullscreen(bool on) {
  SDL_Window* window = _impl->window.get();
  if (on == _impl->manualFullscreen) return true;
  if (on) {
    SDL_Rect display{0, 0, 0, 0};
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) != 0) return false;
    SDL_GetWindowPosition(window, &_impl->restore.x, &_impl->restore.y);
    SDL_GetWindowSize(window, &_impl->restore.w, &_impl->restore.h);
    SDL_SetWindowBordered(window, SDL_FALSE);
    SDL_SetWindowPosition(window, display.x, display.y);
    SDL_SetWindowSize(window, display.w, display.h);
  } else {
    SDL_SetWindowBordered(window, SDL_TRUE);
    SDL_SetWindowSize(window, _impl->restore.w, _impl->restore.h);
    SDL_SetWindowPosition(window, _impl->restore.x, _impl->restore.y);
  }
  _impl->manualFullscreen = on;
  return true;
}

}  // namespace tenfold
