#pragma once
// AchieveManager: the player's achievements. It keeps one progress counter per
// achievement kind of the table, moves the counters when the game reports an
// event (TriggerEnter, reached by the boards through their achievement seam),
// completes every achievement whose target is met and stores counters and
// states under "AchievementProgress_{kind name}" and "AchievementState_{id}".
//
// A kind whose counter has not changed since start-up completes nothing, even
// when its stored progress already meets a target; it is looked at again after
// its next change. An achievement never becomes uncompleted again. Completing
// one (of any kind but CompleteAchieve) is itself an event of the kind
// CompleteAchieve, handled at once inside the same call.
//
// Completions are handed to the installed view (the banner and the reward box,
// which also grants the props); the state stays Completed either way.
#include <map>
#include <memory>
#include <vector>

#include "board/seams/IAchieveManager.h"
#include "foundation/Singleton.h"
#include "progress/achieve/AchStatistic.h"
#include "progress/achieve/AchievementInfo.h"
#include "progress/achieve/IAchievementView.h"

namespace tenfold {

class AchievementDataConfig;

class AchieveManager : public Singleton<AchieveManager>, public IAchieveManager {
 public:
  static constexpr const char* KEY_FMT_STATE = "AchievementState_{0}";
  static constexpr const char* KEY_FMT_PROGRESS = "AchievementProgress_{0}";

  AchieveManager();
  ~AchieveManager() override;

  // Reads the table of ConfigManager and every stored counter and state.
  void Initialize() override;
  // The same from a given table (tests); a null table leaves no achievements.
  void Initialize(const AchievementDataConfig* table);

  // The seam's report: `value` is the kind's parameter (a score, a best time),
  // `mode` the reporting board's mode.
  void TriggerEnter(int type, int value, EGameMode mode) override;
  void TriggerEnter(AchievementType type, int value = 0, EGameMode mode = EGameMode::Classic) {
    TriggerEnter(static_cast<int>(type), value, mode);
  }

  bool GetAchievementState(uint32_t id) const;

  int AddAchieveProgress(int type, int n);
  void SetAchieveProgress(int type, int v);
  void SetAchieveProgressMin(int type, int v);
  int GetAchieveProgress(int type) const;

  void SaveProgress();
  static int LoadAchievementState(uint32_t id);
  static void SaveAchievementState(uint32_t id, AchievementState state);
  static int LoadAchievementProgress(int type);
  static void SaveAchievementProgress(int type, int progress);

  // nullptr restores the do-nothing view. The view outlives its installation.
  void SetView(IAchievementView* view) { _view = view ? view : &_nullView; }
  IAchievementView& View() const { return *_view; }

  std::vector<AchievementInfo*> CompletedList;
  std::vector<AchievementInfo*> UncompletedList;
  std::vector<AchievementInfo*> AchieveList;  // table order

 private:
  AchStatistic* Find(int type);
  const AchStatistic* Find(int type) const;
  void MarkChanged(AchStatistic& counter);
  void RaiseRunsOf(EGameMode mode);
  void CheckComplete(EGameMode mode);
  void AchieveComplete(std::size_t index, EGameMode mode);

  std::vector<std::unique_ptr<AchStatistic>> _achStatisticList;  // first appearance in the table
  std::map<int, AchStatistic*> _curFightChangeDic;               // kinds changed since start-up
  std::vector<std::unique_ptr<AchievementInfo>> _infos;
  NullAchievementView _nullView;
  IAchievementView* _view = &_nullView;
};

}  // namespace tenfold
