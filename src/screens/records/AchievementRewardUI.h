#pragma once
// AchievementRewardUI: the reward box of completed achievements. Each
// completion adds its props to running totals; the first one opens the box
// ("Open") and the box takes a tap after kAcceptTapDelay; later ones while it
// is open show the several-rewards note instead. The tap closes the box
// ("Close"), kGrantDelay later sends every non-zero total flying to its prop
// button (the props reach the stock when they land) and closes the screen;
// closing forgets the totals. With reduced motion the box's animations take a
// few frames and the lid does not hop; the delays stay as they are.
//
// This is the only place achievement props are granted. Until the tap the
// totals wait in the settings store (PendingAchievementAward), so closing the
// game first loses nothing; a box closed unopened hands them over at once.
#include <array>
#include <string>
#include <vector>

#include "board/rules/GameWords.h"
#include "engine/scene/Tween.h"
#include "screens/records/AchievementArgs.h"
#include "screens/records/AchievementRewardUIBase.h"

namespace tenfold {

class AchievementData;

class AchievementRewardUI : public AchievementRewardUIBase {
 public:
  static constexpr const char* NAME = "AchievementRewardUI";
  static constexpr float kAcceptTapDelay = 1.5f;
  static constexpr float kGrantDelay = 0.5f;
  static constexpr float kOpenTime = 0.45f;
  static constexpr float kCellPitch = 136.f;

  AchievementRewardUI() { CanOpenRepeat = true; }

  void OnInitialize(Node* uiRoot) override;
  // Its arguments: AchievementUIArgs (AchievementArgs.h).
  void OnShow(const UIArgs& args) override;
  void OnClose() override;

  void BtnEvent_Box();

  // Totals in EPropType order (Tip, Boom, Undo, Swap).
  const std::array<int, 4>& Totals() const { return _totals; }
  std::size_t RecordCount() const { return _records.size(); }
  bool AcceptsTap() const { return _acceptTap; }

  // Where the props come from, for the stock's report: "achievement_" and the
  // mode's name, with the easy mode called "Casual".
  static std::string Source(EGameMode mode);

 private:
  void RefreshItems();
  void PlayOpen();
  void PlayClose();
  void Grant();
  TweenManager* Tweens() const;

  std::array<int, 4> _totals{};
  std::vector<const AchievementData*> _records;
  bool _acceptTap = false;
  bool _closing = false;
  bool _granted = false;
  float _lidHeight = 0.f;
  std::vector<TweenerPtr> _tweens;
};

}  // namespace tenfold
