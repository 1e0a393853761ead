/*
 * Passes snapshots to one worker thread through a single slot guarded by a mutex. Submit fills the
 * slot and wakes the thread; Run empties it, writes, and leaves the outcome for TakeResult,
 * replacing one not yet taken.
 */
#include "engine/core/ThreadSettingsWriter.h"

namespace tenfold {

ThreadSettingsWriter::ThreadSettingsWriter() : _thread([this] { Run(); }) {}

ThreadSettingsWriter::~ThreadSettingsWriter() {
  {
    std::lock_guard lock(_mutex);
    // Set under the lock so the worker cannot miss it between testing its condition and going to
    // sleep.
    _stop = true;
  }
  _wake.notify_all();
  _thread.join();
}

void ThreadSettingsWriter::Submit(SettingsWriteJob job) {
  {
    std::lock_guard lock(_mutex);
    _next = std::move(job);
  }
  _wake.notify_one();
}

void ThreadSettingsWriter::WaitIdle() {
  std::unique_lock lock(_mutex);
  _idle.wait(lock, [this] { return !_next && !_writing; });
}

std::optional<SettingsWriteResult> ThreadSettingsWriter::TakeResult() {
  std::lock_guard lock(_mutex);
  std::optional<SettingsWriteResult> r;
  r.swap(_result);
  return r;
}

bool ThreadSettingsWriter::Busy() const {
  std::lock_guard lock(_mutex);
  return _next || _writing || _result;
}

void ThreadSettingsWriter::Run() {
  std::unique_lock lock(_mutex);
  for (;;) {
    _wake.wait(lock, [this] { return _next || _stop; });
    // Stopping still writes what was handed over: nothing submitted is lost.
    if (!_next) return;
    SettingsWriteJob job = std::move(*_next);
    _next.reset();
    _writing = true;
    const bool wroteBefore = _wroteBefore;
    // The disk work runs unlocked so Submit never waits for it; _writing, already set, keeps
    // WaitIdle and Busy correct meanwhile.
    lock.unlock();
    SettingsWriteResult result = Perform(job, wroteBefore);
    lock.lock();
    _wroteBefore = _wroteBefore || result.ok;
    _result = std::move(result);
    _writing = false;
    _idle.notify_all();
  }
}

}  // namespace tenfold
