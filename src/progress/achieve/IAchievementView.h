#pragma once
// Where a completed achievement is shown: its banner and its reward box. The
// screens live above the progress layer, so they install themselves here; with
// nothing installed a completion is kept and stored but shown nowhere (tests,
// headless tools).
namespace tenfold {

class AchievementData;

class IAchievementView {
 public:
  virtual ~IAchievementView() = default;
  virtual void ShowCompletion(const AchievementData& record) = 0;
};

class NullAchievementView final : public IAchievementView {
 public:
  void ShowCompletion(const AchievementData&) override {}
};

}  // namespace tenfold
