/*
 * Writes the mode name and the daily deal's day line into the game header. Show registers for game
 * starts and refreshes at once; each later start refreshes again until Close unregisters. The
 * texts are read from LevelManager and DailyDealManager on every refresh, so nothing about the
 * mode is stored here.
 */
#include "screens/game/GameModeColumn.h"

#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "foundation/Callback.h"
#include "play/game/DailyDealManager.h"
#include "play/game/GameManager.h"
#include "play/game/LevelManager.h"
#include "progress/config/ConfigManager.h"
#include "screens/deal/DailyTexts.h"

namespace tenfold {

namespace {
std::string TextOf(int id) {
  return ConfigManager::Instance().GetTextContent(id);
}
}  // namespace

GameModeColumn::~GameModeColumn() {
  // Removes the callback, which holds a pointer to this object and must not outlive it.
  Close();
}

void GameModeColumn::Init(Node* uiRoot) {
  Node* mode = uiRoot ? uiRoot->Find("Header/Mode") : nullptr;
  Node* day = uiRoot ? uiRoot->Find("Header/Day") : nullptr;
  _mode = mode ? mode->GetComponent<Text>() : nullptr;
  _day = day ? day->GetComponent<Text>() : nullptr;
}

void GameModeColumn::Show() {
  // Showing twice without a Close would otherwise register the callback twice.
  if (!_listening) {
    GameManager::Instance().OnGameStart.Add(MAKE_CALLBACK(this, &GameModeColumn::OnGameStart));
    _listening = true;
  }
  Refresh();
}

void GameModeColumn::Close() {
  if (!_listening) return;
  // The game controller may be gone already, and then there is nothing to unregister from.
  if (GameManager* game = GameManager::FindInstance())
    game->OnGameStart.Remove(MAKE_CALLBACK(this, &GameModeColumn::OnGameStart));
  _listening = false;
}

void GameModeColumn::OnGameStart() {
  Refresh();
}

std::string GameModeColumn::ModeName(EGameMode mode, bool daily) {
  // Tested before the mode, since a daily deal is also played in one of the modes below and would
  // show that name instead.
  if (daily) return TextOf(DailyTexts::kDaily);
  switch (mode) {
    case EGameMode::Classic: return TextOf(kClassicText);
    case EGameMode::Dynamic: return TextOf(kDynamicText);
    case EGameMode::Survival: return TextOf(kSurvivalText);
    case EGameMode::Easy: return TextOf(kEasyText);
    // The tutorial has no name and falls through to the empty text.
    case EGameMode::Tutorial: break;
  }
  return "";
}

void GameModeColumn::Refresh() {
  const LevelManager& level = LevelManager::Instance();
  const bool daily = level.IsDaily();
  if (_mode) _mode->text = ModeName(level.GameMode, daily);
  if (!_day) return;
  const DailyDealManager& deal = DailyDealManager::Instance();
  const std::optional<CalendarDate> day = daily ? deal.GameDay() : std::nullopt;
  _day->GetNode().SetActive(daily);
  // Practice wins over the date. A daily game without a known day keeps the line active but empty.
  if (daily) _day->text = deal.IsPractice() ? TextOf(DailyTexts::kPractice) : day ? DailyTexts::ShortDate(*day) : "";
}

std::string GameModeColumn::ModeText() const {
  return _mode ? _mode->text : "";
}

std::string GameModeColumn::DayText() const {
  // The text stays in the widget when the line is hidden, so the active state must be checked too.
  return _day && _day->GetNode().ActiveSelf() ? _day->text : "";
}

}  // namespace tenfold
