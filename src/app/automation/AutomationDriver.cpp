#include "app/automation/AutomationDriver.h"

#include <algorithm>
#include <fstream>

#include "app/automation/NodePath.h"
#include "engine/core/Clock.h"
#include "engine/scene/Button.h"
#include "engine/scene/EventSystem.h"
#include "engine/scene/Group.h"
#include "engine/scene/Input.h"
#include "engine/scene/KeyFeed.h"
#include "engine/scene/Scene.h"
#include "screens/common/KeyBindings.h"

namespace tenfold {

namespace {

// The outermost inactive node on the way from the scene root down to `node`:
// the one whose activation would make it show.
const Node* OutermostInactive(const Node& node) {
  // Each inactive ancestor overwrites the previous find, so the one nearest the root wins: with
  // A/B/C where A and C are off, the answer for C is A.
  const Node* found = nullptr;
  for (const Node* n = &node; n; n = n->Parent())
    if (!n->ActiveSelf() || n->IsDestroyed()) found = n;
  return found;
}

bool WriteJson(const std::filesystem::path& file, const nlohmann::json& j, std::string& error) {
  std::error_code ec;
  // The error code is not looked at: if the folder could not be made, opening the file fails and
  // the check below reports it.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << j.dump(2) << '\n';
  // Closing flushes the buffer, so a write that fails only at the end still shows in the stream
  // state tested next.
  out.close();
  if (!out) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace

AutomationDriver::AutomationDriver(Script script, AutomationEnv env)
    : _script(std::move(script)), _env(std::move(env)) {}

void AutomationDriver::Fail(const ScriptStep& step, const std::string& message) {
  // The first failure is kept, and from then on OnInput returns before it touches a phase or a
  // step.
  if (_failure.empty())
    _failure = "script " + _script.file.string() + ":" + std::to_string(step.line) + " (" + step.cmd +
               "): " + message;
  _phase = Phase::Idle;
}

void AutomationDriver::SceneReplaced(Scene& scene) {
  // A tap or drag under way ends in the new scene, which saw no press: it
  // presses nothing there.
  _env.scene = &scene;
}

void AutomationDriver::OnInput() {
  ++_frame;
  if (Failed() || _quit) return;
  EventSystem& events = _env.scene->Events();
  switch (_phase) {
    case Phase::WaitFrames:
      if (_frame < _resumeFrame) return;
      _phase = Phase::Idle;
      break;
    case Phase::WaitSeconds:
      // A hair of tolerance: game time is a sum of float frame steps.
      if (_env.clock->Time() + 1e-6 < _resumeTime) return;
      _phase = Phase::Idle;
      break;
    case Phase::WaitUntil:
      if (!_env.conditionMet || _env.conditionMet(_current->until)) {
        _phase = Phase::Idle;
        break;
      }
      if (std::chrono::steady_clock::now() >= _untilGiveUp)
        Fail(*_current, "\"" + _current->until + "\" did not come in " + std::to_string(_env.untilLimit.count()) +
                            " ms");
      return;
    case Phase::Revealing:
      if (_frame < _resumeFrame) return;
      _phase = Phase::Idle;
      PressRevealed(*_current);
      return;  // the press is this frame's step
    case Phase::Settling:
      _phase = Phase::Idle;
      StartStep(*_current);
      return;  // the step's new try is this frame's step
    case Phase::TapHeld:
      events.PointerUp(_pressAt);
      _phase = Phase::Idle;
      return;  // the release is this frame's step
    case Phase::Dragging: {
      ++_dragStep;
      if (_dragStep <= kDragMoveFrames) {
        const float t = static_cast<float>(_dragStep) / kDragMoveFrames;
        events.PointerMove(_dragFrom + (_dragTo - _dragFrom) * t);
      } else {
        events.PointerUp(_dragTo);
        _phase = Phase::Idle;
      }
      return;
    }
    case Phase::Scrolling:
      events.Wheel(_pressAt, static_cast<float>(_current->dy));
      if (--_scrollFramesLeft <= 0) _phase = Phase::Idle;
      return;
    case Phase::Idle:
      break;
  }
  if (_next >= _script.steps.size()) return;
  _current = &_script.steps[_next++];
  _settleUntil.reset();
  StartStep(*_current);
}

void AutomationDriver::StartStep(const ScriptStep& step) {
  switch (step.kind) {
    case StepKind::WaitFrames:
      // The next step starts `frames` frames after this one (at least the next frame).
      _resumeFrame = _frame + static_cast<uint64_t>(step.frames > 0 ? step.frames : 1);
      _phase = Phase::WaitFrames;
      return;
    case StepKind::WaitSeconds:
      _resumeTime = _env.clock->Time() + step.seconds;
      _phase = Phase::WaitSeconds;
      return;
    case StepKind::WaitUntil:
      // Looked at from the next frame on: the frame of a move asks about the
      // board only in its own frame step, after this one.
      _untilGiveUp = std::chrono::steady_clock::now() + _env.untilLimit;
      _phase = Phase::WaitUntil;
      return;
    case StepKind::Tap: {
      std::string why;
      Node* node = FindByPath(step.path, why);
      if (!node) {
        if (!step.optional) Fail(step, why);
        return;
      }
      StartTapOn(step, node, step.path);
      return;
    }
    case StepKind::TapCell:
      RevealCell(step, step.index);
      return;
    case StepKind::Drag:
      RevealCell(step, step.fromCell);
      return;
    case StepKind::Key:
      PressKey(step);
      return;
    case StepKind::Screenshot:
      _pendingShot = step.file;
      _shotStep = &step;
      return;
    case StepKind::Dump: {
      std::string error;
      nlohmann::json state = _env.dumpState ? _env.dumpState() : nlohmann::json::object();
      if (!WriteJson(step.file, state, error)) Fail(step, error);
      return;
    }
    case StepKind::Scroll:
      StartScroll(step);
      return;
    case StepKind::Quit:
      _quit = true;
      return;
  }
}

void AutomationDriver::StartScroll(const ScriptStep& step) {
  std::string why;
  Node* node = FindByPath(step.path, why);
  if (!node) {
    Fail(step, why);
    return;
  }
  // The wheel goes to whatever is under the pointer, as a tap does, so the
  // same check tells a hidden or covered view apart from one that scrolls.
  bool missing = false, passing = false;
  if (std::string reason = CheckTappable(*node, missing, passing); !reason.empty()) {
    if (passing && Settle()) return;
    Fail(step, step.path + " " + reason);
    return;
  }
  _pressAt = node->WorldCenter();
  _env.scene->Events().Wheel(_pressAt, static_cast<float>(step.dy));
  // The first turn was made just above: frames = 3 leaves two for the Scrolling phase.
  _scrollFramesLeft = step.frames - 1;
  if (_scrollFramesLeft > 0) _phase = Phase::Scrolling;
}

void AutomationDriver::AfterDraw() {
  if (!_pendingShot) return;
  std::string error;
  if (!_env.screenshot)
    error = "this run draws nothing";
  else if (!_env.screenshot(*_pendingShot, error) && error.empty())
    error = "cannot write " + _pendingShot->string();
  if (!error.empty()) Fail(*_shotStep, error);
  _pendingShot.reset();
}

void AutomationDriver::PressKey(const ScriptStep& step) {
  if (step.key == "back") {
    _env.scene->GetInput().backKeyDown = true;
    return;
  }
  // Other keys go where the keyboard's go: the frame's key feed, which the
  // keyboard navigation and the screens' shortcut relays read.
  std::vector<std::string> bound = {"left", "right", "up", "down", "return", "space", "tab", "shift+tab"};
  for (const std::string& key : KeyBindings::BoundKeys())
    if (std::find(bound.begin(), bound.end(), key) == bound.end()) bound.push_back(key);
  if (std::find(bound.begin(), bound.end(), step.key) == bound.end()) {
    std::string known = "back";
    for (const std::string& key : bound) known += ", " + key;
    Fail(step, "no key \"" + step.key + "\" moves, selects or is a shortcut (known: " + known + ")");
    return;
  }
  KeyFeed::Current().Press(step.key);
}

void AutomationDriver::RevealCell(const ScriptStep& step, int index) {
  std::string why;
  if (!_env.revealCell) why = "no board is showing";
  if (why.empty() && _env.revealCell(index, why)) {
    // The view can be looked up only from the next frame on, so the press waits for it in
    // Revealing.
    _resumeFrame = _frame + 1;
    _phase = Phase::Revealing;
    return;
  }
  if (why.empty()) why = "no board is showing";
  Fail(step, "cell " + std::to_string(index) + ": " + why);
}

void AutomationDriver::PressRevealed(const ScriptStep& step) {
  if (step.kind == StepKind::TapCell) {
    if (Node* cell = Cell(step, step.index)) StartTapOn(step, cell, "cell " + std::to_string(step.index));
    return;
  }
  Node* from = Cell(step, step.fromCell);
  if (!from) return;
  Node* to = Cell(step, step.toCell);
  if (!to) return;
  // Both ends are checked before the pointer goes down, so a covered target cannot leave a drag
  // half done.
  for (auto [node, index] : {std::pair{from, step.fromCell}, std::pair{to, step.toCell}}) {
    bool missing = false, passing = false;
    if (std::string why = CheckTappable(*node, missing, passing); !why.empty()) {
      if (passing && Settle()) return;
      Fail(step, "cell " + std::to_string(index) + " " + why);
      return;
    }
  }
  _dragFrom = from->WorldCenter();
  _dragTo = to->WorldCenter();
  Press(_dragFrom);
  _dragStep = 0;
  _phase = Phase::Dragging;
}

// On nullptr the outcome is already settled, either a retry is scheduled or the step has failed,
// so callers just return.
Node* AutomationDriver::Cell(const ScriptStep& step, int index) {
  std::string why;
  Node* cell = _env.cellView ? _env.cellView(index, why) : nullptr;
  if (!cell) {
    // A cell on the board without a view is being rebuilt (the list moves
    // after a row went): reveal it again.
    if (!why.empty() && Settle()) return nullptr;
    if (why.empty()) why = "no board is showing";
    Fail(step, "cell " + std::to_string(index) + ": " + why);
  }
  return cell;
}

bool AutomationDriver::Settle() {
  const double now = _env.clock->Time();
  // The first blocked try at time 10.0 sets the deadline to 13.0; later tries keep it, and from
  // 13.0 on the caller fails the step.
  if (!_settleUntil) _settleUntil = now + kSettleSeconds;
  if (now + 1e-6 >= *_settleUntil) return false;
  _phase = Phase::Settling;
  return true;
}

bool AutomationDriver::StartTapOn(const ScriptStep& step, Node* node, const std::string& what) {
  bool missing = false, passing = false;
  if (std::string why = CheckTappable(*node, missing, passing); !why.empty()) {
    // A hidden or switched-off node is never waited for: an optional tap skips it, others fail at
    // once. Only a cover marked as passing leads to a retry.
    if (missing && step.optional) return false;
    if (passing && Settle()) return false;
    Fail(step, what + " " + why);
    return false;
  }
  // The point is stored because the release next frame uses it again, even if the node has moved
  // by then.
  _pressAt = node->WorldCenter();
  Press(_pressAt);
  _phase = Phase::TapHeld;
  return true;
}

void AutomationDriver::Press(Vec2 at) {
  EventSystem& events = _env.scene->Events();
  // Arrive first, as a finger's touch does on a hover-less screen: the
  // press then finds the hover state a real pointer would have made.
  events.PointerMove(at);
  events.PointerDown(at);
}

Node* AutomationDriver::FindByPath(const std::string& path, std::string& why) const {
  return FindNodeByPath(*_env.scene, path, why);
}

std::string AutomationDriver::CheckTappable(Node& node, bool& missing) const {
  bool passing = false;
  return CheckTappable(node, missing, passing);
}

// Tests run from the node's own state to what lies over it, and the first obstacle gives the
// reason. Only the first three set `missing` and only a cover can set `passing`, so the two are
// never true together.
std::string AutomationDriver::CheckTappable(Node& node, bool& missing, bool& passing) const {
  missing = false;
  passing = false;
  if (!node.ActiveInHierarchy()) {
    missing = true;
    const Node* off = OutermostInactive(node);
    return "is hidden (" + (off ? off->Path() : node.Path()) + " is not showing)";
  }
  // Switched off is not showing as a button either: an optional tap skips it.
  if (!Group::InteractableAt(node)) {
    missing = true;
    return "is not interactable (a group above it is switched off)";
  }
  if (Button* b = node.GetComponentInParent<Button>(); b && !b->IsInteractable()) {
    missing = true;
    return "is not interactable (its button is switched off)";
  }
  const Vec2 centre = node.WorldCenter();
  Node* hit = _env.scene->Events().Raycast(centre);
  if (!hit) return "takes no touches at its centre (nothing there is hit)";
  // A hit on something inside the node counts as reaching it, such as a label drawn on a button.
  if (!hit->IsChildOf(node)) {
    passing = _env.passingCover && _env.passingCover(*hit);
    return "is covered by " + hit->Path();
  }
  return {};
}

}  // namespace tenfold
