#pragma once
// The pointer an endless board's view shows towards the partner of a tip pair
// whose two rows do not fit on the screen together. The board has brought the
// first cell into view; it names the partner's list position and the side of
// the view it lies on, and takes the pointer back whenever the tip's marks go
// (a move, an undo, a new game, leaving). The view draws, places and animates
// the pointer, follows the partner while the rows move and lets the pointer go
// by itself once the partner comes into view. Unbound boards use the null one.

namespace tenfold {

enum class PartnerSide { Above, Below };

class ITipPointer {
 public:
  virtual ~ITipPointer() = default;
  virtual void PointToPartner(int partnerPosition, PartnerSide side) = 0;
  virtual void HidePointer() = 0;
};

class NullTipPointer final : public ITipPointer {
 public:
  void PointToPartner(int, PartnerSide) override {}
  void HidePointer() override {}
};

}  // namespace tenfold
