/*
 * Fills one prop widget. The public setters differ just in how they format the count; they share
 * Set, which writes the text and then asks SetIcon for the picture. The icon instance is kept from
 * call to call and rebuilt when the type changes or the instance is gone. A missing child node
 * leaves its part undrawn.
 */
#include "screens/rewards/PropItem.h"

#include <algorithm>

#include "engine/scene/Text.h"
#include "screens/common/ScreenText.h"
#include "uikit/CommonFunction_Resources.h"

namespace tenfold {

PropItem::PropItem(Node* root) : _root(root) {
  if (!root) return;
  ImgIcon = NodeHandle(root->Find(kIconPath));
  if (Node* num = root->Find(kNumPath)) TextNum = num->GetComponent<Text>();
}

void PropItem::SetValue(const ShopDataItem& item) {
  Set(item, ScreenText::Format(xstr, item.num));
}

void PropItem::SetValueNoX(const ShopDataItem& item) {
  Set(item, std::to_string(item.num));
}

void PropItem::SetValueSignAdd(const ShopDataItem& item) {
  Set(item, ScreenText::Format(addstr, item.num));
}

void PropItem::SetActive(bool active) {
  if (Node* root = _root.Get()) root->SetActive(active);
}

const std::string& PropItem::NumText() const {
  static const std::string kNone;
  return TextNum ? TextNum->text : kNone;
}

void PropItem::Set(const ShopDataItem& item, const std::string& numText) {
  if (TextNum) TextNum->text = numText;
  SetIcon(item.proptype);
}

void PropItem::SetIcon(EPropType type) {
  Node* area = ImgIcon.Get();
  if (!area) return;
  // A matching type is not enough: if the instance is gone, returning here would leave the area
  // empty.
  if (_iconType == type && _iconObj.Get()) return;
  if (Node* old = _iconObj.Get()) old->Destroy();
  _iconObj = NodeHandle();
  // Forgotten before the load, so after a failed one the next call tries again.
  _iconType.reset();
  TemplatePtr prefab = CommonFunction::LoadResourceIconPrefab(ToString(type));
  if (!prefab) return;  // the loader named what is missing
  Node& icon = prefab->Instantiate(*area);
  FitIconInto(icon, *area);
  _iconObj = NodeHandle(&icon);
  _iconType = type;
}

void FitIconInto(Node& icon, const Node& area) {
  RectTransform& rt = icon.Transform();
  rt.anchorMin = rt.anchorMax = {0.5f, 0.5f};
  rt.pivot = {0.5f, 0.5f};
  rt.anchoredPosition = {0.f, 0.f};
  const Vec2 own = rt.sizeDelta;
  const Vec2 room = area.Size();
  float scale = 1.f;
  // The 1 in the minimum keeps small icons from growing: a 200x100 icon in a 100x100 area gets
  // min(1, 0.5, 1) = 0.5. The size test avoids dividing by zero.
  if (own.x > 0 && own.y > 0) scale = std::min({1.f, room.x / own.x, room.y / own.y});
  rt.localScale = {scale, scale};
}

}  // namespace tenfold
