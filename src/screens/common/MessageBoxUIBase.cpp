/*
 * Binds the box's texts and buttons by path; each answer's caption sits below its button, so
 * renaming a button's node changes two paths here.
 */
#include "screens/common/MessageBoxUIBase.h"

#include "engine/scene/Button.h"
#include "engine/scene/Text.h"

namespace tenfold {

void MessageBoxUIBase::OnInitialize(Node* uiRoot) {
  UIBase::OnInitialize(uiRoot);
  Txt_Title = Bind<Text>(uiRoot, "BG/Title");
  Txt_Content = Bind<Text>(uiRoot, "BG/Content");
  Btn_Yes = Bind<Button>(uiRoot, "BG/Yes");
  Txt_Yes = Bind<Text>(uiRoot, "BG/Yes/Text");
  Btn_No = Bind<Button>(uiRoot, "BG/No");
  Txt_No = Bind<Text>(uiRoot, "BG/No/Text");
}

}  // namespace tenfold
