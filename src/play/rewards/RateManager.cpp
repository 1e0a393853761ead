#include "play/rewards/RateManager.h"

#include "foundation/CalendarClock.h"
#include "foundation/Scheduler.h"
#include "uikit/UIManager.h"

namespace tenfold {

RateManager::~RateManager() {
  StopCounting();
}

void RateManager::Initialize() {
  _playTime = std::make_unique<PrefsInt>(kPlayTimeKey, 0);
  _rateState = std::make_unique<PrefsInt>(kStateKey, static_cast<int>(EGetRewardState::CanNotGet));
  _showRateDay = std::make_unique<PrefsInt>(kShowDayKey, 0);
  if (RateState() == EGetRewardState::HasGot) return;
  if (_playTime->Value() >= SHOW_RATE_MINUTE) {
    // The minutes are all counted: the prompt is due even if its state was lost.
    if (RateState() == EGetRewardState::CanNotGet) SetRateState(EGetRewardState::CanGet);
    return;
  }
  Scheduler::Instance().AddTimer(kMinute, true, MAKE_CALLBACK(this, &RateManager::OnMinute));
  _counting = true;
}

// The flag makes repeated calls harmless, so both OnMinute and the destructor can call this.
void RateManager::StopCounting() {
  if (!_counting) return;
  _counting = false;
  if (Scheduler* scheduler = Scheduler::FindInstance())
    scheduler->RemoveTimer(MAKE_CALLBACK(this, &RateManager::OnMinute));
}

void RateManager::OnMinute() {
  if (!_playTime) return;
  _playTime->SetValue(_playTime->Value() + 1);
  if (_playTime->Value() < SHOW_RATE_MINUTE) return;
  // Only CanNotGet is raised, so a HasGot set in the meantime is not undone.
  if (RateState() == EGetRewardState::CanNotGet) SetRateState(EGetRewardState::CanGet);
  StopCounting();  // nothing more to count for
}

// Stored numbers other than 1 and 2 read as CanNotGet.
EGetRewardState RateManager::RateState() const {
  if (!_rateState) return EGetRewardState::CanNotGet;
  const int value = _rateState->Value();
  return value == 1   ? EGetRewardState::CanGet
         : value == 2 ? EGetRewardState::HasGot
                      : EGetRewardState::CanNotGet;
}

void RateManager::SetRateState(EGetRewardState state) {
  if (_rateState) _rateState->SetValue(static_cast<int>(state));
}

bool RateManager::ShowRateUI() {
  if (RateState() != EGetRewardState::CanGet) return false;
  // A calendar day, not a day of the month: the same date of a later month
  // is another day.
  const int today = DayNumber(CalendarClock::Instance().Now());
  if (_showRateDay->Value() == today) return false;
  UIManager::Instance().ShowGameUI(kScreenName);
  _showRateDay->SetValue(today);
  return true;
}

}  // namespace tenfold
