#pragma once
// The daily deal's words as the screens show them, from the text table:
// the streak lines, the day of a deal ("5 Mar" / "3月5日", with the year
// where it is the whole date), the home card's state and detail lines, the
// win card's result line and the short text the Share button copies (the
// game's name, the date, moves, time and streak: no board).
#include <string>

#include "play/game/DailyDealManager.h"
#include "screens/common/ScreenText.h"

namespace tenfold::DailyTexts {

inline constexpr int kDaily = 6850;
inline constexpr int kStreak = 6851;
inline constexpr int kBest = 6852;
inline constexpr int kGameName = 5001;
inline constexpr int kTodaysDeal = 7001;
inline constexpr int kInProgress = 7002;
inline constexpr int kDone = 7003;             // "Done" (the card adds a tick)
inline constexpr ScreenText::CountText kMovesAndTime{8200, 7004};  // "{0} moves · {1}"
inline constexpr int kDealOf = 7005;           // "Deal of {0}"
inline constexpr int kPractice = 7006;         // "Practice"
inline constexpr int kPracticeNote = 7007;     // "Practice: this run scores nothing"
inline constexpr ScreenText::CountText kDayResult{8201, 7008};  // "Day's result: {0} moves · {1}"
inline constexpr int kStreakAndBest = 7009;    // "Streak {0} · Best {1}"
inline constexpr ScreenText::CountText kShare{8202, 7010};  // name, date, moves, time, streak
inline constexpr int kDailyOfDay = 7011;       // "Daily deal · {0}"
inline constexpr int kShortDate = 7012;        // {0} month, {1} day
inline constexpr int kLongDate = 7013;         // {0} month, {1} day, {2} year
inline constexpr int kFirstMonth = 7020;       // January; the other months follow

std::string Streak(int days);
std::string Best(int days);
std::string StatisticsLine(int streak, int best);
std::string StreakAndBest(int streak, int best);

std::string ShortDate(const CalendarDate& day);
std::string LongDate(const CalendarDate& day);
// "Daily deal · 5 Mar 2026".
std::string DailyOfDay(const CalendarDate& day);

// The home card's two lines under its title.
std::string StateLine(EDailyState state);
// Not started: the streak; in progress: the streak, or the day of an
// earlier day's deal; done: today's result.
std::string DetailLine(EDailyState state, const std::optional<CalendarDate>& gameDay, const CalendarDate& today,
                       int streak, const std::optional<DailyResult>& todaysResult);

std::string MovesAndTime(const DailyResult& result);
std::string DayResult(const DailyResult& result);
std::string ShareText(const CalendarDate& day, const DailyResult& result, int streak);

}  // namespace tenfold::DailyTexts
