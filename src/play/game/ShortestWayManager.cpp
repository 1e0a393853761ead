#include "play/game/ShortestWayManager.h"

#include <algorithm>

#include "board/MapBase.h"
#include "board/deal/DealCode.h"
#include "board/deal/DealGenerator.h"
#include "board/rules/BoardRules.h"
#include "play/game/DailyDealManager.h"
#include "play/game/GameManager.h"
#include "play/game/LevelManager.h"

namespace tenfold {

ShortestWayManager::~ShortestWayManager() = default;

void ShortestWayManager::SetRunner(std::unique_ptr<SolverRunner> runner) {
  _runner = std::move(runner);
  _searching = false;
}

void ShortestWayManager::SetBudget(const SolverBudget& budget) {
  _budget = budget;
  _known.clear();
}

SolverRunner& ShortestWayManager::Runner() {
  if (!_runner) _runner = SolverRunner::CreateDefault();
  return *_runner;
}

std::optional<NamedOpening> ShortestWayManager::OpeningInPlay() {
  LevelManager* level = LevelManager::FindInstance();
  GameManager* game = GameManager::FindInstance();
  if (!level || !game || !level->CurMap) return std::nullopt;
  if (level->IsDaily()) {
    DailyDealManager* daily = DailyDealManager::FindInstance();
    const std::optional<CalendarDate> day = daily ? daily->GameDay() : std::nullopt;
    int certificate = 0;
    std::optional<std::vector<int>> digits = daily ? daily->GameOpening(&certificate) : std::nullopt;
    if (!day || !digits) return std::nullopt;
    return NamedOpening{"daily:" + std::to_string(day->Number()), std::move(*digits), certificate};
  }
  if (level->GameMode != EGameMode::Classic || level->CurMap != level->BoardOf(EGameMode::Classic))
    return std::nullopt;
  const std::string& code = level->ClassicDealCode();
  if (!code.empty()) {
    const std::optional<DealId> deal = DealCode::Decode(code);
    if (!deal || deal->version != DealGenerator::kVersion) return std::nullopt;
    return NamedOpening{"deal:" + code, DealGenerator::Classic(deal->seed), 0};
  }
  if (game->IsFixedClassic())
    return NamedOpening{"fixed", std::vector<int>(Const::ClassicFixedMap.begin(), Const::ClassicFixedMap.end()), 0};
  // A classic game saved before openings kept their code: not known.
  return std::nullopt;
}

ShortestWayManager::Known* ShortestWayManager::Recall(const std::string& key) {
  for (Known& k : _known)
    if (k.key == key) return &k;
  return nullptr;
}

std::optional<int> ShortestWayManager::ShortestSteps() const {
  if (!_opening) return std::nullopt;
  int best = _opening->knownSteps;
  for (const Known& k : _known)
    if (k.key == _opening->key && k.steps > 0) best = best > 0 ? std::min(best, k.steps) : k.steps;
  return best > 0 ? std::optional<int>(best) : std::nullopt;
}

void ShortestWayManager::Ask(std::optional<NamedOpening> opening) {
  if (_runner) _runner->Cancel();
  _searching = false;
  _opening = std::move(opening);
  if (_opening && !Recall(_opening->key)) {
    ++_searches;
    _searching = true;
    SolverOptions options;
    options.goal = SolverGoal::Shortest;
    Runner().Submit(SolverJob{++_generation, EndlessState(_opening->digits, EndlessRules::Classic()), kMaxAdds,
                              _budget, options});
  }
  OnChange.Invoke();
}

bool ShortestWayManager::HasOpening() const {
  // Only for the game it was asked for, while it lasts (a won game lasts
  // until its card is left): a game started since has not been asked about
  // yet (that happens in the next frame step).
  const GameManager* game = GameManager::FindInstance();
  return _opening.has_value() && game && game->IsGameStart() && game->GamesStarted() == _gamesSeen;
}

bool ShortestWayManager::Update() {
  bool changed = false;
  const GameManager* game = GameManager::FindInstance();
  if (game && game->IsGameStart() && game->GamesStarted() != _gamesSeen) {
    _gamesSeen = game->GamesStarted();
    Ask(OpeningInPlay());
    changed = true;
  } else if (_searching && (!game || !game->IsGameStart())) {
    // The game was left: no card will ask. A game continued later is a new
    // start and asks again.
    Ask(std::nullopt);
    return true;
  }
  if (!_runner || !_searching) return changed;
  _runner->Tick();
  std::optional<SolverJobResult> done = _runner->TakeResult();
  if (!done || done->generation != _generation || !_opening) return changed;
  _searching = false;
  // A way found stands even when the budget ran out before the proof.
  const SolverResult& r = done->result;
  const int steps = r.verdict == SolverVerdict::Cleared ? static_cast<int>(r.moves.size()) : 0;
  if (_known.size() >= kRemembered) _known.pop_front();
  _known.push_back({_opening->key, steps});
  OnChange.Invoke();
  return true;
}

}  // namespace tenfold
