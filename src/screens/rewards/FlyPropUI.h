#pragma once
// FlyPropUI: props flying to the game screen's prop buttons. Any giver calls
// CommonFunction::FlyProps(from, type, num, way, location) (play/player/CommonFunction_Play.h),
// which shows this screen and sends "FLY_PROP"; an icon of the prop leaves
// the centre of `from`, curves to the prop's landing place (registered by the
// game screen with PropGiftManager::SetFlyItemPos) in 1.3 s, shrinks away in
// its second half, and only then are the props added to the stock. Without a
// showing game screen the icon flies to the bottom of the screen.
//
// A flight cut short (the screen closed or discarded, say by a theme change)
// hands its props over at once: nothing the player was shown is lost.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "board/rules/GameWords.h"
#include "engine/scene/Math2D.h"
#include "engine/scene/Node.h"
#include "screens/rewards/FlyPropUIBase.h"

namespace tenfold {

class FlyPropUI : public FlyPropUIBase {
 public:
  static constexpr const char* NAME = "FlyPropUI";
  static constexpr float kFlyTime = 1.3f;
  static constexpr float kShrinkDelay = 0.65f;
  static constexpr float kShrinkTime = 0.65f;
  static constexpr float kControlShare = 0.8f;
  // Where icons go when no game screen shows its prop buttons.
  static constexpr float kFallbackBottom = 140.f;

  void OnInitialize(Node* uiRoot) override;
  void OnShow(const UIArgs& args) override;
  void OnClose() override;
  void OnDestroy() override;

  void OnFlyProp(Node* from, EPropType type, int num, std::string way, std::string location);

  std::size_t FlyingCount() const { return _flights.size(); }

 private:
  struct Flight {
    NodeHandle icon;
    EPropType type = EPropType::Tip;
    int num = 0;
    std::string way;
    std::string location;
  };

  Node* TakeIcon(EPropType type);
  void Land(const std::shared_ptr<Flight>& flight);
  void FinishAll();
  Vec2 TargetOf(EPropType type) const;

  std::array<std::vector<NodeHandle>, 4> _pools;
  std::vector<std::shared_ptr<Flight>> _flights;
  bool _listening = false;
};

}  // namespace tenfold
