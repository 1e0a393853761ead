#pragma once
// The player's lifelong (leaderboard) score. A move's points reach it through
// AddScore, which answers what the total took (0 for no points, less than
// asked at the top of the int range); the move keeps that answer, and its undo
// hands exactly it back to TakeBackScore. So a move and its undo leave the
// total, and the rank band it falls in, where they were.
//
// BeginGame is told at every game start how many points the game's undo stack
// could still take back (a continued game's restored steps; 0 for a new one).
// No take-back lowers the total below what it was then without those points,
// nor below zero.

namespace tenfold {

class IUserManager {
 public:
  virtual ~IUserManager() = default;
  virtual int AddScore(int amount) = 0;
  virtual void TakeBackScore(int amount) = 0;
  virtual void BeginGame(int undoable) = 0;
};

class NullUserManager final : public IUserManager {
 public:
  int AddScore(int) override { return 0; }
  void TakeBackScore(int) override {}
  void BeginGame(int) override {}
};

}  // namespace tenfold
