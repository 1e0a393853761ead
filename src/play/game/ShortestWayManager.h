#pragma once
// ShortestWayManager: the shortest way the solver knows to clear the opening
// of the game in play, for the win card ("You: 41 steps · shortest known:
// 26"). Only openings a player can meet again have one: the classic game's
// fixed opening or the deal of a code (every generated classic opening has
// one), and the daily deal.
//
// When such a game starts (new or continued), its opening goes to a solver
// runner of its own for the way of fewest steps (an add counting as one)
// within kMaxAdds adds and kNodeBudget positions: a count, not a time, so
// every machine knows the same figure. It runs off the frame (a thread, or a
// slice a frame without threads) while the player plays; a game is seldom
// won before it answers, and a card shown before it does follows it. The
// search stops when the game is left (a game continued later asks again).
// The daily deal's certificate is a way known from the start. Figures of the
// last few openings are kept, so a restart of the same opening needs no
// search.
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

// An opening with a name, as the game in play began.
struct NamedOpening {
  std::string key;  // "fixed", "deal:<code>", "daily:<yyyymmdd>"
  std::vector<int> digits;
  int knownSteps = 0;  // a way known without a search (the daily's certificate); 0: none
};

class ShortestWayManager : public Singleton<ShortestWayManager> {
 public:
  static constexpr int kMaxAdds = 3;
  // The badge's count: a fifth of a second on a desktop core, and a table of
  // facts of at most 16 MiB (the search keeps fewer than 300 000 facts on
  // the openings tried, 8 MiB). Of the fixed opening and the deals of seeds
  // 1 to 20, 11 get a figure (2 000 000 positions: 15, but up to 32 MiB for
  // the table, for a line on the win card).
  static constexpr int64_t kNodeBudget = 600'000;
  // Only against a search that never ends; the count above decides.
  static constexpr int kTimeBudgetMs = 60'000;
  static constexpr std::size_t kRemembered = 8;

  ~ShortestWayManager() override;

  // The frame step: a game started from a named opening asks about it; the
  // runner works and its answer is taken. True when the figure or the
  // search's state changed (the win card's line may need drawing again).
  bool Update();

  // The game in play (or the one just ended) began from a named opening.
  bool HasOpening() const;
  // The fewest steps of a way the solver knows for it; nullopt: none known.
  std::optional<int> ShortestSteps() const;
  // Its search is still under way.
  bool Searching() const { return _searching; }
  // The figure or the search's state changed.
  GameEvent<> OnChange;

  // The opening of the game in play; nullopt for any other game.
  static std::optional<NamedOpening> OpeningInPlay();

  // Tests choose the runner (the default is the build's own) and the budget.
  void SetRunner(std::unique_ptr<SolverRunner> runner);
  void SetBudget(const SolverBudget& budget);
  uint64_t SearchesStarted() const { return _searches; }

 private:
  struct Known {
    std::string key;
    int steps = 0;  // 0: no way found
  };
  void Ask(std::optional<NamedOpening> opening);
  Known* Recall(const std::string& key);
  SolverRunner& Runner();

  std::unique_ptr<SolverRunner> _runner;
  SolverBudget _budget{kNodeBudget, std::chrono::milliseconds(kTimeBudgetMs)};
  std::optional<NamedOpening> _opening;
  int _gamesSeen = -1;  // GameManager::GamesStarted when last asked
  bool _searching = false;
  uint64_t _generation = 0;
  uint64_t _searches = 0;
  std::deque<Known> _known;
};

}  // namespace tenfold
