/*
 * Turns one frame's key presses into cursor moves, focus steps and cell taps. Update brings the
 * cursor up to date, lets a new pointer press reset both marks, then offers the feed's keys in a
 * fixed order: arrows, Tab, and last Enter. A key leaves the feed only when a branch answers it.
 * The cursor and the focus are shared singletons, and a step that lands the focus on a button
 * hides the cursor.
 */
#include "play/boot/KeyNavigation.h"

#include <algorithm>
#include <utility>

#include "board/NumNode.h"
#include "engine/scene/Input.h"
#include "engine/scene/KeyFeed.h"
#include "engine/scene/Scene.h"
#include "play/presentation/BoomSelectHandler.h"
#include "play/presentation/CellCursor.h"
#include "uikit/KeyFocus.h"

namespace tenfold::KeyNavigation {

namespace {

struct Arrow {
  const char* key;
  CursorMove move;
};
constexpr Arrow kArrows[] = {{"left", CursorMove::Left},
                             {"right", CursorMove::Right},
                             {"up", CursorMove::Up},
                             {"down", CursorMove::Down}};
constexpr const char* kEnterKeys[] = {"return", "keypad enter", "space"};

bool PointerBegan(const Input& input) {
  // Only the start of a touch counts, so a finger held or dragged does not reset the marks again
  // on later frames.
  return std::any_of(input.touches.begin(), input.touches.end(),
                     [](const Touch& t) { return t.phase == TouchPhase::Began; });
}

// Enter on the aimed bomb's centre sets it off: the game screen's shortcut
// does that, as a tap on its button would.
bool LeftForTheBomb(const CellCursor& cursor) {
  const BoomSelectHandler& bomb = BoomSelectHandler::Instance();
  // Also true while the cursor is hidden, so Enter then stays in the feed instead of showing the
  // cursor.
  return bomb.IsEnable() && (!cursor.Visible() || cursor.ReachableCell() == bomb.BoomCenter());
}

void AnswerEnter(KeyFeed& keys, CellCursor& cursor, KeyFocus& focus) {
  for (const char* key : kEnterKeys) {
    // WasPressed only looks: the key must stay in the feed when no branch below answers it, as
    // when Select returns false.
    if (!keys.WasPressed(key)) continue;
    if (focus.Focused()) {
      keys.Take(key);
      focus.PressFocused();
      continue;
    }
    if (!cursor.BoardInPlay() || LeftForTheBomb(cursor)) continue;
    if (!cursor.Visible()) {
      keys.Take(key);
      cursor.Show();
    } else if (cursor.Select()) {
      keys.Take(key);
    }
  }
}

}  // namespace

void Update(Scene& scene) {
  CellCursor& cursor = CellCursor::Instance();
  KeyFocus& focus = KeyFocus::Instance();
  cursor.Update();
  if (PointerBegan(scene.GetInput())) {
    cursor.Hide();
    focus.Clear();
  }
  KeyFeed& keys = KeyFeed::Current();
  // Tested after the pointer check, so a touch resets the marks even in a frame without keys.
  if (keys.Pressed().empty()) return;
  for (const Arrow& arrow : kArrows) {
    if (!keys.Take(arrow.key)) continue;
    if (cursor.BoardInPlay()) {
      focus.Clear();
      cursor.Move(arrow.move);
    } else {
      focus.Next(arrow.move == CursorMove::Left || arrow.move == CursorMove::Up);
      if (focus.Focused()) cursor.Hide();
    }
  }
  // Over to the buttons: the cursor steps aside, keeping its place.
  for (const auto& [key, backwards] : {std::pair{"tab", false}, std::pair{"shift+tab", true}}) {
    if (!keys.Take(key)) continue;
    focus.Next(backwards);
    if (focus.Focused()) cursor.Hide();
  }
  // Enter comes last: with Tab and Enter in one frame, Tab moves the focus first and Enter presses
  // the newly focused button.
  AnswerEnter(keys, cursor, focus);
}

void LateUpdate() {
  CellCursor::Instance().LateUpdate();
  KeyFocus::Instance().LateUpdate();
}

}  // namespace tenfold::KeyNavigation
