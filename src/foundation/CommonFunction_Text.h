#pragma once
// The text and timer helpers of CommonFunction, shared by every layer.
//
// CommonFunction is one namespace spread over a file per layer and job, each
// named CommonFunction_<job> in its layer's folder, so a helper lives as low
// as what it needs allows: the text and timer helpers here (foundation), the
// pictures and icon templates in uikit/CommonFunction_Resources.h, the control
// groups in uikit/CommonFunction_Canvas.h, and the toast, the prop icons and
// captions and the prop flight in play/player/CommonFunction_Play.h (the reward
// screen's ShowReward sits with its callbacks in play/rewards/RewardShow.h).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tenfold::CommonFunction {

// The configuration tables write "0" for "no value".
inline constexpr const char* ConfigNullStr = "0";

// True when the text is missing (null), empty, or exactly "0".
bool IsConfigStringNull(std::string_view text);
bool IsConfigStringNull(const char* text);
// "0" becomes ""; any other text is returned unchanged.
std::string SetConfigStringToEmptyIf0(std::string text);

// Each number followed by the separator, the last one included: {1,2} -> "1,2,".
std::string ListToString(const std::vector<int>& ints, char separator);
// Split at every separator; only a trailing empty piece is dropped; "" -> {}.
std::vector<std::string> ToStringList(std::string_view text, char separator);
// ToStringList, then every non-empty piece read as a decimal integer. A piece
// that is not a number (or out of range) is left out with an error line.
std::vector<int> ToIntList(std::string_view text, char separator);
std::vector<uint32_t> ToUintList(std::string_view text, char separator);

// "H:MM:SS" with whole hours (3725 -> "1:02:05"); negative counts show 0:00:00.
std::string GetTimerString(int seconds);

}  // namespace tenfold::CommonFunction
