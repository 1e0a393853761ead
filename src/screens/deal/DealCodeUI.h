#pragma once
// DealCodeUI: "enter a code" for a classic deal. An on-screen keypad of the
// code's alphabet (Crockford's base 32: 0-9 and A-Z without I, L, O, U),
// Delete and Start, works with touch and the mouse; the keyboard types into it
// as well (letters and digits, Backspace, Return). Start plays the code's
// exact deal; a code that is short, mistyped or of another generator is
// refused with a message and stays on screen to be mended. The hyphen is
// written by the screen after the fifth character. It stands in for the
// opening choice it was opened from (PopupStandIn): closing it goes back
// there, a deal that starts leaves the choice closed.
#include <string>

#include "screens/common/PopupStandIn.h"
#include "uikit/UIBase.h"

namespace tenfold {

class Text;
class UIButton;

class DealCodeUI : public UIBase {
 public:
  static constexpr const char* NAME = "DealCodeUI";
  static constexpr const char* kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
  static constexpr std::size_t kLength = 10;
  static constexpr int kShortText = 6858;    // "The code has 10 characters"
  static constexpr int kRefusedText = 6857;  // "That code is not right ..."

  EUICanvas GetUICanvas() override { return EUICanvas::Middle; }
  void OnInitialize(Node* uiRoot) override;
  void OnShow(const UIArgs& args) override;
  void OnClose() override;
  void OnDestroy() override;

  void Type(char c);
  void Delete();
  // Starts the deal, or shows why not; true when a game started.
  bool Submit();
  void BtnEvent_Close();

  const std::string& Typed() const { return _typed; }
  const std::string& Message() const { return _message; }

 private:
  void Refresh();
  void StepKeyboard();

  std::string _typed;
  std::string _message;
  Text* _code = nullptr;
  Text* _messageText = nullptr;
  bool _listening = false;
  PopupStandIn _standIn{{"ChooseLvInitUI"}};
};

}  // namespace tenfold
