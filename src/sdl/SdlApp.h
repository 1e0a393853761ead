#pragma once
// The SDL side of the game's window: SDL video, the window, the renderer, and
// the caches that live as long as the renderer (fonts, text textures,
// pictures). One per run.
//
// The window is portrait and resizable; the design area (720 x 1280 design
// units unless configured) is scaled uniformly to fit it, centred, with bars
// where the shapes differ. HiDPI windows render at full pixel resolution, and
// text is rendered at its final pixel size so that it stays sharp.
//
// Headless runs (tests, automation) use the offscreen video driver and the
// software renderer, with the window exactly the design size.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Rgba.h"
#include "sdl/Viewport.h"
#include "sdl/WindowPlace.h"

struct SDL_Rect;
struct SDL_Window;
struct SDL_Renderer;

namespace tenfold {

class Renderer2D;
class FontCache;
class TextCache;
class TextureCache;
class ITextMeasurer;

struct SdlAppConfig {
  std::string title = "Tenfold";
  float designWidth = 720.f;
  float designHeight = 1280.f;
  // Window size in window coordinates; 0 = headless: the design size,
  // windowed: the remembered place (below) or WindowPlace's default.
  int windowWidth = 0;
  int windowHeight = 0;
  // Where the player left the window last time (WindowPlace::Choose makes
  // it fit the displays there are now).
  std::optional<WindowRect> place;
  bool headless = false;  // sets the headless drivers before SDL starts
  bool fullscreen = false;
  bool vsync = true;  // ignored when headless
};

class SdlApp {
 public:
  // nullptr and a message (naming what to install, where that helps) when
  // the window, the renderer or the font cannot be set up.
  static std::unique_ptr<SdlApp> Create(const SdlAppConfig& config, std::string& error);
  ~SdlApp();
  SdlApp(const SdlApp&) = delete;
  SdlApp& operator=(const SdlApp&) = delete;

  SDL_Window* Window() const;
  SDL_Renderer* Renderer() const;
  Renderer2D& Draw();
  FontCache& Fonts();
  TextCache& Texts();
  TextureCache& Textures();
  // Real-font text measuring for the scene: TextMeasurer::Set(&app.Measurer()).
  const ITextMeasurer& Measurer() const;
  bool IsHeadless() const;
  bool IsSoftwareRenderer() const;

  // Recomputes the design-to-pixel mapping from the current output size
  // (called by BeginFrame; call it after a resize event to map input).
  void UpdateViewport();
  const Viewport& GetViewport() const;

  // Starts a frame: clears the whole output, the bars beside the design area
  // included, with the background colour, and resets clipping.
  void BeginFrame(Rgba background = Rgba::Black());
  // Starts a frame that redraws only `damage` (pixel rects inside the design
  // area): clears them with the background colour, leaving the rest.
  void BeginPartialFrame(const std::vector<SDL_Rect>& damage, Rgba background);
  void Present();

  // The frame drawn so far as a PNG (call before Present).
  bool SaveScreenshot(const std::filesystem::path& file, std::string& error) const;

  // The window's place while it is a plain window (not full screen,
  // maximised or minimised; never headless): what is worth remembering.
  std::optional<WindowRect> NormalPlace() const;

  bool IsFullscreen() const;
  bool SetFullscreen(bool on);
  bool ToggleFullscreen() { return SetFullscreen(!IsFullscreen()); }

 private:
  bool SetManualFullscreen(bool on);
  struct Impl;
  explicit SdlApp(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> _impl;
};

}  // namespace tenfold
