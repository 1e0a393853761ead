#pragma once
// The game binary's SDL front end behind a header without SDL: the window and
// renderer (SdlApp), the scene renderer, the event pump (SdlInput) and the
// font-backed text measurer, as the application frame uses them.
//
// Window focus and minimising count as the application going to the
// background and coming back, as a phone's would: a desktop window that is
// covered or minimised is the nearest thing to a phone app that is left.
// Each change is reported once (losing focus and then minimising is one trip
// to the background).
#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene/Rgba.h"
#include "engine/sdl/SdlApp.h"

namespace tenfold {

class Scene;
class SceneRenderer;
class SdlInput;
class SdlTextMeasurer;

struct FrontEndEvents {
  bool quit = false;               // window closed / app terminating
  bool enteredBackground = false;  // focus lost, minimised, app backgrounded
  bool enteredForeground = false;  // the reverse
};

class SdlFrontEnd {
 public:
  static std::unique_ptr<SdlFrontEnd> Create(const SdlAppConfig& config, std::string& error);
  ~SdlFrontEnd();
  SdlFrontEnd(const SdlFrontEnd&) = delete;
  SdlFrontEnd& operator=(const SdlFrontEnd&) = delete;

  SdlApp& App() { return *_app; }

  // Starts the frame's input (ended touches go) and drains SDL's queue into
  // the scene's EventSystem and Input.
  FrontEndEvents PumpInput(Scene& scene);
  // Clears and draws the scene's layers; call SaveScreenshot before Present.
  void Draw(const Scene& scene, Rgba background);
  bool SaveScreenshot(const std::filesystem::path& file, std::string& error) const;
  void Present();

 private:
  SdlFrontEnd() = default;

  std::unique_ptr<SdlApp> _app;
  std::unique_ptr<SceneRenderer> _renderer;
  std::unique_ptr<SdlInput> _input;
  std::unique_ptr<SdlTextMeasurer> _measurer;
  bool _focused = true;
  bool _minimized = false;
  bool _appBackground = false;
  bool _inBackground = false;
};

}  // namespace tenfold
