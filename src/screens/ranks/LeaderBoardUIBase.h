/*
 * Gives a leaderboard screen its place on the bottom canvas and a set of widget pointers that
 * derived classes use directly. Each pointer starts null, so a derived class can test one before
 * use to see whether it has been assigned.
 */
#pragma once
// Widgets of the leaderboard (assets/Prefabs/UI/LeaderBoardUI.json).
#include "uikit/UIBase.h"

namespace tenfold {

class Node;
class Text;
class Toggle;
class UIButton;
class UIDynamic;

class LeaderBoardUIBase : public UIBase {
 public:
  // The leaderboard sits on the Bottom canvas, while LocalProfileUI uses Middle.
  EUICanvas GetUICanvas() override { return EUICanvas::Bottom; }
  void OnInitialize(Node* uiRoot) override;

 protected:
  Node* Tran_UIRoot = nullptr;
  UIButton* Btn_Back = nullptr;
  UIButton* Btn_Share = nullptr;
  Node* Tran_User = nullptr;
  Node* Gobj_Toggles = nullptr;
  Toggle* Tog_Global = nullptr;
  Toggle* Tog_Friend = nullptr;
  Node* Gobj_ScrollView = nullptr;
  UIDynamic* UIDynamic_Content = nullptr;
  UIButton* Btn_InviteBtn = nullptr;
  Node* Gobj_NoFriends = nullptr;
  Node* Gobj_NotLoginObj = nullptr;
  UIButton* Btn_Login = nullptr;
  UIButton* Btn_NativeLogin = nullptr;
  Node* Gobj_ContentReward = nullptr;
  Node* Gobj_LoadingData = nullptr;
};

}  // namespace tenfold
