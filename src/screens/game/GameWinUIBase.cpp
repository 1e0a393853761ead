#include "screens/game/GameWinUIBase.h"

#include "engine/scene/Text.h"
#include "uikit/UIButton.h"

namespace tenfold {

void GameWinUIBase::OnInitialize(Node* uiRoot) {
  UIBase::OnInitialize(uiRoot);
  Tran_UIRoot = uiRoot;
  Btn_Close = Bind<UIButton>(uiRoot, "BG/Close");
  Txt_Time = Bind<Text>(uiRoot, "BG/Time");
  Txt_Score = Bind<Text>(uiRoot, "BG/Score");
  Btn_Restart = Bind<UIButton>(uiRoot, "BG/Restart");
  Btn_Back = Bind<UIButton>(uiRoot, "BG/Back");
}

}  // namespace tenfold
