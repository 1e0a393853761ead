/*
 * Finds the view that draws a given board position and scrolls the endless grid when that cell is
 * not in full sight. Reveal and ViewOf both go from the current board to the cell and on to its
 * view, and explain a failure in why. ViewOf never scrolls, so a cell out of sight needs Reveal
 * first.
 */
#include "play/presentation/CellViewFinder.h"

#include "board/Map_Endless.h"
#include "board/Map_Survival.h"
#include "board/NumNode.h"
#include "engine/scene/Node.h"
#include "engine/scene/ScrollView.h"
#include "play/game/LevelManager.h"
#include "play/presentation/Placement.h"
#include "uikit/UIDynamic.h"

namespace tenfold {

namespace {

NumNode* CellAt(MapBase& board, int position) {
  if (position < 0) return nullptr;
  if (auto* survival = dynamic_cast<Map_Survival*>(&board))
    return survival->NodeAt(NodeIndex::SwitchIndex(position));
  if (position >= static_cast<int>(board.NodeList.size())) return nullptr;
  return board.NodeList[static_cast<size_t>(position)];
}

// On survival the message leaves out the count, since positions there are places and the number of
// cells does not bound them.
std::string NoCell(MapBase& board, int position) {
  if (dynamic_cast<Map_Survival*>(&board))
    return "the board has no cell at position " + std::to_string(position);
  return "the board has " + std::to_string(board.NodeList.size()) + " cells, none at position " +
         std::to_string(position);
}

// True when the whole cell is inside: a cell from 90 to 110 cut at 100 leaves 90 to 100, which
// differs from the cell.
bool InsideViewport(const Node& view, const UIDynamic& grid) {
  const ScrollView* scroll = grid.ScrollRect();
  const Node* viewport = scroll ? scroll->Viewport() : nullptr;
  if (!viewport) return true;  // nothing clips the rows
  const Rect cell = view.WorldRect();
  return Rect::Intersect(cell, viewport->WorldRect()) == cell;
}

}  // namespace

// Writes why on failure alone; on success the caller's text stays as it was.
MapBase* CellViewFinder::Board(std::string& why) {
  LevelManager* level = LevelManager::FindInstance();
  MapBase* board = level ? level->CurMap : nullptr;
  if (!board) why = "no board is current";
  return board;
}

// True means the position holds a cell and any jump needed was asked for; it does not promise a
// view, which ViewOf reports.
bool CellViewFinder::Reveal(int position, std::string& why) {
  MapBase* board = Board(why);
  if (!board) return false;
  NumNode* cell = CellAt(*board, position);
  if (!cell) {
    why = NoCell(*board, position);
    return false;
  }
  auto* endless = dynamic_cast<Map_Endless*>(board);
  auto* grid = endless ? dynamic_cast<UIDynamic*>(endless->imgParent) : nullptr;
  if (!grid) return true;  // the survival grid shows every place
  // A cell already in full sight returns here, so the rows do not move without need. One with no
  // view, or partly clipped, goes on to the jump.
  if (const Node* view = Placement::NodeOfView(board->ViewOf(cell)); view && InsideViewport(*view, *grid))
    return true;
  grid->JumpToIndex(position);
  return true;
}

Node* CellViewFinder::ViewOf(int position, std::string& why) {
  MapBase* board = Board(why);
  if (!board) return nullptr;
  NumNode* cell = CellAt(*board, position);
  if (!cell) {
    why = NoCell(*board, position);
    return nullptr;
  }
  Node* view = Placement::NodeOfView(board->ViewOf(cell));
  if (!view) why = "the cell at position " + std::to_string(position) + " has no view";
  return view;
}

}  // namespace tenfold
