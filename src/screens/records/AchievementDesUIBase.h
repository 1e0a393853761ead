#pragma once
// Widgets of one achievement's description (assets/Prefabs/UI/AchievementDesUI.json):
// icon, name, description, the progress bar ("BG/Progress/Fill", "BG/Progress/Text"),
// and one award cell per prop ("BG/Awards/Tip" ...
// "BG/Awards/Swap", each with "Num" and the received mark "Got").
#include <array>

#include "uikit/UIBase.h"

namespace tenfold {

class Image;
class Text;
class UIButton;

class AchievementDesUIBase : public UIBase {
 public:
  EUICanvas GetUICanvas() override { return EUICanvas::Middle; }
  void OnInitialize(Node* uiRoot) override;

  static constexpr std::array<const char*, 4> kAwardCells{"Tip", "Bomb", "Undo", "Swap"};

 protected:
  UIButton* Btn_Close = nullptr;
  Image* Img_Icon = nullptr;
  Text* Txt_Name = nullptr;
  Text* Txt_Des = nullptr;
  Node* Gobj_AwardLabel = nullptr;
  Node* Gobj_Got = nullptr;
  Node* Gobj_Progress = nullptr;
  Node* Tran_ProgressFill = nullptr;
  Text* Txt_Progress = nullptr;
  std::array<Node*, 4> Gobj_Awards{};
  std::array<Text*, 4> Txt_AwardNums{};
  std::array<Node*, 4> Gobj_AwardGot{};
};

}  // namespace tenfold
