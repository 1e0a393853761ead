#pragma once
// The game screen's "still clearable?" badge ("GameUI/Clearable"), at the
// right end of the rank strip's row under the score header: while it shows,
// the rank bar ("GameUI/RankItem/Progress") ends before it, and the bar's
// number pops up over the bar's middle. While shown it follows
// ClearableManager: hidden while the
// manager's state is Hidden (switch off, or a board the solver does not
// play), else one line with a dot of the verdict's colour: clearable (with
// the adds it takes, if any), not clearable within the adds the search may
// use, thinking while a search runs, unknown when the search gave up. A
// press explains the verdict in a toast.
#include <string>

#include "engine/scene/Node.h"
#include "play/game/ClearableManager.h"
#include "screens/common/ScreenText.h"

namespace tenfold {

class Text;
class UIButton;

class ClearableBadge {
 public:
  static constexpr int kClearableText = 6861;
  static constexpr ScreenText::CountText kAddsText{6862, 6863};       // with {0} adds
  static constexpr ScreenText::CountText kNotWithinText{8203, 6864};  // within {0} adds
  static constexpr int kThinkingText = 6865;
  static constexpr int kUnknownText = 6866;
  static constexpr int kClearableExplain = 6867;
  static constexpr ScreenText::CountText kNotWithinExplain{8204, 6868};  // within {0} adds
  static constexpr int kThinkingExplain = 6869;
  static constexpr int kUnknownExplain = 6870;

  ~ClearableBadge();
  // uiRoot: the game screen's root.
  void Init(Node* uiRoot);
  // The screen opened or closed: follow the manager, or stop.
  void Show();
  void Close();

  // Draws a state (the manager's, or any: the screen walk draws each).
  void Draw(EClearableState state, int addsNeeded);
  void BtnEvent_Explain();

  static std::string Words(EClearableState state, int addsNeeded);
  static std::string Explanation(EClearableState state);
  bool IsShowing() const;

 private:
  void OnStateChange();
  void FitToWords(Node& root);
  // The rank bar takes the row's width the badge leaves it.
  void ShareTheRow(bool badgeShown);
  static constexpr float kTextSlack = 6.f;  // room after the words' measured end
  static constexpr float kRowGap = 14.f;    // between the rank bar's end and the badge

  NodeHandle _root;
  Text* _text = nullptr;
  Node* _dots[4] = {};  // Yes, No, Thinking, Unknown
  EClearableState _drawn = EClearableState::Hidden;
  bool _listening = false;
  float _textWidth = 0.f;  // the template's widths
  float _rootWidth = 0.f;
  NodeHandle _rankBar, _rankNumber;
  float _rankBarWidth = -1.f;  // the bar's and its number's places with the whole row
  float _rankNumberX = 0.f;
};

}  // namespace tenfold
