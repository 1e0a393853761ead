#pragma once
// Scheduler: the game's only timer facility. Callbacks run after a number of
// frames, after a span of game time (the Context clock), or on every frame.
// Main calls Update() once per frame.
//
// Frame and time entries are walked from the last to the first; each entry
// fires at most once per Update. A looping entry advances its due point by one
// period per firing, so a looping timer that fell behind (a long frame) fires
// once per frame until it has caught up. Entries added during the walk are
// first considered at the next Update. Per-frame callbacks are walked forward
// over the live list, so one added during that walk runs in the same step.
// Callbacks must not throw; the scheduler does not catch. Frame thread only.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/Callback.h"
#include "foundation/Singleton.h"

namespace tenfold {

using OnScheduler = Callback<>;

struct FrameScheduler {
  uint32_t ID = 0;
  uint32_t Frame = 0;      // period in frames
  uint32_t RealFrame = 0;  // scheduler frame at which it is next due
  bool IsLoop = false;
  OnScheduler Callback;
};

struct TimeScheduler {
  uint32_t ID = 0;
  double RealTime = 0;  // game time (s) at which it is next due
  float Time = 0;       // period in seconds
  bool IsLoop = false;
  OnScheduler Callback;
};

class Scheduler : public Singleton<Scheduler> {
 public:
  Scheduler();
  ~Scheduler() override;

  // Due `frames` updates from now (0 and 1 both mean the next Update). Always adds.
  void AddFrame(uint32_t frames, bool loop, const OnScheduler& callback);
  // Removes the first frame entry with an equal callback.
  void RemoveFrame(const OnScheduler& callback);
  // Due `seconds` of game time from now; nothing happens if IsAddTimer is true.
  void AddTimer(float seconds, bool loop, const OnScheduler& callback);
  bool IsAddTimer(float seconds, bool loop, const OnScheduler& callback) const;
  // Removes the first time entry with an equal callback, whatever its period.
  void RemoveTimer(const OnScheduler& callback);
  // drawsNothing: the callback never changes what is on screen (a host
  // request, a countdown); it does not count in CallsLastUpdate.
  void AddUpdater(const OnScheduler& callback, bool drawsNothing = false);
  void RemoveUpdater(const OnScheduler& callback);

  void Update();
  // The callbacks the last Update ran (but those that draw nothing): a frame
  // in which none ran, and nothing else happened, can be left undrawn.
  std::size_t CallsLastUpdate() const { return _calls; }

  std::size_t FrameEntryCount() const { return _frameDelegates.size(); }
  std::size_t TimeEntryCount() const { return _timeSchedulers.size(); }
  std::size_t UpdaterCount() const { return _updateScheduler.size(); }
  uint32_t CurrentFrame() const { return _curFrame; }

 private:
  double Now() const;

  // Entries are shared so that one stays alive while its own callback runs,
  // even if that callback removes it or makes the list grow.
  std::vector<std::shared_ptr<FrameScheduler>> _frameDelegates;
  std::vector<std::shared_ptr<TimeScheduler>> _timeSchedulers;
  std::vector<std::shared_ptr<OnScheduler>> _updateScheduler;
  std::vector<OnScheduler> _silentUpdaters;
  std::size_t _calls = 0;
  uint32_t _curFrame = 0;
  uint32_t _curAllotID = 0;
  Context* _context;
};

}  // namespace tenfold
