#pragma once
// Main: the application object's game-side state. It owns the back-key stack
// that screens push their close action on while they are shown, records the
// first launch, and flushes the settings store when the application pauses,
// resumes or quits. The start-up order and the native frame loop live in the
// app layer, which installs the exit action (the host's "exit").
//
// Before each of those flushes the before-save action runs (the app installs
// one that writes the boards' changes still waiting for their frame's save),
// so a flush holds the game exactly as it stands.
//
// Back key: with an empty stack the store is flushed and the exit action runs;
// otherwise the top action runs without being popped (closing its screen pops
// it), so pushes and pops must pair in order, or an entry is removed by the
// id its push returned (a screen that may close while a later one is still
// up, such as a chooser that starts the game screen as it closes).

#include <functional>
#include <vector>

#include "foundation/Singleton.h"

namespace tenfold {

// The languages with a text table. The values are stored ("key_Language"):
// any other stored number reads as Chinese.
enum class EAppLanguage { Chinese = 1, English = 2 };

class Main : public Singleton<Main> {
 public:
  static constexpr const char* kFirstLaunchKey = "MainIsFirstLaunchGame";

  // Reads and records "MainIsFirstLaunchGame" (step 2 of start-up).
  void RecordFirstLaunch();
  bool IsFirstLaunchGame() const { return _isFirstLaunchGame; }

  int AddKeyEscapeEvt(std::function<void()> action);
  void RemoveTopKeyEscapeEvt();
  void RemoveKeyEscapeEvt(int id);
  std::size_t KeyEscapeCount() const { return _keyEscapeEvt.size(); }

  // The back key went down this frame.
  void OnBackKey();
  // What the empty-stack back key asks of the host after the store is flushed.
  // A front end with nothing to quit to (the browser's page) sets none.
  void SetExitAction(std::function<void()> exitAction) { _exitAction = std::move(exitAction); }
  bool CanExit() const { return static_cast<bool>(_exitAction); }
  // The store flushed, then the exit action (the home screen's quit).
  void Exit();

  // What must reach the settings store before it is flushed.
  void SetBeforeSaveAction(std::function<void()> action) { _beforeSave = std::move(action); }

  // Application paused, resumed or quitting: flush the settings store.
  void OnApplicationPause(bool paused);
  void OnApplicationQuit();
  // The before-save action, then the store written to disk at once.
  void SaveNow();

  // The language of the texts in use (set by the text tables' manager).
  EAppLanguage CurrentLanguage() const { return _currentLanguage; }
  void SetCurrentLanguage(EAppLanguage language) { _currentLanguage = language; }

 private:
  struct KeyEscapeEntry {
    int id;
    std::function<void()> action;
  };
  std::vector<KeyEscapeEntry> _keyEscapeEvt;
  int _nextKeyEscapeId = 1;
  std::function<void()> _exitAction;
  std::function<void()> _beforeSave;
  EAppLanguage _currentLanguage = EAppLanguage::Chinese;
  bool _isFirstLaunchGame = false;
};

}  // namespace tenfold
