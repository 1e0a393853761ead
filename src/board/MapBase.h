#pragma once
// The abstract board every game mode derives from. It owns the cell list, the
// neighbour cache, the tip marks and the mode's record keeper, coalesces saving
// to one write per frame (Update), and gives the level flow (start, win, leave,
// lose) its common behaviour. Every change of the cells goes through an undoable
// command (MapCmdManager) and ends in OnMapChange().
//
// Leaving a game keeps the saved board: LevelExit writes a change still pending
// from this frame, then stops saving until the board is filled again, so the
// emptied board can never be written over the saved one. Winning empties the
// board and the next frame writes the empty text (the mode then starts afresh).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "board/NodeIndex.h"
#include "board/NumNode.h"
#include "board/rules/RuleState.h"

namespace tenfold {

class ICellView;
class MapSaver;

using NodeList_t = std::vector<NumNode*>;

// Visibility of the board's view: opacity, interaction, touch blocking.
struct MapGroupState {
  float alpha = 1.f;
  bool interactable = true;
  bool blocksRaycasts = true;
};

class MapBase {
 public:
  MapBase();
  virtual ~MapBase();
  MapBase(const MapBase&) = delete;
  MapBase& operator=(const MapBase&) = delete;

  // Run once right after construction (virtual calls need the full object):
  // creates the record keeper, then MapScale = SetMapScale().
  void Awake();

  MapGroupState MapGroup;
  float MapScale = 1.f;
  NodeList_t TipList;
  NodeList_t NodeList;

  MapSaver& GetMapSaver() const { return *_mapSaver; }
  bool HasMapSaver() const { return _mapSaver != nullptr; }

  virtual float SetMapScale();
  virtual void Update();
  // Rebuild from the saved board; false when the saved text is damaged (then
  // the board is left empty and the game counts as having none to continue).
  virtual bool Init();
  virtual bool Init(std::string_view initParams, bool resetCurRecord);
  virtual void Init(const std::vector<int>& initParams, bool resetCurRecord) = 0;
  virtual void ShowMap(bool show);
  virtual void InitMapSaver() = 0;
  virtual bool ShowTip() = 0;
  // Marks the pair at these board positions as the tip instead of the first
  // one found (a way to clear the board starts with it), as ShowTip does;
  // false, and nothing marked, when they are not a pair on this board.
  virtual bool ShowTipAt(int first, int second) {
    (void)first;
    (void)second;
    return false;
  }
  // A tip pair still marked (nothing changed since it was shown) is brought
  // back into view instead of searched and paid for again: true when there is one.
  bool ShowMarkedTip();
  // Scrolls the tip pair into view (boards that scroll).
  virtual void LocateTip() {}
  virtual void ClearTip();
  virtual NumNode* GetDefaultBoomCenter() = 0;
  virtual void Boom(NumNode* center) = 0;
  virtual void Undo();
  virtual void SpawnNewNodes() = 0;
  virtual bool Judge(NumNode* first, NumNode* second) = 0;
  virtual void Merge(NumNode* first, NumNode* second) = 0;
  virtual void PreWarmNode(NodeIndex index) = 0;
  virtual const NodeList_t& GetNeighbors(NodeIndex index) = 0;
  virtual void OnMapChange();
  virtual void SaveMap();
  virtual void ClearNeighbors();
  virtual bool IsFull() = 0;
  virtual void CheckLevelWin() = 0;
  virtual void CheckLevelLose() = 0;
  virtual void CleanMap();
  virtual bool JudgeNumber(int a, int b);
  virtual void LevelStart();
  virtual void LevelSuccess();
  virtual void LevelExit();
  virtual void LevelFailed();
  virtual void LevelRevive();
  // A move's points: into the game's score, then the lifelong total (the
  // user seam). Answers what the lifelong total took; the move keeps it for
  // its undo, which hands both back through TakeBackScore. Every point that
  // reaches the lifelong total goes through here.
  virtual int ChangeScore(int score);
  virtual void TakeBackScore(int score, int given);
  // A replay of stored steps (MapCmdManager::Restore) runs between these:
  // the record keeper records nothing, the board scores, offers and counts
  // nothing, and the views wait for the end, when they show the result.
  virtual void BeginReplay();
  virtual void EndReplay();
  bool IsReplaying() const { return _replaying; }
  // The cell at a board position (row * 9 + column), or nullptr.
  virtual NumNode* CellAt(int position) const;
  virtual void SwapNodeNumber(NumNode* first, NumNode* second);
  // The two cells exchange their digits on the board's state, and the cells
  // follow; false, changing nothing, when a cell is not on this board.
  virtual bool SwapCells(NumNode* first, NumNode* second) = 0;
  // The view that shows a cell of this board now, or nullptr (out of sight,
  // or a board without views).
  virtual ICellView* ViewOf(const NumNode* cell) const {
    (void)cell;
    return nullptr;
  }
  // The views that show cells of this board now.
  virtual void CellViews(std::vector<ICellView*>& out) const { out.clear(); }
  // The board's views show their cells as they stand now. A move's feedback
  // asks for it once it has started what the move shows; the board asks for
  // it after a change of its own that is no move (a tip, a revive).
  virtual void RefreshViews() {}
  // The board as the saved-board text writes it (board/records/MapSaver.h).
  virtual std::string BoardText() const = 0;
  // The board's values by position (a digit, negative for a cleared cell, 0
  // for an empty place): cheap to take before every move. SnapshotInto
  // reuses the buffer it is given.
  virtual void SnapshotInto(std::vector<int8_t>& values) const = 0;
  std::vector<int8_t> Snapshot() const {
    std::vector<int8_t> values;
    SnapshotInto(values);
    return values;
  }
  // `state` becomes a copy of the board's rule state (the undo stack keeps
  // the board before its oldest step so, and brings it forward itself).
  virtual void CopyStateInto(RuleState& state) const = 0;

  // Actions queued for the next frame's step (deferred view refreshes).
  void DelayCall(std::function<void()> action) { _delayCallback.push_back(std::move(action)); }
  bool IsSavePending() const { return _saveMap && !_saveSuspended; }
  // Whether the next Update has something to do (a save, a delayed action):
  // otherwise it changes nothing, on screen or off.
  bool HasFrameWork() const { return _saveMap || !_delayCallback.empty(); }
  // Goes up with every change of the cells (a command's edit, a cleaned or
  // rebuilt board), so an observer can tell a board it has seen from a newer one.
  uint64_t ChangeCount() const { return _changeCount; }

 protected:
  // Gives a pooled list back, emptied (and, when it held more than
  // kPooledListCapacity cells, without its storage).
  static void RecycleList(NodeList_t* list);
  static constexpr std::size_t kPooledListCapacity = 64;
  static NodeList_t* SpawnList();
  // Runs the pending save (if any) and the deferred actions; the endless board
  // adds its "MAP_IS_FULL" report.
  bool FlushSave();
  // Saving held back since a loss (or a leave) starts again, with a save of
  // the board as it is.
  void ResumeSaving();
  void RunDelayCallbacks();
  // Init from a parsed board text; nullopt (refused) is an empty board.
  bool InitParsed(const std::optional<std::vector<int>>& values, bool resetCurRecord);

  std::unique_ptr<MapSaver> _mapSaver;
  std::unordered_map<NodeIndex, NodeList_t*> _neighborRecord;
  bool _saveMap = false;
  // Set while the board is cleaned up after leaving, and from a loss; a new
  // Init (or a revive) lifts it.
  bool _saveSuspended = false;
  std::vector<std::function<void()>> _delayCallback;
  uint64_t _changeCount = 0;
  bool _replaying = false;
};

}  // namespace tenfold
