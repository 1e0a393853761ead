/*
 * Keeps a prop's stored count at 0 or more, both when loaded and when changed.
 */
#include "play/player/PropNum.h"

#include <algorithm>
#include <climits>
#include <string>

#include "foundation/StoredNumbers.h"

namespace tenfold {

PropNum::PropNum(EPropType type) : _propType(type), _count(std::string("PropCount_") + ToString(type)) {
  const int stored = _count.Value();
  const int count = ClampStored(stored, 0, INT_MAX, _count.Key());
  // Writes back only a corrected value: a stored -5 becomes 0, while a valid count causes no
  // write.
  if (count != stored) _count.SetValue(count);
}

bool PropNum::IsEmpty(bool /*showTip*/) const {
  return _count.Value() <= 0;
}

void PropNum::ChangeNum(int delta) {
  // A count of 2 changed by -5 ends at 0.
  _count.SetValue(std::max(0, SaturatingAdd(_count.Value(), delta)));
}

void PropNum::SetNum(int count) {
  _count.SetValue(std::max(0, count));
}

}  // namespace tenfold
