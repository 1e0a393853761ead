/*
 * Binds the ranking screen's widgets by path before LeaderBoardUI wires them. The list and the
 * guest panel are separate branches under the root, which lets LeaderBoardUI show one and hide the
 * other.
 */
#include "screens/ranks/LeaderBoardUIBase.h"

#include "engine/scene/Toggle.h"
#include "uikit/UIButton.h"
#include "uikit/UIDynamic.h"

namespace tenfold {

void LeaderBoardUIBase::OnInitialize(Node* uiRoot) {
  UIBase::OnInitialize(uiRoot);
  Tran_UIRoot = uiRoot;
  Btn_Back = Bind<UIButton>(uiRoot, "Top/TopBG/Back");
  Btn_Share = Bind<UIButton>(uiRoot, "Top/TopBG/Share");
  Tran_User = Bind<Node>(uiRoot, "User");
  Gobj_Toggles = Bind<Node>(uiRoot, "Toggles");
  Tog_Global = Bind<Toggle>(uiRoot, "Toggles/Global");
  Tog_Friend = Bind<Toggle>(uiRoot, "Toggles/Friend");
  Gobj_ScrollView = Bind<Node>(uiRoot, "ScrollView");
  UIDynamic_Content = Bind<UIDynamic>(uiRoot, "ScrollView/Viewport/Content");
  // The invite button and the no-friends note lie inside the scrolled content, so PlaceInvite has
  // to move them whenever the rows change.
  Btn_InviteBtn = Bind<UIButton>(uiRoot, "ScrollView/Viewport/Content/InviteBtn");
  Gobj_NoFriends = Bind<Node>(uiRoot, "ScrollView/Viewport/Content/NoFriends");
  Gobj_NotLoginObj = Bind<Node>(uiRoot, "NotLoginObj");
  Btn_Login = Bind<UIButton>(uiRoot, "NotLoginObj/Layout/Login");
  Btn_NativeLogin = Bind<UIButton>(uiRoot, "NotLoginObj/Layout/NativeLogin");
  // Lies under NotLoginObj, so it can be seen only while that panel is active.
  Gobj_ContentReward = Bind<Node>(uiRoot, "NotLoginObj/ContentReward");
  Gobj_LoadingData = Bind<Node>(uiRoot, "LoadingData");
}

}  // namespace tenfold
