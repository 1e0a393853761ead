#pragma once
// PlayerData: the player's four prop stocks (tip, bomb, undo, swap). Every
// change goes through ChangeProp, which never lets a stock drop below 0 and
// posts "UI_UPDATE_PROPNUM" with the prop type so the counts on screen follow.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "board/rules/GameWords.h"
#include "foundation/Singleton.h"
#include "play/player/PropNum.h"
#include "progress/config/ShopDataItem.h"

namespace tenfold {

class PlayerData : public Singleton<PlayerData> {
 public:
  // Creates the four stocks in the order tip, bomb, undo, swap.
  void Initialize() override;

  PropNum& TipNum() { return Prop(0); }
  PropNum& BoomNum() { return Prop(1); }
  PropNum& UndoNum() { return Prop(2); }
  PropNum& SwapNum() { return Prop(3); }
  // The stock of a known prop, else nullptr.
  PropNum* GetProp(EPropType type);
  // 0 for an unknown prop.
  int GetPropCount(EPropType type);

  // The starting stock of a new installation: 3 tips, 1 bomb, 3 undos, 3 swaps.
  void GiveDefaultProp();
  // False for a value that names no prop. With showTip, a used-up prop
  // also shows the short note of where props come from (text 6420).
  bool IsPropEmpty(EPropType type, bool showTip);
  static constexpr int kPropEmptyText = 6420;

  void ChangeProp(EPropType type, int num);
  // Also reports a gain (num > 0) with where it came from.
  void ChangeProp(EPropType type, int num, const std::string& way, const std::string& location);
  // Each item in order; nothing for a missing list.
  void ChangeProp(const std::vector<ShopDataItem>* items, const std::string& way,
                  const std::string& location);

 private:
  PropNum& Prop(std::size_t slot);
  void EnsureProps();
  static void ReportGain(EPropType type, int num, const std::string& way, const std::string& location);

  std::array<std::unique_ptr<PropNum>, 4> _props;
};

}  // namespace tenfold
