/*
 * Finds the statistics widgets by their paths under the root and stores them so that one index
 * means the same tab or line in each array. StatisticsUI runs this first in its own OnInitialize,
 * before it wires listeners to the results.
 */
#include "screens/records/StatisticsUIBase.h"

#include <string>

#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "uikit/UIButton.h"

namespace tenfold {

void StatisticsUIBase::OnInitialize(Node* uiRoot) {
  UIBase::OnInitialize(uiRoot);
  Btn_BtnBack = Bind<UIButton>(uiRoot, "Back");
  for (std::size_t i = 0; i < kTabs.size(); ++i) {
    // The name from kTabs is part of the path: i = 2 binds the nodes under "Tabs/Survival".
    const std::string tab = std::string("Tabs/") + kTabs[i];
    Btn_Tabs[i] = Bind<UIButton>(uiRoot, tab);
    Gobj_TabOn[i] = Bind<Node>(uiRoot, tab + "/Face/On");
    Txt_TabScores[i] = Bind<Text>(uiRoot, tab + "/Face/Score");
  }
  for (std::size_t i = 0; i < kLineCount; ++i) {
    // Node names count from 1 and the arrays from 0, so i = 7 binds "Lines/Line8".
    const std::string line = "Lines/Line" + std::to_string(i + 1);
    Txt_LineTitles[i] = Bind<Text>(uiRoot, line + "/Title");
    Txt_LineValues[i] = Bind<Text>(uiRoot, line + "/Value");
    Tran_LineFillers[i] = Bind<Node>(uiRoot, line + "/Filler");
  }
  Tran_Bars = Bind<Node>(uiRoot, "Chart/Plot/Bars");
  Tran_Bar = Bind<Node>(uiRoot, "Chart/Plot/Bar");
  Img_WinDot = Bind<Image>(uiRoot, "Chart/Legend/WinDot");
  Img_LossDot = Bind<Image>(uiRoot, "Chart/Legend/LossDot");
  Txt_Best = Bind<Text>(uiRoot, "Chart/Best");
  Gobj_Empty = Bind<Node>(uiRoot, "Chart/Empty");
}

}  // namespace tenfold
