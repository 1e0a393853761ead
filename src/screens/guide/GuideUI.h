#pragma once
// GuideUI: the tutorial's overlay. Its arguments (GuideUIArgs,
// play/guide/GuideManager.h): the tutorial board and whether the close button
// shows (the tutorial opened from the settings screen has one, the
// first-launch one has not).
//
// The board sends the step's texts ("GUIDE_SHOW_TITLE", "GUIDE_SHOW_CONTENT"):
// a text that differs from the one showing fades out and slides in from the
// right with the new words; the same id again leaves it alone. The prop
// buttons stay hidden until the free game ("GUIDE_SHOW_BTN"); there Tip and
// Undo act on the board and Add and Boom are shown but not pressable. With
// its close button the back key closes the tutorial too.
#include "screens/guide/GuideUIBase.h"

namespace tenfold {

class Map_Tutorial;
class Text;

class GuideUI : public GuideUIBase {
 public:
  static constexpr const char* NAME = "GuideUI";
  static constexpr float kTitleY = -104.f;
  static constexpr float kContentY = -201.f;
  static constexpr float kSlideFromX = 600.f;
  static constexpr float kFadeTime = 0.2f;
  static constexpr float kSlideTime = 1.f;

  void OnInitialize(Node* uiRoot) override;
  void OnShow(const UIArgs& args) override;
  void OnClose() override;
  void OnDestroy() override;

  void BindingBtnEvent();
  void BtnEvent_Tip();
  void BtnEvent_Undo();
  void BtnEvent_Add() {}
  void BtnEvent_Boom() {}
  void BtnEvent_Close();

  void OnShowBtn();
  void OnShowTitle(int id);
  void OnShowContent(int id);

  int PreTitle() const { return preTitle; }
  int PreContent() const { return preContent; }

 private:
  void AddListeners();
  void RemoveListeners();
  void SetButtonsShown(bool shown);
  void SlideIn(Text* text, int id, float y);

  Map_Tutorial* _map = nullptr;
  int preTitle = 0;
  int preContent = 0;
  bool _backKeyPushed = false;
};

}  // namespace tenfold
