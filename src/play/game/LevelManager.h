#pragma once
// LevelManager: which board is the current one, and the level events the
// boards report. The four mode boards belong to the loaded theme scene and
// are bound again every time a scene is loaded (InitMapRoot finds them on the
// scene's board views; BindBoards takes them directly). The tutorial board is
// not managed here.
//
// Choosing a mode makes its board current and restores the saved game of that
// mode when there is one (SetMode answers whether a new opening is needed).
// A saved text that cannot be read counts as no saved game. Every game that
// starts, new or continued, in any mode, reports StartGame.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/records/StatisticItemLv.h"

#include "board/rules/GameWords.h"
#include "board/seams/ILevelManager.h"
#include "foundation/Singleton.h"
#include "play/game/GameResult.h"

namespace tenfold {

class MapBase;
class Map_Classic;
class Map_Daily;
class Map_Dynamic;
class Map_Easy;
class Map_Survival;

// Kinds of the achievement table that the level flow reports.
namespace LevelAchieve {
inline constexpr int StartGame = 1;  // value = games started (1 a start)
inline constexpr int WinGameClassic = 4;
inline constexpr int WinGameDynamic = 5;
inline constexpr int WinGameSurvival = 6;
inline constexpr int TotalWinGame = 7;
inline constexpr int WinGameCasual = 13;
}  // namespace LevelAchieve

class LevelManager : public Singleton<LevelManager>, public ILevelManager {
 public:
  static constexpr const char* kClassicRootPath = "/Map_Classic";
  static constexpr const char* kSurvivalRootPath = "/Map_Survival";

  LevelManager();
  ~LevelManager() override;

  MapBase* CurMap = nullptr;
  tenfold::Map_Classic* Map_Classic = nullptr;
  tenfold::Map_Dynamic* Map_Dynamic = nullptr;
  tenfold::Map_Survival* Map_Survival = nullptr;
  tenfold::Map_Easy* Map_Easy = nullptr;
  tenfold::Map_Daily* Map_Daily = nullptr;
  EGameMode GameMode = EGameMode::Classic;

  // Binds the boards carried by the scene's "/Map_Classic" and
  // "/Map_Survival" views; false (with an error line) when one is missing.
  bool InitMapRoot();
  void BindBoards(tenfold::Map_Classic* classic, tenfold::Map_Dynamic* dynamic,
                  tenfold::Map_Survival* survival, tenfold::Map_Easy* easy);

  // True when the mode needs a new opening (no saved game, or one that
  // cannot be read); otherwise the saved game has been restored.
  bool SetMode(EGameMode mode);
  // The daily deal: classic rules on the daily board, which keeps its own
  // saved game. The answer is SetMode's (whether a new opening is needed).
  bool SetDailyMode();
  // Whether the current board is the daily board.
  bool IsDaily() const;
  // The scene's daily board, bound apart from the four mode boards.
  void BindDailyBoard(tenfold::Map_Daily* daily);
  // On the classic board the generated opening is a deal its code
  // reproduces (MapRandomManager::GetClassicDeal).
  void ResetCurMapRandom();
  void ResetCurMapFixed(const std::vector<int>& nums);
  // The deal of `seed` (DealGenerator::Classic gives `digits`), with its code.
  void ResetCurMapDeal(uint32_t seed, const std::vector<int>& digits);
  // The code of the classic game's deal, "" for an opening that has none (the
  // fixed one); stored as "Classic_key_DealCode".
  const std::string& ClassicDealCode();
  void LevelStart();
  void LevelSuccess() override;
  void LevelFailed() override;
  void LevelExit();
  void LevelRevive();
  MapBase* CurrentMap() const override { return CurMap; }

  // The board of a mode (nullptr for the tutorial or an unbound board).
  MapBase* BoardOf(EGameMode mode) const override;
  // Every bound board, the daily one included, each once (a board shared by
  // several modes is listed once); the other places are nullptr.
  using BoardList = std::array<MapBase*, 5>;
  BoardList Boards() const;
  // Writes every board's change still waiting for its frame's save, so a
  // flush of the settings store that follows holds the boards as they are.
  void SavePendingBoards() const;

 private:
  bool HasCurMap(const char* operation) const;
  bool IsClassicBoard() const;
  // The current game's end as the end card tells it; read before the board's
  // records take the game in.
  GameResult ResultOf(bool won) const;
  void SetClassicDealCode(std::string code);

  std::optional<StatisticItemStr> _classicDealCode;
};

}  // namespace tenfold
