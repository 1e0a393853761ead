/*
 * Redraws a bar chart from scratch on each Show: it takes the newest games, finds their best
 * score, and clones the template once per game. Bind must come first, since Show does nothing
 * without a parent and a template.
 */
#include "screens/records/HistoryChart.h"

#include <algorithm>

#include "engine/scene/Image.h"
#include "engine/scene/Node.h"

namespace tenfold {

void HistoryChart::Bind(Node* bars, Node* barTemplate, Rgba winColour, Rgba lossColour) {
  _bars = bars;
  _template = barTemplate;
  _win = winColour;
  _loss = lossColour;
  if (_template) _template->SetActive(false);
}

std::vector<GameRecord> HistoryChart::Shown(const std::vector<GameRecord>& games) {
  // With 45 games the first 15 are skipped; with 30 or fewer all are kept.
  const std::size_t first = games.size() > kShownGames ? games.size() - kShownGames : 0;
  return {games.begin() + static_cast<std::ptrdiff_t>(first), games.end()};
}

float HistoryChart::BarHeight(int score, int best, float height) {
  // Also keeps the division below from running with a best of 0.
  if (best <= 0) return kMinBarHeight;
  const float share = static_cast<float>(std::max(0, score)) / static_cast<float>(best);
  return std::max(kMinBarHeight, share * height);
}

void HistoryChart::Show(const std::vector<GameRecord>& games) {
  if (!_bars || !_template) return;
  _bars->DestroyChildren();
  const std::vector<GameRecord> shown = Shown(games);
  int best = 0;
  for (const GameRecord& game : shown) best = std::max(best, game.score);
  const Vec2 area = _bars->Size();
  // The pitch comes from the full 30 slots, not the games present, so a short history fills only
  // the left part.
  const float pitch = area.x / static_cast<float>(kShownGames);
  const float width = std::min(_template->Transform().sizeDelta.x, pitch * 0.7f);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    Node& bar = _bars->AddChild(_template->Clone());
    bar.SetName("Bar" + std::to_string(i + 1));
    // Half of the spare slot width goes before the bar: a pitch of 20 and a width of 14 shift it
    // by 3.
    bar.Transform().anchoredPosition = {pitch * static_cast<float>(i) + (pitch - width) / 2.f, 0.f};
    bar.Transform().sizeDelta = {width, BarHeight(shown[i].score, best, area.y)};
    if (auto* image = bar.GetComponent<Image>()) image->color = shown[i].won ? _win : _loss;
    bar.SetActive(true);
  }
}

}  // namespace tenfold
