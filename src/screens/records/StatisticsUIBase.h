#pragma once
// Widgets of the statistics screen (assets/Prefabs/UI/StatisticsUI.json): the
// back button, the four mode tabs ("Tabs/Classic" ... "Tabs/Easy", each with
// "Face/On" and "Face/Score"), the eight lines ("Lines/Line1" ... "Line8",
// each with Title, Filler and Value) and the chart ("Chart/Plot/Bars", the bar
// template "Chart/Plot/Bar", the legend's dots, "Chart/Best", "Chart/Empty").
#include <array>

#include "uikit/UIBase.h"

namespace tenfold {

class Image;
class Text;
class UIButton;

class StatisticsUIBase : public UIBase {
 public:
  EUICanvas GetUICanvas() override { return EUICanvas::Bottom; }
  void OnInitialize(Node* uiRoot) override;

  static constexpr std::size_t kLineCount = 8;
  // Tabs in the order Classic, Dynamic, Survival, Easy.
  static constexpr std::array<const char*, 4> kTabs{"Classic", "Dynamic", "Survival", "Easy"};

 protected:
  UIButton* Btn_BtnBack = nullptr;
  std::array<UIButton*, 4> Btn_Tabs{};
  std::array<Node*, 4> Gobj_TabOn{};
  std::array<Text*, 4> Txt_TabScores{};
  std::array<Text*, kLineCount> Txt_LineTitles{};
  std::array<Text*, kLineCount> Txt_LineValues{};
  std::array<Node*, kLineCount> Tran_LineFillers{};
  Node* Tran_Bars = nullptr;
  Node* Tran_Bar = nullptr;
  Image* Img_WinDot = nullptr;
  Image* Img_LossDot = nullptr;
  Text* Txt_Best = nullptr;
  Node* Gobj_Empty = nullptr;
};

}  // namespace tenfold
