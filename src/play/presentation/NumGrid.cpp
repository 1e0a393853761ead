/*
 * Lays out column and row lines as child images once, then slides the rows as a group while the
 * content scrolls. Build places the lines under two stretched parents, and LateUpdate moves just
 * the rows' parent, so single lines are not touched again. Without a ContentRect the rows stay
 * where Build put them.
 */
#include "play/presentation/NumGrid.h"

#include <cmath>
#include <string>

#include "engine/scene/Image.h"

namespace tenfold {

namespace {

Node& MakeLine(Node& parent, const std::string& name, Rgba colour) {
  Node& line = parent.CreateChild(name);
  // Lines don't take raycasts, so they can't catch touches meant for the cells.
  auto& image = line.AddComponent<Image>();
  image.color = colour;
  image.raycastTarget = false;
  return line;
}

}  // namespace

void NumGrid::Awake() {
  Build();
}

void NumGrid::Build() {
  // _rows doubles as the "already built" mark; a zero cellSize would divide by zero below.
  if (_rows || cellSize <= 0.f) return;
  Node& node = GetNode();
  const Vec2 size = node.Size();

  Node& columns = node.CreateChild("Columns");
  columns.Transform().Stretch();
  const int columnCount = static_cast<int>(std::lround(size.x / cellSize));
  for (int c = 1; c < columnCount; ++c) {
    RectTransform& t = MakeLine(columns, "Col" + std::to_string(c), lineColor).Transform();
    t.anchorMin = {0.f, 0.f};
    t.anchorMax = {0.f, 1.f};
    t.anchoredPosition = {c * cellSize, 0.f};
    t.sizeDelta = {thickness, 0.f};
  }

  // Rows hang from the top edge. Moving with content they need one more
  // than fits, for the shifted gap; a still grid draws only its inner lines.
  Node& rows = node.CreateChild("Rows");
  rows.Transform().Stretch();
  _rows = &rows;
  const bool scrolls = static_cast<bool>(ContentRect);
  // With a height of 1000 and cells of 100, a scrolling grid gets rows 0 to 11 (12 lines) and a
  // still one rows 1 to 9.
  const int first = scrolls ? 0 : 1;
  const int last = scrolls ? static_cast<int>(std::ceil(size.y / cellSize)) + 1
                           : static_cast<int>(std::lround(size.y / cellSize)) - 1;
  _rowLines = last - first + 1;
  for (int r = first; r <= last; ++r) {
    RectTransform& t = MakeLine(rows, "Row" + std::to_string(r), lineColor).Transform();
    t.anchorMin = {0.f, 1.f};
    t.anchorMax = {1.f, 1.f};
    t.anchoredPosition = {0.f, -r * cellSize};
    t.sizeDelta = {0.f, thickness};
  }
}

void NumGrid::LateUpdate(float) {
  Node* content = ContentRect.Get();
  Node* rows = _rows.Get();
  if (!content || !rows) return;
  // fmod keeps the sign of the content's position, so a negative rest is lifted by one cell: with
  // cells of 100, 250 gives 50 and -30 gives 70.
  float offset = std::fmod(content->Transform().anchoredPosition.y, cellSize);
  if (offset < 0.f) offset += cellSize;
  _offsety = offset;
  const Vec2 at{0.f, offset};
  if (rows->Transform().anchoredPosition == at) return;
  rows->Transform().anchoredPosition = at;
  Changed(*rows);
}

}  // namespace tenfold
