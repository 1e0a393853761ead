/*
 * Shows one mode's description: it picks the mode's text ids, looks them up in the config and
 * turns on the matching pictures. While open it holds a pause and answers the back key, and both
 * are let go on closing and on destruction.
 */
#include "screens/game/ModeTipUI.h"

#include "engine/scene/Text.h"
#include "progress/config/ConfigManager.h"
#include "screens/common/ScreenStyle.h"
#include "uikit/UIButton.h"
#include "uikit/UIManager.h"

namespace tenfold {

namespace {
// Each pair is the title id, then the content id: the classic mode shows 4201 over 4204.
constexpr ModeTipUI::ModeTexts kClassicTexts{4201, 4204};
constexpr ModeTipUI::ModeTexts kDynamicTexts{4202, 4205};
constexpr ModeTipUI::ModeTexts kSurvivalTexts{4203, 4206};
constexpr ModeTipUI::ModeTexts kEasyTexts{4210, 4211};

void Show(Node* node, bool on) {
  if (node) node->SetActive(on);
}
}  // namespace

ModeTipUI::ModeTexts ModeTipUI::TextsOf(EGameMode mode) {
  switch (mode) {
    case EGameMode::Classic:
      return kClassicTexts;
    case EGameMode::Dynamic:
      return kDynamicTexts;
    case EGameMode::Survival:
      return kSurvivalTexts;
    case EGameMode::Easy:
      return kEasyTexts;
    // Breaks out to the zeros below; OnShow takes a zero title to mean there is nothing to
    // describe.
    case EGameMode::Tutorial:
      break;
  }
  return {};
}

void ModeTipUI::OnInitialize(Node* uiRoot) {
  ModeTipUIBase::OnInitialize(uiRoot);
  ScreenStyle::AddPressFeedback(uiRoot);
  if (Btn_Close) Btn_Close->onClick.AddListener([this] { BtnEvent_Close(); });
}

void ModeTipUI::OnShow(const UIArgs& args) {
  ModeTipUIBase::OnShow(args);
  _pause.Hold();
  _back.Answer([this] { BtnEvent_Close(); });
  // Shown again without arguments (the screens rebuilt for a new theme), it
  // keeps its mode.
  _gameMode = ArgsOr(args, ModeTipUIArgs{_gameMode}).mode;
  // The screen may have shown another mode before, so every picture goes off first and the switch
  // below turns on just this mode's. For Dynamic that gives texts 4202 and 4205 with DynamicRole
  // and MultipleMark.
  for (Node* picture : {Gobj_ClassicRole, Gobj_DynamicRole, Gobj_SurvivalRole, Gobj_ClearMark, Gobj_MultipleMark,
                        Gobj_SurvivalObj})
    Show(picture, false);
  const ModeTexts texts = TextsOf(_gameMode);
  if (texts.title == 0) return;  // no description: the texts stay as they were
  const ConfigManager& config = ConfigManager::Instance();
  if (Txt_Title) Txt_Title->text = config.GetTextContent(texts.title);
  if (Txt_ModeTip) Txt_ModeTip->text = config.GetTextContent(texts.content);
  switch (_gameMode) {
    case EGameMode::Classic:
      Show(Gobj_ClassicRole, true), Show(Gobj_ClearMark, true);
      break;
    case EGameMode::Dynamic:
      Show(Gobj_DynamicRole, true), Show(Gobj_MultipleMark, true);
      break;
    case EGameMode::Survival:
      Show(Gobj_SurvivalRole, true), Show(Gobj_SurvivalObj, true);
      break;
    // The easy mode ends here, with its texts set and no picture shown.
    default:
      break;
  }
}

void ModeTipUI::OnClose() {
  _back.Release();
  _pause.Release();
  ModeTipUIBase::OnClose();
}

void ModeTipUI::OnDestroy() {
  // Repeats the releases of OnClose, so a screen destroyed while open doesn't keep the pause or
  // the back key.
  _back.Release();
  _pause.Release();
  ModeTipUIBase::OnDestroy();
}

void ModeTipUI::BtnEvent_Close() {
  UIManager::Instance().CloseGameUI(NAME);
}

}  // namespace tenfold
