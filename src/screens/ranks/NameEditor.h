#pragma once
// NameEditor: typing a name into a text on the desktop. While editing, the
// text shows what was typed with a caret; each frame takes the keyboard's
// typed text (KeyFeed::Typed), Backspace removes the last character, Return
// (or the keypad's Enter) finishes and hands the name to `onDone`, and the
// back key gives up (the text goes back to the old name). The name is kept to
// `maxBytes` of UTF-8 and never split inside a character; line breaks and
// other control characters are dropped.
#include <cstddef>
#include <functional>
#include <string>

namespace tenfold {

class Text;

class NameEditor {
 public:
  ~NameEditor();

  void Begin(Text* target, const std::string& current, std::size_t maxBytes,
             std::function<void(const std::string&)> onDone);
  // Ends with the typed name (onDone) or without it.
  void Finish();
  void Cancel();
  bool IsEditing() const { return _editing; }
  const std::string& Buffer() const { return _buffer; }

  // The per-frame step (a scheduler updater while editing).
  void Step();

  static constexpr const char* kCaret = "|";

 private:
  void Stop();
  void Show();

  Text* _target = nullptr;
  std::string _buffer;
  std::string _old;
  std::size_t _maxBytes = 0;
  std::function<void(const std::string&)> _onDone;
  bool _editing = false;
};

}  // namespace tenfold
