#pragma once
// BoardScroll: the endless board's scroll view as the board and the selection
// see it. It sits on the node of the scene's ScrollView, reports the
// viewport's height (the board sizes its grid by it) and switches vertical
// scrolling on and off: a finger dragging across cells must not move the rows.
#include "board/seams/IBoardScroll.h"
#include "engine/scene/Component.h"

namespace tenfold {

class ScrollView;

class BoardScroll : public ClonableComponent<BoardScroll>, public IBoardScroll {
 public:
  float ViewportHeight() const override;
  // Off also stops any vertical glide in progress.
  void SetVerticalScroll(bool on) override;
  bool IsVerticalScroll() const;
  ScrollView* View() const;
};

}  // namespace tenfold
