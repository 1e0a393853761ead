/*
 * Links game code to the interface: ShowHint and FlyProps open a screen by name, while the other
 * functions are lookups that change nothing. The notice text travels through HintManager's field,
 * and the details of a flight travel in a message.
 */
#include "play/player/CommonFunction_Play.h"

#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "play/player/HintManager.h"
#include "progress/config/ConfigManager.h"
#include "uikit/UIManager.h"

namespace tenfold::CommonFunction {

void ShowHint(const std::string& info) {
  // Set before the screen opens, because the screen takes its text from this field when shown.
  HintManager::Instance().NeedShowInfo = info;
  UIManager::Instance().ShowGameUI(HintUIName);
}

std::string GetIconNameByPropType(EPropType prop) {
  switch (prop) {
    case EPropType::Tip:
      return "Shop_hint";
    case EPropType::Boom:
      return "Shop_bomb";
    case EPropType::Undo:
      return "Shop_undo";
    case EPropType::Swap:
      return "Shop_swap";
  }
  return {};
}

std::string GetPropNumDesByPropType(EPropType prop, int num) {
  // Stays null for a value outside the four props, which the check after the switch turns into an
  // empty caption.
  const char* colour = nullptr;
  int nameId = 0;
  switch (prop) {
    case EPropType::Tip:
      colour = "#F0A23C";
      nameId = 1004;
      break;
    case EPropType::Boom:
      colour = "#F04E33";
      nameId = 1005;
      break;
    case EPropType::Undo:
      colour = "#33EEF0";
      nameId = 1006;
      break;
    case EPropType::Swap:
      colour = "#33EEF0";
      nameId = 1007;
      break;
  }
  if (colour == nullptr) return {};
  // For three tips this gives 3 at size 32 above text 1004 at size 16, both in #F0A23C.
  return std::string("<color=") + colour + "><size=32>" + std::to_string(num) + "</size>\n<size=16 >" +
         ConfigManager::Instance().GetTextContent(nameId) + "</size></color>";
}

std::string GetModeAnalyticsName(EGameMode mode) {
  return mode == EGameMode::Easy ? "Casual" : ToString(mode);
}

void FlyProps(Node* from, EPropType prop, int num, const std::string& way, const std::string& location) {
  if (num <= 0 || from == nullptr) return;
  UIManager& ui = UIManager::Instance();
  // The screen is opened before the message is sent so that it can receive it. One already showing
  // is not opened again.
  if (!ui.IsTheUIShowing(FlyPropUIName)) ui.ShowGameUI(FlyPropUIName);
  MessageCenter::SendMessage(MessageID::FLY_PROP, from, prop, num, way, location);
}

}  // namespace tenfold::CommonFunction
