/*
 * Drives the tutorial's overlay by messages: from OnShow to OnClose it listens for the title,
 * content and button messages and turns them into text slides and a visible button group. Taps go
 * the other way, Tip and Undo to the board given in the arguments, close to GuideManager. The last
 * text ids are remembered, so a repeated message does not restart a slide. Each show starts over
 * with hidden buttons and parked texts.
 */
#include "screens/guide/GuideUI.h"

#include "board/Map_Tutorial.h"
#include "engine/scene/Group.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "engine/scene/Tween.h"
#include "foundation/Main.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "play/guide/GuideManager.h"
#include "progress/config/ConfigManager.h"
#include "screens/common/ScreenStyle.h"
#include "uikit/UIButton.h"

namespace tenfold {

namespace {
// Captures ui as a plain pointer, so the screen must stay alive as long as its buttons can be
// clicked.
void OnClick(UIButton* button, GuideUI* ui, void (GuideUI::*handler)()) {
  if (button) button->onClick.AddListener([ui, handler] { (ui->*handler)(); });
}
// Puts a text at the slide's starting point, already at the height where it will come to rest.
void Park(Text* text, float y) {
  if (text) text->GetNode().Transform().anchoredPosition = {GuideUI::kSlideFromX, y};
}
}  // namespace

void GuideUI::OnInitialize(Node* uiRoot) {
  GuideUIBase::OnInitialize(uiRoot);
  ScreenStyle::AddPressFeedback(uiRoot);
  BindingBtnEvent();
}

void GuideUI::BindingBtnEvent() {
  OnClick(Btn_Tip, this, &GuideUI::BtnEvent_Tip);
  OnClick(Btn_Undo, this, &GuideUI::BtnEvent_Undo);
  OnClick(Btn_Add, this, &GuideUI::BtnEvent_Add);
  OnClick(Btn_Boom, this, &GuideUI::BtnEvent_Boom);
  OnClick(Btn_Close, this, &GuideUI::BtnEvent_Close);
}

void GuideUI::OnShow(const UIArgs& args) {
  GuideUIBase::OnShow(args);
  const GuideUIArgs guide = ArgsOr(args, GuideUIArgs{});
  _map = guide.map;
  const bool showSkip = guide.showSkip;
  if (Btn_Close) Btn_Close->GetNode().SetActive(showSkip);
  // The back key leaves the way the close button does; with no close button
  // it is not this screen's to answer.
  _backKeyPushed = showSkip;
  if (showSkip) Main::Instance().AddKeyEscapeEvt([this] { BtnEvent_Close(); });
  SetButtonsShown(false);
  ScreenStyle::SetButtonEnabled(Btn_Boom, false);
  ScreenStyle::SetButtonEnabled(Btn_Add, false);
  ScreenStyle::SetButtonEnabled(Btn_Undo, true);
  ScreenStyle::SetButtonEnabled(Btn_Tip, true);
  // Zero forgets the last visit's ids, so the first step's text slides in even if that same id was
  // showing when the screen closed.
  preTitle = 0;
  preContent = 0;
  // No words until the board sends its first step's.
  Park(Txt_Title, kTitleY);
  Park(Txt_Content, kContentY);
  AddListeners();
}

void GuideUI::OnClose() {
  // Removes a handler only if this show pushed one; without the check, a tutorial with no close
  // button would take off a handler that is not its own.
  if (_backKeyPushed) Main::Instance().RemoveTopKeyEscapeEvt();
  _backKeyPushed = false;
  _map = nullptr;
  RemoveListeners();
  // Out of sight to the right, ready to slide in next time.
  if (Txt_Content) Txt_Content->GetNode().Transform().anchoredPosition = {kSlideFromX, 311.f};
  if (Txt_Title) Txt_Title->GetNode().Transform().anchoredPosition = {kSlideFromX, 408.f};
  GuideUIBase::OnClose();
}

// Covers a screen destroyed while still open; after a normal close the listeners are simply
// removed a second time.
void GuideUI::OnDestroy() {
  RemoveListeners();
  GuideUIBase::OnDestroy();
}

void GuideUI::AddListeners() {
  MessageCenter::AddListener(MessageID::GUIDE_SHOW_BTN, MAKE_CALLBACK(this, &GuideUI::OnShowBtn));
  MessageCenter::AddListener(MessageID::GUIDE_SHOW_TITLE, MAKE_CALLBACK(this, &GuideUI::OnShowTitle));
  MessageCenter::AddListener(MessageID::GUIDE_SHOW_CONTENT, MAKE_CALLBACK(this, &GuideUI::OnShowContent));
}

void GuideUI::RemoveListeners() {
  MessageCenter::RemoveListener(MessageID::GUIDE_SHOW_BTN, MAKE_CALLBACK(this, &GuideUI::OnShowBtn));
  MessageCenter::RemoveListener(MessageID::GUIDE_SHOW_TITLE, MAKE_CALLBACK(this, &GuideUI::OnShowTitle));
  MessageCenter::RemoveListener(MessageID::GUIDE_SHOW_CONTENT, MAKE_CALLBACK(this, &GuideUI::OnShowContent));
}

void GuideUI::SetButtonsShown(bool shown) {
  if (!CvsGrp_NormalBtn) return;
  CvsGrp_NormalBtn->alpha = shown ? 1.f : 0.f;
  // Hidden buttons take no taps: the board's cells under them stay reachable.
  CvsGrp_NormalBtn->interactable = shown;
  CvsGrp_NormalBtn->blocksRaycasts = shown;
}

void GuideUI::OnShowBtn() {
  SetButtonsShown(true);
}

void GuideUI::OnShowTitle(int id) {
  if (id == preTitle) return;
  preTitle = id;
  SlideIn(Txt_Title, id, kTitleY);
}

void GuideUI::OnShowContent(int id) {
  if (id == preContent) return;
  preContent = id;
  SlideIn(Txt_Content, id, kContentY);
}

void GuideUI::SlideIn(Text* text, int id, float y) {
  if (!text || !text->GetNode().GetScene()) return;
  Node& node = text->GetNode();
  TweenManager& tweens = node.GetScene()->Tweens();
  // Stops a slide still under way, so that two steps in quick succession do not both move the
  // text.
  tweens.Kill(node);
  const std::string words = ConfigManager::Instance().GetTextContent(id);
  // The node may be destroyed during the fade, so the callback asks the handle first and touches
  // text only if the node is still there.
  NodeHandle handle = &node;
  // The old words fade out over 0.2 s. Only then are the new ones set, at full alpha but parked at
  // x 600, so the swap is not seen; they then move to x 0 over 1 s.
  tweens.Fade(*text, 0.f, kFadeTime)->OnComplete([text, handle, words, y] {
    Node* n = handle.Get();
    if (!n) return;
    text->text = words;
    text->color.a = 1.f;
    n->Transform().anchoredPosition = {kSlideFromX, y};
    n->GetScene()->Tweens().Move(*n, {0.f, y}, kSlideTime);
  });
}

void GuideUI::BtnEvent_Tip() {
  if (_map) _map->UseTip();
}

void GuideUI::BtnEvent_Undo() {
  if (_map) _map->UseUndo();
}

// False means the tutorial was left before its end; GuideWinUI passes true.
void GuideUI::BtnEvent_Close() {
  GuideManager::Instance().CloseGuide(false);
}

}  // namespace tenfold
