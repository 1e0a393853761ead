#pragma once
// ClearableManager: the "still clearable?" indicator's brain. With its
// switch on (stored under key_ShowClearable, 1 on, default 0 off) and a game
// started on a board the solver plays (classic, easy, the daily deal), every
// change of the board (a move, an undo, an add, a prop) makes it copy the
// board on the frame thread and hand the copy to a solver runner: does a way
// to clear it exist within kMaxAdds more adds (and the row limit)? The
// runner works off the frame (a thread, or a slice a frame without threads);
// the frame never waits for it. A newer board supersedes the job in hand,
// and a result is shown only for the board it was asked about. Verdicts of
// the boards met lately are kept (a found way also vouches for every board
// along it), so an undo or a step along that way needs no search. While the
// board in play is clearable, the way's next step is kept too: the tip shows
// it (WayStep), so a tip never leads off the way to a win.
//
// The game screen's badge reads State() and listens to OnStateChange. On the
// dynamic, survival and tutorial boards, with the switch off, or with no game
// started, the state is Hidden and no search runs.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/solver/SolverRunner.h"
#include "foundation/GameEvent.h"
#include "foundation/Singleton.h"

namespace tenfold {

class MapBase;

enum class EClearableState {
  Hidden,        // switched off, or no board the solver plays
  Thinking,      // a search for the current board is under way
  Clearable,     // a way to clear the board exists (AddsNeeded adds in it)
  NotClearable,  // proven: none within kMaxAdds adds
  Unknown,       // the search's budget ran out first
};

// The member's name ("NotClearable").
const char* ToString(EClearableState state);

class ClearableManager : public Singleton<ClearableManager> {
 public:
  static constexpr const char* kShowKey = "key_ShowClearable";
  // The adds the search may use: as many as the daily deal is certified
  // with. More would multiply the positions to search for little news.
  static constexpr int kMaxAdds = 3;
  // A fifth of a second of search a move on a desktop core; past it,
  // "unknown". The count decides, so a board gets the same verdict on every
  // machine and under any load; the time is a safeguard only, far past what
  // the count takes anywhere (the browser counts only its slices' time).
  static constexpr int64_t kNodeBudget = 600'000;
  static constexpr int kTimeBudgetMs = 20'000;
  // Boards whose verdict is kept, so an undo, or a move along a way the
  // search found, is answered at once.
  static constexpr std::size_t kRemembered = 256;

  ~ClearableManager() override;

  bool Enabled() const;
  void SetEnabled(bool on);

  EClearableState State() const { return _state; }
  int AddsNeeded() const { return _addsNeeded; }
  GameEvent<> OnStateChange;

  // The next step of a way to clear `map` as it stands (a pair, by its
  // positions, or an add), when the verdict in hand is for that board and
  // says clearable; nullopt otherwise (switched off, thinking, unknown...).
  std::optional<EndlessMove> WayStep(const MapBase& map) const;
  // The verdict in hand answers for the board in play as it stands (false
  // while a search runs, or before a change has been asked about). Scripts
  // wait on it.
  bool Settled() const;

  // The frame step: starts a search for a changed board, lets the runner
  // work, and takes its result.
  void Update();

  // Tests choose the runner (the default is the build's own).
  void SetRunner(std::unique_ptr<SolverRunner> runner);
  void SetBudget(const SolverBudget& budget);
  // Searches started so far (a test's window on "no search runs").
  uint64_t SearchesStarted() const { return _searches; }

 private:
  struct Known {
    std::string key;  // the rules and the board text
    EClearableState state;
    int adds;
    std::optional<EndlessMove> next;  // Clearable: the way's next step
  };
  static std::string KeyOf(const EndlessState& board);
  const Known* Recall(const std::string& key) const;
  void Remember(const std::string& key, EClearableState state, int adds, std::optional<EndlessMove> next = {});
  void RememberWay(EndlessState board, const std::vector<EndlessMove>& moves);
  void SetState(EClearableState state, int addsNeeded = 0, std::optional<EndlessMove> next = {});
  void Stop();
  SolverRunner& Runner();

  std::unique_ptr<SolverRunner> _runner;
  SolverBudget _budget{kNodeBudget, std::chrono::milliseconds(kTimeBudgetMs)};
  EClearableState _state = EClearableState::Hidden;
  int _addsNeeded = 0;
  std::optional<EndlessMove> _wayStep;  // Clearable: the way's next step on the board in play
  const MapBase* _map = nullptr;  // the board last asked about, and its change count then
  uint64_t _mapChanges = 0;
  uint64_t _generation = 0;
  uint64_t _searches = 0;
  std::optional<EndlessState> _asked;  // the board of the search in hand
  std::string _askedKey;
  std::deque<Known> _known;  // verdicts of boards met lately, oldest first
};

}  // namespace tenfold
