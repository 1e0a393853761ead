/*
 * Remembers which guides the player has seen and which button guide is playing now. Finished flags
 * live in the settings store, while the two "showing" flags last only as long as the object.
 * Initialize normally loads the stored flags; the methods that use an optional record load them on
 * demand if it is still empty.
 */
#include "play/GuideManager.h"

#include "engine/core/SettingsStore.h"
#include "foundation/Context.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "play/PlayerData.h"
#include "ui/kit/UIManager.h"

namespace tenfold {

void GuideManager::Initialize() {
  IsFirstGuide = false;
  ISettingsStore& store = Context::Current().Store();
  if (store.GetInt(kLaunchKey, 0) == 0) {
    // Written before the props are given, so a later Initialize on the same store skips this block
    // and gives no second set.
    store.SetInt(kLaunchKey, 1);
    PlayerData::Instance().GiveDefaultProp();
    // Waiting for a tutorial that cannot come would leave the player on an
    // empty screen.
    IsFirstGuide = CanShowTutorial();
  }
  LoadFlags();
}

bool GuideManager::CanShowTutorial() {
  // A missing screen manager means no tutorial; it is looked up, not created, by this question.
  UIManager* ui = UIManager::FindInstance();
  return ui != nullptr && ui->Registry().IsRegistered(kGuideUI);
}

void GuideManager::LoadFlags() {
  _easyGuideFinish = Context::Current().Store().GetInt(kEasyGuideKey, 0) == 1;
  _dynamicGuideFinish.emplace("_dynamicGuideFinish");
  _survivalGuideFinish.emplace("_survivalGuideFinish");
  _addBtnGuideFinish.emplace("_addBtnGuideFinish", false);
  _refreshBtnGuideFinish.emplace("_refreshBtnGuideFinish", false);
}

// Asking changes the answer: the first call for Dynamic stores true and returns false, the second
// returns true. A caller that gets false has to show the tip then, as it won't be told again.
// Other modes leave flag null and count as finished.
bool GuideManager::IsModeGuideFinish(EGameMode mode) {
  std::optional<RecordBool>* flag = nullptr;
  if (mode == EGameMode::Dynamic)
    flag = &_dynamicGuideFinish;
  else if (mode == EGameMode::Survival)
    flag = &_survivalGuideFinish;
  if (flag == nullptr) return true;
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
  // Set before the message goes out, so a listener asking IsShowingAddBtnGuide already gets true.
  _isShowingAddBtnGuide = true;
  MessageCenter::SendMessage(MessageID::GUIDE_ADD_BTN_GUIDE);
}

bool GuideManager::AddBtnGuideFinish() {
  // A press while no animation plays stores nothing, so it does not use up the guide.
  if (!_isShowingAddBtnGuide) return false;
  _isShowingAddBtnGuide = false;
  if (!_addBtnGuideFinish) LoadFlags();
  _addBtnGuideFinish->SetValue(true);
  return true;
}

bool GuideManager::NeedShowRefreshBtnGuide() {
  if (!_refreshBtnGuideFinish) LoadFlags();
  if (_refreshBtnGuideFinish->Value()) return false;
  // RefreshBtnGuideFinish relies on this mark: without a true answer from here first, it returns
  // false and stores nothing.
  _isShowingRefreshBtnGuide = true;
  return true;
}

bool GuideManager::RefreshBtnGuideFinish() {
  if (!_isShowingRefreshBtnGuide) return false;
  _isShowingRefreshBtnGuide = false;
  if (!_refreshBtnGuideFinish) LoadFlags();
  _refreshBtnGuideFinish->SetValue(true);
  return true;
}

}  // namespace tenfold
