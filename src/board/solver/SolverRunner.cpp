/*
 * Picks the build's runner and implements the one that searches inside Tick, where a job stays in
 * hand until Step reports it finished.
 */
#include "board/solver/SolverRunner.h"

#include "board/solver/ThreadSolverRunner.h"

namespace tenfold {

std::unique_ptr<SolverRunner> SolverRunner::CreateDefault() {
#ifdef TENFOLD_NO_THREADS
  return std::make_unique<SlicedSolverRunner>();
#else
  return std::make_unique<ThreadSolverRunner>();
#endif
}

void SlicedSolverRunner::Submit(SolverJob job) {
  _generation = job.generation;
  _search = std::make_unique<SolverSearch>(std::move(job.board), job.maxAdds, job.budget, job.options);
  _result.reset();
}

void SlicedSolverRunner::Cancel() {
  _search.reset();
  _result.reset();
}

void SlicedSolverRunner::Tick() {
  if (!_search || !_search->Step(_nodesPerTick)) return;
  _result = SolverJobResult{_generation, _search->Result()};
  _search.reset();
}

std::optional<SolverJobResult> SlicedSolverRunner::TakeResult() {
  // Moving from an optional leaves it engaged, so the reset is what makes a second call return
  // nothing.
  std::optional<SolverJobResult> out = std::move(_result);
  _result.reset();
  return out;
}

}  // namespace tenfold
