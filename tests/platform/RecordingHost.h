#pragma once
// A Host that records every call and answers from a table, for tests of the
// code that talks to the host.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/Host.h"

namespace tenfold::testing {

class RecordingHost : public Host {
 public:
  struct Request {
    std::string name;
    HostArgs args;
  };

  HostValue Call(const std::string& name, const HostArgs& args) override {
    calls.push_back({name, args});
    if (!args.empty()) {
      if (const std::string* key = std::get_if<std::string>(&args.front())) {
        if (auto it = keyed.find({name, *key}); it != keyed.end()) return it->second;
      }
    }
    if (auto it = answers.find(name); it != answers.end()) return it->second;
    return {};
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Request& r : calls) names.push_back(r.name);
    return names;
  }
  int CountOf(const std::string& name) const {
    int n = 0;
    for (const Request& r : calls) n += r.name == name ? 1 : 0;
    return n;
  }

  std::vector<Request> calls;
  std::map<std::string, HostValue> answers;                        // by call name
  std::map<std::pair<std::string, std::string>, HostValue> keyed;  // by (call name, first argument)
};

}  // namespace tenfold::testing
