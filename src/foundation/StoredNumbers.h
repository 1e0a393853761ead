#pragma once
// Numbers that come from the settings store, and the arithmetic on them.
//
// A stored number is outside input: a damaged or edited file can hold a
// negative score or prop count, or a score one move away from overflow.
// ClampStored brings a read value into its valid range (with one error line
// naming the key when it had to); SaturatingAdd and SaturatingMul stop at the
// int limits instead of overflowing, so score arithmetic is always defined.

#include <string_view>

namespace tenfold {

int SaturatingAdd(int a, int b);
int SaturatingMul(int a, int b);

// value within [lo, hi]; when it was outside, one error line names the key,
// the stored value and the value used.
int ClampStored(int value, int lo, int hi, std::string_view key);

}  // namespace tenfold
