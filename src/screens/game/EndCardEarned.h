#pragma once
// The end card's "You earned" row ("BG/Earned"): while the card shows it
// takes every reward the game earns (EarnedRewards), lists up to three of
// them ("Achievement: ...", "Rank up: ..."; more are counted on the last
// line), sums their props into the four prop cells and gives them all at one
// tap of "Collect all": the props fly from their cells to the game screen's
// prop buttons and reach the stock as they land, and the button gives way to
// "Collected".
//
// Nothing shown is lost: until the tap the props wait in the settings store
// (PendingAchievementAward, handed out at the next start after a crash), and
// a card left without the tap (home, play again, the back key, a theme
// change) gives them at once.
#include <array>
#include <functional>
#include <vector>

#include "play/rewards/EarnedRewards.h"

namespace tenfold {

class Node;
class Text;
class UIButton;

class EndCardEarned : public IEarnedClaimant {
 public:
  static constexpr int kLines = 3;
  static constexpr float kCellPitch = 110.f;
  static constexpr int kAchievementLine = 7207;  // "Achievement: {0}"
  static constexpr int kRankUpLine = 7208;       // "Rank up: {0}"
  static constexpr int kMoreLine = 7209;         // "and {0} more"

  ~EndCardEarned() override;

  void Init(Node* uiRoot);
  // Called when the rewards shown change (the card lays itself out again).
  void SetOnChange(std::function<void()> onChange) { _onChange = std::move(onChange); }

  // The card shows: nothing listed yet, and every reward from now on is ours.
  void Open();
  // The card goes: no more rewards; what was not collected is given now.
  void Close();

  void TakeEarned(const EarnedReward& reward) override;
  void BtnEvent_Collect();

  const std::vector<EarnedReward>& Rewards() const { return _rewards; }
  // Prop totals in EPropType order (Tip, Boom, Undo, Swap).
  const std::array<int, 4>& Totals() const { return _totals; }
  bool Collected() const { return _collected; }

 private:
  void Refresh();
  void GiveNow();

  Node* _row = nullptr;
  std::array<Node*, kLines> _lines{};
  std::array<Text*, kLines> _lineTexts{};
  std::array<Text*, kLines> _lineIcons{};
  std::array<Node*, 4> _cells{};
  std::array<Text*, 4> _cellNums{};
  UIButton* _collect = nullptr;
  Node* _collectedMark = nullptr;

  std::vector<EarnedReward> _rewards;
  std::array<int, 4> _totals{};
  bool _open = false;
  bool _collected = false;
  std::function<void()> _onChange;
};

}  // namespace tenfold
