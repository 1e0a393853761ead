#include "ScreenWalkCases.h"

#include <any>

#include "board/Map_Tutorial.h"
#include "foundation/Enums.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "play/HintManager.h"
#include "progress/config/ConfigManger.h"
#include "progress/config/ShopDataItem.h"

namespace tenfold::testing {

namespace {

std::string T(int id) {
  return ConfigManger::Instance().GetTextContent(id);
}

UIArgs Args(std::vector<std::any> values) {
  return UIArgs(std::move(values));
}

// The longest values a result screen shows: ten hours of play, a high score.
UIArgs ResultArgs() {
  return Args({std::string("9:59:59"), std::string("99999999")});
}

// The widest reward: four props with two-digit counts.
std::vector<ShopDataItem> FourProps() {
  return {{EPropType::Tip, 99}, {EPropType::Boom, 99}, {EPropType::Undo, 99}, {EPropType::Swap, 99}};
}

// The tutorial overlay as a step shows it: its title and content texts.
ScreenWalkCase GuideStep(const char* label, int title, int content, bool buttons = false) {
  return {label,
          [] {
            return Args({static_cast<Map_Tutorial*>(nullptr), true});
          },
          [title, content, buttons] {
            if (buttons) MessageCenter::SendMessage(MessageID::GUIDE_SHOW_BTN);
            MessageCenter::SendMessage(MessageID::GUIDE_SHOW_TITLE, title);
            MessageCenter::SendMessage(MessageID::GUIDE_SHOW_CONTENT, content);
          }};
}

void SendReward(const std::vector<ShopDataItem>& items, const std::string& icon, const std::string& content) {
  MessageCenter::SendMessage(MessageID::UI_REWARD_SET_REWARD, items, icon, content);
}

}  // namespace

const std::map<std::string, std::vector<ScreenWalkCase>>& ScreenWalkCases() {
  static const std::map<std::string, std::vector<ScreenWalkCase>> cases = {
      {"LoadingUI", {{"cover"}}},
      {"HintUI",
       {{"toast",
         [] {
           HintManager::Instance().NeedShowInfo = T(4100);
           return UIArgs{};
         }}}},
      {"MessageBoxUI",
       {{"restart question",
         [] {
           return Args({T(1001), T(1002), T(1003)});
         }}}},
      {"MenuUI", {{"home"}}},
      {"ModeTipUI",
       {{"classic", [] { return Args({EGameMode::Classic}); }},
        {"dynamic", [] { return Args({EGameMode::Dynamic}); }},
        {"survival", [] { return Args({EGameMode::Survival}); }}}},
      {"ChooseLvInitUI", {{"opening choice"}}},
      {"ChooseThemeUI", {{"first run"}}},
      {"EasyGuideUI", {{"first time", [] { return Args({true}); }}, {"again", [] { return Args({false}); }}}},
      {"GameUI",
       {{"long game", [] { return UIArgs{}; },
         [] {
           MessageCenter::SendMessage(MessageID::MAP_SCORE_CHANGE, 99999999);
           MessageCenter::SendMessage(MessageID::MAP_UPDATE_TIMER, 35999);
         }},
        {"dynamic refresh offered", [] { return UIArgs{}; },
         [] { MessageCenter::SendMessage(MessageID::MAP_DYNAMIC_CAN_REFRESH, true); }}}},
      {"DynamicRefreshUI", {{"multiple 8", [] { return Args({8}); }}}},
      {"PauseUI", {{"paused"}}},
      {"GameWinUI", {{"won", ResultArgs}}},
      {"GameLoseUI", {{"lost", ResultArgs}}},
      {"RewardUI",
       {{"four props, default caption", [] { return UIArgs{}; },
         [] { SendReward(FourProps(), "UI_juese_1", ""); }},
        {"rank-up caption and ad count", [] { return UIArgs{}; },
         [] {
           SendReward(FourProps(), "UI_FB_reward", T(2024));
           MessageCenter::SendMessage(MessageID::UI_REWARD_SEEADCOUNT, 1, 10);
         }}}},
      {"FlyPropUI", {{"idle"}}},
      {"GuideUI",
       {GuideStep("equal pair", 3001, 3002), GuideStep("across cleared cells", 3007, 3008),
        GuideStep("row wraps", 3009, 3010), GuideStep("column", 3005, 3006),
        GuideStep("row removed", 3011, 3012), GuideStep("free game", 3025, 3026, true)}},
      {"GuideWinUI", {{"finished"}}},
      {"BtnSettingUI", {{"placing the joystick"}}},
  };
  return cases;
}

}  // namespace tenfold::testing
