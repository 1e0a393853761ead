#pragma once
// The game binary's SDL front end behind a header without SDL: the window and
// renderer (SdlApp), the scene renderer, the event pump (SdlInput, and
// SdlGamepads for game controllers) and the font-backed text measurer, as
// the application frame uses them.
//
// Window focus and minimising count as the application going to the
// background and coming back, as a phone's would: a desktop window that is
// covered or minimised is the nearest thing to a phone app that is left.
// Each change is reported once (losing focus and then minimising is one trip
// to the background).
//
// A frame that would draw exactly what the last presented one showed is
// neither drawn nor presented; a screenshot of such a frame draws it first.
// On the software renderer, which keeps the window's pixels from frame to
// frame, a changed frame redraws only its damage (FrameDamage): a scrolled
// board redraws the board's viewport, a ticking clock its digits. There the
// frame's SceneChanges decide how much is looked at: nothing changed, no
// walk at all; otherwise one survey of the tree, whose list of graphics is
// then drawn where the damage is. Other renderers draw every changed frame
// whole, found by the scene's signature.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Rgba.h"
#include "engine/scene/Scene.h"
#include "sdl/FrameDamage.h"
#include "sdl/SdlApp.h"

namespace tenfold {

class Scene;
class SceneRenderer;
class SdlGamepads;
class SdlInput;
class SdlTextMeasurer;

struct FrontEndEvents {
  bool quit = false;               // window closed / app terminating
  bool enteredBackground = false;  // focus lost, minimised, app backgrounded
  bool enteredForeground = false;  // the reverse
  bool windowPlaceChanged = false; // moved or resized (SdlApp::NormalPlace says where)
  bool anyEvent = false;           // SDL delivered something (input may have reached anything)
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
  // Clears and draws the scene's layers, unless the frame is unchanged;
  // `changes` says what may have changed since the last call (by default:
  // anything). Call SaveScreenshot before Present.
  void Draw(const Scene& scene, Rgba background, const SceneChanges& changes = {true, {}});
  bool SaveScreenshot(const std::filesystem::path& file, std::string& error);
  void Present();
  // The next frame is drawn whole (a new scene: nothing of the last one's
  // pixels or draw list may be kept).
  void RedrawWhole() { _forceRedraw = true; }
  // The frame was drawn (false: skipped as unchanged).
  bool FrameDrawn() const { return !_skipped; }
  // Off: every frame is drawn (comparisons, debugging).
  void SetSkipUnchanged(bool on) { _skipUnchanged = on; }
  // Off: every drawn frame is drawn whole (comparisons, debugging).
  void SetPartialRedraw(bool on) { _partialRedraw = on; }
  // The rects the last drawn frame redrew; empty when it was drawn whole.
  const std::vector<SDL_Rect>& LastDamage() const { return _lastDamage; }
  // Checking (tests): each partly redrawn frame is drawn again whole and the
  // two pictures compared; the whole one stays.
  void SetCheckPartialRedraw(bool on) { _checkPartial = on; }
  bool CheckingPartialRedraw() const { return _checkPartial; }
  // Frames said to have no changes are surveyed all the same, and one whose
  // survey finds something to redraw counts as differing.
  struct RedrawCheck {
    int frames = 0;     // partly redrawn frames compared
    int differing = 0;  // of which the picture differed from a whole redraw
    std::string first;  // where the first difference was, and what
  };
  const RedrawCheck& PartialRedrawCheck() const { return _check; }

 private:
  SdlFrontEnd() = default;
  void CheckPartial(const Scene& scene);
  // The items of the changed subtrees (where they were in the last frame's
  // list, and as they are now); false when only the whole survey will do.
  bool Spans(const Scene& scene, const std::vector<NodeHandle>& subtrees,
             std::vector<FrameDamage::Span>& spans);
  // Check mode: a frame said to be unchanged whose survey found damage.
  void NoteUnsaidChange(const std::vector<SDL_Rect>& damage);

  std::unique_ptr<SdlApp> _app;
  std::unique_ptr<SceneRenderer> _renderer;
  std::unique_ptr<SdlInput> _input;
  std::unique_ptr<SdlGamepads> _gamepads;
  std::unique_ptr<SdlTextMeasurer> _measurer;
  bool _focused = true;
  bool _minimized = false;
  bool _appBackground = false;
  bool _inBackground = false;
  // The unchanged-frame skip: what was presented last, and this frame's state.
  bool _skipUnchanged = true;
  bool _haveSignature = false;
  bool _forceRedraw = true;
  bool _skipped = false;
  uint64_t _signature = 0;
  const Scene* _scene = nullptr;
  Rgba _background;
  // The partial redraw: last frame's graphics, and what this frame redrew.
  bool _partialRedraw = true;
  FrameDamage _damage;
  std::vector<DrawItem> _items;
  std::vector<SDL_Rect> _lastDamage;
  Rgba _drawnBackground;
  Viewport _drawnViewport;
  bool _checkPartial = false;
  RedrawCheck _check;
};

}  // namespace tenfold
