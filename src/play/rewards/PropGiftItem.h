#pragma once
// PropGiftItem: one prop gift lying on the board, drawn from the gift
// template (Prefabs/Gift/PropGiftItem): "ItemRoot" holds the tap area
// "ItemRoot/Btn" and the icon group "ItemRoot/Icon", whose children "Tip",
// "Boom", "Undo" and "Swap" are the four prop pictures; Init shows the one of
// the gift's type. The manager owns every gift object and recycles it; a gift
// only reports its taps.
#include <array>
#include <functional>

#include "board/rules/GameWords.h"
#include "engine/scene/Math2D.h"
#include "engine/scene/Node.h"

namespace tenfold {

class UIButton;

class PropGiftItem {
 public:
  static constexpr const char* kItemRootPath = "ItemRoot";
  static constexpr const char* kButtonPath = "ItemRoot/Btn";
  static constexpr const char* kIconPath = "ItemRoot/Icon";

  // Binds the parts of an instantiated gift template; taps go to `onTap`.
  PropGiftItem(Node& root, std::function<void(PropGiftItem&)> onTap);
  ~PropGiftItem();
  PropGiftItem(const PropGiftItem&) = delete;
  PropGiftItem& operator=(const PropGiftItem&) = delete;

  // Places the gift with its centre at the world point, shows the type's
  // picture (nudged so each sits optically centred), and makes it collectable.
  void Init(EPropType type, Vec2 worldPosition);

  Node* Root() const { return _root.Get(); }
  Node* Icon() const { return Img_Icon.Get(); }
  bool Alive() const { return _root.Get() != nullptr; }
  EPropType PropType() const { return _propType; }
  Vec2 WorldPosition() const;

  bool _canGet = false;

 private:
  NodeHandle _root;
  NodeHandle ItemRoot;
  NodeHandle Img_Icon;
  UIButton* Btn_Item = nullptr;
  std::array<NodeHandle, 4> Icons;  // EPropType order: Tip, Boom, Undo, Swap
  EPropType _propType = EPropType::Tip;
  std::function<void(PropGiftItem&)> _onTap;
};

}  // namespace tenfold
