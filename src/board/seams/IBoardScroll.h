#pragma once
// The scroll view that holds an endless board's rows. The board reads its height
// to size the grid and hands it to the selection handler, which switches its
// vertical scrolling off while a finger drags across cells.

namespace tenfold {

class IBoardScroll {
 public:
  virtual ~IBoardScroll() = default;
  virtual float ViewportHeight() const = 0;
  // Off also stops a glide in progress.
  virtual void SetVerticalScroll(bool on) = 0;
};

}  // namespace tenfold
