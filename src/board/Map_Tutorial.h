#pragma once
// The tutorial board: a classic board that plays scripted steps from the
// tutorial content (TutorialConfig) and then one small free game. During a
// scripted step only the due pair may be merged, whatever other pairs match;
// its texts go to the overlay at once ("GUIDE_SHOW_TITLE", "GUIDE_SHOW_CONTENT")
// and a second later the tip marks the pair and the finger points at it. After
// the last scripted merge the next step loads; after the last step the free
// game plays by the normal rules, with unlimited tips and undo, and clearing
// its host opens "GuideWinUI" with the closing tips. The tutorial keeps no
// score and saves nothing.
//
// The overlay's undo takes back the last move and then moves on to the next
// step (in the free game there is none, so it only undoes).
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "board/Map_Classic.h"
#include "board/TutorialConfig.h"
#include "board/seams/ITutorialHost.h"

namespace tenfold {

class Map_Tutorial : public Map_Classic {
 public:
  static constexpr bool USE_NEW_GUIDE = true;
  static constexpr float TipDelaySeconds = 1.f;

  Map_Tutorial() = default;
  ~Map_Tutorial() override;

  // The guide layer around the board; nullptr restores the null host.
  void SetHost(ITutorialHost* host) { _host = host != nullptr ? host : &_nullHost; }
  void SetConfig(TutorialConfig config);
  // Loads and checks the content; false (one error line logged) when it is
  // missing or broken, and the board then has no content.
  bool LoadConfig(std::string_view resPath = TutorialConfig::ResourcePath);
  const TutorialConfig* GetTutorialConfig() const { return _tutorialConfig ? &*_tutorialConfig : nullptr; }

  // False (logged) when there is no content to play.
  bool StartTutorial();
  void DoNextStep();
  void DoStep(const TeachMergeStep& step);
  void DoStep(const TeachWinStep& step);
  void ResetMap(const std::vector<int>& nums);
  void ToNextMerge();
  void ShowTipDelay();
  void UseTip();
  void UseUndo();

  void InitMapSaver() override;
  bool ShowTip() override;
  bool Judge(NumNode* first, NumNode* second) override;
  void Merge(NumNode* first, NumNode* second) override;
  void CheckLevelWin() override;
  // The tutorial scores nothing, in the game or for life.
  int ChangeScore(int score) override;
  void TakeBackScore(int score, int given) override;
  NumNode* GetDefaultBoomCenter() override;

  bool IsScripted() const { return _useFixedJudge; }
  // Index of the next step to load (the one playing is StepIndex() - 1).
  int StepIndex() const { return _stepMerge; }
  int CurMergeIndex() const { return _curMerge; }
  // The pair the player must merge now; none in the free game.
  std::optional<std::pair<int, int>> DueMerge() const;

 private:
  void CancelDelayedTip();
  void ArmDelayedTip();

  std::optional<TutorialConfig> _tutorialConfig;
  NullTutorialHost _nullHost;
  ITutorialHost* _host = &_nullHost;

  int _stepMerge = 0;
  TeachMergeStep _curMergeStep;
  int _curMerge = -1;
  // The playing step's lists (inside _curMergeStep); null in the free game.
  const std::vector<std::pair<int, int>>* _curMergeList = nullptr;
  const std::vector<std::string>* _curFingerAnimList = nullptr;
  const std::vector<TeachMergeStep::MergeTip>* _curTipList = nullptr;
  bool _useFixedJudge = true;
};

}  // namespace tenfold
