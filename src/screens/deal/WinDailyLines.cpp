/*
 * Fills the win card's daily lines and prepares the text that Share hands to the host. Init finds
 * the nodes, Show fills them for one result and builds the share text, and a later press sends
 * that stored text.
 */
#include "screens/deal/WinDailyLines.h"

#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "platform/InlandSdkTools.h"
#include "play/game/GameResult.h"
#include "play/player/CommonFunction_Play.h"
#include "progress/config/ConfigManager.h"
#include "screens/deal/DailyTexts.h"
#include "screens/common/ScreenStyle.h"
#include "uikit/UIButton.h"

namespace tenfold {

namespace {
Text* TextAt(Node* root, const char* path) {
  Node* n = root ? root->Find(path) : nullptr;
  return n ? n->GetComponent<Text>() : nullptr;
}
}  // namespace

void WinDailyLines::Init(Node* uiRoot) {
  _row = uiRoot ? uiRoot->Find("BG/ModeLines") : nullptr;
  _lines = _row ? _row->Find("Daily") : nullptr;
  _day = TextAt(_lines, "Day");
  _streak = TextAt(_lines, "Streak");
  _result = TextAt(_lines, "Result");
  _practice = TextAt(_lines, "Practice");
  Node* share = _lines ? _lines->Find("Share") : nullptr;
  _share = share ? share->GetComponent<UIButton>() : nullptr;
  if (_share) _share->onClick.AddListener([this] { BtnEvent_Share(); });
}

bool WinDailyLines::Show(const GameResult& result) {
  // Cleared before the early returns, so a game that is not daily cannot leave the previous win's
  // text to be shared.
  _shareText.clear();
  if (!_row || !_lines) return false;
  _lines->SetActive(result.daily);
  if (!result.daily) return false;
  const DailyDealManager& daily = DailyDealManager::Instance();
  // The game's own day counts, so a deal finished after midnight keeps its date and result; today
  // is used only when no game day is set.
  const CalendarDate day = daily.GameDay().value_or(daily.Today());
  const int streak = daily.CurrentStreak();
  const std::optional<DailyResult> dayResult = daily.ResultOf(day);
  const ConfigManager& texts = ConfigManager::Instance();
  if (_day) _day->text = DailyTexts::DailyOfDay(day);
  if (_streak) _streak->text = DailyTexts::StreakAndBest(streak, daily.BestStreak());
  if (_result) {
    // This shows the day's stored result, not the run just won, and hides the line if there is
    // none.
    _result->GetNode().SetActive(dayResult.has_value());
    if (dayResult) _result->text = DailyTexts::DayResult(*dayResult);
  }
  if (_practice) {
    _practice->GetNode().SetActive(result.practice);
    _practice->text = texts.GetTextContent(DailyTexts::kPracticeNote);
  }
  if (dayResult) _shareText = DailyTexts::ShareText(day, *dayResult, streak);
  // The button follows the share text, which stays empty when the day has no result.
  ScreenStyle::SetButtonEnabled(_share, !_shareText.empty());
  const float height = result.practice ? kHeight : kHeightWithoutPractice;
  // The row and the lines inside it take the same height: 250 with the practice note, 214 without.
  _row->Transform().sizeDelta.y = height;
  _lines->Transform().sizeDelta.y = height;
  _row->SetActive(true);
  return true;
}

void WinDailyLines::BtnEvent_Share() {
  if (_shareText.empty()) return;
  const bool shared = InlandSdkTools::Instance().ShareText(_shareText);
  CommonFunction::ShowHint(ConfigManager::Instance().GetTextContent(shared ? kSharedText : kShareFailedText));
}

}  // namespace tenfold
