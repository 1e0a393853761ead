#pragma once
// RateUI: the five-star rating prompt (RateManager decides when). Tapping
// star k fills the stars up to k; it opens with none filled, the rating the
// player's own, and "Submit" waits (greyed) until a star is chosen. "Submit"
// with five stars ends the prompt for good and opens the game's store page
// where the host has one (the desktop has none: a thank-you note instead);
// with fewer stars it thanks the player and the prompt comes back another
// day. "Feedback" asks the host for a mail to the support address and is
// hidden where the host cannot send one. The back key does what the close
// button does (over the menu it would otherwise end the application with the
// prompt open).
#include <array>

#include "engine/scene/Rgba.h"
#include "screens/common/BackKeyAnswer.h"
#include "screens/rewards/RateUIBase.h"

namespace tenfold {

class Text;

class RateUI : public RateUIBase {
 public:
  static constexpr const char* NAME = "RateUI";
  static constexpr int kThanksText = 2014;
  static constexpr int kFiveStarsText = 6419;

  void OnInitialize(Node* uiRoot) override;
  void OnShow(const UIArgs& args) override;
  void OnClose() override;

  void BtnEvent_Star(int star);  // 1..5
  void BtnEvent_Continue();
  void BtnEvent_Mail();
  void BtnEvent_Close();

  int CurStarNum() const { return _curStarNum; }
  // Whether star i (1..5) is drawn filled.
  bool IsStarFilled(int star) const;

 private:
  void Redraw();

  int _curStarNum = 0;  // none chosen yet
  Rgba _emptyColor = Rgba::White().WithAlpha(0.f);
  std::array<Text*, 5> _fills{};
  std::array<Rgba, 5> _fullColors{};
  BackKeyAnswer _back;
};

}  // namespace tenfold
