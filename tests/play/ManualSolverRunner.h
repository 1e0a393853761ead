#pragma once
// A solver runner the test answers by hand: it keeps every job it is given
// and reports what the test puts in `pending`, so a manager's reaction to an
// answer (or to none yet) is checked without a search or a thread.

#include <optional>
#include <utility>
#include <vector>

#include "board/solver/SolverRunner.h"

namespace tenfold::test {

class ManualSolverRunner : public SolverRunner {
 public:
  void Submit(SolverJob job) override { jobs.push_back(std::move(job)); }
  void Cancel() override { ++cancels; }
  std::optional<SolverJobResult> TakeResult() override {
    std::optional<SolverJobResult> out = std::move(pending);
    pending.reset();
    return out;
  }
  // Busy while a job was given and `busyWithJobs` says a given job counts as
  // running (a screen that shows "still searching" asks).
  bool Busy() const override { return busyWithJobs && !jobs.empty(); }

  // Answers the last job with a cleared way of `steps` steps (its moves are
  // not meant to be played).
  void AnswerCleared(int steps) {
    SolverResult r;
    r.verdict = SolverVerdict::Cleared;
    r.moves.assign(static_cast<std::size_t>(steps), EndlessMove{false, 0, 1});
    pending = SolverJobResult{jobs.back().generation, r};
  }

  std::vector<SolverJob> jobs;
  int cancels = 0;
  bool busyWithJobs = false;
  std::optional<SolverJobResult> pending;
};

}  // namespace tenfold::test
