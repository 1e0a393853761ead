/*
 * Looks up the toast widgets by path once the base class has initialized.
 */
#include "screens/common/HintUIBase.h"

namespace tenfold {

void HintUIBase::OnInitialize(Node* uiRoot) {
  UIBase::OnInitialize(uiRoot);
  Tran_Content = Bind<Node>(uiRoot, "Content");
  Tran_HintItem = Bind<Node>(uiRoot, "Content/HintItem");
}

}  // namespace tenfold
