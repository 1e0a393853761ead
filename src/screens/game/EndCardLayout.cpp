/*
 * Stacks the visible middle rows of an end card, sizes its panel to fit and falls back to a
 * compact form when it would be too tall. Bind must run while the lifted nodes are still at their
 * template places, since Apply works from the heights it remembers.
 */
#include "screens/game/EndCardLayout.h"

#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "play/game/GameResult.h"
#include "progress/config/ConfigManager.h"

namespace tenfold {

namespace {
constexpr int kNewBestScore = 7201;
constexpr int kNewBestTime = 7202;
constexpr int kNewBestBoth = 7203;
}  // namespace

void ShowNewBest(Node* ribbon, const GameResult& result) {
  if (!ribbon) return;
  // Id 0 means no new best and hides the ribbon; the case for both must be tested first, or the
  // score alone would win.
  const int id = result.newBestScore && result.newBestTime ? kNewBestBoth
                 : result.newBestScore                     ? kNewBestScore
                 : result.newBestTime                      ? kNewBestTime
                                                           : 0;
  ribbon->SetActive(id != 0);
  Node* words = ribbon->Find("Text");
  Text* text = words ? words->GetComponent<Text>() : nullptr;
  if (text && id != 0) text->text = ConfigManager::Instance().GetTextContent(id);
}

EndCardLayout::EndCardLayout(float baseHeight, float firstRowTop, float compactSaving, float gap)
    : _baseHeight(baseHeight), _firstRowTop(firstRowTop), _compactSaving(compactSaving), _gap(gap) {}

void EndCardLayout::Bind(std::span<Node* const> decoration, std::span<Node* const> lifted) {
  _decoration.assign(decoration.begin(), decoration.end());
  _lifted.clear();
  _liftedY.clear();
  for (Node* node : lifted) {
    // Nulls are dropped from both lists together, so _lifted and _liftedY keep matching indexes.
    if (!node) continue;
    _lifted.push_back(node);
    _liftedY.push_back(node->Transform().anchoredPosition.y);
  }
}

float EndCardLayout::Apply(Node& panel, std::span<Node* const> rows) {
  float extra = 0.f;
  for (Node* row : rows)
    if (row && row->ActiveSelf()) extra += row->Transform().sizeDelta.y + _gap;
  // With a base of 760 and a gap of 16, rows of 394 and 60 add 486: 1246 exceeds 1210, so the card
  // goes compact, and a saving of 135 brings it to 1111.
  _compact = _baseHeight + extra > kMaxHeight;
  const float saving = _compact ? _compactSaving : 0.f;
  for (Node* node : _decoration)
    if (node) node->SetActive(!_compact);
  // Set from the remembered place, not added to the current one, so repeated calls do not push the
  // nodes further up.
  for (std::size_t i = 0; i < _lifted.size(); ++i) _lifted[i]->Transform().anchoredPosition.y = _liftedY[i] + saving;

  float y = _firstRowTop - saving;
  for (Node* row : rows) {
    if (!row || !row->ActiveSelf()) continue;
    // Upwards is positive, so the distance from the panel's top is negated.
    row->Transform().anchoredPosition.y = -y;
    y += row->Transform().sizeDelta.y + _gap;
  }
  const float height = _baseHeight + extra - saving;
  panel.Transform().sizeDelta.y = height;
  return height;
}

}  // namespace tenfold
