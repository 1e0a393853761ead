/*
 * Runs callbacks in three groups on every Update: due frame entries first, then due time entries,
 * then the per-frame callbacks. The Add functions append to one list per group, and the Remove
 * functions find an entry again by comparing callbacks, so a removal needs a callback equal to the
 * registered one. Update advances the counter that frame due points are measured against, while
 * time due points follow the Context clock.
 */
#include "foundation/Scheduler.h"

#include <algorithm>

#include "engine/core/Clock.h"

namespace tenfold {

namespace {

// Entries are appended, so the match erased is the oldest one; later duplicates stay registered,
// and no match changes nothing.
template <class Entry>
void RemoveFirstWithCallback(std::vector<std::shared_ptr<Entry>>& list, const OnScheduler& cb) {
  auto it = std::find_if(list.begin(), list.end(),
                         [&](const std::shared_ptr<Entry>& e) { return e->Callback == cb; });
  if (it != list.end()) list.erase(it);
}

// Matches by address, not by callback: the entry's own callback may already have removed it or
// added another with an equal callback, which must survive.
template <class Entry>
void RemoveEntry(std::vector<std::shared_ptr<Entry>>& list, const Entry* entry) {
  auto it = std::find_if(list.begin(), list.end(),
                         [&](const std::shared_ptr<Entry>& e) { return e.get() == entry; });
  if (it != list.end()) list.erase(it);
}

}  // namespace

Scheduler::Scheduler() : _context(&Context::Current()) {}

Scheduler::~Scheduler() {
  _frameDelegates.clear();
  _timeSchedulers.clear();
  _updateScheduler.clear();
}

double Scheduler::Now() const {
  return _context->Clock().Time();
}

void Scheduler::AddFrame(uint32_t frames, bool loop, const OnScheduler& callback) {
  auto entry = std::make_shared<FrameScheduler>();
  entry->ID = ++_curAllotID;
  entry->Frame = frames;
  // At frame 10, a value of 3 gives due frame 13, reached by the third Update from now.
  entry->RealFrame = _curFrame + frames;
  entry->IsLoop = loop;
  entry->Callback = callback;
  _frameDelegates.push_back(std::move(entry));
}

void Scheduler::RemoveFrame(const OnScheduler& callback) {
  RemoveFirstWithCallback(_frameDelegates, callback);
}

bool Scheduler::IsAddTimer(float seconds, bool loop, const OnScheduler& callback) const {
  return std::any_of(_timeSchedulers.begin(), _timeSchedulers.end(),
                     [&](const std::shared_ptr<TimeScheduler>& e) {
                       // The period is part of a timer's identity, so the same callback may run at
                       // 1 s and at 2 s side by side.
                       return e->Callback == callback && e->Time == seconds && e->IsLoop == loop;
                     });
}

void Scheduler::AddTimer(float seconds, bool loop, const OnScheduler& callback) {
  if (IsAddTimer(seconds, loop, callback)) return;
  auto entry = std::make_shared<TimeScheduler>();
  entry->ID = ++_curAllotID;
  entry->Time = seconds;
  entry->RealTime = Now() + seconds;
  entry->IsLoop = loop;
  entry->Callback = callback;
  _timeSchedulers.push_back(std::move(entry));
}

void Scheduler::RemoveTimer(const OnScheduler& callback) {
  RemoveFirstWithCallback(_timeSchedulers, callback);
}

void Scheduler::AddUpdater(const OnScheduler& callback, bool drawsNothing) {
  _updateScheduler.push_back(std::make_shared<OnScheduler>(callback));
  if (drawsNothing) _silentUpdaters.push_back(callback);
}

void Scheduler::RemoveUpdater(const OnScheduler& callback) {
  auto it = std::find_if(_updateScheduler.begin(), _updateScheduler.end(),
                         [&](const std::shared_ptr<OnScheduler>& e) { return *e == callback; });
  if (it == _updateScheduler.end()) return;
  _updateScheduler.erase(it);
  // The silent mark goes with the last registration of the callback.
  if (std::none_of(_updateScheduler.begin(), _updateScheduler.end(),
                   [&](const std::shared_ptr<OnScheduler>& e) { return *e == callback; })) {
    auto silent = std::find(_silentUpdaters.begin(), _silentUpdaters.end(), callback);
    if (silent != _silentUpdaters.end()) _silentUpdaters.erase(silent);
  }
}

void Scheduler::Update() {
  // Advanced before any callback runs, so an entry added by a callback counts its frames from this
  // Update.
  ++_curFrame;
  _calls = 0;

  // Walk from the last entry present now down to the first; a callback may
  // add or remove entries, so every index is re-checked against the live list.
  for (std::size_t i = _frameDelegates.size(); i-- > 0;) {
    if (i >= _frameDelegates.size()) continue;
    const std::shared_ptr<FrameScheduler> entry = _frameDelegates[i];
    if (entry->RealFrame > _curFrame) continue;
    ++_calls;
    entry->Callback();
    if (entry->IsLoop) {
      // Counts from the old due frame: due at 12 with period 5 gives 17. A period of 0 stays due
      // and fires on every Update.
      entry->RealFrame += entry->Frame;
    } else {
      RemoveEntry(_frameDelegates, entry.get());
    }
  }

  // Read once so that all timers in this walk are judged against the same time.
  const double now = Now();
  for (std::size_t i = _timeSchedulers.size(); i-- > 0;) {
    if (i >= _timeSchedulers.size()) continue;
    const std::shared_ptr<TimeScheduler> entry = _timeSchedulers[i];
    if (entry->RealTime > now) continue;
    ++_calls;
    entry->Callback();
    if (entry->IsLoop) {
      // One period per firing, not now + period: a timer that fell behind
      // catches up one firing per frame instead of losing ticks.
      entry->RealTime += entry->Time;
    } else {
      // Removed only after its callback returns, so until then IsAddTimer still finds it and an
      // identical AddTimer from inside the callback is ignored.
      RemoveEntry(_timeSchedulers, entry.get());
    }
  }

  for (std::size_t i = 0; i < _updateScheduler.size(); ++i) {
    const std::shared_ptr<OnScheduler> callback = _updateScheduler[i];
    // Looked up before the call, because the callback may unregister itself and lose its mark.
    if (std::find(_silentUpdaters.begin(), _silentUpdaters.end(), *callback) == _silentUpdaters.end())
      ++_calls;
    (*callback)();
  }
}

}  // namespace tenfold
