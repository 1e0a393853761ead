#pragma once
// MessageCenter: the synchronous event bus. A message is a name (a MessageID
// constant) plus zero to five typed arguments; SendMessage returns after every
// listener of the name has run.
//
// Delivery walks the name's live listener list by index, re-reading its length
// at every step: a listener added during a delivery runs in that delivery, and
// removing an entry at or before the current one makes the entry that moves
// into its place miss that delivery. One re-entrant lock guards registration,
// removal and delivery (listeners run under it), so a listener may register,
// remove and send on the same thread. A listener whose argument types differ
// from the sent ones is skipped with an error line. Delivery allocates nothing.
//
// Arguments are matched by their exact decayed types: send std::string, not a
// C string (refused at compile time), and an EPropType, not an int.
//
// The state lives in the current Context (MessageCenterState).

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "foundation/Callback.h"
#include "foundation/Context.h"
#include "foundation/PlainObjectPool.h"
#include "foundation/TypeKey.h"

namespace tenfold {

namespace detail {

struct ListenerBase {
  explicit ListenerBase(const void* sig) : signature(sig) {}
  virtual ~ListenerBase() = default;
  virtual const std::string& TargetName() const = 0;
  virtual const std::string& MethodName() const = 0;
  const void* signature;  // TypeKey of the listener's Callback type
};

template <class... Args>
struct Listener final : ListenerBase {
  explicit Listener(const Callback<Args...>& c) : ListenerBase(TypeKey<Callback<Args...>>()), callback(c) {}
  const std::string& TargetName() const override { return callback.TargetName(); }
  const std::string& MethodName() const override { return callback.MethodName(); }
  Callback<Args...> callback;
};

using ListenerList = std::vector<std::shared_ptr<ListenerBase>>;

struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

template <class T>
inline constexpr bool kIsCString =
    std::is_same_v<std::decay_t<T>, const char*> || std::is_same_v<std::decay_t<T>, char*>;

// What a sent message may carry, checked where it is sent: arguments are matched
// to listeners by their exact types, so a C string would never reach a listener
// of std::string.
template <class... Args>
constexpr void CheckMessageArgs() {
  static_assert(!(kIsCString<Args> || ...),
                "send std::string, not a C string: arguments must match the listener's types");
  static_assert(sizeof...(Args) <= 5, "a message carries at most five arguments");
}

}  // namespace detail

// One deferred delivery record.
struct MsgAction {
  std::string msg;
  std::function<void()> action;

  void Init(std::string_view name, std::function<void()> fn);
  // Runs the action; a failure is caught and logged as "Msg:{0},Error:{1}".
  void Execute();
  void Release();
};

class MessageCenterState {
 public:
  MessageCenterState();
  ~MessageCenterState();

  std::recursive_mutex lockObject;
  // Lists are shared so that a delivery in progress, or a deferred one, keeps
  // its list alive even if Clear() drops the name meanwhile.
  std::unordered_map<std::string, std::shared_ptr<detail::ListenerList>, detail::NameHash, std::equal_to<>>
      MsgList;
  std::deque<MsgAction*> callbackQueue;
  PlainObjectPool<MsgAction> MsgActionPool;
};

class MessageCenter {
 public:
  MessageCenter() = delete;

  template <class... Args>
  static void AddListener(std::string_view name, const Callback<Args...>& callback);
  template <class... Args>
  static void RemoveListener(std::string_view name, const Callback<Args...>& callback);
  template <class... Args>
  static void SendMessage(std::string_view name, const Args&... args);
  // Queues a delivery to the name's list as it will be when the queue runs.
  template <class... Args>
  static void Broadcast(std::string_view name, const Args&... args);
  static void AddCallBack(std::function<void()> action, std::string_view name);
  static void ExecuteCallBack();
  static void Clear();
  template <class... Args>
  static void Error(std::string_view name, const Callback<Args...>& callback) {
    ErrorLine(name, callback.TargetName(), callback.MethodName());
  }

  // Number of listeners of a name; nullopt when the name was never registered.
  static std::optional<std::size_t> ListenerCount(std::string_view name);

 private:
  static MessageCenterState& State() { return Context::Current().Messages(); }
  static void ErrorLine(std::string_view name, std::string_view target, std::string_view method);
  template <class... Args>
  static void Deliver(std::string_view name, const detail::ListenerList& list, const Args&... args);
};

template <class... Args>
void MessageCenter::AddListener(std::string_view name, const Callback<Args...>& callback) {
  MessageCenterState& s = State();
  std::lock_guard lock(s.lockObject);
  auto it = s.MsgList.find(name);
  if (it == s.MsgList.end()) {
    it = s.MsgList.emplace(std::string(name), std::make_shared<detail::ListenerList>()).first;
  }
  detail::ListenerList& list = *it->second;
  const void* sig = detail::TypeKey<Callback<Args...>>();
  for (const auto& entry : list) {
    if (entry->signature == sig &&
        static_cast<const detail::Listener<Args...>&>(*entry).callback == callback) {
      return;
    }
  }
  list.push_back(std::make_shared<detail::Listener<Args...>>(callback));
}

template <class... Args>
void MessageCenter::RemoveListener(std::string_view name, const Callback<Args...>& callback) {
  MessageCenterState& s = State();
  std::lock_guard lock(s.lockObject);
  auto it = s.MsgList.find(name);
  if (it == s.MsgList.end()) return;
  detail::ListenerList& list = *it->second;
  const void* sig = detail::TypeKey<Callback<Args...>>();
  for (auto e = list.begin(); e != list.end(); ++e) {
    if ((*e)->signature == sig && static_cast<const detail::Listener<Args...>&>(**e).callback == callback) {
      list.erase(e);
      return;
    }
  }
}

template <class... Args>
void MessageCenter::Deliver(std::string_view name, const detail::ListenerList& list, const Args&... args) {
  const void* sig = detail::TypeKey<Callback<Args...>>();
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Holding the entry keeps it alive if the listener removes itself.
    const std::shared_ptr<detail::ListenerBase> entry = list[i];
    if (entry->signature == sig) {
      static_cast<const detail::Listener<Args...>&>(*entry).callback(args...);
    } else {
      ErrorLine(name, entry->TargetName(), entry->MethodName());
    }
  }
}

template <class... Args>
void MessageCenter::SendMessage(std::string_view name, const Args&... args) {
  detail::CheckMessageArgs<Args...>();
  MessageCenterState& s = State();
  std::lock_guard lock(s.lockObject);
  auto it = s.MsgList.find(name);
  if (it == s.MsgList.end()) return;
  const std::shared_ptr<detail::ListenerList> list = it->second;
  Deliver(name, *list, args...);
}

template <class... Args>
void MessageCenter::Broadcast(std::string_view name, const Args&... args) {
  detail::CheckMessageArgs<Args...>();
  MessageCenterState& s = State();
  std::lock_guard lock(s.lockObject);
  auto it = s.MsgList.find(name);
  if (it == s.MsgList.end() || it->second->empty()) return;
  std::shared_ptr<detail::ListenerList> list = it->second;
  std::string msg(name);
  AddCallBack(
      [list, msg, values = std::make_tuple(args...)]() {
        std::apply([&](const auto&... a) { Deliver(msg, *list, a...); }, values);
      },
      name);
}

}  // namespace tenfold
