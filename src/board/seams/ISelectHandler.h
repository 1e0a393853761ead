#pragma once
// Touch selection of cells: switched on for a board at level start, off when the
// level ends; the dynamic refresh drops the current selection.

namespace tenfold {

class MapBase;
class IBoardScroll;

class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void EnableHandler(MapBase* board, IBoardScroll* scroll) = 0;
  virtual void DisableHandler() = 0;
  virtual void ClearSelectList() = 0;
};

class NullSelectHandler final : public ISelectHandler {
 public:
  void EnableHandler(MapBase*, IBoardScroll*) override {}
  void DisableHandler() override {}
  void ClearSelectList() override {}
};

}  // namespace tenfold
