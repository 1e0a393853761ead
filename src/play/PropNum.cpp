/*
 * Keeps a stored count per prop type; zero or below counts as empty.
 */
#include "play/PropNum.h"

#include <string>

namespace tenfold {

PropNum::PropNum(EPropType type) : _propType(type), _count(std::string("PropCount_") + ToString(type)) {}

bool PropNum::IsEmpty(bool /*showTip*/) const {
  return _count.Value() <= 0;
}

}  // namespace tenfold
