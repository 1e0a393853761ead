/*
 * Integer helpers that replace a result or input outside its range with the nearest limit.
 */
#include "foundation/StoredNumbers.h"

#include <climits>
#include <string>

#include "foundation/MDebug.h"

namespace tenfold {

int SaturatingAdd(int a, int b) {
  int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  // Addition overflows only when both operands have the same sign, so the sign of b gives the
  // direction.
  return b > 0 ? INT_MAX : INT_MIN;
}

int SaturatingMul(int a, int b) {
  int product = 0;
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  // Neither factor can be 0 here. Equal signs mean the product was too large: -100000 times
  // -100000 gives INT_MAX.
  return (a > 0) == (b > 0) ? INT_MAX : INT_MIN;
}

int ClampStored(int value, int lo, int hi, std::string_view key) {
  if (value >= lo && value <= hi) return value;
  const int used = value < lo ? lo : hi;
  MDebug::LogError("[Store] \"" + std::string(key) + "\" holds " + std::to_string(value) + ", outside " +
                   std::to_string(lo) + ".." + std::to_string(hi) + "; " + std::to_string(used) + " is used");
  return used;
}

}  // namespace tenfold
