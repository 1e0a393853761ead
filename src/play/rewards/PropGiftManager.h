#pragma once
// PropGiftManager: the prop gifts that cleared pairs now and then leave on
// the board of a classic, dynamic or easy game, and the four landing places
// (the game screen's prop buttons) that every prop flight aims at.
//
// A game may place only so many gifts: the record in use (one stored count
// per mode) is refilled as the game clock passes the steps of the gift step
// table (Config/PropGiftTimers); past the table's last step one gift more is
// allowed every 300 s. A pair cleared without removing a row places a gift
// with a 5 % chance while the record allows one; the gift lies over the cell
// in the board's own layer (it scrolls with its row). A tapped gift, one whose
// row went, or one whose merge was undone flies to its prop button and adds
// one prop when it arrives. Leaving the game loses the gifts still lying on
// the board; gifts already flying are handed over at once.
//
// A move's feedback (play/feedback/MoveFeedback) tells it where a pair was
// cleared, a row went or a cell came back. Random draws come from the run's
// random source, so a seeded run places the same gifts.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "board/rules/GameWords.h"
#include "board/seams/ICellView.h"
#include "engine/scene/Math2D.h"
#include "engine/scene/Node.h"
#include "foundation/PrefsValue.h"
#include "foundation/Singleton.h"
#include "progress/rewards/PropGiftTimers.h"

namespace tenfold {

class PropGiftItem;
class Scene;

class PropGiftManager : public Singleton<PropGiftManager> {
 public:
  static constexpr float kGiftChance = 0.05f;
  static constexpr int kStepAfterTable = 300;  // seconds per step past the table
  static constexpr float kFlyTime = 1.5f;
  static constexpr float kShrinkDelay = 0.75f;
  static constexpr float kShrinkTime = 0.75f;
  static constexpr float kNear = 5.f;  // how close counts as "at" a position
  static constexpr Vec2 kLandingOffset{-30.f, 65.f};
  static constexpr float kControlRise = 160.f;
  static constexpr float kControlShare = 0.8f;
  static constexpr const char* kItemPrefabName = "PropGiftItem";  // under the theme's icon path
  // The endless board's content: gifts hang under it so they scroll with the cells.
  static constexpr const char* kBoardContentPath = "/Map_Classic/Scroll View/Viewport/Content";
  static constexpr const char* kGiftLayerName = "Gifts";
  // Drawn over the board and unclipped, so a flight can leave the board.
  static constexpr const char* kFlightLayerPath = "/Map_Top";
  static constexpr const char* kRecycleName = "GiftRecycle";

  PropGiftManager();
  ~PropGiftManager() override;

  // Loads the step table and listens to
  // the game controller's game start and end.
  void Initialize() override;
  void SetGiftTimers(std::vector<PropGiftTimer> timers) { _giftTimers = std::move(timers); }
  // The chance that a cleared pair leaves a gift (tests set 1 to place one every time).
  void SetGiftChance(float chance) { _giftChance = chance; }
  const std::vector<PropGiftTimer>& GiftTimers() const { return _giftTimers; }

  // Landing places: the game screen registers its prop buttons on every show.
  void SetFlyItemPos(EPropType type, Node* landing);
  // The registered landing place while it is showing, else nullptr.
  Node* FlyItemNode(EPropType type) const;
  // The landing place's centre in world units (design units of the screen).
  Vec2 GetFlyItemPos(EPropType type) const;

  // The board's calls, with cell positions in world units.
  void DoMerge(ViewPoint position);
  void GetGiftInLine(ViewPoint position);
  void GetGiftInPosition(ViewPoint position);

  int GetStepByTime(int time) const;
  void OnGameTimer(int time);
  void OnGameStart();
  void OnGameEnd(bool win);

  // Starts the gift's flight (a tap, or the two rules above); a gift that is
  // no longer collectable is left alone.
  void Collect(PropGiftItem& item);

  bool IsActive() const { return _isActive; }
  int CurStep() const { return _curStep; }
  // Gifts that may still appear in this game (0 when inactive).
  int RemainCount() const { return _remainCount ? _remainCount->Value() : 0; }
  const std::vector<PropGiftItem*>& CurItems() const { return _curItems; }

 private:
  PrefsInt* RecordOf(EGameMode mode);
  Node* GiftParent();
  PropGiftItem* TakeItem(Node& parent);
  void Give(PropGiftItem& item);
  void Recycle(PropGiftItem& item);
  EPropType DrawPropType();

  std::vector<PropGiftTimer> _giftTimers;
  std::vector<std::unique_ptr<PropGiftItem>> _allItems;  // every gift object made
  std::vector<PropGiftItem*> _itemPool;                  // idle ones
  std::vector<PropGiftItem*> _curItems;                  // on the board, in order of appearance
  std::array<NodeHandle, 4> _propFlyPosition;            // Tip, Boom, Undo, Swap
  NodeHandle _giftParent;
  NodeHandle _recycleParents;
  ViewPoint _anchorPos;
  EGameMode _mode = EGameMode::Classic;
  float _giftChance = kGiftChance;
  bool _isActive = false;
  bool _listening = false;
  int _curTimer = 0;
  int _curStep = 0;
  PrefsInt* _remainCount = nullptr;
  std::unique_ptr<PrefsInt> _remainCount_Classic;
  std::unique_ptr<PrefsInt> _remainCount_Dynamic;
  std::unique_ptr<PrefsInt> _remainCount_Easy;
};

}  // namespace tenfold
