#pragma once
// Timed prop gifts that sit on cells: a merge may drop one, a removed row or an
// undone cell picks up what lies at its position.
#include "board/seams/ICellView.h"

namespace tenfold {

class IPropGiftManager {
 public:
  virtual ~IPropGiftManager() = default;
  virtual void DoMerge(ViewPoint position) = 0;
  virtual void GetGiftInLine(ViewPoint position) = 0;
  virtual void GetGiftInPosition(ViewPoint position) = 0;
};

class NullPropGiftManager final : public IPropGiftManager {
 public:
  void DoMerge(ViewPoint) override {}
  void GetGiftInLine(ViewPoint) override {}
  void GetGiftInPosition(ViewPoint) override {}
};

}  // namespace tenfold
