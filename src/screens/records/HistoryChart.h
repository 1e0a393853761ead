#pragma once
// The small chart of the statistics screen: one bar per finished game of the
// selected mode, oldest on the left, the newest kShownGames at most; a bar's
// height is its score against the highest shown score, wins and losses in the
// legend's two colours. Bars are copies of the hidden template bar.
#include <vector>

#include "board/records/GameHistory.h"
#include "engine/scene/Rgba.h"

namespace tenfold {

class Node;

class HistoryChart {
 public:
  static constexpr std::size_t kShownGames = 30;
  static constexpr float kMinBarHeight = 6.f;

  // `bars`: the parent of the bars; `barTemplate`: the hidden bar to copy.
  void Bind(Node* bars, Node* barTemplate, Rgba winColour, Rgba lossColour);
  // Replaces the bars with the games' (the whole history; only the newest are drawn).
  void Show(const std::vector<GameRecord>& games);

  // The games drawn by the last Show, oldest first.
  static std::vector<GameRecord> Shown(const std::vector<GameRecord>& games);
  // The bar height for a score, in a plot `height` tall whose top is `best`.
  static float BarHeight(int score, int best, float height);

 private:
  Node* _bars = nullptr;
  Node* _template = nullptr;
  Rgba _win = Rgba::White();
  Rgba _loss = Rgba::White();
};

}  // namespace tenfold
