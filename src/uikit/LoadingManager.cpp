#include "uikit/LoadingManager.h"

#include "uikit/UIManager.h"

namespace tenfold {

void LoadingManager::ShowLoading() {
  _timeComplete = false;
  _logicComplete = false;
  _showTime = _minimumShowTime;
  _loading = true;
  UIManager::Instance().ShowGameUI(kLoadingUIName);
  // A waived minimum is complete at once; there is nothing to count down.
  if (_showTime <= 0.f) _timeComplete = true;
}

void LoadingManager::Update(float dt) {
  if (_timeComplete) return;
  _showTime -= dt;
  if (_showTime <= 0.f) {
    _timeComplete = true;
    TrulyCloseLoading();
  }
}

void LoadingManager::CloseLoading() {
  _logicComplete = true;
  TrulyCloseLoading();
}

void LoadingManager::TrulyCloseLoading() {
  if (!_logicComplete || !_timeComplete) return;
  _loading = false;
  UIManager::Instance().CloseGameUI(kLoadingUIName);
}

}  // namespace tenfold
