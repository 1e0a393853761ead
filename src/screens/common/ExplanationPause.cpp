/*
 * Pauses a playing game and remembers having done so, so that a repeated Hold, or a Release
 * without a successful Hold, leaves the game's pause state alone.
 */
#include "screens/common/ExplanationPause.h"

#include "play/game/GameManager.h"

namespace tenfold {

void ExplanationPause::Hold() {
  GameManager* game = GameManager::FindInstance();
  if (_holding || !game || !game->IsPlaying()) return;
  game->PauseGame(true);
  _holding = true;
}

void ExplanationPause::Release() {
  if (!_holding) return;
  _holding = false;
  if (GameManager* game = GameManager::FindInstance(); game && game->IsGameStart()) game->PauseGame(false);
}

}  // namespace tenfold
