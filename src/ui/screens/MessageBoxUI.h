#pragma once
// MessageBoxUI: a question with two answers (HintManager::ShowMessageBox).
// Arguments, in order: content, yes text, no text, yes callback, no callback
// (texts as std::string, callbacks as std::function<void()>; a callback may be
// missing). Close just closes; Yes and No close the box first and then run
// their callback, so a callback may open another box or this one again. The
// back key does what Close does.
#include <functional>

#include "ui/screens/BackKeyAnswer.h"
#include "ui/screens/MessageBoxUIBase.h"

namespace tenfold {

class MessageBoxUI : public MessageBoxUIBase {
 public:
  static constexpr const char* NAME = "MessageBoxUI";

  void OnInitialize(Node* uiRoot) override;
  void OnShow(const UIArgs& args) override;
  void OnClose() override;

  void BtnEvnt_Close();
  void BtnEvnt_Yes();
  void BtnEvnt_No();

 private:
  void BindingBtnEvent();
  void CloseThenRun(std::function<void()>& callback);

  std::function<void()> _yesCallback;
  std::function<void()> _noCallback;
  BackKeyAnswer _back;
};

}  // namespace tenfold
