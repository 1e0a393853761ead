#pragma once
// What the tutorial board needs from the guide layer around it: the pointing
// finger (drawn over the board, playing a named animation), the end screen
// "GuideWinUI", and making the tutorial board the level flow's current board.
// The guide manager installs one on the board it creates; an unbound board uses
// the null host and simply shows nothing.
#include <string>

namespace tenfold {

class MapBase;

class ITutorialHost {
 public:
  virtual ~ITutorialHost() = default;
  // Draw the finger on top of its siblings, show it and play the animation.
  virtual void ShowFinger(const std::string& animName) = 0;
  virtual void HideFinger() = 0;
  // The free game is cleared: open "GuideWinUI" with the tutorial's closing
  // title and text (text ids).
  virtual void ShowGuideWin(int titleId, int contentId) = 0;
  // The tutorial starts: the level bookkeeping's current board becomes this one.
  virtual void SetCurrentBoard(MapBase* board) = 0;
};

class NullTutorialHost final : public ITutorialHost {
 public:
  void ShowFinger(const std::string&) override {}
  void HideFinger() override {}
  void ShowGuideWin(int, int) override {}
  void SetCurrentBoard(MapBase*) override {}
};

}  // namespace tenfold
