/*
 * Turns game events into achievement progress and completions. TriggerEnter chooses how the kind's
 * counter moves (add, keep the highest or keep the lowest) and marks it as changed; CheckComplete
 * then compares uncompleted achievements of changed kinds with their targets, AchieveComplete
 * moves those that are met to the completed list, and SaveProgress writes everything to the store.
 * Completing one can re-enter TriggerEnter, so the lists may shrink during a walk. Initialize has
 * to run first, since without its counters a report moves nothing.
 */
#include "progress/achieve/AchieveManager.h"

#include <string>

#include "board/MapBase.h"
#include "board/records/MapSaver.h"
#include "board/seams/BoardSeams.h"
#include "engine/core/SettingsStore.h"
#include "foundation/Context.h"
#include "foundation/MDebug.h"
#include "progress/config/ConfigManager.h"

namespace tenfold {

namespace {
// The format must contain "{0}": without it find gives npos and replace throws.
// "AchievementState_{0}" with "7" becomes "AchievementState_7".
std::string FillKey(const char* format, const std::string& value) {
  std::string key = format;
  key.replace(key.find("{0}"), 3, value);
  return key;
}

}  // namespace

AchieveManager::AchieveManager() {
  BoardSeams::Get().SetAchieve(this);
}

AchieveManager::~AchieveManager() {
  // Clears the seam only while it still points here, so a manager installed later stays in place.
  if (BoardSeams* seams = BoardSeams::FindInstance(); seams && &seams->Achieve() == this)
    seams->SetAchieve(nullptr);
}

void AchieveManager::Initialize() {
  Initialize(ConfigManager::Instance().AchievementConfig());
}

void AchieveManager::Initialize(const AchievementDataConfig* table) {
  _achStatisticList.clear();
  _curFightChangeDic.clear();
  _infos.clear();
  CompletedList.clear();
  UncompletedList.clear();
  AchieveList.clear();
  if (!table) return;
  for (const AchievementData* record : table->GetDataList()) {
    // Several achievements may share a kind; only the first one creates the counter and reads its
    // stored value.
    if (!Find(record->Type))
      _achStatisticList.push_back(
          std::make_unique<AchStatistic>(record->Type, LoadAchievementProgress(record->Type)));
    auto info = std::make_unique<AchievementInfo>();
    info->Data = record;
    info->ID = record->ID;
    info->IsCompleted =
        LoadAchievementState(record->ID) != 0 ? AchievementState::Completed : AchievementState::Uncompleted;
    (info->Completed() ? CompletedList : UncompletedList).push_back(info.get());
    // The public lists borrow raw pointers; _infos owns the objects on the heap, so they stay put
    // as the vectors grow.
    AchieveList.push_back(info.get());
    _infos.push_back(std::move(info));
  }
}

AchStatistic* AchieveManager::Find(int type) {
  for (auto& counter : _achStatisticList)
    if (counter->IsEqual(type)) return counter.get();
  return nullptr;
}

const AchStatistic* AchieveManager::Find(int type) const {
  for (const auto& counter : _achStatisticList)
    if (counter->IsEqual(type)) return counter.get();
  return nullptr;
}

void AchieveManager::MarkChanged(AchStatistic& counter) {
  // Entries stay until the next Initialize, and marking a kind twice has no further effect.
  _curFightChangeDic.emplace(counter.AchieveType, &counter);
}

// An id that is not in the table also gives false.
bool AchieveManager::GetAchievementState(uint32_t id) const {
  for (const AchievementInfo* info : CompletedList)
    if (info->ID == id) return true;
  return false;
}

int AchieveManager::AddAchieveProgress(int type, int n) {
  AchStatistic* counter = Find(type);
  if (!counter) {
    MDebug::LogError("AddAchieveProgress ERROR : " + std::to_string(type));
    return 0;
  }
  // Marked even when n is 0, so a target already met by the stored progress can complete on this
  // report.
  MarkChanged(*counter);
  return counter->AddProgress(n);
}

void AchieveManager::SetAchieveProgress(int type, int v) {
  AchStatistic* counter = Find(type);
  if (!counter) {
    MDebug::LogError("SetAchieveProgress ERROR : " + std::to_string(type));
    return;
  }
  // Keeps the highest value: with 120 held, a report of 90 or 120 neither changes nor marks the
  // counter.
  if (counter->Progress >= v) return;
  counter->SetProgress(v);
  MarkChanged(*counter);
}

void AchieveManager::SetAchieveProgressMin(int type, int v) {
  AchStatistic* counter = Find(type);
  if (!counter) return;
  // 0 means "no time yet": a report of 0 (a win in under a second) must not wipe
  // a best time already reached.
  if (v <= 0) return;
  // Keeps the lowest non-zero value: 0 takes the first time, 80 then refuses 95. An equal time
  // passes through and marks the counter, so a stored best gets checked against its targets.
  if (counter->Progress != 0 && counter->Progress < v) return;
  counter->SetProgress(v);
  MarkChanged(*counter);
}

int AchieveManager::GetAchieveProgress(int type) const {
  const AchStatistic* counter = Find(type);
  if (!counter) {
    MDebug::LogError("GetAchieveProgress ERROR : " + std::to_string(type));
    return 0;
  }
  return counter->Progress;
}

// Goes through SetAchieveProgress, so a shorter run on one mode's board cannot lower a longer one
// reached in another mode.
void AchieveManager::RaiseRunsOf(EGameMode mode) {
  if (mode != EGameMode::Classic && mode != EGameMode::Dynamic && mode != EGameMode::Survival) return;
  const MapBase* board = BoardSeams::Get().Level().BoardOf(mode);
  if (!board) return;
  const StatisticData& stats = board->GetMapSaver().Statistic();
  SetAchieveProgress(static_cast<int>(AchievementType::MergeWithoutUndo), stats.MaxStepWithoutUndo.Value());
  SetAchieveProgress(static_cast<int>(AchievementType::MergeWithoutTip), stats.MaxStepWithoutTip.Value());
  SetAchieveProgress(static_cast<int>(AchievementType::MergeWithoutBomb), stats.MaxStepWithoutBomb.Value());
  SetAchieveProgress(static_cast<int>(AchievementType::MergeWithoutSwap), stats.MaxStepWithoutSwap.Value());
}

void AchieveManager::TriggerEnter(int type, int value, EGameMode mode) {
  switch (static_cast<AchievementType>(type)) {
    case AchievementType::StartGame:
      AddAchieveProgress(type, value);
      break;
    case AchievementType::TotalMerge:
      AddAchieveProgress(type, 1);
      RaiseRunsOf(mode);
      break;
    case AchievementType::BestScore:
      SetAchieveProgress(type, value);
      break;
    case AchievementType::BestTimer:
      SetAchieveProgressMin(type, value);
      break;
    case AchievementType::WinGameClassic:
    case AchievementType::WinGameDynamic:
    case AchievementType::WinGameSurvival:
    case AchievementType::TotalWinGame:
    case AchievementType::TotalGameTimer:
    case AchievementType::CompleteAchieve:
    case AchievementType::WinGameCasual:
      AddAchieveProgress(type, 1);
      break;
    default:
      // The runs without a prop follow the merges (above); other numbers move nothing.
      break;
  }
  // Runs for every report, even one that moved no counter, so each one also ends in a save.
  CheckComplete(mode);
}

void AchieveManager::CheckComplete(EGameMode mode) {
  // From the end, because completing removes the entry; a nested completion
  // (CompleteAchieve) may shorten the list further, which ends the walk.
  for (std::size_t i = UncompletedList.size(); i-- > 0;) {
    // Stopping here skips nothing: the nested call has already walked the whole shortened list
    // against the same changed counters.
    if (i >= UncompletedList.size()) break;
    const AchievementData& record = *UncompletedList[i]->Data;
    const auto changed = _curFightChangeDic.find(record.Type);
    if (changed == _curFightChangeDic.end()) continue;
    const int progress = changed->second->Progress;
    // A best time is met from below and the other kinds from above. With a target of 60, a best
    // time of 45 completes, 75 does not, and 0 means no time yet.
    const bool done = static_cast<AchievementType>(record.Type) == AchievementType::BestTimer
                          ? progress != 0 && progress <= record.Value
                          : progress >= record.Value;
    if (done) AchieveComplete(i, mode);
  }
  SaveProgress();
}

void AchieveManager::AchieveComplete(std::size_t index, EGameMode mode) {
  AchievementInfo* info = UncompletedList[index];
  // Removed before the nested TriggerEnter below, whose own walk would otherwise find this entry
  // again and complete it twice.
  UncompletedList.erase(UncompletedList.begin() + static_cast<std::ptrdiff_t>(index));
  info->IsCompleted = AchievementState::Completed;
  CompletedList.push_back(info);
  _view->ShowCompletion(*info->Data);
  // A CompleteAchieve achievement does not count itself. The 0 passed on is ignored, as this kind
  // always adds 1.
  if (static_cast<AchievementType>(info->Data->Type) != AchievementType::CompleteAchieve)
    TriggerEnter(AchievementType::CompleteAchieve, 0, mode);
}

void AchieveManager::SaveProgress() {
  for (const auto& counter : _achStatisticList)
    SaveAchievementProgress(counter->AchieveType, counter->Progress);
  // A state loaded as any other non-zero number was turned into Completed by Initialize, so it is
  // written back as 1.
  for (const AchievementInfo* info : CompletedList) SaveAchievementState(info->ID, info->IsCompleted);
  for (const AchievementInfo* info : UncompletedList)
    SaveAchievementState(info->ID, AchievementState::Uncompleted);
}

int AchieveManager::LoadAchievementState(uint32_t id) {
  return Context::Current().Store().GetInt(FillKey(KEY_FMT_STATE, std::to_string(id)), 0);
}

void AchieveManager::SaveAchievementState(uint32_t id, AchievementState state) {
  Context::Current().Store().SetInt(FillKey(KEY_FMT_STATE, std::to_string(id)), static_cast<int>(state));
}

int AchieveManager::LoadAchievementProgress(int type) {
  // A missing key reads as 0, which is no progress, or no time yet for BestTimer.
  return Context::Current().Store().GetInt(FillKey(KEY_FMT_PROGRESS, AchievementTypeName(type)), 0);
}

void AchieveManager::SaveAchievementProgress(int type, int progress) {
  Context::Current().Store().SetInt(FillKey(KEY_FMT_PROGRESS, AchievementTypeName(type)), progress);
}

}  // namespace tenfold
