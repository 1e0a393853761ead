/*
 * Plays random actions through the game's managers and checks the board against its own reading of
 * the cells. A game is chosen and, if nothing was restored, dealt; Move then makes one action,
 * after which the caller steps a frame and calls CheckInvariants. SavedForm is the yardstick both
 * for those checks and for the board read back after leaving. The bot's choices are drawn from
 * rng, so one seed gives one sequence of draws.
 */
#include "SoakBot.h"

#include <gtest/gtest.h>

#include <vector>

#include "board/rules/BoardGeometry.h"
#include "board/rules/GameWords.h"
#include "board/MapBase.h"
#include "board/NumNode.h"
#include "board/records/MapSaver.h"
#include "board/cmd/MapCmdManager.h"
#include "play/game/DailyDealManager.h"
#include "play/game/GameManager.h"
#include "play/game/LevelManager.h"
#include "screens/game/GameLoseUI.h"
#include "uikit/UIManager.h"

namespace tenfold::test {

// Needs a chosen game: the current board is dereferenced without a check.
MapBase& SoakBot::Board() {
  return *LevelManager::Instance().CurMap;
}

bool SoakBot::GameEnded() {
  // A lost game is over under its card: nothing of it is saved to go on.
  return !GameManager::Instance().IsGameStart() || UIManager::Instance().IsTheUIShowing(GameLoseUI::NAME);
}

// Places each cell by row and column, not by list order. Gaps become 0 and inactive cells are
// negated: an active 5 at position 0 and an inactive 3 at position 2 give "5,0,-3".
std::string SoakBot::SavedForm(const MapBase& board) {
  std::vector<int> values;
  for (const NumNode* cell : board.NodeList) {
    const int position = cell->Index.x * Const::CountPerLine + cell->Index.y;
    // A negative position has no slot, and cast to size_t it would index far outside the vector.
    if (position < 0) continue;
    if (static_cast<int>(values.size()) <= position) values.resize(static_cast<size_t>(position) + 1, 0);
    values[static_cast<size_t>(position)] = cell->IsActive ? cell->Number : -cell->Number;
  }
  std::string text;
  for (size_t i = 0; i < values.size(); ++i) text += (i ? "," : "") + std::to_string(values[i]);
  return text;
}

bool SoakBot::Choose(int game) {
  LevelManager& level = LevelManager::Instance();
  // The daily flag decides, since the daily entry's mode is Classic too.
  return kAllGames[game].daily ? level.SetDailyMode() : level.SetMode(kAllGames[game].mode);
}

void SoakBot::Deal(int game) {
  if (kAllGames[game].daily) {
    DailyDealManager::Instance().DealToday();
  } else {
    LevelManager::Instance().ResetCurMapRandom();
  }
}

void SoakBot::Start(EGameMode mode) {
  for (int game = 0; game < kGameCount; ++game)
    if (!kAllGames[game].daily && kAllGames[game].mode == mode) return StartGame(game);
}

void SoakBot::StartGame(int game) {
  _game = game;
  // Dealing only when asked keeps a restored board; a deal here would overwrite the game being
  // continued.
  if (Choose(game)) Deal(game);
  GameManager::Instance().StartGame();
  _frame();
}

// Tries up to 40 random first cells, each against at most the next 39: from cell 10 it looks at 11
// to 49. Inactive picks use up a try, so false does not prove that no pair is left.
bool SoakBot::MergeRandomPair() {
  auto& cells = Board().NodeList;
  if (cells.size() < 2) return false;
  std::uniform_int_distribution<size_t> pick(0, cells.size() - 1);
  for (int tries = 0; tries < 40; ++tries) {
    const size_t i = pick(rng);
    if (!cells[i]->IsActive) continue;
    for (size_t j = i + 1; j < cells.size() && j < i + 40; ++j) {
      if (cells[j]->IsActive && Board().Judge(cells[i], cells[j])) {
        Board().Merge(cells[i], cells[j]);
        ++merges;
        // Returns at once, as cells refers to the live list, which the merge may have changed.
        return true;
      }
    }
  }
  return false;
}

void SoakBot::Move() {
  GameManager& game = GameManager::Instance();
  // One roll picks the action: 0-69 a pair, 70-79 undo, 80-85 add, 86-89 tip, 90-92 pause, 93-99
  // leave. Under the lose card the same roll chooses between revive and restart.
  const int roll = std::uniform_int_distribution<int>(0, 99)(rng);
  // A lost game is over under its card: a player revives or plays again.
  if (GameLoseUI* lost = UIManager::Instance().GetGameUI<GameLoseUI>();
      lost && UIManager::Instance().IsTheUIShowing(GameLoseUI::NAME)) {
    if (roll < 50)
      lost->BtnEvent_Revive();
    else
      lost->BtnEvent_Restart();
    _frame();
    return;
  }
  if (roll < 70) {
    if (MergeRandomPair()) {
      // Counts failed searches since the last pair; other actions do not reset it. The first eight
      // failures add nodes, the ninth gives the game up.
      _fruitless = 0;
    } else if (++_fruitless > 8) {
      // No pair in reach and the adds did not bring one: a player would
      // give up this game and start another.
      _fruitless = 0;
      game.BackToMenu();
      _frame();
      _game = std::uniform_int_distribution<int>(0, kGameCount - 1)(rng);
      Choose(_game);
      // Dealt whatever Choose returned, so a saved game is replaced here, not continued.
      Deal(_game);
      game.StartGame();
      ++games;
    } else {
      game.UserAct_AddNewNodes();
    }
  } else if (roll < 80) {
    game.UserAct_Undo();
  } else if (roll < 86) {
    game.UserAct_AddNewNodes();
  } else if (roll < 90) {
    game.UserAct_Tip();
  } else if (roll < 93) {
    game.PauseGame(true);
    Frames(2);
    game.PauseGame(false);
  } else {
    LeaveAndContinue();
  }
}

// Leaves the game (the board is kept in the store) and chooses its mode
// again, or another mode now and then: the board read back must be the one left.
void SoakBot::LeaveAndContinue() {
  const int game = _game;
  _frame();
  // Taken before BackToMenu, while the board left is still the current one.
  const std::string left = SavedForm(Board());
  const int steps = MapCmdManager::Instance().StepCount();
  GameManager::Instance().BackToMenu();
  _frame();
  // One time in three another game is drawn, and one draw in five is the same game, which falls
  // through to continuing. So 4 leaves in 15 switch, and those compare nothing.
  if (std::uniform_int_distribution<int>(0, 2)(rng) == 0) {
    const int other = std::uniform_int_distribution<int>(0, kGameCount - 1)(rng);
    if (other != game) {
      StartGame(other);
      return;
    }
  }
  StartGame(game);
  ++continues;
  if (!left.empty() && !GameEnded()) {
    ASSERT_EQ(SavedForm(Board()), left) << "continuing " << kAllGames[game].name << " did not restore the board left";
    ASSERT_EQ(MapCmdManager::Instance().StepCount(), steps)
        << "continuing " << kAllGames[game].name << " did not restore its undo history";
  }
}

// An ASSERT only leaves this function, so the caller has to test HasFatalFailure.
void SoakBot::CheckInvariants(int move) {
  const MapBase& board = Board();
  const bool survival = LevelManager::Instance().GameMode == EGameMode::Survival;
  // Survival skips only the position check; its saved text is still compared.
  if (!survival) {
    for (size_t p = 0; p < board.NodeList.size(); ++p) {
      const NumNode* cell = board.NodeList[p];
      ASSERT_EQ(cell->Index.x * Const::CountPerLine + cell->Index.y, static_cast<int>(p)) << "move " << move;
    }
  }
  const std::string saved = board.GetMapSaver().CurNodeListText();
  if (!GameEnded()) {
    ASSERT_EQ(saved, SavedForm(board)) << "move " << move << " in " << ToString(LevelManager::Instance().GameMode);
  }
}

}  // namespace tenfold::test
