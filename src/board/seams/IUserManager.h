#pragma once
// The player's lifelong (leaderboard) score.

namespace tenfold {

class IUserManager {
 public:
  virtual ~IUserManager() = default;
  virtual void AddScore(int amount) = 0;
};

class NullUserManager final : public IUserManager {
 public:
  void AddScore(int) override {}
};

}  // namespace tenfold
