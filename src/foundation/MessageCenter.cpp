/*
 * Runs the deferred side of the message bus: actions are wrapped in pooled records, queued, then
 * run in the order they were added. One recursive lock covers queue, pool and listener map, so a
 * running action may queue, send or clear on the same thread.
 */
#include "foundation/MessageCenter.h"

#include <exception>

#include "foundation/MDebug.h"

namespace tenfold {

void MsgAction::Init(std::string_view name, std::function<void()> fn) {
  msg = std::string(name);
  action = std::move(fn);
}

void MsgAction::Execute() {
  if (!action) return;
  try {
    // A throw ends here, so the drain loop still releases this record and goes on to the next.
    action();
  } catch (const std::exception& e) {
    MDebug::LogError("Msg:" + msg + ",Error:" + e.what());
  } catch (...) {
    MDebug::LogError("Msg:" + msg + ",Error:unknown failure");
  }
}

void MsgAction::Release() {
  msg.clear();
  action = nullptr;
}

MessageCenterState::MessageCenterState() : MsgActionPool({}, [](MsgAction& record) { record.Release(); }) {}

MessageCenterState::~MessageCenterState() = default;

void MessageCenter::AddCallBack(std::function<void()> action, std::string_view name) {
  MessageCenterState& s = State();
  std::lock_guard lock(s.lockObject);
  MsgAction* record = s.MsgActionPool.Get();
  record->Init(name, std::move(action));
  s.callbackQueue.push_back(record);
}

void MessageCenter::ExecuteCallBack() {
  MessageCenterState& s = State();
  std::lock_guard lock(s.lockObject);
  while (!s.callbackQueue.empty()) {
    MsgAction* record = s.callbackQueue.front();
    // Popped before it runs, so a Clear or nested drain inside the action can't release this
    // record a second time. Actions queued meanwhile still run in this call.
    s.callbackQueue.pop_front();
    record->Execute();
    s.MsgActionPool.Release(record);
  }
}

void MessageCenter::Clear() {
  MessageCenterState& s = State();
  std::lock_guard lock(s.lockObject);
  s.MsgList.clear();
  while (!s.callbackQueue.empty()) {
    MsgAction* record = s.callbackQueue.front();
    s.callbackQueue.pop_front();
    s.MsgActionPool.Release(record);
  }
}

std::optional<std::size_t> MessageCenter::ListenerCount(std::string_view name) {
  MessageCenterState& s = State();
  std::lock_guard lock(s.lockObject);
  auto it = s.MsgList.find(name);
  // A name whose listeners were all removed gives 0, not nullopt, because RemoveListener leaves
  // the empty list in the map.
  if (it == s.MsgList.end()) return std::nullopt;
  return it->second->size();
}

void MessageCenter::ErrorLine(std::string_view name, std::string_view target, std::string_view method) {
  std::string line = "事件发送参数与接收方法不匹配=>MsgName:";
  line.append(name).append(",TargetName:").append(target).append(",MethodName:").append(method);
  MDebug::LogError(line);
}

}  // namespace tenfold
