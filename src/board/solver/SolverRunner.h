#pragma once
// SolverRunner: runs one solver search at a time away from the frame's own
// work and hands back its result, for the game screen's "still clearable?"
// badge and the win card's shortest known way (each has a runner of its own;
// a job carries the search's goal in its options). A job carries a generation number; submitting a job drops the one
// in hand and any result not taken yet, so a result that comes back always
// belongs to the latest job (the caller still checks the generation).
//
// Two runners share this interface, as the settings writers do:
// ThreadSolverRunner searches on a thread of its own (started with the first
// job), and SlicedSolverRunner, for builds without threads (the browser's),
// searches a small slice of positions in each Tick, once a frame, so the
// frame stays short. Both give the same result for the same job.
#include <cstdint>
#include <memory>
#include <optional>

#include "board/solver/BoardSolver.h"

namespace tenfold {

struct SolverJob {
  uint64_t generation = 0;
  EndlessState board;
  int maxAdds = 0;
  SolverBudget budget;
  SolverOptions options;
};

struct SolverJobResult {
  uint64_t generation = 0;
  SolverResult result;
};

class SolverRunner {
 public:
  virtual ~SolverRunner() = default;
  // Takes the job, in place of the one in hand and of a result not taken.
  virtual void Submit(SolverJob job) = 0;
  // Drops the job in hand and a result not taken: nothing more is reported.
  virtual void Cancel() = 0;
  // The frame's turn (the sliced runner searches here).
  virtual void Tick() {}
  // The finished job's result, once.
  virtual std::optional<SolverJobResult> TakeResult() = 0;
  // A job is in hand and its result not ready yet.
  virtual bool Busy() const = 0;

  // The runner this build uses: on a thread where the platform has them.
  static std::unique_ptr<SolverRunner> CreateDefault();
};

class SlicedSolverRunner : public SolverRunner {
 public:
  // About a millisecond or two of search per frame on a desktop core.
  static constexpr int64_t kNodesPerTick = 2000;
  explicit SlicedSolverRunner(int64_t nodesPerTick = kNodesPerTick) : _nodesPerTick(nodesPerTick) {}

  void Submit(SolverJob job) override;
  void Cancel() override;
  void Tick() override;
  std::optional<SolverJobResult> TakeResult() override;
  bool Busy() const override { return _search != nullptr; }

 private:
  int64_t _nodesPerTick;
  uint64_t _generation = 0;
  std::unique_ptr<SolverSearch> _search;
  std::optional<SolverJobResult> _result;
};

}  // namespace tenfold
