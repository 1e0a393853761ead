#pragma once
// A solver runner with a thread of its own, started by the first job. The
// thread searches in slices and looks between them for a newer job or a
// cancellation, so a superseded search stops within a slice (a few
// milliseconds) and its result is thrown away. Destroying the runner stops
// the search in hand and joins the thread.
#include <condition_variable>
#include <mutex>
#include <thread>

#include "board/solver/SolverRunner.h"

namespace tenfold {

class ThreadSolverRunner : public SolverRunner {
 public:
  // Positions searched between two looks for a newer job.
  static constexpr int64_t kSliceNodes = 4096;

  ThreadSolverRunner() = default;
  ~ThreadSolverRunner() override;
  ThreadSolverRunner(const ThreadSolverRunner&) = delete;
  ThreadSolverRunner& operator=(const ThreadSolverRunner&) = delete;

  void Submit(SolverJob job) override;
  void Cancel() override;
  std::optional<SolverJobResult> TakeResult() override;
  bool Busy() const override;

 private:
  void Run();
  // The job in hand is no longer wanted (a newer one came, or none is).
  bool Dropped(uint64_t generation) const;

  mutable std::mutex _mutex;
  std::condition_variable _wake;  // a job came, or the runner stops
  std::optional<SolverJob> _next;
  std::optional<uint64_t> _wanted;  // generation of the latest job; none after a cancel
  bool _searching = false;
  bool _stop = false;
  std::optional<SolverJobResult> _result;
  std::thread _thread;
};

}  // namespace tenfold
