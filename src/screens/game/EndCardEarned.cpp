/*
 * Collects the rewards earned while an end card is open and hands out their props once, by tap or
 * on closing. Open claims the rewards, TakeEarned adds each one to the list and the totals, and
 * Refresh redraws the row from those two. _collected decides the way out: BtnEvent_Collect sets it
 * and flies the props, while Close calls GiveNow only if it is still false. Saving and clearing
 * the pending award follow the same steps, so props already handed out are not left waiting in the
 * store.
 */
#include "screens/game/EndCardEarned.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "play/player/CommonFunction_Play.h"
#include "play/player/PlayerData.h"
#include "progress/config/ConfigManager.h"
#include "screens/common/ScreenText.h"
#include "screens/records/CentredRow.h"
#include "screens/records/PendingAchievementAward.h"
#include "uikit/UIButton.h"

namespace tenfold {

namespace {
// The order is shared with kCellNames, _cells, _cellNums and _totals: index 1 is Boom in each,
// though its cell node is called "Bomb". Reorder them together.
constexpr std::array<EPropType, 4> kProps{EPropType::Tip, EPropType::Boom, EPropType::Undo, EPropType::Swap};
constexpr std::array<const char*, 4> kCellNames{"Tip", "Bomb", "Undo", "Swap"};
constexpr const char* kAchievementIcon = "★";
constexpr const char* kRankUpIcon = "▲";

int Slot(EPropType type) {
  for (std::size_t i = 0; i < kProps.size(); ++i)
    if (kProps[i] == type) return static_cast<int>(i);
  // No cell for this type; callers must test for -1 before indexing.
  return -1;
}

std::string LineText(const EarnedReward& reward) {
  const int id = reward.kind == EarnedReward::Kind::RankUp ? EndCardEarned::kRankUpLine
                                                            : EndCardEarned::kAchievementLine;
  return ScreenText::Format(ConfigManager::Instance().GetTextContent(id), reward.title);
}
}  // namespace

EndCardEarned::~EndCardEarned() {
  // FindInstance rather than Instance, as the rewards object may already be gone at shutdown. Only
  // the claim is dropped here; giving uncollected props is left to Close.
  if (EarnedRewards* rewards = EarnedRewards::FindInstance()) rewards->Release(this);
}

void EndCardEarned::Init(Node* uiRoot) {
  _row = uiRoot ? uiRoot->Find("BG/Earned") : nullptr;
  // Without the row the class still takes and gives rewards; Refresh simply draws nothing.
  if (!_row) return;
  for (int i = 0; i < kLines; ++i) {
    _lines[i] = _row->Find("Line" + std::to_string(i));
    Node* text = _lines[i] ? _lines[i]->Find("Text") : nullptr;
    _lineTexts[i] = text ? text->GetComponent<Text>() : nullptr;
    Node* icon = _lines[i] ? _lines[i]->Find("Icon") : nullptr;
    _lineIcons[i] = icon ? icon->GetComponent<Text>() : nullptr;
  }
  for (std::size_t i = 0; i < kCellNames.size(); ++i) {
    _cells[i] = _row->Find(std::string("Props/") + kCellNames[i]);
    Node* num = _cells[i] ? _cells[i]->Find("Num") : nullptr;
    _cellNums[i] = num ? num->GetComponent<Text>() : nullptr;
  }
  Node* collect = _row->Find("Collect");
  _collect = collect ? collect->GetComponent<UIButton>() : nullptr;
  if (_collect) _collect->onClick.AddListener([this] { BtnEvent_Collect(); });
  _collectedMark = _row->Find("Collected");
}

void EndCardEarned::Open() {
  // Reset before Claim, so that a reward arriving from the claim onward is added to an empty list
  // and not wiped.
  _rewards.clear();
  _totals = {};
  _collected = false;
  _open = true;
  EarnedRewards::Instance().Claim(this);
  Refresh();
}

void EndCardEarned::Close() {
  // Makes a second call harmless: the lose screen calls Close from both OnClose and OnDestroy, and
  // the props must be given once.
  if (!_open) return;
  _open = false;
  EarnedRewards::Instance().Release(this);
  if (!_collected) GiveNow();
  _rewards.clear();
  _totals = {};
}

void EndCardEarned::TakeEarned(const EarnedReward& reward) {
  _rewards.push_back(reward);
  for (const ShopDataItem& item : reward.props) {
    const int slot = Slot(item.proptype);
    // Only positive amounts of a known type count towards the cells; two rewards of 1 and 2 tips
    // show as "+3".
    if (slot >= 0 && item.num > 0) _totals[slot] += item.num;
  }
  // A collected card takes no more props by tap: a late reward is given now.
  if (_collected) {
    PlayerData::Instance().ChangeProp(&reward.props, reward.way, reward.source);
  } else {
    // Saves the running totals of the whole card, not just this reward.
    PendingAchievementAward::Save(_totals);
  }
  Refresh();
}

void EndCardEarned::BtnEvent_Collect() {
  // Setting _collected first thing after this test keeps a second tap from flying the props again.
  if (_collected || _rewards.empty()) return;
  _collected = true;
  for (const EarnedReward& reward : _rewards)
    for (const ShopDataItem& item : reward.props) {
      const int slot = Slot(item.proptype);
      if (item.num <= 0 || slot < 0) continue;
      // The flight adds the props to the stock when it lands.
      CommonFunction::FlyProps(_cells[slot] ? _cells[slot] : _row, item.proptype, item.num, reward.way,
                               reward.source);
    }
  PendingAchievementAward::Clear();
  Refresh();
}

void EndCardEarned::GiveNow() {
  bool any = false;
  for (const EarnedReward& reward : _rewards) {
    // A reward may be a title with no props; it is listed but gives nothing, and alone it does not
    // clear the store.
    if (reward.props.empty()) continue;
    PlayerData::Instance().ChangeProp(&reward.props, reward.way, reward.source);
    any = true;
  }
  if (any) PendingAchievementAward::Clear();
}

void EndCardEarned::Refresh() {
  if (!_row) return;
  const int count = static_cast<int>(_rewards.size());
  // With more rewards than lines, the last line counts the rest.
  const int listed = count > kLines ? kLines - 1 : count;
  for (int i = 0; i < kLines; ++i) {
    if (!_lines[i]) continue;
    const bool more = count > kLines && i == kLines - 1;
    _lines[i]->SetActive(i < listed || more);
    if (_lineTexts[i] && i < listed) _lineTexts[i]->text = LineText(_rewards[i]);
    if (_lineTexts[i] && more)
      _lineTexts[i]->text = ScreenText::Format(ConfigManager::Instance().GetTextContent(kMoreLine), count - listed);
    if (_lineIcons[i] && i < listed)
      _lineIcons[i]->text = _rewards[i].kind == EarnedReward::Kind::RankUp ? kRankUpIcon : kAchievementIcon;
    if (_lineIcons[i] && more) _lineIcons[i]->text = "+";
  }
  bool anyProps = false;
  for (std::size_t i = 0; i < _cells.size(); ++i) {
    if (_cells[i]) _cells[i]->SetActive(_totals[i] > 0);
    if (_cellNums[i]) _cellNums[i]->text = "+" + std::to_string(_totals[i]);
    anyProps = anyProps || _totals[i] > 0;
  }
  CentreShownCells(_cells, kCellPitch);
  if (Node* props = _row->Find("Props")) props->SetActive(anyProps);
  if (_collect) _collect->GetNode().SetActive(anyProps && !_collected);
  if (_collectedMark) _collectedMark->SetActive(anyProps && _collected);
  _row->SetActive(count > 0);
  // The row's height follows its lines; the props and the button sit at its bottom.
  const int shownLines = listed + (count > kLines ? 1 : 0);
  // Three lines with props give 62 + 120 + 212 = 394; the same lines without props give 194.
  const float linesHeight = 62.f + 40.f * static_cast<float>(shownLines);
  const float bottomHeight = anyProps ? 212.f : 12.f;
  _row->Transform().sizeDelta.y = linesHeight + bottomHeight;
  // Last, because the card's layout reads the row's active state and height set above.
  if (_onChange) _onChange();
}

}  // namespace tenfold
