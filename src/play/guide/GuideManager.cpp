/*
 * Carries the tutorial from the first-launch decision to its teardown and keeps the flags of
 * guides already seen. Initialize may set a timer that ends in ShowGuide, which builds the view,
 * becomes the board's host and starts the board; the board then calls back for the finger and the
 * end screen until CloseGuide undoes it all. A non-null _map marks the tutorial as running, while
 * _root holds the view's node. The button guides are separate: each pairs an in-memory "showing"
 * flag with a stored "finished" one.
 */
#include "play/guide/GuideManager.h"

#include <algorithm>
#include <any>

#include "board/Map_Tutorial.h"
#include "engine/core/SettingsStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "foundation/Context.h"
#include "foundation/MDebug.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "foundation/Scheduler.h"
#include "play/game/GameManager.h"
#include "play/game/LevelManager.h"
#include "play/player/PlayerData.h"
#include "play/presentation/CellViewFinder.h"
#include "play/presentation/GuideFinger.h"
#include "play/presentation/MapTutorialRoot.h"
#include "play/presentation/SetMaskByMap.h"
#include "play/presentation/ThemeManager.h"
#include "uikit/SceneHolder.h"
#include "uikit/UIManager.h"

namespace tenfold {

// Uses FindInstance throughout, since the other singletons may already be gone. The callbacks and
// the board's host pointer would otherwise dangle.
GuideManager::~GuideManager() {
  if (GameManager* game = GameManager::FindInstance())
    game->OnTipFoundNoPair.Remove(MAKE_CALLBACK(this, &GuideManager::CheckShowAddBtnGuide));
  if (Scheduler* scheduler = Scheduler::FindInstance())
    scheduler->RemoveTimer(MAKE_CALLBACK(this, &GuideManager::ShowFirstGuide));
  if (MapTutorialRoot* root = Root(); root && root->Board()) root->Board()->SetHost(nullptr);
}

void GuideManager::Initialize() {
  // A tip that finds no pair points the player at the add button.
  GameManager::Instance().OnTipFoundNoPair.Add(MAKE_CALLBACK(this, &GuideManager::CheckShowAddBtnGuide));
  IsFirstGuide = false;
  ISettingsStore& store = Context::Current().Store();
  const int launch = store.GetInt(kLaunchKey, kNeverLaunched);
  if (launch == kNeverLaunched || launch == kFirstGuidePending) {
    if (launch == kNeverLaunched) PlayerData::Instance().GiveDefaultProp();
    // Waiting for a tutorial that cannot come would leave the player on an
    // empty screen: without one the first launch is over at once.
    IsFirstGuide = CanShowTutorial();
    // Moves the key off 0, so the props branch above is not taken again: 0 becomes 2 when the
    // tutorial is to come, or 1 when it cannot run.
    store.SetInt(kLaunchKey, IsFirstGuide ? kFirstGuidePending : kFirstGuideDone);
    if (IsFirstGuide)
      Scheduler::Instance().AddTimer(kFirstGuideDelay, false,
                                     MAKE_CALLBACK(this, &GuideManager::ShowFirstGuide));
  }
  LoadFlags();
}

void GuideManager::ShowFirstGuide() {
  ShowGuide(false);
}

std::string GuideManager::TutorialPrefabName() {
  if (ThemeManager* theme = ThemeManager::FindInstance()) return theme->TutorialPrefabName();
  return "Map_Tutorial";
}

// Looked up through the handle on every call, so callers must check for nullptr: there is no view
// before ShowGuide or after CloseGuide.
MapTutorialRoot* GuideManager::Root() const {
  Node* root = _root.Get();
  return root ? root->GetComponent<MapTutorialRoot>() : nullptr;
}

// Rebuilds the whole order from the theme's roots. With roots A, Map_Bottom, B the tutorial gives
// A, tutorial, Map_Bottom, B; when no Map_Bottom is found it goes last.
void GuideManager::ApplyDrawOrder(bool withTutorial) {
  Scene& scene = SceneHolder::Instance().Current();
  std::vector<NodeHandle> roots;
  if (ThemeManager* theme = ThemeManager::FindInstance()) roots = theme->SceneRoots();
  if (withTutorial && _root) {
    auto at = std::find_if(roots.begin(), roots.end(),
                           [](const NodeHandle& r) { return r && r->Name() == kDrawBeforeRoot; });
    roots.insert(at, _root);
  }
  ThemeManager::ApplyDrawOrder(scene, roots);
}

bool GuideManager::ShowGuide(bool showSkip) {
  // A tutorial started by other means within the first second must not be opened again by the
  // timer still waiting.
  Scheduler::Instance().RemoveTimer(MAKE_CALLBACK(this, &GuideManager::ShowFirstGuide));
  if (_map != nullptr) return true;
  UIManager& ui = UIManager::Instance();
  const std::string path = kGuidePrefabPath + TutorialPrefabName();
  TemplatePtr prefab = TemplateLoader::Load(path);
  Scene& scene = SceneHolder::Instance().Current();
  MapTutorialRoot* root = nullptr;
  if (prefab) {
    Node& node = scene.AddRoot(prefab->InstantiateDetached());
    // Kept before the checks below, so that the failure branch can destroy a view that was built
    // but lacks its board or config.
    _root = &node;
    root = node.GetComponent<MapTutorialRoot>();
  }
  if (root == nullptr || root->Board() == nullptr || root->Board()->GetTutorialConfig() == nullptr) {
    MDebug::LogError("[GuideManager] the tutorial view \"" + path + "\" is missing or broken");
    if (Node* node = _root.Get()) node->Destroy();
    _root = {};
    // The stored key is left alone here, so a pending first-launch tutorial stays pending for the
    // next launch.
    IsFirstGuide = false;
    if (!ui.IsTheUIShowing(kMenuUI)) ui.ShowGameUI(kMenuUI);
    return false;
  }
  _map = root->Board();
  _map->SetHost(this);
  ApplyDrawOrder(true);
  if (Node* mask = scene.Find(kBoardMaskPath))
    if (auto* fit = mask->GetComponent<SetMaskByMap>()) fit->OnGameStart();
  ui.CloseGameUI(kMenuUI);
  ui.CloseGameUI(kSettingUI);
  ui.ShowGameUI(kGuideUI, GuideUIArgs{_map, showSkip});
  // Comes last: the host, the draw order and the overlay must be in place before the board starts
  // asking for them.
  _map->StartTutorial();
  return true;
}

void GuideManager::CloseGuide(bool /*isFinish*/) {
  // Only ending it (the end screen, or a close the player chose) settles the
  // first-launch tutorial; a quit half-way leaves it to the next launch.
  if (IsFirstGuide) Context::Current().Store().SetInt(kLaunchKey, kFirstGuideDone);
  IsFirstGuide = false;
  UIManager& ui = UIManager::Instance();
  ui.CloseGameUI(kGuideUI);
  if (ui.IsTheUIShowing(kGuideWinUI)) ui.CloseGameUI(kGuideWinUI);
  ui.ShowGameUI(kMenuUI);
  // The board is released and unhosted while the node still exists; once _root is cleared, Root()
  // finds nothing.
  if (MapTutorialRoot* root = Root()) {
    root->ReleaseBoard();
    if (root->Board()) root->Board()->SetHost(nullptr);
  }
  if (Node* node = _root.Get()) node->Destroy();
  _root = {};
  _map = nullptr;
  ApplyDrawOrder(false);
}

void GuideManager::ShowFinger(const std::string& animName) {
  MapTutorialRoot* root = Root();
  GuideFinger* finger = root ? root->Finger() : nullptr;
  const auto due = _map ? _map->DueMerge() : std::nullopt;
  if (!finger || !due) return;
  std::string why;
  Node* from = CellViewFinder::ViewOf(due->first, why);
  // The second cell is looked up only when the first was found, so the logged reason belongs to
  // the lookup that failed.
  Node* to = from ? CellViewFinder::ViewOf(due->second, why) : nullptr;
  if (!from || !to) {
    MDebug::LogError("[GuideManager] the finger has no cell to point at: " + why);
    return;
  }
  finger->Play(animName, from->WorldCenter(), to->WorldCenter());
}

void GuideManager::HideFinger() {
  MapTutorialRoot* root = Root();
  if (GuideFinger* finger = root ? root->Finger() : nullptr) finger->Hide();
}

void GuideManager::ShowGuideWin(int titleId, int contentId) {
  HideFinger();
  UIManager::Instance().ShowGameUI(kGuideWinUI, GuideWinUIArgs{titleId, contentId});
}

// Sets the field directly instead of going through SetMode, so GameMode stays as it was and no
// saved game is restored.
void GuideManager::SetCurrentBoard(MapBase* board) {
  LevelManager::Instance().CurMap = board;
}

// Initialize relies on this answer, so the overlay must be registered before it runs; otherwise
// the first launch is stored as done.
bool GuideManager::CanShowTutorial() {
  UIManager* ui = UIManager::FindInstance();
  return ui != nullptr && ui->Registry().IsRegistered(kGuideUI);
}

// Fills the optionals, which are empty until then; methods that need one call this first if
// Initialize has not run.
void GuideManager::LoadFlags() {
  _easyGuideFinish = Context::Current().Store().GetInt(kEasyGuideKey, 0) == 1;
  _dynamicGuideFinish.emplace("_dynamicGuideFinish");
  _survivalGuideFinish.emplace("_survivalGuideFinish");
  _addBtnGuideFinish.emplace("_addBtnGuideFinish", false);
  _refreshBtnGuideFinish.emplace("_refreshBtnGuideFinish", false);
}

// Asking uses up the guide: the caller must show the tip screen on false, because the next call
// answers true.
bool GuideManager::IsModeGuideFinish(EGameMode mode) {
  std::optional<RecordBool>* flag = nullptr;
  if (mode == EGameMode::Dynamic)
    flag = &_dynamicGuideFinish;
  else if (mode == EGameMode::Survival)
    flag = &_survivalGuideFinish;
  if (flag == nullptr) return true;
  // The pointer refers to the member itself, so it sees the record that LoadFlags puts there.
  if (!*flag) LoadFlags();
  if ((*flag)->Value()) return true;
  (*flag)->SetValue(true);
  return false;
}

void GuideManager::SetEasyModeGuideFinish() {
  _easyGuideFinish = true;
  Context::Current().Store().SetInt(kEasyGuideKey, 1);
}

void GuideManager::CheckShowAddBtnGuide() {
  // Raised before the message goes out, so a listener that asks IsShowingAddBtnGuide already gets
  // true.
  _isShowingAddBtnGuide = true;
  MessageCenter::SendMessage(MessageID::GUIDE_ADD_BTN_GUIDE);
}

// A press while no animation is playing answers false and stores nothing, so ordinary presses do
// not finish the guide.
bool GuideManager::AddBtnGuideFinish() {
  if (!_isShowingAddBtnGuide) return false;
  _isShowingAddBtnGuide = false;
  if (!_addBtnGuideFinish) LoadFlags();
  _addBtnGuideFinish->SetValue(true);
  return true;
}

// Stores nothing itself: it keeps answering true until RefreshBtnGuideFinish has stored the flag.
bool GuideManager::NeedShowRefreshBtnGuide() {
  if (!_refreshBtnGuideFinish) LoadFlags();
  if (_refreshBtnGuideFinish->Value()) return false;
  _isShowingRefreshBtnGuide = true;
  return true;
}

// Takes effect only after NeedShowRefreshBtnGuide has answered true; a second call in a row
// answers false.
bool GuideManager::RefreshBtnGuideFinish() {
  if (!_isShowingRefreshBtnGuide) return false;
  _isShowingRefreshBtnGuide = false;
  if (!_refreshBtnGuideFinish) LoadFlags();
  _refreshBtnGuideFinish->SetValue(true);
  return true;
}

}  // namespace tenfold
