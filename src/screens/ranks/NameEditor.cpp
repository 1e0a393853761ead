/*
 * Edits a copy of a name in a buffer and redraws the target text from it every frame. Begin
 * registers Step with the scheduler and puts Cancel on the back key; Stop undoes both, and Finish
 * and Cancel go through it before they touch the text. The target must stay alive for as long as
 * the edit runs.
 */
#include "screens/ranks/NameEditor.h"

#include "engine/scene/KeyFeed.h"
#include "engine/scene/Text.h"
#include "foundation/Callback.h"
#include "foundation/Context.h"
#include "foundation/Main.h"
#include "foundation/Scheduler.h"

namespace tenfold {

namespace {

// Length of the UTF-8 sequence a lead byte starts; 0 for a continuation byte.
std::size_t SequenceLength(unsigned char lead) {
  // The high bits of the lead byte give the length: 0xE4 masked with 0xF0 is 0xE0, so three bytes.
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

}  // namespace

NameEditor::~NameEditor() {
  // Stop leaves the target text alone, as its node may already be gone.
  if (_editing) Stop();
}

void NameEditor::Begin(Text* target, const std::string& current, std::size_t maxBytes,
                       std::function<void(const std::string&)> onDone) {
  // Ending a running edit first keeps it to one updater and one back-key action.
  if (_editing) Cancel();
  _target = target;
  _old = _buffer = current;
  _maxBytes = maxBytes;
  _onDone = std::move(onDone);
  _editing = true;
  Scheduler::Instance().AddUpdater(MAKE_CALLBACK(this, &NameEditor::Step));
  Main::Instance().AddKeyEscapeEvt([this] { Cancel(); });
  Show();
}

void NameEditor::Stop() {
  _editing = false;
  if (!Context::HasCurrent()) return;
  if (Scheduler* s = Scheduler::FindInstance()) s->RemoveUpdater(MAKE_CALLBACK(this, &NameEditor::Step));
  if (Main* m = Main::FindInstance()) m->RemoveTopKeyEscapeEvt();
}

void NameEditor::Finish() {
  if (!_editing) return;
  Stop();
  // The callback is moved out before it runs, so it may call Cancel or Begin without destroying
  // the function being executed.
  auto done = std::move(_onDone);
  _onDone = nullptr;
  if (_target) _target->text = _buffer;
  if (done) done(_buffer);
}

void NameEditor::Cancel() {
  if (!_editing) return;
  Stop();
  _onDone = nullptr;
  if (_target) _target->text = _old;
}

void NameEditor::Show() {
  if (_target) _target->text = _buffer + kCaret;
}

void NameEditor::Step() {
  if (!_editing) return;
  const KeyFeed& keys = KeyFeed::Current();
  const std::string& typed = keys.Typed();
  for (std::size_t i = 0; i < typed.size();) {
    const std::size_t n = SequenceLength(static_cast<unsigned char>(typed[i]));
    if (n == 0 || i + n > typed.size()) break;  // not UTF-8: the rest is dropped
    const bool control = n == 1 && (static_cast<unsigned char>(typed[i]) < 0x20 || typed[i] == 0x7F);
    // A character that does not fit is skipped whole. With 8 of 10 bytes used, a three-byte
    // character is dropped, but a following "a" still goes in.
    if (!control && _buffer.size() + n <= _maxBytes) _buffer.append(typed, i, n);
    i += n;
  }
  if (keys.WasPressed("backspace") && !_buffer.empty()) {
    // Steps back over continuation bytes to the lead byte. For the bytes 61 C3 A9, end moves from
    // 2 to 1, and the erase leaves 61.
    std::size_t end = _buffer.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(_buffer[end]) & 0xC0) == 0x80) --end;
    _buffer.erase(end);
  }
  if (keys.WasPressed("return") || keys.WasPressed("keypad enter")) {
    Finish();
    // Going on to Show would put the caret back behind the finished name.
    return;
  }
  Show();
}

}  // namespace tenfold
