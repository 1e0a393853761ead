/*
 * Looks up the description screen's widgets by path under the root, so the paths must match the
 * layout's node names. A derived screen calls this before it uses any widget.
 */
#include "screens/records/AchievementDesUIBase.h"

#include <string>

#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "uikit/UIButton.h"

namespace tenfold {

void AchievementDesUIBase::OnInitialize(Node* uiRoot) {
  UIBase::OnInitialize(uiRoot);
  Btn_Close = Bind<UIButton>(uiRoot, "BG/Close");
  Img_Icon = Bind<Image>(uiRoot, "BG/Icon");
  Txt_Name = Bind<Text>(uiRoot, "BG/Name");
  Txt_Des = Bind<Text>(uiRoot, "BG/Des");
  Gobj_AwardLabel = Bind<Node>(uiRoot, "BG/AwardLabel");
  Gobj_Got = Bind<Node>(uiRoot, "BG/Got");
  Gobj_Progress = Bind<Node>(uiRoot, "BG/Progress");
  Tran_ProgressFill = Bind<Node>(uiRoot, "BG/Progress/Fill");
  Txt_Progress = Bind<Text>(uiRoot, "BG/Progress/Text");
  for (std::size_t i = 0; i < kAwardCells.size(); ++i) {
    // For i = 1 the path is "BG/Awards/Bomb", with "/Num" and "/Got" below it. All three arrays
    // share this index, so reordering kAwardCells also changes which award each cell shows.
    const std::string cell = std::string("BG/Awards/") + kAwardCells[i];
    Gobj_Awards[i] = Bind<Node>(uiRoot, cell);
    Txt_AwardNums[i] = Bind<Text>(uiRoot, cell + "/Num");
    Gobj_AwardGot[i] = Bind<Node>(uiRoot, cell + "/Got");
  }
}

}  // namespace tenfold
