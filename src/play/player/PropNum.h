#pragma once
// One prop's stock. The count is a masked stored record named
// "PropCount_<member name>" (key_PropCount_Tip, ...), so neither a memory
// scanner nor the settings file shows the plain number; a missing key reads 0.
#include "board/rules/GameWords.h"
#include "foundation/RecordItem.h"

namespace tenfold {

class PropNum {
 public:
  explicit PropNum(EPropType type);

  EPropType PropType() const { return _propType; }
  int Count() const { return _count.Value(); }
  // The parameter only says whether the caller would like the store to offer
  // the prop; emptiness itself is just the count.
  bool IsEmpty(bool showTip) const;
  // Counts stay within 0 and the int maximum: a stored count outside is
  // clamped when read (one error line), a change saturates.
  void ChangeNum(int delta);
  void SetNum(int count);

 private:
  EPropType _propType;
  RecordCheatInt _count;
};

}  // namespace tenfold
