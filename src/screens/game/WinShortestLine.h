#pragma once
// The win card's line on the way's length ("BG/ModeLines/Shortest"): the
// player's steps beside the shortest way the solver knows for the opening
// ("You: 41 steps · shortest known: 26"), for a game whose opening a player
// can meet again (ShortestWayManager: the classic fixed opening or a deal
// code, and the daily deal). It sits under the daily lines when they show.
// While the opening's search is still under way it says so, and the line
// follows the search's answer as long as the card is open.
#include <optional>
#include <string>

#include "screens/common/ScreenText.h"

namespace tenfold {

class Node;
class Text;
struct GameResult;

class WinShortestLine {
 public:
  // {0} the player's steps, {1} the shortest known
  static constexpr ScreenText::CountText kAgainstKnownText{8205, 8052};
  // {0}: the player's way is as short as any known
  static constexpr ScreenText::CountText kTheShortestText{8206, 8053};
  static constexpr ScreenText::CountText kStepsOnlyText{8207, 8054};  // {0}: no way known
  static constexpr ScreenText::CountText kLookingText{8208, 8055};    // {0}: the search is under way
  static constexpr float kHeight = 60.f;
  static constexpr float kGap = 12.f;

  ~WinShortestLine();
  // uiRoot: the win card's root.
  void Init(Node* uiRoot);
  // Shows the line for a won game of a named opening, under whatever the
  // mode lines already hold (and grows "BG/ModeLines" by it); hides it for
  // any other game. True when it shows.
  bool Show(const GameResult& result);
  void Close();

  // The line's words for these figures.
  static std::string Words(int playerSteps, std::optional<int> shortestKnown, bool searching);

 private:
  void OnChange();
  void Draw();

  Node* _row = nullptr;   // BG/ModeLines
  Node* _line = nullptr;  // BG/ModeLines/Shortest
  Text* _text = nullptr;
  int _playerSteps = 0;
  bool _listening = false;
};

}  // namespace tenfold
