/*
 * Collects a deal code from on-screen keys and the keyboard, and starts the deal it decodes to.
 * Both inputs meet in Type, Delete and Submit, which change the typed text and the message and
 * then redraw through Refresh. The keyboard is polled by an updater that runs from OnShow until
 * OnClose or OnDestroy.
 */
#include "screens/deal/DealCodeUI.h"

#include <cctype>
#include <cstring>

#include "board/deal/DealCode.h"
#include "engine/scene/KeyFeed.h"
#include "engine/scene/Text.h"
#include "foundation/Main.h"
#include "foundation/Scheduler.h"
#include "play/game/GameManager.h"
#include "progress/config/ConfigManager.h"
#include "screens/common/ScreenStyle.h"
#include "uikit/UIButton.h"
#include "uikit/UIManager.h"

namespace tenfold {

void DealCodeUI::OnInitialize(Node* uiRoot) {
  UIBase::OnInitialize(uiRoot);
  ScreenStyle::AddPressFeedback(uiRoot);
  if (auto* b = Bind<UIButton>(uiRoot, "BG/Close")) b->onClick.AddListener([this] { BtnEvent_Close(); });
  if (auto* b = Bind<UIButton>(uiRoot, "BG/Delete")) b->onClick.AddListener([this] { Delete(); });
  if (auto* b = Bind<UIButton>(uiRoot, "BG/Start")) b->onClick.AddListener([this] { Submit(); });
  // Each letter of the alphabet has its own key node, named K plus the character, as in
  // "BG/Keys/K7".
  for (const char* c = kAlphabet; *c; ++c) {
    const char key = *c;
    if (auto* b = Bind<UIButton>(uiRoot, std::string("BG/Keys/K") + key))
      b->onClick.AddListener([this, key] { Type(key); });
  }
  _code = Bind<Text>(uiRoot, "BG/Code/Text");
  _messageText = Bind<Text>(uiRoot, "BG/Message");
}

void DealCodeUI::OnShow(const UIArgs& args) {
  UIBase::OnShow(args);
  _typed.clear();
  _message.clear();
  Refresh();
  _standIn.Enter();
  // OnClose takes the top escape handler off again, so this one must be on top by then.
  Main::Instance().AddKeyEscapeEvt([this] { BtnEvent_Close(); });
  if (!_listening) {
    Scheduler::Instance().AddUpdater(MAKE_CALLBACK(this, &DealCodeUI::StepKeyboard));
    _listening = true;
  }
}

void DealCodeUI::OnClose() {
  if (_listening) {
    if (Scheduler* s = Scheduler::FindInstance()) s->RemoveUpdater(MAKE_CALLBACK(this, &DealCodeUI::StepKeyboard));
    _listening = false;
  }
  Main::Instance().RemoveTopKeyEscapeEvt();
  UIBase::OnClose();
  _standIn.Leave();
}

// Covers a screen destroyed while still listening; after OnClose the flag is already false and
// nothing is removed twice.
void DealCodeUI::OnDestroy() {
  if (_listening) {
    if (Scheduler* s = Scheduler::FindInstance()) s->RemoveUpdater(MAKE_CALLBACK(this, &DealCodeUI::StepKeyboard));
    _listening = false;
  }
  UIBase::OnDestroy();
}

// Characters are taken first, so a last character and Return seen in the same step submit the full
// code.
void DealCodeUI::StepKeyboard() {
  const KeyFeed& keys = KeyFeed::Current();
  for (char c : keys.Typed()) Type(c);
  if (keys.WasPressed("backspace")) Delete();
  if (keys.WasPressed("return") || keys.WasPressed("keypad enter")) Submit();
}

void DealCodeUI::Type(char c) {
  c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // The forgiving readings of DealCode: O is 0, I and L are 1.
  if (c == 'O') c = '0';
  if (c == 'I' || c == 'L') c = '1';
  // strchr also finds the terminating zero, hence the separate test for '\0'. A character outside
  // the alphabet, such as U, or one past the tenth is dropped and leaves the message as it was.
  if (c == '\0' || std::strchr(kAlphabet, c) == nullptr || _typed.size() >= kLength) return;
  _typed.push_back(c);
  _message.clear();
  Refresh();
}

void DealCodeUI::Delete() {
  if (!_typed.empty()) _typed.pop_back();
  _message.clear();
  Refresh();
}

bool DealCodeUI::Submit() {
  const ConfigManager& texts = ConfigManager::Instance();
  if (_typed.size() < kLength) {
    _message = texts.GetTextContent(kShortText);
    Refresh();
    return false;
  }
  std::string why;
  const std::optional<DealId> deal = DealCode::Decode(_typed, &why);
  // The game is asked to start only if the code decoded. Either failure gives the same message and
  // keeps the typed text for mending.
  if (!deal || !GameManager::Instance().InitClassicDeal(*deal)) {
    _message = texts.GetTextContent(kRefusedText);
    Refresh();
    return false;
  }
  // The deal's game starts: the opening choice stays closed.
  _standIn.MoveOn();
  UIManager::Instance().CloseGameUI(NAME);
  return true;
}

void DealCodeUI::BtnEvent_Close() {
  UIManager::Instance().CloseGameUI(NAME);
}

void DealCodeUI::Refresh() {
  if (_code) {
    std::string shown;
    for (std::size_t i = 0; i < kLength; ++i) {
      // The hyphen is only drawn, never stored: "AB12" shows as "AB12_-_____".
      if (i == 5) shown += '-';
      shown += i < _typed.size() ? _typed[i] : '_';
    }
    _code->text = shown;
  }
  if (_messageText) _messageText->text = _message;
}

}  // namespace tenfold
