#pragma once
// Remote settings; without a remote source every key reads 0.
#include <string>

namespace tenfold {

class IRemoteConfigManager {
 public:
  virtual ~IRemoteConfigManager() = default;
  virtual int GetValueInt(const std::string& key) const = 0;
};

class NullRemoteConfigManager final : public IRemoteConfigManager {
 public:
  int GetValueInt(const std::string&) const override { return 0; }
};

}  // namespace tenfold
