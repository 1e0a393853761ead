#pragma once
// Shared by the play tests: a fresh game context with the real managers, the
// four real boards bound to the level bookkeeping, cell views (NumItem) for
// every cell of the endless boards laid out under the scene's list content,
// the real UIManager with stand-in screens that record how they were shown,
// and a frame step in the game's order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/rules/GameWords.h"
#include "board/Map_Classic.h"
#include "board/Map_Dynamic.h"
#include "board/Map_Easy.h"
#include "board/Map_Survival.h"
#include "board/seams/IEndlessGrid.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "play/boot/Boot.h"
#include "play/input/BoardScroll.h"
#include "play/presentation/NumItem.h"
#include "support/TestContext.h"
#include "uikit/UIArgs.h"

namespace tenfold::test {

// Every screen shown, in order, with its arguments.
struct ShownScreen {
  std::string name;
  UIArgs args;
};

// A grid that keeps a view for every cell: everything is in sight.
class AllInSightGrid final : public IEndlessGrid {
 public:
  explicit AllInSightGrid(Node& content) : _content(&content) {}

  void Init(int cellCount) override;
  int CellCount() const override { return _count; }
  void SetViewCount(int) override {}
  void SetBindAction(ItemAction onBind) override { _bind = std::move(onBind); }
  void SetCollectAction(ItemAction onCollect) override { _collect = std::move(onCollect); }
  void BuiltPositions(std::vector<int>& out) const override;
  void SetIndexInSightSmoothly(int listPosition, float) override { sightIndex = listPosition; }
  bool SetPairInSightSmoothly(int first, int, float) override {
    sightIndex = first;
    return true;
  }
  void DeleteLineSmoothly(int, int, float, float) override { Rebind(); }
  ICellView* ViewOf(const NumNode* cell) const override;
  void CellViews(std::vector<ICellView*>& out) const override;
  void RefreshViews() override;

  NumItem* View(int position) const;
  int sightIndex = -1;

 private:
  void Rebind();

  Node* _content;
  int _count = 0;
  std::vector<NumItem*> _views;
  std::vector<bool> _bound;
  ItemAction _bind, _collect;
};

class PlayFixture : public ::testing::Test {
 protected:
  PlayFixture();
  ~PlayFixture() override;

  // One frame of game time, in the game's order of per-frame steps.
  void Frame(float dt = 1.f / 60);
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  // Runs frames until `seconds` of game time have passed.
  void Wait(float seconds);

  // Touches through the scene's event system, at the centre of a cell's view.
  void Down(int position, int finger = 0);
  void MoveTo(int position, int finger = 0);
  void Up(int finger = 0);
  // Press and release at a cell with a frame in between and after.
  void Tap(int position);

  // A new game on the classic board from the fixed opening, started.
  void StartFixedClassic();
  // A game of `mode` on `values`, started.
  void StartWith(EGameMode mode, const std::vector<int>& values);

  MapBase& Cur() const;
  // The board's saved text after the coalesced save of the last frame.
  std::string BoardText() const;
  NumNode* Cell(int position) const;
  NumItem* View(int position) const { return classicGrid->View(position); }
  bool Showing(const std::string& name) const;
  int ShowCount(const std::string& name) const;
  const ShownScreen* LastShown(const std::string& name) const;
  std::string Text(int id) const;

  Scene& scene() const;

  TestContext tc;
  std::vector<ShownScreen> shown;
  Boot boot;
  std::unique_ptr<Map_Classic> classic;
  std::unique_ptr<Map_Dynamic> dynamic;
  std::unique_ptr<Map_Easy> easy;
  std::unique_ptr<Map_Survival> survival;
  std::unique_ptr<AllInSightGrid> classicGrid;
  std::unique_ptr<AllInSightGrid> dynamicGrid;
  std::unique_ptr<AllInSightGrid> easyGrid;
  BoardScroll* boardScroll = nullptr;
  Node* listContent = nullptr;
};

}  // namespace tenfold::test
