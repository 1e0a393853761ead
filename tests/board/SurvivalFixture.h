#pragma once
// Shared by the survival board tests: a recording grid that binds fake views, a
// board fixture, and helpers that write a board as a picture of rows (top row
// first, '.' for an empty place) and read it back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "board/Map_Survival.h"
#include "board/seams/ISurvivalGrid.h"

namespace tenfold::test {

class FakeSurvivalGrid final : public ISurvivalGrid {
 public:
  float Scale() const override { return scale; }
  ICellView* SpawnItem(NumNode* cell, bool newOne) override {
    views.push_back(std::make_unique<FakeCellView>(static_cast<int>(views.size())));
    FakeCellView* view = views.back().get();
    view->InitItem(cell);
    ++live;
    if (newOne) ++droppedIn;
    return view;
  }
  void RecycleItem(ICellView* view) override {
    view->Uninit();
    --live;
    ++recycled;
  }
  void RecycleAllItem() override {
    for (auto& view : views) {
      if (view->cell != nullptr) RecycleItem(view.get());
    }
  }
  ICellView* ViewOf(const NumNode* cell) const override {
    for (const auto& view : views)
      if (cell != nullptr && view->cell == cell) return view.get();
    return nullptr;
  }
  void CellViews(std::vector<ICellView*>& out) const override {
    out.clear();
    for (const auto& view : views)
      if (view->cell != nullptr) out.push_back(view.get());
  }
  void RefreshViews() override {
    for (auto& view : views)
      if (view->cell != nullptr) view->Refresh();
  }

  float scale = 1.f;
  int live = 0;
  int droppedIn = 0;
  int recycled = 0;
  std::vector<std::unique_ptr<FakeCellView>> views;
};

// Board values from a picture: rows[0] is the top row, rows.back() row 0.
std::vector<int> FromPicture(const std::vector<std::string>& rows);
// The board as a picture from its highest occupied row down to row 0.
std::vector<std::string> Picture(const Map_Survival& board);
// Every column gap-free, no cell above row 11, the place map and the cell list
// agree, every cell active and at its own place.
::testing::AssertionResult SurvivalConsistent(const Map_Survival& board);

class SurvivalTest : public BoardTest<Map_Survival> {
 protected:
  SurvivalTest() { board->SurvivalGrid = &grid; }
  ~SurvivalTest() override { board->SurvivalGrid = nullptr; }

  void LoadPicture(const std::vector<std::string>& rows, bool reset = true) {
    board->Init(FromPicture(rows), reset);
    Cmds().Clear();
  }
  NumNode* Cell(int x, int y) { return board->NodeAt(x, y); }
  // The per-frame step: the board writes itself if it changed.
  std::string Saved() {
    board->Update();
    return board->GetMapSaver().CurNodeListText();
  }

  FakeSurvivalGrid grid;
};

}  // namespace tenfold::test
