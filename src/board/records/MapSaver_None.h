#pragma once
// The record keeper of the tutorial board: it keeps nothing. A tutorial game writes
// no board text, no score, no timer and no statistics, and starts no timer.

#include "board/records/MapSaver.h"

namespace tenfold {

class MapSaver_None final : public MapSaver {
 public:
  explicit MapSaver_None(EGameMode mode = EGameMode::Tutorial) : MapSaver(mode) {}

  void ResetCurrentRecords(std::string_view) override {}
  void ClearCurData() override {}
  void SaveBoardText(std::string_view) override {}
  void SaveUndoHistory(std::string_view) override {}
  void ChangeScore(int) override {}
  void LevelStart() override {}
  void LevelSuccess() override {}
  void LevelFailed() override {}
  void LevelExit() override {}
  void LevelRevive() override {}
  void UseTip() override {}
  void UseUndo() override {}
  void UseBomb() override {}
  void UseSwap() override {}
  void DoMerge(bool) override {}
  void DoDelLine(bool) override {}
  void DoMove(bool) override {}
};

}  // namespace tenfold
