#pragma once
// CellViewFinder: the view that shows a list position of the current board,
// for whatever acts on the board as a finger would (the automation driver).
//
// The endless boards keep views only for the rows near the view, so a
// position first has to be brought into sight: Reveal scrolls the board's
// list grid (UIDynamic) so that the position's row is built and centred in
// the viewport, unless its view is already fully inside it. The scroll takes
// effect at once; the view is drawn where it now stands from the next frame
// on, so callers look the view up (ViewOf) a frame later.
//
// Positions are list positions: 9 * row + column. On the survival board the
// position names a place of the 12 x 9 grid (row 0 at the bottom); an empty
// place has no view.
#include <string>

namespace tenfold {

class MapBase;
class Node;

class CellViewFinder {
 public:
  // Scrolls the position into sight. false with the reason when no board is
  // current or the board has no cell there.
  static bool Reveal(int position, std::string& why);
  // The scene node of the position's view, or nullptr with the reason (no
  // board, no such cell, or the cell has no view right now).
  static Node* ViewOf(int position, std::string& why);

 private:
  static MapBase* Board(std::string& why);
};

}  // namespace tenfold
