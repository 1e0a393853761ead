#pragma once
// Every manager the board engine reaches outside itself, behind one registry in
// the Context. Each slot holds a non-owning pointer that defaults to a
// do-nothing instance, so a board runs headless with no screens; the presentation
// and the managers above the board install themselves with the setters (passing
// nullptr restores the do-nothing one). Whoever installs an object keeps it alive
// until it installs nullptr again or the Context ends.
#include "board/seams/IAchieveManager.h"
#include "board/seams/IGameManager.h"
#include "board/seams/IHintManager.h"
#include "board/seams/IMoveFeedback.h"
#include "board/seams/IMoveStack.h"
#include "board/seams/ILevelManager.h"
#include "board/seams/IRemoteConfigManager.h"
#include "board/seams/ISelectHandler.h"
#include "board/seams/ISoundManager.h"
#include "board/seams/IUserManager.h"
#include "foundation/Singleton.h"

namespace tenfold {

class BoardSeams : public Singleton<BoardSeams> {
 public:
  BoardSeams() = default;
  BoardSeams(const BoardSeams&) = delete;
  BoardSeams& operator=(const BoardSeams&) = delete;

  static BoardSeams& Get() { return Instance(); }

  ISoundManager& Sound() const { return *_sound; }
  IMoveFeedback& Feedback() const { return *_feedback; }
  IMoveStack& Moves() const { return *_moves; }
  IHintManager& Hint() const { return *_hint; }
  ILevelManager& Level() const { return *_level; }
  IUserManager& User() const { return *_user; }
  IAchieveManager& Achieve() const { return *_achieve; }
  IRemoteConfigManager& RemoteConfig() const { return *_remoteConfig; }
  IGameManager& Game() const { return *_game; }
  ISelectHandler& Select() const { return *_select; }

  void SetSound(ISoundManager* m) { _sound = m ? m : &_nullSound; }
  void SetFeedback(IMoveFeedback* m) { _feedback = m ? m : &_nullFeedback; }
  void SetMoves(IMoveStack* m) { _moves = m ? m : &_nullMoves; }
  void SetHint(IHintManager* m) { _hint = m ? m : &_nullHint; }
  void SetLevel(ILevelManager* m) { _level = m ? m : &_nullLevel; }
  void SetUser(IUserManager* m) { _user = m ? m : &_nullUser; }
  void SetAchieve(IAchieveManager* m) { _achieve = m ? m : &_nullAchieve; }
  void SetRemoteConfig(IRemoteConfigManager* m) { _remoteConfig = m ? m : &_nullRemoteConfig; }
  void SetGame(IGameManager* m) { _game = m ? m : &_nullGame; }
  void SetSelect(ISelectHandler* m) { _select = m ? m : &_nullSelect; }

 private:
  NullSoundManager _nullSound;
  NullMoveFeedback _nullFeedback;
  NullMoveStack _nullMoves;
  NullHintManager _nullHint;
  NullLevelManager _nullLevel;
  NullUserManager _nullUser;
  NullAchieveManager _nullAchieve;
  NullRemoteConfigManager _nullRemoteConfig;
  NullGameManager _nullGame;
  NullSelectHandler _nullSelect;

  ISoundManager* _sound = &_nullSound;
  IMoveFeedback* _feedback = &_nullFeedback;
  IMoveStack* _moves = &_nullMoves;
  IHintManager* _hint = &_nullHint;
  ILevelManager* _level = &_nullLevel;
  IUserManager* _user = &_nullUser;
  IAchieveManager* _achieve = &_nullAchieve;
  IRemoteConfigManager* _remoteConfig = &_nullRemoteConfig;
  IGameManager* _game = &_nullGame;
  ISelectHandler* _select = &_nullSelect;
};

// The level flow with its level events swallowed: the boards are still found.
class QuietLevelManager final : public ILevelManager {
 public:
  explicit QuietLevelManager(const ILevelManager& inner) : _inner(inner) {}
  void LevelSuccess() override {}
  void LevelFailed() override {}
  MapBase* CurrentMap() const override { return _inner.CurrentMap(); }
  MapBase* BoardOf(EGameMode mode) const override { return _inner.BoardOf(mode); }

 private:
  const ILevelManager& _inner;
};

// While it lives, a board's calls outside reach the do-nothing managers (all
// but the level's board lookup and the remote settings): a replay of stored
// steps rebuilds a board without sounds, effects, gifts, points,
// achievements, toasts or level events. The managers installed before come
// back when it ends.
class QuietBoardSeams {
 public:
  QuietBoardSeams();
  ~QuietBoardSeams();
  QuietBoardSeams(const QuietBoardSeams&) = delete;
  QuietBoardSeams& operator=(const QuietBoardSeams&) = delete;

 private:
  ISoundManager* _sound;
  IMoveFeedback* _feedback;
  IHintManager* _hint;
  IUserManager* _user;
  IAchieveManager* _achieve;
  ISelectHandler* _select;
  QuietLevelManager _quietLevel;
  ILevelManager* _level;
};

}  // namespace tenfold
