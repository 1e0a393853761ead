#pragma once
// Shared by the board tests: recording fakes for every seam the board reaches,
// a fake grid and cell view, a message recorder, and helpers that build a board
// from its text and render it back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/Map_Classic.h"
#include "board/Map_Easy.h"
#include "board/cmd/MapCmdManager.h"
#include "board/records/MapSaver.h"
#include "board/seams/BoardSeams.h"
#include "board/seams/IBoardScroll.h"
#include "board/seams/ICellView.h"
#include "board/seams/IEndlessGrid.h"
#include "board/seams/IMoveFeedback.h"
#include "foundation/Callback.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "support/TestContext.h"

namespace tenfold::test {

// What the board told its feedback of one move, with the cells named by where
// they stood when it was told (-1 for none).
struct ShownMove {
  MoveShown::Kind kind;
  bool undone;
  int first, second;
  std::vector<int> cells;
  std::vector<int> rows;
  int added, digit, points;
  friend bool operator==(const ShownMove&, const ShownMove&) = default;
};
std::ostream& operator<<(std::ostream& out, const ShownMove& move);

// Every seam in one recorder; `calls` keeps the order of the calls that matter.
class RecordingSeams final : public ISoundManager,
                             public IMoveFeedback,
                             public IHintManager,
                             public ILevelManager,
                             public IUserManager,
                             public ISelectHandler,
                             public IRemoteConfigManager {
 public:
  void Install() {
    auto& s = BoardSeams::Get();
    s.SetSound(this);
    s.SetFeedback(this);
    s.SetHint(this);
    s.SetLevel(this);
    s.SetUser(this);
    s.SetSelect(this);
    s.SetRemoteConfig(this);
  }

  void PlayOneShot(const std::string& name) override { calls.push_back("sound " + name); }
  void OnMove(const MoveShown& move) override;
  void ShowHintById(int id) override { hints.push_back(id); }
  void LevelSuccess() override {
    ++levelSuccess;
    if (boardToEnd != nullptr) boardToEnd->LevelSuccess();
  }
  void LevelFailed() override { ++levelFailed; }
  MapBase* CurrentMap() const override { return currentMap; }
  MapBase* BoardOf(EGameMode) const override { return currentMap; }
  int AddScore(int amount) override {
    if (amount <= 0) return 0;
    userScore += amount;
    return amount;
  }
  void TakeBackScore(int amount) override { userScore -= amount; }
  void BeginGame(int undoable) override { gamesBegun.push_back(undoable); }
  void EnableHandler(MapBase* board, IBoardScroll* scroll) override {
    enabledBoard = board;
    enabledScroll = scroll;
    calls.push_back("select enable");
  }
  void DisableHandler() override { calls.push_back("select disable"); }
  void ClearSelectList() override { calls.push_back("select clear"); }
  int GetValueInt(const std::string& key) const override {
    return key == "Increase_controller" ? increase : 0;
  }

  std::vector<std::string> calls;
  std::vector<ShownMove> moves;
  std::vector<int> tellCellCounts;  // the board's cells when each move was told
  std::vector<int> tellLevelEnds;   // levelSuccess when each move was told
  std::vector<int> hints;
  int levelSuccess = 0;
  int levelFailed = 0;
  int userScore = 0;
  std::vector<int> gamesBegun;  // BeginGame's undoable points, game by game
  int increase = 0;
  MapBase* currentMap = nullptr;
  MapBase* boardToEnd = nullptr;  // when set, LevelSuccess ends this board as the level flow does
  MapBase* enabledBoard = nullptr;
  IBoardScroll* enabledScroll = nullptr;

  bool Called(const std::string& call) const;
  int CountCalls(const std::string& prefix) const;
};

// A view for one cell; its board position x is its id. It counts what it
// was told to show.
class FakeCellView final : public ICellView {
 public:
  explicit FakeCellView(int id) : id(id) {}
  void InitItem(NumNode* cell) override;
  void Uninit() override { cell = nullptr; }
  NumNode* Cell() const override { return cell; }
  void Refresh() override;
  void ChangeNumWithAnim(int number) override { animatedNumbers.push_back(number); }
  ViewPoint BoardPosition() const override { return {static_cast<float>(id), 0.f}; }

  int id;
  NumNode* cell = nullptr;
  int refreshes = 0;
  std::vector<int> animatedNumbers;
  std::vector<int> numbers;  // the digits shown, after the first

 private:
  int _shown = 0;
};

class FakeGrid final : public IEndlessGrid {
 public:
  void Init(int cellCount) override {
    count = cellCount;
    ++inits;
  }
  int CellCount() const override { return count; }
  void SetViewCount(int rows) override { viewRows = rows; }
  void SetBindAction(ItemAction a) override { bind = std::move(a); }
  void SetCollectAction(ItemAction a) override { collect = std::move(a); }
  void BuiltPositions(std::vector<int>& out) const override { out = built; }
  void SetIndexInSightSmoothly(int index, float duration) override {
    sightIndex = index;
    sightDuration = duration;
  }
  bool SetPairInSightSmoothly(int first, int second, float duration) override {
    SetIndexInSightSmoothly(first, duration);
    sightPartner = second;
    return pairFits;
  }
  void DeleteLineSmoothly(int start, int n, float duration, float delay) override {
    deletes.push_back({start, n, duration, delay});
  }
  // Views a test handed cells to itself (no bind action builds any here).
  ICellView* ViewOf(const NumNode* cell) const override {
    for (FakeCellView* view : views)
      if (view->cell == cell && cell != nullptr) return view;
    return nullptr;
  }
  void CellViews(std::vector<ICellView*>& out) const override { out.assign(views.begin(), views.end()); }
  void RefreshViews() override {
    for (FakeCellView* view : views) view->Refresh();
  }

  struct Delete {
    int start, count;
    float duration, delay;
  };
  int count = 0;
  int inits = 0;
  int viewRows = 0;
  ItemAction bind, collect;
  std::vector<int> built;
  int sightIndex = -1;
  int sightPartner = -1;
  bool pairFits = true;  // whether a tip's two rows fit the view together
  float sightDuration = 0;
  std::vector<Delete> deletes;
  std::vector<FakeCellView*> views;
};

class FakeScroll final : public IBoardScroll {
 public:
  float ViewportHeight() const override { return height; }
  void SetVerticalScroll(bool on) override { vertical = on; }
  float height = 600.f;
  bool vertical = true;
};

class MessageLog {
 public:
  MessageLog();
  ~MessageLog();
  void OnCanUndo(bool can) { canUndo.push_back(can); }
  void OnIsFull(bool full) { isFull.push_back(full); }
  void OnScore(int score) { scores.push_back(score); }

  std::vector<bool> canUndo;
  std::vector<bool> isFull;
  std::vector<int> scores;
};

// Board text: a digit for an active cell, its negative for a cleared one.
std::vector<int> Parse(const std::string& text);
std::string Text(const MapBase& board);
// The text without the spaces that tests use to show rows.
std::string Squeeze(std::string text);
// Index equals list position and no row is all cleared.
::testing::AssertionResult Consistent(const MapBase& board);

template <class Board>
class BoardTest : public ::testing::Test {
 protected:
  BoardTest() {
    seams.Install();
    board = std::make_unique<Board>();
    board->Awake();
    seams.currentMap = board.get();
    MapCmdManager::Instance().CurMap = board.get();
  }
  // A new game on the board (the stack starts empty, as at a game start).
  void Load(const std::string& text, bool reset = true) {
    board->Init(Parse(text), reset);
    MapCmdManager::Instance().Clear();
  }
  NumNode* At(int position) { return board->NodeList.at(position); }
  MapCmdManager& Cmds() { return MapCmdManager::Instance(); }

  TestContext tc;
  RecordingSeams seams;
  MessageLog messages;
  std::unique_ptr<Board> board;
};

}  // namespace tenfold::test
