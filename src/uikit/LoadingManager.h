#pragma once
// LoadingManager: the loading cover ("LoadingUI", on the Top layer) for the
// start-up and for every later load (changing the theme). The cover stays at
// least MinimumShowTime seconds, counted by the frames' durations, and longer
// when the work takes longer: it closes once both the time is up and the
// caller said the work is done (CloseLoading).
//
//   ShowLoading()        cover up, countdown restarts, work not done
//   Update(dt)           per-frame countdown (the application frame calls it)
//   CloseLoading()       the work is done
//   TrulyCloseLoading()  closes the cover when both conditions hold
//
// The minimum can be waived for benchmarks (SetMinimumShowTime(0)); the cover
// then closes in the frame the work reports done.

#include "foundation/Singleton.h"

namespace tenfold {

class LoadingManager : public Singleton<LoadingManager> {
 public:
  static constexpr const char* kLoadingUIName = "LoadingUI";
  static constexpr float kDefaultMinimumShowTime = 1.f;

  void ShowLoading();
  void CloseLoading();
  void TrulyCloseLoading();
  void Update(float dt);

  void SetMinimumShowTime(float seconds) { _minimumShowTime = seconds; }
  float MinimumShowTime() const { return _minimumShowTime; }

  // Between ShowLoading and the cover's close.
  bool IsLoading() const { return _loading; }

 private:
  float _showTime = 0.f;
  bool _timeComplete = true;
  bool _logicComplete = true;
  bool _loading = false;
  float _minimumShowTime = kDefaultMinimumShowTime;
};

}  // namespace tenfold
