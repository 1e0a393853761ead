#pragma once
// The game's one door to the host SDK. Each operation is sent to the bound Host
// under the name the host knows it by ("exit", "getChannelName", ...); the
// answers come back as plain values. The bridge adds no error handling of its
// own: what an unknown call or an unknown remote key yields is the host's answer.
//
// The bridge lives in the run's Context (Instance() / instance()). A Host is
// bound with SetHost; each newly bound host is first sent "Initialize", once.
// With no host bound every call is a logged no-op answering nothing (0, false,
// empty), so headless tests need no host at all.
//
// The host also calls back into the game by object and method name with one
// text argument (the lifecycle relay is "LifecycleManager"); receivers register
// here and SendToGame routes the call, on the frame thread like everything else.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "foundation/Singleton.h"
#include "platform/Host.h"

namespace tenfold {

class InlandSdkTools : public Singleton<InlandSdkTools> {
 public:
  using HostMessageHandler = std::function<void(const std::string& arg)>;

  static InlandSdkTools& instance() { return Instance(); }

  // Binds the host (nullptr unbinds) and sends it "Initialize" if it is new.
  void SetHost(std::shared_ptr<Host> host);
  Host* BoundHost() const { return _host.get(); }

  // Any host operation by name; the named operations below go through here.
  HostValue Call(const std::string& name, const HostArgs& args = {});

  void ExitSDK();                // "exit"
  std::string GetChannelName();  // "getChannelName"
  void LeisureGameSubject();     // "LeisureGameSubject"
  void showUserCenter();         // "showUserCenter"
  // The rating prompt's two ways out: the application's page in the store
  // and a feedback mail to the support address. A host without them answers
  // false to the questions (the desktop has neither).
  bool CanOpenStorePage();     // "canOpenStorePage"
  void OpenStorePage();        // "openStorePage"
  bool CanSendFeedbackMail();  // "canSendFeedbackMail"
  void SendFeedbackMail();     // "sendFeedbackMail"
  // "shareText": hands the text to the host's share (the desktop copies it to
  // the clipboard); true when the host took it.
  bool ShareText(const std::string& text);

  std::string GetConfigString(const std::string& key);  // "GetConfigString"
  int GetConfigInt(const std::string& key);             // "GetConfigInt"
  int64_t GetConfigLong(const std::string& key);        // "GetConfigLong"
  float GetConfigFloat(const std::string& key);         // "GetConfigFloat"
  double GetConfigDouble(const std::string& key);       // "GetConfigDouble"
  bool GetConfigBoolean(const std::string& key);        // "GetConfigBoolean"

  // The device's local calendar clock (daily rewards); game timing never uses it.
  static std::chrono::system_clock::time_point NowTime() { return std::chrono::system_clock::now(); }

  // Host-to-game calls. A second registration of the same (object, method)
  // replaces the first; SendToGame answers false (and logs) when nobody listens.
  void RegisterReceiver(const std::string& objectName, const std::string& method, HostMessageHandler handler);
  void UnregisterReceiver(const std::string& objectName, const std::string& method);
  bool SendToGame(const std::string& objectName, const std::string& method, const std::string& arg = {});

 private:
  std::shared_ptr<Host> _host;
  std::map<std::pair<std::string, std::string>, HostMessageHandler> _receivers;
};

}  // namespace tenfold
