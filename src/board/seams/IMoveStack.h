#pragma once
// The undo stack as the boards see it: a board asks it to do a move (it makes
// the move's command, does it and keeps it for the undo), to take back the
// last one, and to keep its undo history with the board's save. The stack
// (board/cmd/MapCmdManager) installs itself when it is made; until then the
// do-nothing stack does no move and says so.
#include <string>
#include <vector>

namespace tenfold {

class MapBase;
class Map_Endless;
class Map_Survival;
class NumNode;

class IMoveStack {
 public:
  virtual ~IMoveStack() = default;

  virtual void EndlessPair(Map_Endless& board, NumNode* first, NumNode* second) = 0;
  virtual void EndlessBomb(Map_Endless& board, NumNode* centre) = 0;
  virtual void EndlessAdd(Map_Endless& board) = 0;
  virtual void SurvivalPair(Map_Survival& board, NumNode* first, NumNode* second) = 0;
  virtual void SurvivalBomb(Map_Survival& board, NumNode* centre) = 0;
  virtual void SurvivalAdd(Map_Survival& board) = 0;
  virtual void Swap(MapBase& board, NumNode* first, NumNode* second) = 0;

  // Takes back the last step.
  virtual void UndoLastCommand() = 0;
  // Drops every step.
  virtual void Clear() = 0;
  // The board is rebuilt, or left: its steps go.
  virtual void ForgetBoard(const MapBase* board) = 0;
  // The board of the running game (the tutorial's, while it plays).
  virtual void SetBoard(MapBase* board) = 0;
  // The board's undo history as its save stores it, and its rebuilding from
  // the save (MapCmdManager.h says how).
  virtual std::string HistoryText(const MapBase& board) const = 0;
  virtual bool Restore(MapBase& board, const std::vector<int>& saved) = 0;
};

class NullMoveStack final : public IMoveStack {
 public:
  void EndlessPair(Map_Endless&, NumNode*, NumNode*) override { Refuse(); }
  void EndlessBomb(Map_Endless&, NumNode*) override { Refuse(); }
  void EndlessAdd(Map_Endless&) override { Refuse(); }
  void SurvivalPair(Map_Survival&, NumNode*, NumNode*) override { Refuse(); }
  void SurvivalBomb(Map_Survival&, NumNode*) override { Refuse(); }
  void SurvivalAdd(Map_Survival&) override { Refuse(); }
  void Swap(MapBase&, NumNode*, NumNode*) override { Refuse(); }
  void UndoLastCommand() override {}
  void Clear() override {}
  void ForgetBoard(const MapBase*) override {}
  void SetBoard(MapBase*) override {}
  std::string HistoryText(const MapBase&) const override { return {}; }
  bool Restore(MapBase&, const std::vector<int>&) override { return true; }

 private:
  static void Refuse();
};

}  // namespace tenfold
