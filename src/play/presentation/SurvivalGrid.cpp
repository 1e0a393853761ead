/*
 * Shows the survival board's cells as pooled views placed by row and column. Setup measures the
 * grid and builds the pool; SpawnItem then binds a view to a cell and records it in _items, and
 * the recycle methods unbind it and give it back. Lookup and refresh walk _items, so they see the
 * views in use and not the pooled ones.
 */
#include "play/presentation/SurvivalGrid.h"

#include <algorithm>

#include "board/NumNode.h"
#include "engine/scene/Scene.h"
#include "foundation/MDebug.h"

namespace tenfold {

float SurvivalGrid::ScaleFor(float screenRatio, float gridScale) {
  constexpr float kWide = 16.f / 9.f;
  constexpr float kTall = 2.f;
  if (screenRatio >= kTall) return 1.f;
  if (screenRatio <= kWide) return gridScale;
  // For a ratio of 1.9 and a grid scale of 0.9, the share is about 0.55, giving 0.9 + 0.55 * 0.1 =
  // 0.955.
  return gridScale + (screenRatio - kWide) / (kTall - kWide) * (1.f - gridScale);
}

void SurvivalGrid::Setup() {
  if (_setUp) return;
  _setUp = true;
  Node& node = GetNode();
  // Half the size back from the middle, then half a cell in: 630 x 840 with cells of 70 starts at
  // (-280, -385).
  _startPos = node.Size() * -0.5f + Vec2{NodeWidth / 2.f, NodeWidth / 2.f};
  if (Scene* scene = node.GetScene()) {
    const Vec2 screen = scene->ScreenSize();
    _scale = screen.x > 0.f ? ScaleFor(screen.y / screen.x, GridScale) : GridScale;
  } else {
    _scale = GridScale;
  }
  node.Transform().localScale = {_scale, _scale};

  NumItem_Survival* prototype = NumPref ? NumPref->GetComponent<NumItem_Survival>() : nullptr;
  if (!prototype) {
    MDebug::LogError("[SurvivalGrid] the cell template (NumPref) is missing or has no NumItem_Survival");
    return;
  }
  NumPref->SetActive(false);
  _itemPool.CreateFromTemplate(
      &node, prototype, false, [](NumItem_Survival& v) { v.SetActiveState(true); },
      [](NumItem_Survival& v) { v.SetActiveState(false); });
}

Vec2 SurvivalGrid::GetPositionByIndex(NodeIndex index) const {
  return _startPos + Vec2{NodeWidth * index.y, NodeWidth * index.x};
}

void SurvivalGrid::Init(const NodeList_t& cells) {
  for (NumNode* cell : cells) SpawnItem(cell, true);
}

ICellView* SurvivalGrid::SpawnItem(NumNode* cell, bool newOne) {
  // A spawn may come before Awake, and the pool must exist by then; repeated calls return at once.
  Setup();
  if (cell == nullptr) return nullptr;
  NumItem_Survival* view = _itemPool.Spawn();
  if (!view) return nullptr;
  view->grid = this;
  view->GetNode().SetAsLastSibling();
  view->InitItem(cell, newOne);
  _items.push_back(view);
  return view;
}

void SurvivalGrid::RecycleItem(ICellView* view) {
  // A view of another type casts to null, which _items does not hold, so it is ignored like a view
  // already given back.
  auto it = std::find(_items.begin(), _items.end(), dynamic_cast<NumItem_Survival*>(view));
  if (it == _items.end()) return;
  NumItem_Survival* item = *it;
  _items.erase(it);
  item->Uninit();
  _itemPool.Recycle(item);
}

ICellView* SurvivalGrid::ViewOf(const NumNode* cell) const {
  if (cell == nullptr) return nullptr;
  for (NumItem_Survival* item : _items)
    if (item->GetNumNode() == cell) return item;
  return nullptr;
}

void SurvivalGrid::CellViews(std::vector<ICellView*>& out) const {
  out.assign(_items.begin(), _items.end());
}

void SurvivalGrid::RefreshViews() {
  for (NumItem_Survival* item : _items) item->Refresh();
}

void SurvivalGrid::RecycleAllItem() {
  std::vector<NumItem_Survival*> items;
  // The list is emptied first, so it no longer names views that are being unbound.
  items.swap(_items);
  for (NumItem_Survival* item : items) {
    item->Uninit();
    _itemPool.Recycle(item);
  }
}

}  // namespace tenfold
