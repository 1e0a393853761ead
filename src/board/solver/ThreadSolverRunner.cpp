/*
 * Hands jobs to one worker thread through _next and takes the answer back through _result, both
 * under _mutex. The mutex is released while a slice runs, and _wanted tells the worker afterwards
 * whether its job still counts.
 */
#include "board/solver/ThreadSolverRunner.h"

namespace tenfold {

ThreadSolverRunner::~ThreadSolverRunner() {
  {
    std::lock_guard lock(_mutex);
    _stop = true;
    _next.reset();
  }
  _wake.notify_all();
  if (_thread.joinable()) _thread.join();
}

void ThreadSolverRunner::Submit(SolverJob job) {
  {
    std::lock_guard lock(_mutex);
    _wanted = job.generation;
    _next = std::move(job);
    _result.reset();
    if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
  }
  _wake.notify_all();
}

void ThreadSolverRunner::Cancel() {
  std::lock_guard lock(_mutex);
  _wanted.reset();
  _next.reset();
  _result.reset();
}

std::optional<SolverJobResult> ThreadSolverRunner::TakeResult() {
  std::lock_guard lock(_mutex);
  std::optional<SolverJobResult> out = std::move(_result);
  _result.reset();
  return out;
}

bool ThreadSolverRunner::Busy() const {
  std::lock_guard lock(_mutex);
  // After a cancel the worker may still be finishing its slice, but with _wanted empty that is not
  // busy.
  return _next.has_value() || (_searching && _wanted.has_value());
}

bool ThreadSolverRunner::Dropped(uint64_t generation) const {
  // Call with _mutex held. An empty _wanted differs from every generation, so a cancel drops any
  // job.
  return _stop || _wanted != generation;
}

void ThreadSolverRunner::Run() {
  std::unique_lock lock(_mutex);
  for (;;) {
    _wake.wait(lock, [this] { return _stop || _next.has_value(); });
    if (_stop) return;
    SolverJob job = std::move(*_next);
    _next.reset();
    _searching = true;
    lock.unlock();

    SolverSearch search(std::move(job.board), job.maxAdds, job.budget, job.options);
    bool done = false;
    for (;;) {
      done = search.Step(kSliceNodes);
      std::lock_guard look(_mutex);
      if (done || Dropped(job.generation)) break;
    }

    lock.lock();
    _searching = false;
    // Checked again because a Submit or Cancel may come in between the loop's lock and this one.
    if (done && !Dropped(job.generation)) _result = SolverJobResult{job.generation, search.Result()};
  }
}

}  // namespace tenfold
