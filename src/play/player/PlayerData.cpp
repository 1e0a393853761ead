#include "play/player/PlayerData.h"

#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "platform/AnalyticsService.h"
#include "play/player/CommonFunction_Play.h"
#include "play/player/PlayRules.h"
#include "progress/config/ConfigManager.h"

namespace tenfold {

namespace {
constexpr std::array<EPropType, 4> kOrder = {EPropType::Tip, EPropType::Boom, EPropType::Undo,
                                             EPropType::Swap};

int SlotOf(EPropType type) {
  for (std::size_t i = 0; i < kOrder.size(); ++i)
    if (kOrder[i] == type) return static_cast<int>(i);
  return -1;
}
}  // namespace

void PlayerData::Initialize() {
  EnsureProps();
}

void PlayerData::EnsureProps() {
  // Touched before its turn in the start-up order (a screen asking for a
  // count early) the stocks are made on the spot; they read the same keys.
  for (std::size_t i = 0; i < kOrder.size(); ++i)
    if (!_props[i]) _props[i] = std::make_unique<PropNum>(kOrder[i]);
}

PropNum& PlayerData::Prop(std::size_t slot) {
  EnsureProps();
  return *_props[slot];
}

PropNum* PlayerData::GetProp(EPropType type) {
  const int slot = SlotOf(type);
  return slot < 0 ? nullptr : &Prop(static_cast<std::size_t>(slot));
}

int PlayerData::GetPropCount(EPropType type) {
  PropNum* prop = GetProp(type);
  return prop ? prop->Count() : 0;
}

void PlayerData::GiveDefaultProp() {
  TipNum().SetNum(Const::DefaultTipNum);
  BoomNum().SetNum(Const::DefaultBoomNum);
  UndoNum().SetNum(Const::DefaultUndoNum);
  SwapNum().SetNum(Const::DefaultSwapNum);
}

bool PlayerData::IsPropEmpty(EPropType type, bool showTip) {
  PropNum* prop = GetProp(type);
  const bool empty = prop ? prop->IsEmpty(showTip) : false;
  // There is no store to offer more from: say where props come from instead,
  // so the "+" on a used-up prop does not feel like a dead button.
  if (empty && showTip) CommonFunction::ShowHint(ConfigManager::Instance().GetTextContent(kPropEmptyText));
  return empty;
}

void PlayerData::ChangeProp(EPropType type, int num) {
  if (PropNum* prop = GetProp(type)) {
    prop->ChangeNum(num);
    if (prop->Count() < 0) prop->SetNum(0);
  }
  MessageCenter::SendMessage(MessageID::UI_UPDATE_PROPNUM, type);
}

void PlayerData::ChangeProp(EPropType type, int num, const std::string& way, const std::string& location) {
  ChangeProp(type, num);
  if (num > 0) ReportGain(type, num, way, location);
}

void PlayerData::ChangeProp(const std::vector<ShopDataItem>* items, const std::string& way,
                            const std::string& location) {
  if (items == nullptr) return;
  for (const ShopDataItem& item : *items) {
    ChangeProp(item.proptype, item.num);
    ReportGain(item.proptype, item.num, way, location);
  }
}

void PlayerData::ReportGain(EPropType type, int num, const std::string& way, const std::string& location) {
  AnalyticsService::Instance().ReportEvent(
      "GetProp",
      {{"prop", ToString(type)}, {"num", std::to_string(num)}, {"way", way}, {"location", location}});
}

}  // namespace tenfold
