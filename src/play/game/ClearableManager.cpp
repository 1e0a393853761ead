/*
 * Keeps a verdict on whether the current board can still be cleared. Each frame Update compares
 * the board and its change count with those last asked about; on a difference it answers from the
 * remembered verdicts or submits a copy to the runner. Later frames tick the runner and accept a
 * result only if its generation is the latest. State changes go through SetState, which tells the
 * listeners.
 */
#include "play/game/ClearableManager.h"

#include "board/MapBase.h"
#include "board/SolverSnapshot.h"
#include "engine/core/SettingsStore.h"
#include "foundation/Context.h"
#include "play/game/GameManager.h"
#include "play/game/LevelManager.h"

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
  // A missing setting reads as 0, and a value other than 1 counts as off.
  return Context::Current().Store().GetInt(kShowKey, 0) == 1;
}

void ClearableManager::SetEnabled(bool on) {
  if (Enabled() == on) return;
  Context::Current().Store().SetInt(kShowKey, on ? 1 : 0);
  // Switched on: the next frame step asks about the board as it stands.
  if (!on) Stop();
}

void ClearableManager::SetRunner(std::unique_ptr<SolverRunner> runner) {
  _runner = std::move(runner);
  // Forgetting the board makes the next Update treat it as new, so the new runner is asked about
  // it.
  _map = nullptr;
}

void ClearableManager::SetBudget(const SolverBudget& budget) {
  _budget = budget;
  _known.clear();  // what gave up before may not now
}

SolverRunner& ClearableManager::Runner() {
  // Created at the first search, so a game that never searches never makes a runner.
  if (!_runner) _runner = SolverRunner::CreateDefault();
  return *_runner;
}

void ClearableManager::SetState(EClearableState state, int addsNeeded, std::optional<EndlessMove> next) {
  // Set before the early return, because the next step can differ while state and adds stay the
  // same, for example after a pair is removed along the way. Listeners are not called in that
  // case.
  _wayStep = state == EClearableState::Clearable ? next : std::nullopt;
  if (state == _state && addsNeeded == _addsNeeded) return;
  _state = state;
  _addsNeeded = addsNeeded;
  OnStateChange.Invoke();
}

void ClearableManager::Stop() {
  if (_runner) _runner->Cancel();
  // With no board on record, switching on again asks afresh even if the board has not changed.
  _map = nullptr;
  _asked.reset();
  SetState(EClearableState::Hidden);
}

void ClearableManager::Update() {
  const GameManager* game = GameManager::FindInstance();
  const LevelManager* level = LevelManager::FindInstance();
  MapBase* map = level ? level->CurMap : nullptr;
  if (!map || !game || !game->IsGameStart() || !Enabled()) {
    // Stops once; later idle frames find the state Hidden and no board, and do nothing.
    if (_state != EClearableState::Hidden || _map) Stop();
    return;
  }
  if (map != _map || map->ChangeCount() != _mapChanges) {
    // Recorded before the copy is tried, so a board the solver does not play is not copied again
    // until it changes.
    _map = map;
    _mapChanges = map->ChangeCount();
    std::optional<EndlessState> board = SolverBoardOf(*map);
    if (!board) {
      if (_runner) _runner->Cancel();
      SetState(EClearableState::Hidden);
      return;
    }
    _askedKey = KeyOf(*board);
    if (const Known* known = Recall(_askedKey)) {
      // Seen before (an undo, or a step along a found way): no search.
      if (_runner) _runner->Cancel();
      // If the search had generation 5, this makes it 6, and a late result that still carries 5 is
      // dropped below.
      ++_generation;
      SetState(known->state, known->adds, known->next);
      return;
    }
    // The job takes the board itself, so this copy stays behind for RememberWay to replay the
    // moves on.
    _asked = *board;
    ++_searches;
    Runner().Submit(SolverJob{++_generation, std::move(*board), kMaxAdds, _budget, SolverOptions{}});
    SetState(EClearableState::Thinking);
  }
  if (!_runner) return;
  // Reached in the frame of the Submit too, so a new job gets its first tick at once.
  _runner->Tick();
  std::optional<SolverJobResult> done = _runner->TakeResult();
  if (!done || done->generation != _generation || !_asked) return;
  const SolverResult& r = done->result;
  switch (r.verdict) {
    case SolverVerdict::Cleared:
      RememberWay(*_asked, r.moves);
      SetState(EClearableState::Clearable, r.adds,
               r.moves.empty() ? std::nullopt : std::optional<EndlessMove>(r.moves.front()));
      break;
    case SolverVerdict::NotWithin:
      Remember(_askedKey, EClearableState::NotClearable, 0);
      SetState(EClearableState::NotClearable);
      break;
    case SolverVerdict::Unknown:
      // Remembered too: the same search, asked again, would as a rule give up again.
      Remember(_askedKey, EClearableState::Unknown, 0);
      SetState(EClearableState::Unknown);
      break;
  }
  _asked.reset();
}

std::string ClearableManager::KeyOf(const EndlessState& board) {
  // The prefix keeps equal board texts apart when their pairing rules differ, since the verdict
  // depends on the rules.
  return (board.Rules().pairs == PairRule::Easy ? "E:" : "C:") + board.Text();
}

const ClearableManager::Known* ClearableManager::Recall(const std::string& key) const {
  // The pointer is good only until its entry is dropped or _known is cleared.
  for (const Known& k : _known)
    if (k.key == key) return &k;
  return nullptr;
}

void ClearableManager::Remember(const std::string& key, EClearableState state, int adds,
                                 std::optional<EndlessMove> next) {
  // A known key keeps its place in the queue, so meeting a board again does not delay its removal.
  for (Known& k : _known)
    if (k.key == key) {
      // A way found later (through a board that gave up before) is news.
      if (k.state == EClearableState::Unknown && state == EClearableState::Clearable) k = {key, state, adds, next};
      return;
    }
  if (_known.size() >= kRemembered) _known.pop_front();
  _known.push_back({key, state, adds, next});
}

void ClearableManager::RememberWay(EndlessState board, const std::vector<EndlessMove>& moves) {
  // Every position along the way clears with the rest of it.
  int addsLeft = 0;
  // For a pair, an add and a pair, the count starts at 1: the boards before the first two moves
  // are stored with 1 add, the one before the last with 0.
  for (const EndlessMove& m : moves) addsLeft += m.add ? 1 : 0;
  for (std::size_t i = 0; i < moves.size() && !board.Cleared(); ++i) {
    Remember(KeyOf(board), EClearableState::Clearable, addsLeft, moves[i]);
    board.Apply(moves[i]);
    addsLeft -= moves[i].add ? 1 : 0;
  }
}

std::optional<EndlessMove> ClearableManager::WayStep(const MapBase& map) const {
  // Between a move and the next Update the change count differs, so a step meant for the earlier
  // board is not given out.
  if (_state != EClearableState::Clearable || &map != _map || map.ChangeCount() != _mapChanges) return std::nullopt;
  return _wayStep;
}

bool ClearableManager::Settled() const {
  if (_state == EClearableState::Thinking) return false;
  const LevelManager* level = LevelManager::FindInstance();
  const GameManager* game = GameManager::FindInstance();
  const MapBase* map = level ? level->CurMap : nullptr;
  // A change not yet asked about (the frame step comes after the move's).
  if (map && game && game->IsGameStart() && Enabled()) return map == _map && map->ChangeCount() == _mapChanges;
  // With nothing to ask about there is no verdict to wait for.
  return true;
}

}  // namespace tenfold
