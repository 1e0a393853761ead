/*
 * Routes game requests to the bound host and host messages to registered game handlers. The named
 * operations wrap Call, which checks for a host, and turn its answer into a plain type with the
 * HostValueTo functions. In the other direction, SendToGame looks a handler up in _receivers by
 * object and method name. The two directions share no state, so receivers can be registered before
 * a host is bound and stay when it changes.
 */
#include "platform/InlandSdkTools.h"

#include "foundation/MDebug.h"

namespace tenfold {

void InlandSdkTools::SetHost(std::shared_ptr<Host> host) {
  // Compared with the current host alone: binding the same one again does nothing, but binding it
  // after an unbind sends "Initialize" again.
  if (host == _host) return;
  _host = std::move(host);
  // Sent once _host is already set, so a bridge call made by the host during "Initialize" reaches
  // the new host.
  if (_host) _host->CallVoid("Initialize");
}

HostValue InlandSdkTools::Call(const std::string& name, const HostArgs& args) {
  if (!_host) {
    MDebug::LogWarning("InlandSdkTools: no host bound, \"" + name + "\" ignored");
    return {};
  }
  return _host->Call(name, args);
}

void InlandSdkTools::ExitSDK() {
  (void)Call("exit");
}
std::string InlandSdkTools::GetChannelName() {
  return HostValueToString(Call("getChannelName"));
}
void InlandSdkTools::LeisureGameSubject() {
  (void)Call("LeisureGameSubject");
}
bool InlandSdkTools::ShareText(const std::string& text) {
  // The braces build a one-element argument list holding the text, the form DesktopHost expects at
  // index 0.
  return HostValueToBool(Call("shareText", {text}));
}

void InlandSdkTools::showUserCenter() {
  (void)Call("showUserCenter");
}
bool InlandSdkTools::CanOpenStorePage() {
  return HostValueToBool(Call("canOpenStorePage"));
}
void InlandSdkTools::OpenStorePage() {
  (void)Call("openStorePage");
}
bool InlandSdkTools::CanSendFeedbackMail() {
  return HostValueToBool(Call("canSendFeedbackMail"));
}
void InlandSdkTools::SendFeedbackMail() {
  (void)Call("sendFeedbackMail");
}

std::string InlandSdkTools::GetConfigString(const std::string& key) {
  return HostValueToString(Call("GetConfigString", {key}));
}
int InlandSdkTools::GetConfigInt(const std::string& key) {
  return HostValueToInt(Call("GetConfigInt", {key}));
}
int64_t InlandSdkTools::GetConfigLong(const std::string& key) {
  return HostValueToLong(Call("GetConfigLong", {key}));
}
float InlandSdkTools::GetConfigFloat(const std::string& key) {
  return HostValueToFloat(Call("GetConfigFloat", {key}));
}
double InlandSdkTools::GetConfigDouble(const std::string& key) {
  return HostValueToDouble(Call("GetConfigDouble", {key}));
}
bool InlandSdkTools::GetConfigBoolean(const std::string& key) {
  return HostValueToBool(Call("GetConfigBoolean", {key}));
}

void InlandSdkTools::RegisterReceiver(const std::string& objectName, const std::string& method,
                                      HostMessageHandler handler) {
  // The handler stays until it is replaced or unregistered, so an owner whose handler captures
  // this has to unregister before it is destroyed.
  _receivers[{objectName, method}] = std::move(handler);
}

void InlandSdkTools::UnregisterReceiver(const std::string& objectName, const std::string& method) {
  _receivers.erase({objectName, method});
}

bool InlandSdkTools::SendToGame(const std::string& objectName, const std::string& method,
                                const std::string& arg) {
  auto it = _receivers.find({objectName, method});
  // A receiver registered with an empty function counts as missing, because calling it would
  // throw.
  if (it == _receivers.end() || !it->second) {
    MDebug::LogError("InlandSdkTools: the host called " + objectName + "." + method +
                     ", which nothing receives");
    return false;
  }
  // Copy: the handler may unregister itself.
  HostMessageHandler handler = it->second;
  handler(arg);
  // True says that a handler ran, not that it acted on the message.
  return true;
}

}  // namespace tenfold
