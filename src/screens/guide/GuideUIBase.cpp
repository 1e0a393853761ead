/*
 * Binds the overlay's widgets by path. The four prop buttons sit under NormalBtn, the group whose
 * alpha and tap settings GuideUI switches to show or hide them together; Title, Content and Close
 * lie outside it.
 */
#include "screens/guide/GuideUIBase.h"

#include "engine/scene/Group.h"
#include "engine/scene/Text.h"
#include "uikit/UIButton.h"

namespace tenfold {

void GuideUIBase::OnInitialize(Node* uiRoot) {
  UIBase::OnInitialize(uiRoot);
  Tran_UIRoot = uiRoot;
  Txt_Title = Bind<Text>(uiRoot, "Title");
  Txt_Content = Bind<Text>(uiRoot, "Content");
  CvsGrp_NormalBtn = Bind<Group>(uiRoot, "NormalBtn");
  Btn_Add = Bind<UIButton>(uiRoot, "NormalBtn/Add");
  Btn_Tip = Bind<UIButton>(uiRoot, "NormalBtn/Tip");
  Btn_Boom = Bind<UIButton>(uiRoot, "NormalBtn/Boom");
  Btn_Undo = Bind<UIButton>(uiRoot, "NormalBtn/Undo");
  Btn_Close = Bind<UIButton>(uiRoot, "Close");
}

}  // namespace tenfold
