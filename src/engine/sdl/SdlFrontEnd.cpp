#include "engine/sdl/SdlFrontEnd.h"

#include <SDL.h>

#include "engine/scene/KeyFeed.h"
#include "engine/scene/TextMeasurer.h"
#include "engine/sdl/SceneRenderer.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlTextMeasurer.h"

namespace tenfold {

std::unique_ptr<SdlFrontEnd> SdlFrontEnd::Create(const SdlAppConfig& config, std::string& error) {
  std::unique_ptr<SdlFrontEnd> fe(new SdlFrontEnd());
  fe->_app = SdlApp::Create(config, error);
  if (!fe->_app) return nullptr;
  fe->_renderer = std::make_unique<SceneRenderer>(*fe->_app);
  fe->_input = std::make_unique<SdlInput>();
  fe->_measurer = std::make_unique<SdlTextMeasurer>(fe->_app->Fonts());
  // Registered globally as a borrowed pointer, so the destructor has to withdraw it before
  // _measurer is destroyed.
  TextMeasurer::Set(fe->_measurer.get());
  return fe;
}

SdlFrontEnd::~SdlFrontEnd() {
  // _measurer is still null when Create failed at the window, and then the global registration is
  // left alone.
  if (_measurer) TextMeasurer::Set(nullptr);
}

FrontEndEvents SdlFrontEnd::PumpInput(Scene& scene) {
  FrontEndEvents out;
  _input->BeginFrame(scene);
  const Viewport& viewport = _app->GetViewport();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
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
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          _minimized = false;
          break;
        default:
          break;
      }
    }
    // Desktop shortcuts: the frame cleared the feed before pumping; auto-repeats
    // would fire a button many times for one held key.
    if (e.type == SDL_KEYDOWN && e.key.repeat == 0)
      KeyFeed::Shared().Press(SDL_GetKeyName(e.key.keysym.sym), (e.key.keysym.mod & KMOD_CTRL) != 0);
    if (e.type == SDL_TEXTINPUT) KeyFeed::Shared().Type(e.text.text);
    _input->HandleEvent(e, scene, viewport);
  }
  // Applied after the loop, so the events of one pump are all mapped with the viewport it started
  // with.
  if (_input->TakeResized()) _app->UpdateViewport();
  if (_input->TakeFullscreenToggle()) _app->ToggleFullscreen();
  // The platform's own background reports count as well as our window's.
  if (_input->TakeEnteredBackground()) _appBackground = true;
  if (_input->TakeEnteredForeground()) _appBackground = false;
  const bool away = !_focused || _minimized || _appBackground;
  // Only the net state after the whole queue counts: focus lost and regained within one pump
  // reports nothing.
  if (away != _inBackground) {
    _inBackground = away;
    (away ? out.enteredBackground : out.enteredForeground) = true;
  }
  out.quit = _input->QuitRequested();
  return out;
}

void SdlFrontEnd::Draw(const Scene& scene, Rgba background) {
  _scene = &scene;
  _background = background;
  _app->UpdateViewport();
  if (_skipUnchanged) {
    const uint64_t signature = _renderer->Signature(scene, background);
    _skipped = _haveSignature && !_forceRedraw && signature == _signature;
    _signature = signature;
    _haveSignature = true;
    if (_skipped) return;
  }
  _forceRedraw = false;
  _app->BeginFrame(background);
  _renderer->Draw(scene);
}

bool SdlFrontEnd::SaveScreenshot(const std::filesystem::path& file, std::string& error) {
  // A skipped frame left the last presented picture, which the renderer
  // need not keep readable: draw it for the picture.
  if (_skipped && _scene) {
    _app->BeginFrame(_background);
    _renderer->Draw(*_scene);
    // The target now holds a complete picture, so a following Present shows it instead of
    // returning early.
    _skipped = false;
  }
  return _app->SaveScreenshot(file, error);
}

void SdlFrontEnd::Present() {
  if (_skipped) return;
  _app->Present();
}

}  // namespace tenfold
