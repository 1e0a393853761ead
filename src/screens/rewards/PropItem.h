#pragma once
// PropItem: one prop with its count, as the reward screens draw it. It binds
// a node with the children "Icon" (an empty area the prop's icon template,
// Prefabs/Icon/<Tip|Boom|Undo|Swap> under the theme's icon path, is placed
// in, scaled to fit) and "Num" (the count text).
//
//   PropItem item(node);
//   item.SetValue({EPropType::Tip, 2});         // icon, "×2"
//   item.SetValueNoX({EPropType::Tip, 2});      // icon, "2"
//   item.SetValueSignAdd({EPropType::Tip, 2});  // icon, "+2"
#include <optional>
#include <string>

#include "board/rules/GameWords.h"
#include "engine/scene/Node.h"
#include "progress/config/ShopDataItem.h"

namespace tenfold {

class Text;

class PropItem {
 public:
  static constexpr const char* xstr = "×{0}";
  static constexpr const char* addstr = "+{0}";
  static constexpr const char* kIconPath = "Icon";
  static constexpr const char* kNumPath = "Num";

  PropItem() = default;
  explicit PropItem(Node* root);

  void SetValue(const ShopDataItem& item);
  void SetValueNoX(const ShopDataItem& item);
  void SetValueSignAdd(const ShopDataItem& item);

  void SetActive(bool active);
  Node* Root() const { return _root.Get(); }
  // The prop whose icon is shown, once one is.
  std::optional<EPropType> IconType() const { return _iconType; }
  const std::string& NumText() const;

 private:
  void Set(const ShopDataItem& item, const std::string& numText);
  void SetIcon(EPropType type);

  NodeHandle _root;
  NodeHandle ImgIcon;
  Text* TextNum = nullptr;
  NodeHandle _iconObj;
  std::optional<EPropType> _iconType;
};

// Places an icon template's instance centred in `area`, scaled down to fit.
void FitIconInto(Node& icon, const Node& area);

}  // namespace tenfold
