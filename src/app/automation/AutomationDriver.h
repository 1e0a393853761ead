#pragma once
// Runs an automation script inside the game's own frame: each frame, in the
// input stage, the driver carries the current step one frame further, and it
// takes the frame's screenshot after drawing. Steps start one per frame; a
// wait holds the next step back; a tap presses in one frame and releases in
// the next, a drag moves over several frames, so the game sees what a finger
// would produce.
//
// A cell step (tap_cell, drag) first scrolls its cell into sight (the drag:
// its first cell) and presses a frame later, once the rows stand where they
// are drawn; both cells of a drag must then be in sight together.
//
// Taps go through the scene's EventSystem at the centre of the node, so hit
// testing decides who gets them, as it would for a finger. Before pressing,
// the driver checks what a finger would meet and fails the step with the
// reason: no such node, hidden (naming the inactive node), not interactable,
// or covered (naming the node that takes the touch instead). An optional tap
// of a node that is missing, hidden or switched off does nothing.
//
// Some covers only pass: the loading cover of the first second, the board's
// touch blocker while a row goes, and a cell whose view is rebuilt while the
// list springs back. A tap, cell step or scroll that meets one of them tries
// again each frame for up to kSettleSeconds of game time, as a player would
// wait, and only then fails with what is still in the way.
//
// A scroll turns the mouse wheel over the centre of its node for `frames`
// frames, `dy` steps each frame, through the same EventSystem, so the scroll
// view under the pointer moves as it would for a player's wheel. A hidden
// node fails the step; a covered one fails it naming the cover.
//
// A wait until a search has answered (the still-clearable badge's verdict
// for the board as it stands, or the opening's shortest way) holds the next
// step back while it runs, however long it takes on a busy machine (its
// thread runs on the wall clock, the headless frames as fast as they can);
// only an answer that has not come in the env's untilLimit of real time (a
// hang) fails the step.
//
// A failed step stops the script; Failure() names the file, the line and the
// command. The driver never exits the program: the application reads
// Failed() / QuitRequested() / Done() after each frame.
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/automation/Script.h"
#include "engine/scene/Math2D.h"

namespace tenfold {

class IClock;
class Node;
class Scene;

struct AutomationEnv {
  Scene* scene = nullptr;
  const IClock* clock = nullptr;
  // Scrolls board cell `index` into sight; its view stands there from the
  // next frame on. false and the reason when the board has no such cell.
  std::function<bool(int index, std::string& why)> revealCell;
  // The view of board cell `index`; nullptr and the reason when there is none.
  std::function<Node*(int index, std::string& why)> cellView;
  // True for a node that covers things only for a moment (the loading
  // cover, the board's touch blocker): steps wait for it to go.
  std::function<bool(const Node& hit)> passingCover;
  // The state written by "dump".
  std::function<nlohmann::json()> dumpState;
  // Writes the frame drawn so far as a PNG.
  std::function<bool(const std::filesystem::path&, std::string& error)> screenshot;
  // Whether a wait's condition holds: "clearable", the still-clearable
  // badge's verdict answers for the board as it stands (true while the badge
  // is off or has no board to judge); "shortest", no search for the
  // opening's shortest way is under way.
  std::function<bool(const std::string& condition)> conditionMet;
  // How long a wait until may take, in real time.
  std::chrono::milliseconds untilLimit{std::chrono::seconds(60)};
};

class AutomationDriver {
 public:
  static constexpr int kDragMoveFrames = 6;
  static constexpr double kSettleSeconds = 3.0;

  AutomationDriver(Script script, AutomationEnv env);

  // The game rebuilt its scene (a save that came back): steps go on there.
  // A press in hand was in the old one and is dropped.
  void SceneReplaced(Scene& scene);
  // Input stage of the frame (after the platform's events, before the scheduler).
  void OnInput();
  // After the frame is drawn, before it is presented.
  void AfterDraw();

  bool Done() const { return _next >= _script.steps.size() && _phase == Phase::Idle && !_pendingShot; }
  // Waiting out a wait step (or done): OnInput then touches nothing.
  bool Idle() const {
    return _phase == Phase::WaitFrames || _phase == Phase::WaitSeconds || _phase == Phase::WaitUntil || Done();
  }
  bool QuitRequested() const { return _quit; }
  bool Failed() const { return !_failure.empty(); }
  const std::string& Failure() const { return _failure; }

  // Where a finger would land for the node and who would get it; empty when
  // a tap there reaches the node, else the reason (hidden, covered, ...).
  // `missing` tells whether the node is not showing at all (for optional taps).
  // `passing` tells whether what is in the way will go by itself.
  std::string CheckTappable(Node& node, bool& missing) const;
  std::string CheckTappable(Node& node, bool& missing, bool& passing) const;
  // The node for a tap path: a screen's name and a path in it
  // ("MenuUI/Classic"), or an absolute scene path ("/UIRoot/...").
  Node* FindByPath(const std::string& path, std::string& why) const;

 private:
  enum class Phase { Idle, WaitFrames, WaitSeconds, WaitUntil, Revealing, TapHeld, Dragging, Scrolling, Settling };

  void StartStep(const ScriptStep& step);
  void Fail(const ScriptStep& step, const std::string& message);
  void Press(Vec2 at);
  bool StartTapOn(const ScriptStep& step, Node* node, const std::string& why);
  // First frame of a cell step: scrolls its cell into sight.
  void PressKey(const ScriptStep& step);
  void RevealCell(const ScriptStep& step, int index);
  // The frame after: presses.
  void PressRevealed(const ScriptStep& step);
  Node* Cell(const ScriptStep& step, int index);
  // True (and the step is tried again next frame) while the current step
  // may still wait for a passing cover; the step's first try starts the clock.
  bool Settle();
  void StartScroll(const ScriptStep& step);

  Script _script;
  AutomationEnv _env;
  size_t _next = 0;
  const ScriptStep* _current = nullptr;
  Phase _phase = Phase::Idle;
  uint64_t _frame = 0;
  uint64_t _resumeFrame = 0;
  double _resumeTime = 0;
  std::chrono::steady_clock::time_point _untilGiveUp;  // a wait until's end, in real time
  std::optional<double> _settleUntil;  // while the current step waits for a cover to pass
  Vec2 _pressAt;
  Vec2 _dragFrom, _dragTo;
  int _dragStep = 0;
  int _scrollFramesLeft = 0;
  std::optional<std::filesystem::path> _pendingShot;
  const ScriptStep* _shotStep = nullptr;
  bool _quit = false;
  std::string _failure;
};

}  // namespace tenfold
