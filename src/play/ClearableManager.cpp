/*
 * Tracks whether the current board can still be cleared, by handing snapshots of it to a solver
 * and polling for the verdict. Update drives it once per frame: a different board or change count
 * submits a new job, and later frames tick the runner until a result becomes the new state. State
 * changes all pass through SetState, which tells the listeners.
 */
#include "play/ClearableManager.h"

#include "board/MapBase.h"
#include "board/solver/SolverSnapshot.h"
#include "engine/core/SettingsStore.h"
#include "foundation/Context.h"
#include "play/GameManager.h"
#include "play/LevelManager.h"

namespace tenfold {

const char* ToString(EClearableState state) {
  switch (state) {
    case EClearableState::Hidden: return "Hidden";
    case EClearableState::Thinking: return "Thinking";
    case EClearableState::Clearable: return "Clearable";
    case EClearableState::NotClearable: return "NotClearable";
    case EClearableState::Unknown: return "Unknown";
  }
  return "Hidden";
}

ClearableManager::~ClearableManager() = default;

bool ClearableManager::Enabled() const {
  return Context::Current().Store().GetInt(kShowKey, 0) == 1;
}

void ClearableManager::SetEnabled(bool on) {
  if (Enabled() == on) return;
  Context::Current().Store().SetInt(kShowKey, on ? 1 : 0);
  // Switched on: the next frame step asks about the board as it stands.
  if (!on) Stop();
}

// Forgetting the board makes the next Update treat it as new, so the replacement runner gets a job
// even if no move was made.
void ClearableManager::SetRunner(std::unique_ptr<SolverRunner> runner) {
  _runner = std::move(runner);
  _map = nullptr;
}

SolverRunner& ClearableManager::Runner() {
  if (!_runner) _runner = SolverRunner::CreateDefault();
  return *_runner;
}

void ClearableManager::SetState(EClearableState state, int addsNeeded) {
  // Listeners hear only real changes; the same state with another number of adds still counts as
  // one.
  if (state == _state && addsNeeded == _addsNeeded) return;
  _state = state;
  _addsNeeded = addsNeeded;
  OnStateChange.Invoke();
}

void ClearableManager::Stop() {
  if (_runner) _runner->Cancel();
  _map = nullptr;
  SetState(EClearableState::Hidden);
}

void ClearableManager::Update() {
  const GameManager* game = GameManager::FindInstance();
  const LevelManager* level = LevelManager::FindInstance();
  MapBase* map = level ? level->CurMap : nullptr;
  if (!map || !game || !game->IsGameStart() || !Enabled()) {
    // _map can be set while the state is Hidden, after a board that gave no snapshot. Stop forgets
    // it, so the board is examined afresh once play resumes.
    if (_state != EClearableState::Hidden || _map) Stop();
    return;
  }
  if (map != _map || map->ChangeCount() != _mapChanges) {
    _map = map;
    // Remembered before the snapshot is tried, so a board that yields none is not tried again
    // every frame, only after its next change.
    _mapChanges = map->ChangeCount();
    std::optional<SolverBoard> board = SolverBoardOf(*map);
    if (!board) {
      if (_runner) _runner->Cancel();
      SetState(EClearableState::Hidden);
      return;
    }
    Runner().Submit(SolverJob{++_generation, std::move(*board), kMaxAdds, _budget});
    SetState(EClearableState::Thinking);
  }
  if (!_runner) return;
  _runner->Tick();
  std::optional<SolverJobResult> done = _runner->TakeResult();
  // Drops an answer to an older position: once job 4 is submitted, a result marked 3 changes
  // nothing.
  if (!done || done->generation != _generation) return;
  switch (done->result.verdict) {
    case SolverVerdict::Cleared: SetState(EClearableState::Clearable, done->result.adds); break;
    case SolverVerdict::NotWithin: SetState(EClearableState::NotClearable); break;
    case SolverVerdict::Unknown: SetState(EClearableState::Unknown); break;
  }
}

}  // namespace tenfold
