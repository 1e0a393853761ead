#pragma once
// The scroll view that holds an endless board's rows. The board reads its height
// to size the grid and hands it to the selection handler.

namespace tenfold {

class IBoardScroll {
public:
    virtual ~IBoardScroll() = default;
    virtual float ViewportHeight() const = 0;
};

}  // namespace tenfold
