#pragma once
// MessageBoxUI: a question with two answers (HintManager::ShowMessageBox).
// Its arguments (MessageBoxUIArgs, play/player/HintManager.h): the content,
// the two answers' texts and callbacks (a callback may be missing) and a
// title in place of its own. Yes and No close the box first and then run
// their callback, so a callback may open another box or this one again. The
// box has no close button of its own (No is the way out); the back key just
// closes it.
#include <functional>

#include "screens/common/BackKeyAnswer.h"
#include "screens/common/MessageBoxUIBase.h"

namespace tenfold {

class MessageBoxUI : public MessageBoxUIBase {
 public:
  static constexpr const char* NAME = "MessageBoxUI";

  void OnInitialize(Node* uiRoot) override;
  void OnShow(const UIArgs& args) override;
  void OnClose() override;

  void BtnEvent_Close();
  void BtnEvent_Yes();
  void BtnEvent_No();

 private:
  void BindingBtnEvent();
  void CloseThenRun(std::function<void()>& callback);

  std::function<void()> _yesCallback;
  std::function<void()> _noCallback;
  BackKeyAnswer _back;
};

}  // namespace tenfold
