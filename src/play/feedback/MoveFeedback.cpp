/*
 * Shows a board's move through sounds, effects, flying points and gifts. OnMove keeps the move's
 * board in _board while it works, hands the move to Survival or Endless, and then has the views
 * refreshed. The helpers find a cell's view through that board and skip a cell that has none.
 * Flights outlast the move: Flight keeps their handles in _flights, and undoing the sum finishes
 * the one that is still running.
 */
#include "play/feedback/MoveFeedback.h"

#include <algorithm>

#include "board/BoardTimings.h"
#include "board/Map_Survival.h"
#include "board/NumNode.h"
#include "board/seams/BoardSeams.h"
#include "board/seams/ICellView.h"
#include "board/seams/SoundNames.h"
#include "engine/scene/Node.h"
#include "foundation/MDebug.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "play/input/ScrollSpeedControl.h"
#include "play/presentation/FullScreenMask.h"
#include "play/presentation/MapEffectManager.h"
#include "play/presentation/NumItem.h"
#include "play/presentation/Placement.h"
#include "play/rewards/PropGiftManager.h"

namespace tenfold {

namespace {

void Sound(const char* name) {
  BoardSeams::Get().Sound().PlayOneShot(name);
}

// Looks the manager up with FindInstance, so callers test the pointer before using it.
PropGiftManager* Gifts() {
  return PropGiftManager::FindInstance();
}

void RowsChanged(MapBase* board) {
  if (ScrollSpeedControl* control = ScrollSpeedControl::Current()) control->OnMapChange(board);
}

}  // namespace

// Null for a null cell and whenever no move is being shown. Code that runs later, such as the
// landing callback in Flight, cannot rely on it and holds its own node handle.
ICellView* MoveFeedback::ViewOf(const NumNode* cell) const {
  return cell != nullptr && _board != nullptr ? _board->ViewOf(cell) : nullptr;
}

void MoveFeedback::Burst(const NumNode* cell, float delay) const {
  MapEffectManager* effects = MapEffectManager::Current();
  if (ICellView* view = ViewOf(cell); effects && view) effects->ShowClearBurst(view, delay);
}

void MoveFeedback::FlyScore(const NumNode* cell, int points) const {
  // Zero points are sent as well; a caller that wants none shown, as for a sum, tests them first.
  if (ICellView* view = ViewOf(cell)) MessageCenter::SendMessage(MessageID::MAP_FLY_SCORE, view, points);
}

MoveFeedback::MoveFeedback() {
  // Creating the instance is what installs it, which is why Initialize has nothing to do.
  BoardSeams::Get().SetFeedback(this);
}

MoveFeedback::~MoveFeedback() {
  // The seams may already be gone, or may hold another feedback by now, which must stay installed.
  if (BoardSeams* seams = BoardSeams::FindInstance(); seams && &seams->Feedback() == this)
    seams->SetFeedback(nullptr);
}

void MoveFeedback::OnMove(const MoveShown& move) {
  if (move.board == nullptr) return;
  _board = move.board;
  if (dynamic_cast<Map_Survival*>(move.board))
    Survival(move);
  else
    Endless(move);
  // What the move shows is under way (a digit held for its flight, a swap's
  // change): now every view shows its cell as the move left it.
  move.board->RefreshViews();
  // Cleared so that no pointer to the board is kept between moves.
  _board = nullptr;
}

void MoveFeedback::AnimateSwap(const MoveShown& move) {
  // The cells already hold their new digits: after swapping a 3 with a 7, the first view animates
  // to 7 and the second to 3.
  for (const NumNode* cell : {move.first, move.second})
    if (ICellView* view = ViewOf(cell)) view->ChangeNumWithAnim(cell->Number);
}

// ---- endless boards -----------------------------------------------------------

void MoveFeedback::RowsRemoved(const MoveShown& move) {
  for (const NumNode* head : move.rows) {
    // The view supplies the row's place, so a row whose head has none gets no sweep, no gifts and
    // no touch block.
    ICellView* view = ViewOf(head);
    if (view == nullptr) continue;
    if (MapEffectManager* effects = MapEffectManager::Current()) effects->ShowRowSweep(view);
    if (PropGiftManager* gifts = Gifts()) gifts->GetGiftInLine(view->BoardPosition());
    if (FullScreenMask* mask = FullScreenMask::Current()) mask->SetEnable(kRowBlockSeconds);
  }
}

void MoveFeedback::Endless(const MoveShown& move) {
  using Kind = MoveShown::Kind;
  // An undone swap needs nothing here, since the refresh in OnMove shows the old digits again. An
  // undone sum lands its flight first, or the digit would arrive and burst after the cells were
  // restored.
  if (move.undone) {
    if (move.kind == Kind::Sum) LandFlightTo(move.second);
    if (move.kind == Kind::Pair || move.kind == Kind::Sum) {
      if (PropGiftManager* gifts = Gifts())
        for (const NumNode* cell : move.cells)
          if (ICellView* view = ViewOf(cell)) gifts->GetGiftInPosition(view->BoardPosition());
    }
    if (move.kind != Kind::Swap) RowsChanged(move.board);
    return;
  }
  switch (move.kind) {
    case Kind::Pair: {
      Sound(Const::Sound::Number_delete);
      Burst(move.first, 0.f);
      Burst(move.second, Const::AnimTime::MergeDelayTime);
      RowsRemoved(move);
      // The second cell is preferred for the points and the gift. If neither cell has a view, the
      // error is logged and both are skipped.
      const NumNode* scoreCell = ViewOf(move.second) != nullptr ? move.second : move.first;
      ICellView* scoreView = ViewOf(scoreCell);
      if (scoreView == nullptr) {
        MDebug::LogError("ERROR:All merge item is null");
      } else {
        if (move.rows.empty())
          if (PropGiftManager* gifts = Gifts()) gifts->DoMerge(scoreView->BoardPosition());
        FlyScore(scoreCell, move.points);
      }
      break;
    }
    case Kind::Sum:
      Sound(Const::Sound::Number_delete);
      Flight(move);
      RowsRemoved(move);
      if (move.points != 0) FlyScore(move.first, move.points);
      break;
    case Kind::Bomb:
      Explosion(move);
      RowsRemoved(move);
      break;
    case Kind::Add:
      // Nothing to show, but it must still break rather than return, so that RowsChanged runs
      // below.
      break;
    case Kind::Swap:
      Sound(Const::Sound::Swap);
      AnimateSwap(move);
      // Returns past RowsChanged, because a swap changes digits and not rows.
      return;
  }
  RowsChanged(move.board);
}

void MoveFeedback::Flight(const MoveShown& move) {
  ICellView* from = ViewOf(move.first);
  ICellView* to = ViewOf(move.second);
  MapEffectManager* effects = MapEffectManager::Current();
  // Without a flight the sum still appears, through the refresh in OnMove.
  if (!effects || !from || !to) return;
  // The landing callback only compares this pointer and never reads through it, so the cell need
  // not exist any more by then.
  const NumNode* target = move.second;
  // The landing bursts on the view the digit flew to, while that view lives.
  const NodeHandle landing(Placement::NodeOfView(to));
  // The second cell holds the sum already; its view shows its old digit
  // until the first one lands on it.
  const int old = move.second->Number - move.digit;
  // When a 3 flies to a cell that now holds 8, old is 8 - 3 = 5, the digit its view keeps showing
  // during the flight.
  auto handle = effects->FlyNumber(
      move.digit, move.first->Color, from, to,
      [this, target, landing] {
        std::erase_if(_flights, [target](const Flying& f) { return f.to == target; });
        Node* node = landing.Get();
        auto* view = node ? node->GetComponent<NumItem>() : nullptr;
        if (MapEffectManager* fx = MapEffectManager::Current(); fx && view) fx->ShowClearBurst(view, 0.f);
      },
      old);
  // A flight that is already over is not stored: its entry would have no landing left to remove
  // it.
  if (handle && handle->IsRunning()) _flights.push_back({target, std::move(handle)});
}

void MoveFeedback::LandFlightTo(const NumNode* cell) {
  for (std::size_t i = 0; i < _flights.size(); ++i) {
    if (_flights[i].to != cell) continue;
    // The handle is copied and the entry erased before Complete, because landing may run the
    // callback that erases from _flights too. The copy keeps the handle alive, and the return ends
    // the loop before the changed list is used again.
    auto handle = _flights[i].handle;
    _flights.erase(_flights.begin() + static_cast<std::ptrdiff_t>(i));
    if (handle) handle->Complete();
    return;
  }
}

// ---- the survival board ---------------------------------------------------------

// A bomb's blast at its centre with the points it gave, and a burst on every
// cell it took, on either board.
void MoveFeedback::Explosion(const MoveShown& move) const {
  // Without a view at the centre there is neither blast nor points, yet the cleared cells still
  // burst.
  if (ICellView* centre = ViewOf(move.first)) {
    if (MapEffectManager* effects = MapEffectManager::Current()) effects->ShowExplosion(centre);
    FlyScore(move.first, move.points);
  }
  for (const NumNode* cell : move.cells) Burst(cell, 0.f);
}

void MoveFeedback::Survival(const MoveShown& move) {
  using Kind = MoveShown::Kind;
  // The cast holds because OnMove calls this only after its dynamic_cast succeeded.
  auto* board = static_cast<Map_Survival*>(move.board);
  ISurvivalGrid* grid = board->SurvivalGrid;
  if (move.undone) {
    if (grid == nullptr) return;
    // Cells a pair or a bomb took off come back in place; an add's new cells go.
    if (move.kind == Kind::Pair || move.kind == Kind::Bomb)
      for (NumNode* cell : move.cells) grid->SpawnItem(cell, false);
    if (move.kind == Kind::Add)
      for (const NumNode* cell : move.cells)
        if (ICellView* view = ViewOf(cell)) grid->RecycleItem(view);
    return;
  }
  // Pair and Bomb break and reach the recycling at the end, after their effects have used the
  // views. Add, Swap and Sum return, since recycling would take the views from cells that stay on
  // the board.
  switch (move.kind) {
    case Kind::Pair:
      if (move.cells.size() == 2) FlyScore(move.second, move.points);
      Sound(Const::Sound::Number_delete);
      for (std::size_t i = 0; i < move.cells.size(); ++i) {
        if (ViewOf(move.cells[i]) == nullptr) {
          MDebug::LogError("CmdMergeDelete SetNodeActiveFalse tmp.Item == null");
          continue;
        }
        // The delay grows with the index: none for the first cell, one MergeDelayTime for the
        // second.
        Burst(move.cells[i], Const::AnimTime::MergeDelayTime * static_cast<float>(i));
      }
      break;
    case Kind::Bomb:
      Explosion(move);
      break;
    case Kind::Add:
      if (grid != nullptr)
        for (NumNode* cell : move.cells) grid->SpawnItem(cell, true);
      return;
    case Kind::Swap:
      Sound(Const::Sound::Swap);
      AnimateSwap(move);
      return;
    case Kind::Sum:
      return;
  }
  // The cells that left give their views back to the grid.
  if (grid != nullptr)
    for (const NumNode* cell : move.cells)
      if (ICellView* view = ViewOf(cell)) grid->RecycleItem(view);
}

}  // namespace tenfold
