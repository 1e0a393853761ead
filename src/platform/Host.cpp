/*
 * Converts a host's answer to the type the caller asked for, whatever kind the host sent. The
 * numeric accessors share NumberAs, which visits the variant and picks a conversion by source and
 * target type. Nothing here logs or throws on a mismatch, so a caller cannot tell a real 0 from a
 * missing answer.
 */
#include "platform/Host.h"

#include <cmath>
#include <limits>
#include <type_traits>

namespace tenfold {

namespace {

// Integral conversions saturate instead of wrapping: a host answering 2^40 for
// an int setting means "a lot", never a negative number.
template <class T>
T SaturatingInt(double d) {
  // NaN fails both comparisons below and would reach the cast, which is undefined for it.
  if (std::isnan(d)) return 0;
  // The int64_t maximum rounds up to 2^63 as a double, so >= also catches 2^63 itself, which the
  // cast could not hold.
  if (d >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  if (d <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  return static_cast<T>(d);
}

template <class T>
T NumberAs(const HostValue& v) {
  return std::visit(
      [](const auto& x) -> T {
        using X = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<X, std::monostate> || std::is_same_v<X, std::string>) {
          return T{};
        } else if constexpr (std::is_same_v<X, bool>) {
          return static_cast<T>(x ? 1 : 0);
        } else if constexpr (std::is_integral_v<T> && std::is_floating_point_v<X>) {
          return SaturatingInt<T>(static_cast<double>(x));
        } else if constexpr (std::is_integral_v<T> && std::is_integral_v<X>) {
          // Both sides are widened to int64_t before comparing, so 2^40 asked for as int is seen
          // as too large and gives 2147483647.
          if (x > static_cast<X>(0) &&
              static_cast<int64_t>(x) > static_cast<int64_t>(std::numeric_limits<T>::max()))
            return std::numeric_limits<T>::max();
          if (static_cast<int64_t>(x) < static_cast<int64_t>(std::numeric_limits<T>::min()))
            return std::numeric_limits<T>::min();
          return static_cast<T>(x);
        } else {
          return static_cast<T>(x);
        }
      },
      v);
}

}  // namespace

bool HostValueToBool(const HostValue& v) {
  if (const bool* b = std::get_if<bool>(&v)) return *b;
  // Just the exact text "true" counts; "True" and "1" read as false.
  if (std::holds_alternative<std::string>(v)) return std::get<std::string>(v) == "true";
  return NumberAs<double>(v) != 0.0;
}

int HostValueToInt(const HostValue& v) {
  return NumberAs<int>(v);
}
int64_t HostValueToLong(const HostValue& v) {
  return NumberAs<int64_t>(v);
}
float HostValueToFloat(const HostValue& v) {
  return NumberAs<float>(v);
}
double HostValueToDouble(const HostValue& v) {
  return NumberAs<double>(v);
}

std::string HostValueToString(const HostValue& v) {
  // Numbers are not formatted here: an int answer of 5 reads as empty text.
  if (const std::string* s = std::get_if<std::string>(&v)) return *s;
  return {};
}

}  // namespace tenfold
