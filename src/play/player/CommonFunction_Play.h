#pragma once
// The CommonFunction helpers that need the play layer: the toast, the prop
// icons and captions, and the prop flight (the other pieces are listed in
// foundation/CommonFunction_Text.h).
#include <string>

#include "board/rules/GameWords.h"

namespace tenfold {
class Node;
}

namespace tenfold::CommonFunction {

inline constexpr const char* HintUIName = "HintUI";
inline constexpr const char* FlyPropUIName = "FlyPropUI";

// The short notice: the text goes to the toast screen, which is shown.
void ShowHint(const std::string& info);
// "Shop_hint", "Shop_bomb", "Shop_undo", "Shop_swap"; "" for anything else.
std::string GetIconNameByPropType(EPropType prop);
// The prop's rich-text caption: the count over the prop's name (texts 1004 to
// 1007), in the prop's colour; "" for anything else.
std::string GetPropNumDesByPropType(EPropType prop, int num);
// The mode's name in analytics locations ("ingame_Classic"): the member
// name, except "Casual" for the easy mode.
std::string GetModeAnalyticsName(EGameMode mode);
// Flies `num` props of `prop` from `from` to the game screen, which adds them
// when they land. Nothing for num <= 0 or no start point.
void FlyProps(Node* from, EPropType prop, int num, const std::string& way, const std::string& location);

}  // namespace tenfold::CommonFunction
