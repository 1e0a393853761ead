#pragma once
// Game state as the board's record keeper needs it: the play timer only counts
// while a game is being played (not paused). Without a game controller nothing
// is playing.

namespace tenfold {

class IGameManager {
 public:
  virtual ~IGameManager() = default;
  virtual bool IsPlaying() const = 0;
};

class NullGameManager final : public IGameManager {
 public:
  bool IsPlaying() const override { return false; }
};

}  // namespace tenfold
