#pragma once
// The daily deal's lines on the win card ("BG/ModeLines/Daily"): the deal's
// day, the streak and the best streak, the day's scored result (moves and
// time; a practice run shows the result of the day's scored game, and says
// that it scored nothing), and a Share button that hands a short result text
// (the game's name, the date, moves, time, streak; no board) to the host,
// which copies it to the clipboard, with a toast either way.
#include <optional>
#include <string>

#include "play/game/DailyDealManager.h"

namespace tenfold {

class Node;
class Text;
class UIButton;
struct GameResult;

class WinDailyLines {
 public:
  // The row's height with and without the practice line.
  static constexpr float kHeight = 250.f;
  static constexpr float kHeightWithoutPractice = 214.f;
  static constexpr int kSharedText = 6614;       // "Share text copied to the clipboard"
  static constexpr int kShareFailedText = 6620;  // "Could not copy the share text"

  // uiRoot: the win card's root.
  void Init(Node* uiRoot);
  // Fills and shows the lines for a daily win (and sizes "BG/ModeLines");
  // hides them for any other game. True when they show.
  bool Show(const GameResult& result);
  void BtnEvent_Share();

  // What Share copies; "" when the day has no result to share.
  const std::string& ShareText() const { return _shareText; }

 private:
  Node* _row = nullptr;    // BG/ModeLines
  Node* _lines = nullptr;  // BG/ModeLines/Daily
  Text* _day = nullptr;
  Text* _streak = nullptr;
  Text* _result = nullptr;
  Text* _practice = nullptr;
  UIButton* _share = nullptr;
  std::string _shareText;
};

}  // namespace tenfold
