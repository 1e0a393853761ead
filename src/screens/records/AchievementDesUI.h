#pragma once
// AchievementDesUI: one achievement. Its picture (grey until completed), its
// name, what it asks (or, once completed, what was done), how far the player
// is while it is not completed, and its award per
// prop as "+n", marked received once completed; props it does not award are
// hidden. Close and the back key close it.
#include "screens/records/AchievementArgs.h"
#include "screens/records/AchievementDesUIBase.h"

namespace tenfold {

struct AchievementInfo;

class AchievementDesUI : public AchievementDesUIBase {
 public:
  static constexpr const char* NAME = "AchievementDesUI";
  static constexpr float kCellPitch = 124.f;

  void OnInitialize(Node* uiRoot) override;
  // Its arguments: AchievementDesUIArgs (AchievementArgs.h).
  void OnShow(const UIArgs& args) override;
  void OnClose() override;

  void BtnEvent_Close();

 private:
  void Fill(const AchievementInfo& info);
  void ShowProgress(const AchievementInfo& info);
};

}  // namespace tenfold
