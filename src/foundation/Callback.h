#pragma once
// Callback<Args...>: a bound handler (receiving object + member function) with
// value identity. Listeners and timers are always removed by building a fresh
// callback for the same object and handler, so two callbacks built separately
// for the same pair compare equal. Identity is (argument types, receiver
// address, member function); the argument types are part of the C++ type.
//
//   MessageCenter::AddListener(MessageID::MAP_SCORE_CHANGE, MAKE_CALLBACK(this, &GameUI::OnScore));
//   MessageCenter::RemoveListener(MessageID::MAP_SCORE_CHANGE, MAKE_CALLBACK(this, &GameUI::OnScore));
//
// Arguments are deduced from the handler's parameters (decayed), so a handler
// taking `const std::string&` is a Callback<std::string>. A handler may not
// take a non-const reference: delivery hands every listener the same values.
// Copying a callback and calling it never allocates.
//
// For the rare handler that is not a member function, FromFunction gives a
// callback identified by (owner, name).

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "foundation/TypeKey.h"

namespace tenfold {

namespace detail {

// Readable class name of a type ("tenfold::GameUI"); cached, stable reference.
const std::string& DemangledName(const std::type_info& type);
// Stable storage for handler names, so callbacks can refer to them cheaply.
const std::string& InternName(std::string_view name);

// "&GameUI::OnScore" -> "OnScore" (the text MAKE_CALLBACK captures).
constexpr std::string_view MethodNameOf(std::string_view expr) {
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '(' || c == ')'; };
  while (!expr.empty() && isSpace(expr.back())) expr.remove_suffix(1);
  const std::size_t colons = expr.rfind("::");
  if (colons != std::string_view::npos) expr.remove_prefix(colons + 2);
  while (!expr.empty() && (isSpace(expr.front()) || expr.front() == '&')) expr.remove_prefix(1);
  return expr;
}

struct FunctionCallbackTag {};

template <class P>
inline constexpr bool kIsMutableLvalueRef =
    std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>>;

}  // namespace detail

template <class... Args>
class Callback {
 public:
  Callback() = default;

  // A handler that is not a member function; identity is (owner, name).
  static Callback FromFunction(const void* owner, std::string_view name, std::function<void(Args...)> fn) {
    Callback cb;
    auto data = std::make_shared<FnData>();
    data->name = std::string(name);
    data->fn = std::move(fn);
    cb._target = owner;
    cb._classKey = detail::TypeKey<detail::FunctionCallbackTag>();
    cb._targetName = &detail::InternName("std::function");
    cb._methodName = &data->name;
    cb._thunk = &FunctionThunk;
    cb._fn = std::move(data);
    return cb;
  }

  // Used by MakeCallback; C is the handler's class (possibly const-qualified).
  template <class C, class M>
  static Callback FromMember(C* obj, M method, const std::string& targetName, std::string_view methodName) {
    static_assert(sizeof(M) <= kMethodBytes, "member function pointer too large");
    Callback cb;
    cb._target = static_cast<const void*>(obj);
    cb._classKey = detail::TypeKey<std::remove_const_t<C>>();
    std::memcpy(cb._method, &method, sizeof(M));
    cb._targetName = &targetName;
    cb._methodName = &detail::InternName(methodName);
    cb._thunk = obj ? &MemberThunk<C, M> : nullptr;
    return cb;
  }

  void operator()(const Args&... args) const {
    if (_thunk) _thunk(*this, args...);
  }

  explicit operator bool() const { return _thunk != nullptr; }

  bool operator==(const Callback& other) const {
    if (_target != other._target || _classKey != other._classKey) return false;
    if (std::memcmp(_method, other._method, kMethodBytes) != 0) return false;
    if (_fn || other._fn) return _fn && other._fn && _fn->name == other._fn->name;
    return true;
  }

  // Text form of the receiver (its class name) and the handler's name.
  const std::string& TargetName() const { return _targetName ? *_targetName : Empty(); }
  const std::string& MethodName() const { return _methodName ? *_methodName : Empty(); }
  const void* Target() const { return _target; }

 private:
  static constexpr std::size_t kMethodBytes = 2 * sizeof(void*);
  using Thunk = void (*)(const Callback&, const Args&...);
  struct FnData {
    std::string name;
    std::function<void(Args...)> fn;
  };

  static const std::string& Empty() {
    static const std::string empty;
    return empty;
  }

  template <class C, class M>
  static void MemberThunk(const Callback& self, const Args&... args) {
    M method;
    std::memcpy(&method, self._method, sizeof(M));
    C* obj = static_cast<C*>(const_cast<void*>(self._target));
    (obj->*method)(args...);
  }

  static void FunctionThunk(const Callback& self, const Args&... args) {
    // Keep the function alive even if the call drops the last registered copy.
    const std::shared_ptr<const FnData> keep = self._fn;
    if (keep->fn) keep->fn(args...);
  }

  const void* _target = nullptr;
  const void* _classKey = nullptr;
  alignas(void*) unsigned char _method[kMethodBytes] = {};
  Thunk _thunk = nullptr;
  const std::string* _targetName = nullptr;
  const std::string* _methodName = nullptr;
  std::shared_ptr<const FnData> _fn;
};

namespace detail {
template <class Obj>
const std::string& TargetNameOf(Obj* obj) {
  if constexpr (std::is_polymorphic_v<Obj>) {
    if (obj) return DemangledName(typeid(*obj));
  }
  return DemangledName(typeid(Obj));
}
}  // namespace detail

template <class Obj, class C, class R, class... P>
Callback<std::decay_t<P>...> MakeCallback(Obj* obj, R (C::*method)(P...), std::string_view methodName) {
  static_assert(!(detail::kIsMutableLvalueRef<P> || ...), "a listener may not take a non-const reference");
  return Callback<std::decay_t<P>...>::FromMember(static_cast<C*>(obj), method, detail::TargetNameOf(obj),
                                                  methodName);
}

template <class Obj, class C, class R, class... P>
Callback<std::decay_t<P>...> MakeCallback(Obj* obj, R (C::*method)(P...) const, std::string_view methodName) {
  static_assert(!(detail::kIsMutableLvalueRef<P> || ...), "a listener may not take a non-const reference");
  return Callback<std::decay_t<P>...>::FromMember(static_cast<const C*>(obj), method,
                                                  detail::TargetNameOf(obj), methodName);
}

}  // namespace tenfold

// MAKE_CALLBACK(obj, &Class::Method): the callback for that object and handler,
// named "Method" in error lines.
#define MAKE_CALLBACK(obj, ...) \
  ::tenfold::MakeCallback((obj), (__VA_ARGS__), ::tenfold::detail::MethodNameOf(#__VA_ARGS__))
