/*
 * Adds a line to the win card that compares the player's step count with the shortest known way.
 * Init finds the nodes; Show places and draws the line and subscribes to ShortestWayManager, whose
 * changes then redraw it until Close. Words picks the sentence from the figures alone, without
 * touching the card.
 */
#include "screens/game/WinShortestLine.h"

#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "play/game/GameResult.h"
#include "play/game/ShortestWayManager.h"
#include "progress/config/ConfigManager.h"
#include "screens/common/ScreenText.h"

namespace tenfold {

// The manager's callback points at this object, so it has to be removed before the object goes.
WinShortestLine::~WinShortestLine() {
  Close();
}

void WinShortestLine::Init(Node* uiRoot) {
  _row = uiRoot ? uiRoot->Find("BG/ModeLines") : nullptr;
  _line = _row ? _row->Find("Shortest") : nullptr;
  Node* text = _line ? _line->Find("Text") : nullptr;
  _text = text ? text->GetComponent<Text>() : nullptr;
}

std::string WinShortestLine::Words(int playerSteps, std::optional<int> shortestKnown, bool searching) {
  const ConfigManager& texts = ConfigManager::Instance();
  const std::string steps = std::to_string(playerSteps);
  // A way the player found (a bomb or a swap can make one shorter than any
  // the solver plays) as short as the solver's is the shortest known.
  if (shortestKnown && playerSteps <= *shortestKnown)
    return ScreenText::Format(texts.GetTextContent(kTheShortestText.For(playerSteps)), steps);
  // A known length counts even during a search: 41 steps against 26 gives both figures, while 26
  // against 26 was caught above.
  if (shortestKnown)
    return ScreenText::Format(texts.GetTextContent(kAgainstKnownText.For(playerSteps)),
                              {steps, std::to_string(*shortestKnown)});
  const ScreenText::CountText line = searching ? kLookingText : kStepsOnlyText;
  return ScreenText::Format(texts.GetTextContent(line.For(playerSteps)), steps);
}

bool WinShortestLine::Show(const GameResult& result) {
  // Drops an earlier subscription, so showing twice does not leave the callback registered twice.
  Close();
  if (!_row || !_line) return false;
  const ShortestWayManager* shortest = ShortestWayManager::FindInstance();
  const bool shows = result.won && shortest && shortest->HasOpening();
  _line->SetActive(shows);
  if (!shows) return false;
  _playerSteps = result.moves;
  // Under the lines already shown (the daily deal's, which size the row to
  // themselves), else at the top.
  const float top = _row->ActiveSelf() ? _row->Transform().sizeDelta.y + kGap : 0.f;
  // With a visible row 100 high, top is 112 and the row grows to 172; with a hidden row the
  // figures are 0 and 60. A visible row grows from its present height, so it must be sized anew
  // before each Show.
  _line->Transform().anchoredPosition.y = -top;
  _row->Transform().sizeDelta.y = top + kHeight;
  _row->SetActive(true);
  Draw();
  ShortestWayManager::Instance().OnChange.Add(MAKE_CALLBACK(this, &WinShortestLine::OnChange));
  _listening = true;
  return true;
}

void WinShortestLine::Close() {
  if (!_listening) return;
  if (ShortestWayManager* shortest = ShortestWayManager::FindInstance())
    shortest->OnChange.Remove(MAKE_CALLBACK(this, &WinShortestLine::OnChange));
  _listening = false;
}

void WinShortestLine::OnChange() {
  Draw();
}

void WinShortestLine::Draw() {
  const ShortestWayManager& shortest = ShortestWayManager::Instance();
  if (_text) _text->text = Words(_playerSteps, shortest.ShortestSteps(), shortest.Searching());
}

}  // namespace tenfold
