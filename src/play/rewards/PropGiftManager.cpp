/*
 * Turns cleared pairs into collectable gifts while a game runs, and hands collected ones over as
 * props. OnGameStart picks the mode's stored count and starts listening to the game clock, whose
 * steps refill that count; DoMerge spends it to place a gift. Collect starts the flight, the end
 * of the shrink calls Give, and Give ends in Recycle, which returns the object to the pool.
 * _allItems owns the gift objects, while _curItems and _itemPool hold plain pointers to them, so
 * an object must leave both before it is destroyed. _canGet tells a lying gift from a flying one.
 */
#include "play/rewards/PropGiftManager.h"

#include <algorithm>

#include "board/MapBase.h"
#include "board/records/MapSaver.h"
#include "board/seams/BoardSeams.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/Tween.h"
#include "foundation/Context.h"
#include "foundation/MDebug.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "play/game/GameManager.h"
#include "play/game/LevelManager.h"
#include "play/player/CommonFunction_Play.h"
#include "play/player/PlayerData.h"
#include "play/rewards/PropGiftItem.h"
#include "uikit/CommonFunction_Resources.h"
#include "uikit/SceneHolder.h"

namespace tenfold {

namespace {
const std::string kTag = "[PropGiftManager] ";

int Slot(EPropType type) {
  // Type values 1 to 4 map to slots 0 to 3, so value 3 gives slot 2; anything else gives -1, which
  // callers treat as no landing place.
  const int slot = static_cast<int>(type) - 1;
  return slot >= 0 && slot < 4 ? slot : -1;
}

Vec2 ToVec(ViewPoint p) {
  return {p.x, p.y};
}
}  // namespace

PropGiftManager::PropGiftManager()
    : _remainCount_Classic(std::make_unique<PrefsInt>("PropGiftRemainCount_Classic")),
      _remainCount_Dynamic(std::make_unique<PrefsInt>("PropGiftRemainCount_Dynamic")),
      _remainCount_Easy(std::make_unique<PrefsInt>("PropGiftRemainCount_Easy")) {}

PropGiftManager::~PropGiftManager() {
  if (_listening)
    MessageCenter::RemoveListener(MessageID::MAP_UPDATE_TIMER,
                                  MAKE_CALLBACK(this, &PropGiftManager::OnGameTimer));
  if (GameManager* game = GameManager::FindInstance()) {
    game->OnGameStart.Remove(MAKE_CALLBACK(this, &PropGiftManager::OnGameStart));
    game->OnGameEnd.Remove(MAKE_CALLBACK(this, &PropGiftManager::OnGameEnd));
  }
}

void PropGiftManager::Initialize() {
  // A table set through SetGiftTimers beforehand is kept; an empty one makes OnGameStart return
  // early.
  if (_giftTimers.empty()) {
    if (!LoadPropGiftTimers(_giftTimers)) MDebug::LogError(kTag + "no gift steps: gifts stay off");
  }
  GameManager::Instance().OnGameStart.Add(MAKE_CALLBACK(this, &PropGiftManager::OnGameStart));
  GameManager::Instance().OnGameEnd.Add(MAKE_CALLBACK(this, &PropGiftManager::OnGameEnd));
}

// --- landing places ---

void PropGiftManager::SetFlyItemPos(EPropType type, Node* landing) {
  if (const int slot = Slot(type); slot >= 0) _propFlyPosition[slot] = NodeHandle(landing);
}

Node* PropGiftManager::FlyItemNode(EPropType type) const {
  const int slot = Slot(type);
  Node* node = slot >= 0 ? _propFlyPosition[slot].Get() : nullptr;
  return node && node->ActiveInHierarchy() ? node : nullptr;
}

Vec2 PropGiftManager::GetFlyItemPos(EPropType type) const {
  Node* node = FlyItemNode(type);
  return node ? node->WorldCenter() : Vec2{};
}

// --- the game ---

PrefsInt* PropGiftManager::RecordOf(EGameMode mode) {
  switch (mode) {
    case EGameMode::Classic:
      return _remainCount_Classic.get();
    case EGameMode::Dynamic:
      return _remainCount_Dynamic.get();
    case EGameMode::Easy:
      return _remainCount_Easy.get();
    default:
      return nullptr;
  }
}

void PropGiftManager::OnGameStart() {
  LevelManager& level = LevelManager::Instance();
  PrefsInt* record = RecordOf(level.GameMode);
  if (!record || !level.CurMap || _giftTimers.empty()) return;  // survival, tutorial: no gifts
  _mode = level.GameMode;
  _remainCount = record;
  _giftParent = NodeHandle(GiftParent());
  // Without a map saver the clock counts as 0, so the game is handled as new and gets the first
  // step's allowance.
  _curTimer = level.CurMap->HasMapSaver() ? level.CurMap->GetMapSaver().CurTimer() : 0;
  if (_curTimer < 1) {
    _curStep = 0;
    _remainCount->SetValue(_giftTimers.front().MaxCount);
  } else {
    _curStep = GetStepByTime(_curTimer);  // a resumed game keeps what its record holds
  }
  _isActive = true;
  if (!_listening) {
    MessageCenter::AddListener(MessageID::MAP_UPDATE_TIMER,
                               MAKE_CALLBACK(this, &PropGiftManager::OnGameTimer));
    _listening = true;
  }
}

void PropGiftManager::OnGameEnd(bool /*win*/) {
  if (!_isActive) return;
  _isActive = false;
  if (_listening) {
    MessageCenter::RemoveListener(MessageID::MAP_UPDATE_TIMER,
                                  MAKE_CALLBACK(this, &PropGiftManager::OnGameTimer));
    _listening = false;
  }
  // Gifts still lying on the board are lost; one the player already sent
  // flying is theirs, so it is handed over now rather than dropped.
  const std::vector<PropGiftItem*> items = _curItems;
  // Give and Recycle erase from _curItems, so the loop walks a copy.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (!(*it)->_canGet)
      Give(**it);
    else
      Recycle(**it);
  }
  _curItems.clear();
  _remainCount = nullptr;
}

// Finds the first table entry whose Time is still ahead. With times 60 and 120, 59 gives step 0
// and 60 gives step 1; at 650 the table is passed and the step is 2 + 650 / 300 = 4. Below 1 the
// result is -1, which never raises a step.
int PropGiftManager::GetStepByTime(int time) const {
  if (time < 1) return -1;
  for (std::size_t i = 0; i < _giftTimers.size(); ++i)
    if (_giftTimers[i].Time > time) return static_cast<int>(i);
  // Past the table: one more step every 300 s, numbered on from the table's
  // end so the steps keep rising.
  return static_cast<int>(_giftTimers.size()) + time / kStepAfterTable;
}

void PropGiftManager::OnGameTimer(int time) {
  if (!_isActive || !_remainCount) return;
  const int step = GetStepByTime(time);
  // Only a higher step refills, and the new allowance replaces what was left instead of adding to
  // it. If the clock skips several steps, only the last one reached counts.
  if (_curStep >= step) return;
  const bool inTable = step >= 0 && step < static_cast<int>(_giftTimers.size());
  _remainCount->SetValue(inTable ? _giftTimers[step].MaxCount : 1);
  _curStep = step;
}

// --- the board's calls ---

void PropGiftManager::DoMerge(ViewPoint position) {
  if (!_isActive || !_remainCount || _remainCount->Value() <= 0) return;
  Random& random = Context::Current().GlobalRandom();
  if (random.Value01() >= _giftChance) return;
  Node* parent = _giftParent.Get();
  if (!parent) return;  // no board view to lie on
  _remainCount->SetValue(_remainCount->Value() - 1);
  _anchorPos = position;
  const EPropType type = DrawPropType();
  PropGiftItem* item = TakeItem(*parent);
  if (!item) return;
  _curItems.push_back(item);
  item->Init(type, ToVec(position));
}

EPropType PropGiftManager::DrawPropType() {
  // One draw falls into cumulative bands: 0.3 each for Tip, Undo and Swap, and everything from 0.9
  // up for Boom. A draw of 0.65 passes the first two limits and gives Swap.
  const float v = Context::Current().GlobalRandom().Value01();
  if (v < 0.3f) return EPropType::Tip;
  if (v < 0.6f) return EPropType::Undo;
  if (v < 0.9f) return EPropType::Swap;
  return EPropType::Boom;
}

void PropGiftManager::GetGiftInLine(ViewPoint position) {
  // Collect may give a gift at once, which erases it from _curItems, so this loop also needs a
  // copy.
  const std::vector<PropGiftItem*> items = _curItems;
  for (auto it = items.rbegin(); it != items.rend(); ++it)
    if ((*it)->_canGet && (*it)->WorldPosition().y < position.y + kNear) Collect(**it);
}

void PropGiftManager::GetGiftInPosition(ViewPoint position) {
  // Walking the live list works only because the loop returns right after Collect, which may erase
  // from it.
  for (PropGiftItem* item : _curItems) {
    if (!item->_canGet) continue;
    const Vec2 at = item->WorldPosition();
    if (std::abs(at.x - position.x) <= kNear && std::abs(at.y - position.y) <= kNear) {
      Collect(*item);
      return;
    }
  }
}

// --- flight ---

void PropGiftManager::Collect(PropGiftItem& item) {
  if (!item._canGet) return;
  // Cleared first, so a second tap or a removed row cannot start another flight; OnGameEnd also
  // reads it to find gifts in flight.
  item._canGet = false;
  Node* node = item.Root();
  Node* landing = FlyItemNode(item.PropType());
  Scene* scene = node ? node->GetScene() : nullptr;
  if (!node || !landing || !scene) {
    Give(item);  // nowhere to fly to: the prop is still the player's
    return;
  }
  // Raised out of the board's clipped layer so the flight can leave the board.
  if (Node* layer = scene->Find(kFlightLayerPath)) node->SetParent(layer, true);
  node->SetAsLastSibling();
  // Both ends are read after the change of parent, because anchored positions are relative to the
  // parent.
  const Vec2 from = node->Transform().anchoredPosition;
  const Vec2 to = node->AnchoredPositionForWorld(landing->WorldCenter() + kLandingOffset);
  // The control point lies 160 above the landing and, sideways, four fifths of the way back
  // towards the start: from (100, -300) to (0, 200) gives (80, 360).
  const Vec2 control{to.x + (from.x - to.x) * kControlShare, to.y + kControlRise};
  TweenManager& tweens = scene->Tweens();
  tweens.Path(*node, {control, to}, kFlyTime)->SetEase(Ease::Linear);
  Node* shrink = item.Icon() ? item.Icon() : node;
  PropGiftItem* flying = &item;
  // Delay and duration add up to 0.75 + 0.75 = 1.5 s, the same as kFlyTime, so the prop is handed
  // over as the gift arrives.
  tweens.Scale(*shrink, 0.f, kShrinkTime)
      ->SetDelay(kShrinkDelay)
      .SetEase(Ease::Linear)
      .OnComplete([this, flying] {
        // A gift already handed over at the game's end is no longer in _curItems and must not be
        // given twice.
        if (std::find(_curItems.begin(), _curItems.end(), flying) != _curItems.end()) Give(*flying);
      });
}

void PropGiftManager::Give(PropGiftItem& item) {
  PlayerData::Instance().ChangeProp(item.PropType(), 1, "get",
                                    "ingame_" + CommonFunction::GetModeAnalyticsName(_mode));
  Recycle(item);
}

void PropGiftManager::Recycle(PropGiftItem& item) {
  std::erase(_curItems, &item);
  item._canGet = false;
  Node* node = item.Root();
  if (!node) return;  // its scene is gone; the object is dropped with the pool
  if (Scene* scene = node->GetScene()) {
    // Both nodes are cleared of tweens because the flight moves the root while the shrink may run
    // on the icon.
    scene->Tweens().Kill(*node);
    if (item.Icon()) scene->Tweens().Kill(*item.Icon());
  }
  node->SetActive(false);
  if (!_recycleParents.Get()) {
    if (Scene* scene = node->GetScene()) {
      Node* layer = scene->Find(kFlightLayerPath);
      Node& holder = layer ? layer->CreateChild(kRecycleName) : scene->CreateRoot(kRecycleName);
      holder.SetActive(false);
      _recycleParents = NodeHandle(&holder);
    }
  }
  if (Node* holder = _recycleParents.Get()) node->SetParent(holder, false);
  // A gift may enter the pool only once, or TakeItem could hand out the same object for two gifts.
  if (std::find(_itemPool.begin(), _itemPool.end(), &item) == _itemPool.end()) _itemPool.push_back(&item);
}

Node* PropGiftManager::GiftParent() {
  Node* content = SceneHolder::Instance().Current().Find(kBoardContentPath);
  if (!content) return nullptr;
  Node* layer = content->Find(kGiftLayerName);
  if (!layer) {
    layer = &content->CreateChild(kGiftLayerName);
    layer->Transform().Stretch();
  }
  return layer;
}

PropGiftItem* PropGiftManager::TakeItem(Node& parent) {
  // Objects whose nodes went with an old scene cannot come back.
  std::erase_if(_itemPool, [](PropGiftItem* item) { return !item->Alive(); });
  // Runs after the pool was purged, since this destroys objects the pool might still point to.
  // Dead gifts are kept while _curItems lists them, for the same reason.
  std::erase_if(_allItems, [this](const std::unique_ptr<PropGiftItem>& item) {
    return !item->Alive() && std::find(_curItems.begin(), _curItems.end(), item.get()) == _curItems.end();
  });
  // The gift layer draws over the cells, even over rows the grid added later.
  parent.SetAsLastSibling();
  if (!_itemPool.empty()) {
    PropGiftItem* item = _itemPool.back();
    _itemPool.pop_back();
    item->Root()->SetParent(&parent, false);
    item->Root()->SetAsLastSibling();
    return item;
  }
  TemplatePtr prefab = CommonFunction::LoadResourceIconPrefab(kItemPrefabName);
  if (!prefab) return nullptr;  // the loader named what is missing
  Node& node = prefab->Instantiate(parent);
  _allItems.push_back(
      std::make_unique<PropGiftItem>(node, [this](PropGiftItem& tapped) { Collect(tapped); }));
  return _allItems.back().get();
}

}  // namespace tenfold
