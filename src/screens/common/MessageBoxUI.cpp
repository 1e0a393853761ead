/*
 * Fills a two-answer box from its arguments at each show and runs the chosen answer's callback
 * after closing. The click listeners are added in OnInitialize and look up the stored callbacks
 * when clicked, so a later show only replaces those. The back-key entry is held from OnShow to
 * OnClose.
 */
#include "play/player/HintManager.h"
#include "screens/common/MessageBoxUI.h"

#include <string>

#include "engine/scene/Button.h"
#include "engine/scene/Text.h"
#include "screens/common/LocalizeText.h"
#include "uikit/UIManager.h"

namespace tenfold {

void MessageBoxUI::OnInitialize(Node* uiRoot) {
  MessageBoxUIBase::OnInitialize(uiRoot);
  BindingBtnEvent();
}

void MessageBoxUI::BindingBtnEvent() {
  if (Btn_Yes) Btn_Yes->onClick.AddListener([this] { BtnEvent_Yes(); });
  if (Btn_No) Btn_No->onClick.AddListener([this] { BtnEvent_No(); });
}

void MessageBoxUI::OnShow(const UIArgs& args) {
  MessageBoxUIBase::OnShow(args);
  _back.Answer([this] { BtnEvent_Close(); });
  MessageBoxUIArgs box = ArgsOr(args, MessageBoxUIArgs{});
  if (Txt_Content) Txt_Content->text = box.content;
  if (Txt_Yes) Txt_Yes->text = box.yes;
  if (Txt_No) Txt_No->text = box.no;
  // Both are replaced even when the new ones are empty, so an answer cannot run a callback left
  // from an earlier question.
  _yesCallback = std::move(box.onYes);
  _noCallback = std::move(box.onNo);
  // A caller's title, or the box's own one written back (it may have shown
  // another's before).
  if (LocalizeText* own = Txt_Title ? Txt_Title->GetNode().GetComponent<LocalizeText>() : nullptr)
    own->Apply();
  // Must follow Apply, which would overwrite the caller's title.
  if (!box.title.empty() && Txt_Title) Txt_Title->text = box.title;
}

void MessageBoxUI::OnClose() {
  _back.Release();
  MessageBoxUIBase::OnClose();
}

void MessageBoxUI::BtnEvent_Close() {
  UIManager::Instance().CloseGameUI(NAME);
}

void MessageBoxUI::CloseThenRun(std::function<void()>& callback) {
  // Taken out first: the callback may show this box again with new callbacks.
  std::function<void()> run = std::move(callback);
  // A moved-from std::function is in an unspecified state, so it is emptied explicitly.
  callback = nullptr;
  UIManager::Instance().CloseGameUI(NAME);
  if (run) run();
}

void MessageBoxUI::BtnEvent_Yes() {
  CloseThenRun(_yesCallback);
}

void MessageBoxUI::BtnEvent_No() {
  CloseThenRun(_noCallback);
}

}  // namespace tenfold
