#pragma once
// RateManager: the rating prompt. It counts whole minutes of running time
// (stored, up to 30); from 30 minutes on the prompt is due, at most once per
// day of the month, until the player gives five stars.
//
// Until Initialize (the start-up order) nothing is counted or due.
#include <memory>

#include "foundation/PrefsValue.h"
#include "foundation/Singleton.h"

namespace tenfold {

enum class EGetRewardState { CanNotGet = 0, CanGet = 1, HasGot = 2 };

class RateManager : public Singleton<RateManager> {
 public:
  static constexpr int SHOW_RATE_MINUTE = 30;
  static constexpr float kMinute = 60.f;
  static constexpr const char* kPlayTimeKey = "RateManager_playTime";
  static constexpr const char* kStateKey = "RateManager_rateState";
  static constexpr const char* kShowDayKey = "RateManager_showRateDay";
  static constexpr const char* kScreenName = "RateUI";

  ~RateManager() override;

  void Initialize() override;
  bool ShowRateUI();

  EGetRewardState RateState() const;
  void SetRateState(EGetRewardState state);
  int PlayMinutes() const { return _playTime ? _playTime->Value() : 0; }

  // The minute tick.
  void OnMinute();

 private:
  void StopCounting();

  std::unique_ptr<PrefsInt> _playTime;
  std::unique_ptr<PrefsInt> _rateState;
  std::unique_ptr<PrefsInt> _showRateDay;
  bool _counting = false;
};

}  // namespace tenfold
