#pragma once
// What the game asks of the application that hosts it (on a phone, the host
// activity with its SDK; here, DesktopHost). Every request is a name plus a list
// of plain values, and the answer is one plain value or none, so a host can be
// anything that can route a name: a JNI bridge, a desktop stand-in, a test fake.
//
// The typed accessors convert between the numeric kinds (a host that answers an
// int request with an int64 is still understood); an answer of another kind, or
// none at all, reads as 0, false or the empty text.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace tenfold {

// One argument of a host call.
using HostArg = std::variant<bool, int, int64_t, float, double, std::string>;
using HostArgs = std::vector<HostArg>;

// An answer: the same kinds, or nothing (std::monostate) for calls without a result.
using HostValue = std::variant<std::monostate, bool, int, int64_t, float, double, std::string>;

bool HostValueToBool(const HostValue& v);
int HostValueToInt(const HostValue& v);
int64_t HostValueToLong(const HostValue& v);
float HostValueToFloat(const HostValue& v);
double HostValueToDouble(const HostValue& v);
std::string HostValueToString(const HostValue& v);

class Host {
 public:
  virtual ~Host() = default;

  virtual HostValue Call(const std::string& name, const HostArgs& args) = 0;

  void CallVoid(const std::string& name, const HostArgs& args = {}) { (void)Call(name, args); }
  bool CallBool(const std::string& name, const HostArgs& args = {}) {
    return HostValueToBool(Call(name, args));
  }
  int CallInt(const std::string& name, const HostArgs& args = {}) { return HostValueToInt(Call(name, args)); }
  int64_t CallLong(const std::string& name, const HostArgs& args = {}) {
    return HostValueToLong(Call(name, args));
  }
  float CallFloat(const std::string& name, const HostArgs& args = {}) {
    return HostValueToFloat(Call(name, args));
  }
  double CallDouble(const std::string& name, const HostArgs& args = {}) {
    return HostValueToDouble(Call(name, args));
  }
  std::string CallString(const std::string& name, const HostArgs& args = {}) {
    return HostValueToString(Call(name, args));
  }
};

}  // namespace tenfold
