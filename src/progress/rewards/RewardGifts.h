#pragma once
// The fixed parts of the rewards beside the daily reward table: the daily
// reward's icon (an icon template under the theme's icon path).
namespace tenfold::Const {

inline constexpr const char* DailyRewardsIcon = "UI_juese_1";

}  // namespace tenfold::Const
