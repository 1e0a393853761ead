#pragma once
// CellCursor: the board's keyboard (and controller) cursor. Hidden until the
// first arrow key; then a frame over one cell that the arrows move by the
// rules' reading order (CursorStep), scrolling the rows so its cell stays in
// sight. Select taps the cell under it exactly as a finger would, through
// the scene's hit testing: whatever covers the cell (a pop-up, the
// tutorial's mask) keeps the tap from it, and the selection, the bomb's and
// the swap's aiming take the tap as they take a finger's. A finger, the
// mouse or a move to the buttons (Tab) hides the cursor (KeyNavigation says
// when) but it keeps its place: the next arrow shows it on the same cell.
// It forgets its place with its board (a new game, another mode).
//
// The frame lives in the board scene ("/Map_Bottom/MaskRect/KeyCursor", like
// the bomb's marker) and sits on the cursor's cell view after every frame's
// moves; without it the cursor works the same and shows nothing.
#include <optional>

#include "engine/scene/Node.h"
#include "foundation/Singleton.h"
#include "play/input/CursorStep.h"

namespace tenfold {

class MapBase;
class NumNode;

class CellCursor : public Singleton<CellCursor> {
 public:
  static constexpr const char* kMarkParentPath = "/Map_Bottom/MaskRect";
  static constexpr const char* kMarkName = "KeyCursor";
  // How long the rows glide to keep the cursor's cell in sight.
  static constexpr float kScrollTime = 0.1f;

  // Finds the frame in the current scene; false (with an error line) when
  // it is not there.
  bool BindScene();
  void SetMark(Node* mark);

  // The cursor's board position; nullopt while hidden.
  std::optional<int> Position() const;
  bool Visible() const { return _board != nullptr && _shown; }
  // Shows the cursor where it was hidden on this board, or on a sensible
  // first cell (the selected one, the bomb's centre, else the first cell in
  // sight); false when no board is playing.
  bool Show();
  // One step; a hidden cursor shows instead of stepping.
  void Move(CursorMove move);
  // Hides it, keeping its place.
  void Hide();
  // Hides it and forgets its place (a new scene).
  void Forget();

  // A board is playing and a tap could reach one of its cells: the arrows
  // are the cursor's.
  bool BoardInPlay() const;
  // The cell under the cursor, when a tap there would reach it.
  NumNode* ReachableCell() const;
  // Taps the cell under the cursor: pressed now, released at the next
  // Update. False when there is nothing to tap (hidden, covered, no view yet,
  // or a finger is down).
  bool Select();

  // Per frame, before the selection's step: the release of the last tap,
  // and a board that went away or shrank.
  void Update();
  // After the tweens: the frame over the cursor's cell view.
  void LateUpdate();

 private:
  MapBase* CurrentBoard() const;
  int CellCount(const MapBase& board) const;
  NumNode* CellAt(const MapBase& board, int position) const;
  int StartPosition(MapBase& board) const;
  void KeepInSight();
  Node* ViewAt(int position) const;

  MapBase* _board = nullptr;  // the board the place is on
  bool _shown = false;
  int _position = 0;
  bool _releasePending = false;
  Vec2 _pressedAt;
  NodeHandle _mark;
};

}  // namespace tenfold
