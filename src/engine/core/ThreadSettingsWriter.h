#pragma once
// A settings writer with a thread of its own: Submit hands the snapshot over
// and returns at once; the thread encodes and writes the latest snapshot.
// Destroying it finishes the write in hand and any waiting snapshot first, so
// an orderly shutdown loses nothing.
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/core/SettingsWriter.h"

namespace tenfold {

class ThreadSettingsWriter : public SettingsWriter {
 public:
  ThreadSettingsWriter();
  ~ThreadSettingsWriter() override;
  ThreadSettingsWriter(const ThreadSettingsWriter&) = delete;
  ThreadSettingsWriter& operator=(const ThreadSettingsWriter&) = delete;

  void Submit(SettingsWriteJob job) override;
  void WaitIdle() override;
  std::optional<SettingsWriteResult> TakeResult() override;
  bool Busy() const override;

 private:
  void Run();

  mutable std::mutex _mutex;
  std::condition_variable _wake;  // a job came, or the writer stops
  std::condition_variable _idle;  // a job finished
  std::optional<SettingsWriteJob> _next;
  bool _writing = false;
  bool _stop = false;
  bool _wroteBefore = false;
  std::optional<SettingsWriteResult> _result;
  std::thread _thread;  // last: starts once the members above exist
};

}  // namespace tenfold
