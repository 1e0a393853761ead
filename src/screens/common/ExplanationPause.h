#pragma once
// ExplanationPause: keeps a game still while an explanation covers its board
// (a mode's description or the easy mode's explanation over the first game
// of that mode), so the seconds the player spends reading are not played
// seconds. Hold pauses the game when one is being played; Release lifts only
// the pause Hold made. Outside a game (the menu's help buttons) both do
// nothing.

namespace tenfold {

class ExplanationPause {
 public:
  void Hold();
  void Release();
  bool Holding() const { return _holding; }

 private:
  bool _holding = false;
};

}  // namespace tenfold
