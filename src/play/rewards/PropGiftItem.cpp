#include "play/rewards/PropGiftItem.h"

#include "engine/scene/Group.h"
#include "foundation/MDebug.h"
#include "uikit/UIButton.h"

namespace tenfold {

namespace {
// Icons[i] holds the picture of kTypes[i], so this order must match the array's.
constexpr EPropType kTypes[] = {EPropType::Tip, EPropType::Boom, EPropType::Undo, EPropType::Swap};

// The bulb and the curved arrow lean to one side; these nudges centre them.
Vec2 IconNudge(EPropType type) {
  switch (type) {
    case EPropType::Tip:
      return {4.f, 0.f};
    case EPropType::Undo:
      return {1.f, 0.f};
    default:
      return {0.f, 0.f};
  }
}
}  // namespace

PropGiftItem::PropGiftItem(Node& root, std::function<void(PropGiftItem&)> onTap)
    : _root(&root), _onTap(std::move(onTap)) {
  ItemRoot = NodeHandle(root.Find(kItemRootPath));
  Node* icon = root.Find(kIconPath);
  Img_Icon = NodeHandle(icon);
  for (std::size_t i = 0; i < Icons.size(); ++i)
    Icons[i] = NodeHandle(icon ? icon->Find(ToString(kTypes[i])) : nullptr);
  if (Node* button = root.Find(kButtonPath)) Btn_Item = button->GetComponent<UIButton>();
  if (!ItemRoot.Get() || !icon || !Btn_Item)
    MDebug::LogError("[PropGiftItem] the gift template lacks its parts");
  if (Btn_Item)
    Btn_Item->onClick.AddListener([this] {
      if (_onTap) _onTap(*this);
    });
}

// The tap listener captures this object, and Btn_Item is a bare pointer, so the root handle is
// tested before the button is touched.
PropGiftItem::~PropGiftItem() {
  // The node may outlive the manager's object (the scene goes later).
  if (_root.Get() && Btn_Item) Btn_Item->onClick.RemoveAllListeners();
}

void PropGiftItem::Init(EPropType type, Vec2 worldPosition) {
  _propType = type;
  Node* root = _root.Get();
  if (!root) return;
  root->SetActive(true);
  // Held by the layer's top left corner, as the cells are: the list grows and
  // shrinks at its bottom when numbers are added or an add is undone, and a
  // gift held by the middle would slide off its cell onto another.
  root->Transform().anchorMin = root->Transform().anchorMax = {0.f, 1.f};
  root->Transform().anchoredPosition = root->AnchoredPositionForWorld(worldPosition);
  root->Transform().localScale = {1.f, 1.f};
  for (std::size_t i = 0; i < Icons.size(); ++i)
    if (Node* icon = Icons[i].Get()) icon->SetActive(kTypes[i] == type);
  if (Node* icon = Img_Icon.Get()) {
    icon->Transform().anchoredPosition = IconNudge(type);
    icon->Transform().localScale = {1.f, 1.f};
  }
  if (Btn_Item) Btn_Item->interactable = true;
  _canGet = true;
}

Vec2 PropGiftItem::WorldPosition() const {
  Node* root = _root.Get();
  return root ? root->WorldCenter() : Vec2{};
}

}  // namespace tenfold
