#pragma once
// AchievementUI: every achievement of the table, in table order, as a grid of
// cards built once. A card shows the icon (grey until completed) and the name,
// in the completed colour once completed; tapping it opens AchievementDesUI.
// Every show refreshes the cards, so completions made in play appear.
#include <vector>

#include "engine/scene/Rgba.h"
#include "screens/records/AchievementUIBase.h"

namespace tenfold {

struct AchievementInfo;
class Image;
class Text;

class AchievementUI : public AchievementUIBase {
 public:
  static constexpr const char* NAME = "AchievementUI";
  static constexpr int kColumns = 3;
  static constexpr float kCardGap = 16.f;
  static constexpr int kSummaryText = 6502;
  static constexpr Rgba kCompletedColour = Rgba::FromBytes(0xFF, 0xD7, 0x6E);

  void OnInitialize(Node* uiRoot) override;
  void OnShow(const UIArgs& args) override;
  void OnClose() override;

  void BtnEvent_BtnBack();
  void BtnEvent_Item(const AchievementInfo* info);

  struct Row {
    const AchievementInfo* info = nullptr;
    Node* node = nullptr;
    Image* icon = nullptr;
    Text* name = nullptr;
    Node* check = nullptr;
  };
  const std::vector<Row>& Rows() const { return _rows; }

 private:
  void BuildRows();
  void RefreshRows();

  std::vector<Row> _rows;
};

}  // namespace tenfold
