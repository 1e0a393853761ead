/*
 * Plays a scripted lesson on small boards, then lets the player finish a last board freely. A
 * config must be set before StartTutorial, which deals the first step; each Merge moves on through
 * ToNextMerge, and when a step's pairs run out DoNextStep deals the next board or the closing one.
 * While _useFixedJudge is true, Judge and ShowTip follow the script's due pair; once it is false
 * they use the base classes' rules.
 */
#include "board/Map_Tutorial.h"

#include "board/BoardColors.h"
#include "board/records/MapSaver_None.h"
#include "board/seams/BoardSeams.h"
#include "foundation/Context.h"
#include "foundation/MDebug.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "foundation/Scheduler.h"

namespace tenfold {

Map_Tutorial::~Map_Tutorial() {
  // The board goes with the tutorial's view; a pending tip must not outlive it.
  if (!Context::HasCurrent()) return;
  // Looks the scheduler up instead of assuming it, so a context without one is passed over.
  if (auto* scheduler = Context::Current().Find<Scheduler>())
    scheduler->RemoveTimer(MAKE_CALLBACK(this, &Map_Tutorial::ShowTipDelay));
}

void Map_Tutorial::SetConfig(TutorialConfig config) {
  _tutorialConfig = std::move(config);
  _stepMerge = 0;
}

// A failed load leaves no config, even if one was set before, and StartTutorial then refuses to
// run.
bool Map_Tutorial::LoadConfig(std::string_view resPath) {
  _tutorialConfig = TutorialConfig::Load(resPath);
  _stepMerge = 0;
  return _tutorialConfig.has_value();
}

void Map_Tutorial::InitMapSaver() {
  _mapSaver = std::make_unique<MapSaver_None>(EGameMode::Tutorial);
}

// _host is used unchecked from here on, so it must be set first.
bool Map_Tutorial::StartTutorial() {
  if (!_tutorialConfig) {
    MDebug::LogError("Map_Tutorial: no tutorial content to play");
    return false;
  }
  InitUI();
  _host->SetCurrentBoard(this);
  BoardSeams::Get().Moves().SetBoard(this);
  // Must be true before DoNextStep: a script without merge steps goes straight to the closing
  // board, which is dealt only while this flag is set.
  _useFixedJudge = true;
  _stepMerge = 0;
  DoNextStep();
  Map_Classic::LevelStart();
  return true;
}

// _stepMerge names the step to deal next, so while a step is being played it is already one ahead.
void Map_Tutorial::DoNextStep() {
  if (!_tutorialConfig) return;
  const auto& steps = _tutorialConfig->MergeTutorial;
  if (_stepMerge >= static_cast<int>(steps.size())) {
    CancelDelayedTip();
    DoStep(_tutorialConfig->WinStep);
    return;
  }
  _useFixedJudge = true;
  _curMergeStep = steps[static_cast<std::size_t>(_stepMerge)];
  DoStep(_curMergeStep);
  ++_stepMerge;
}

void Map_Tutorial::DoStep(const TeachMergeStep& step) {
  // The step is copied into the member because the three list pointers below aim into it and must
  // outlive the argument.
  if (&step != &_curMergeStep) _curMergeStep = step;
  ResetMap(_curMergeStep.Nums);
  // ToNextMerge raises this before use, so the first pair due is number 0.
  _curMerge = -1;
  _curMergeList = &_curMergeStep.MergeList;
  _curFingerAnimList = &_curMergeStep.MergeFingerAnim;
  _curTipList = &_curMergeStep.TipList;
  ToNextMerge();
}

void Map_Tutorial::DoStep(const TeachWinStep& step) {
  // The flag is cleared below, so a further call does not deal the closing board again.
  if (!_useFixedJudge) return;
  ResetMap(step.Nums);
  _curMerge = 0;
  _curMergeList = nullptr;
  _curFingerAnimList = nullptr;
  _curTipList = nullptr;
  _useFixedJudge = false;
  _host->HideFinger();
  MessageCenter::SendMessage(MessageID::GUIDE_SHOW_BTN);
  MessageCenter::SendMessage(MessageID::GUIDE_SHOW_TITLE, step.TipTitleID);
  MessageCenter::SendMessage(MessageID::GUIDE_SHOW_CONTENT, step.TipContentID);
}

// Stored moves are dropped before the cells they refer to are cleaned away. The state is set
// before the cells are rebuilt from the same numbers.
void Map_Tutorial::ResetMap(const std::vector<int>& nums) {
  BoardSeams::Get().Moves().Clear();
  MapBase::CleanMap();
  _state = EndlessState(nums, Rules());
  RebuildCells(nums);
  // The tutorial's boards are small: every cell in the top band's tint.
  const auto& colours = Const::Color_Classic();
  if (!colours.empty())
    for (NumNode* cell : NodeList) cell->SetColor(colours.front());
  RefreshUIGrid();
}

void Map_Tutorial::ToNextMerge() {
  _host->HideFinger();
  ++_curMerge;
  if (_curMergeList == nullptr || _curMerge >= static_cast<int>(_curMergeList->size())) {
    DoNextStep();
    return;
  }
  for (const auto& tip : *_curTipList) {
    if (tip.MergeIndex != _curMerge) continue;
    MessageCenter::SendMessage(MessageID::GUIDE_SHOW_TITLE, tip.TitleID);
    MessageCenter::SendMessage(MessageID::GUIDE_SHOW_CONTENT, tip.ContentID);
  }
  // Removing the old timer first leaves one pending tip, timed from this merge and not from the
  // one before.
  CancelDelayedTip();
  ArmDelayedTip();
}

void Map_Tutorial::CancelDelayedTip() {
  Scheduler::Instance().RemoveTimer(MAKE_CALLBACK(this, &Map_Tutorial::ShowTipDelay));
}

void Map_Tutorial::ArmDelayedTip() {
  Scheduler::Instance().AddTimer(TipDelaySeconds, false, MAKE_CALLBACK(this, &Map_Tutorial::ShowTipDelay));
}

void Map_Tutorial::ShowTipDelay() {
  ShowTip();
}

void Map_Tutorial::UseTip() {
  ShowTip();
}

// As _stepMerge is already one ahead, an undo during a step carries the script on to the next one.
void Map_Tutorial::UseUndo() {
  MapBase::Undo();
  DoNextStep();
}

// Gives nothing in free play, or when the merge counter is outside the list.
std::optional<std::pair<int, int>> Map_Tutorial::DueMerge() const {
  if (!_useFixedJudge || _curMergeList == nullptr) return std::nullopt;
  if (_curMerge < 0 || _curMerge >= static_cast<int>(_curMergeList->size())) return std::nullopt;
  return (*_curMergeList)[static_cast<std::size_t>(_curMerge)];
}

bool Map_Tutorial::ShowTip() {
  if (!_useFixedJudge) return Map_Classic::ShowTip();
  const auto due = DueMerge();
  if (!due) {
    MDebug::LogError("tutorial error");
    return false;
  }
  // The finger list may be shorter than the merge list; the pair is then marked without a finger.
  if (_curMerge < static_cast<int>(_curFingerAnimList->size()))
    _host->ShowFinger((*_curFingerAnimList)[static_cast<std::size_t>(_curMerge)]);
  const int n = static_cast<int>(NodeList.size());
  const auto [x, y] = *due;
  // The pair is used here as indices into NodeList, while Judge compares it with cell positions,
  // so a script's boards need both to name the same cells.
  if (x < 0 || x >= n || y < 0 || y >= n) {
    MDebug::LogError("tutorial error");
    return false;
  }
  MarkTip(NodeList[static_cast<std::size_t>(x)], NodeList[static_cast<std::size_t>(y)]);
  return true;
}

bool Map_Tutorial::Judge(NumNode* first, NumNode* second) {
  if (!_useFixedJudge) return Map_Endless::Judge(first, second);
  if (first == nullptr || second == nullptr) return false;
  const auto due = DueMerge();
  if (!due) return false;
  const int p = first->Index.Position();
  const int q = second->Index.Position();
  // Either order counts: with (3, 12) due, choosing 12 and then 3 passes, while 3 and 4 fails
  // whatever their numbers.
  return (p == due->first && q == due->second) || (p == due->second && q == due->first);
}

void Map_Tutorial::Merge(NumNode* first, NumNode* second) {
  Map_Endless::Merge(first, second);
  // Comes last because it may deal a new board, after which `first` and `second` must not be used.
  if (_useFixedJudge) ToNextMerge();
}

void Map_Tutorial::CheckLevelWin() {
  if (!_state.Cleared()) return;
  const TeachContentStep closing = _tutorialConfig ? _tutorialConfig->FinishStep : TeachContentStep{};
  _host->ShowGuideWin(closing.TitleID, closing.ContentID);
}

int Map_Tutorial::ChangeScore(int) {
  return 0;
}

void Map_Tutorial::TakeBackScore(int, int) {}

NumNode* Map_Tutorial::GetDefaultBoomCenter() {
  return nullptr;
}

}  // namespace tenfold
