/*
 * Builds the daily deal's strings by fetching a text by id and filling its numbered slots. The
 * small pieces (month name, dates, streak) are reused by the longer lines. Functions that mention
 * moves choose between two text ids by the move count. Nothing is kept between calls; the state,
 * dates and results all come from the caller.
 */
#include "screens/deal/DailyTexts.h"

#include "foundation/CommonFunction_Text.h"
#include "progress/config/ConfigManager.h"
#include "screens/common/ScreenText.h"

namespace tenfold::DailyTexts {

namespace {
std::string TextOf(int id) {
  return ConfigManager::Instance().GetTextContent(id);
}

std::string Filled(int id, int value) {
  return ScreenText::Format(TextOf(id), value);
}

// Month texts have consecutive ids, so March is 7020 + 3 - 1 = 7022. A month outside 1 to 12 is
// written as its number and never reaches the table.
std::string MonthName(int month) {
  return month >= 1 && month <= 12 ? TextOf(kFirstMonth + month - 1) : std::to_string(month);
}
}  // namespace

std::string Streak(int days) {
  return Filled(kStreak, days);
}

std::string Best(int days) {
  return Filled(kBest, days);
}

std::string StatisticsLine(int streak, int best) {
  return TextOf(kDaily) + "   " + Streak(streak) + "   " + Best(best);
}

std::string StreakAndBest(int streak, int best) {
  return ScreenText::Format(TextOf(kStreakAndBest), {std::to_string(streak), std::to_string(best)});
}

// The month is always slot 0 and the day slot 1; the table's text decides which is read first.
std::string ShortDate(const CalendarDate& day) {
  return ScreenText::Format(TextOf(kShortDate), {MonthName(day.month), std::to_string(day.day)});
}

std::string LongDate(const CalendarDate& day) {
  return ScreenText::Format(TextOf(kLongDate),
                            {MonthName(day.month), std::to_string(day.day), std::to_string(day.year)});
}

std::string DailyOfDay(const CalendarDate& day) {
  return ScreenText::Format(TextOf(kDailyOfDay), LongDate(day));
}

std::string StateLine(EDailyState state) {
  switch (state) {
    case EDailyState::NotStarted: return TextOf(kTodaysDeal);
    case EDailyState::InProgress: return TextOf(kInProgress);
    case EDailyState::Done: return TextOf(kDone);
  }
  return "";
}

std::string DetailLine(EDailyState state, const std::optional<CalendarDate>& gameDay, const CalendarDate& today,
                       int streak, const std::optional<DailyResult>& todaysResult) {
  // Done without a stored result falls through to the streak line.
  if (state == EDailyState::Done && todaysResult) return MovesAndTime(*todaysResult);
  // A game from 4 March still in progress on 5 March is named by its own date; one from today
  // shows the streak.
  if (state == EDailyState::InProgress && gameDay && !(*gameDay == today))
    return ScreenText::Format(TextOf(kDealOf), ShortDate(*gameDay));
  return Streak(streak);
}

// One move picks text 8200, any other count 7004.
std::string MovesAndTime(const DailyResult& result) {
  return ScreenText::Format(TextOf(kMovesAndTime.For(result.moves)),
                            {std::to_string(result.moves), CommonFunction::GetTimerString(result.seconds)});
}

std::string DayResult(const DailyResult& result) {
  return ScreenText::Format(TextOf(kDayResult.For(result.moves)),
                            {std::to_string(result.moves), CommonFunction::GetTimerString(result.seconds)});
}

// The move count alone picks the text form; the streak in slot 4 has no say in it.
std::string ShareText(const CalendarDate& day, const DailyResult& result, int streak) {
  return ScreenText::Format(TextOf(kShare.For(result.moves)), {TextOf(kGameName), LongDate(day), std::to_string(result.moves),
                                             CommonFunction::GetTimerString(result.seconds),
                                             std::to_string(streak)});
}

}  // namespace tenfold::DailyTexts
