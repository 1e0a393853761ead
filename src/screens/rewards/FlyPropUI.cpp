/*
 * Flies prop icons to their landing place and adds the props to the stock on arrival. A FLY_PROP
 * message reaches OnFlyProp, which takes an icon from the type's pool, records a Flight in
 * _flights and starts two tweens. When the shrinking one completes, Land credits the props and
 * returns the icon to the pool. Closing the screen lands the flights still in the air at once.
 */
#include "screens/rewards/FlyPropUI.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/scene/Tween.h"
#include "foundation/Accessibility.h"
#include "foundation/MDebug.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "play/player/PlayerData.h"
#include "play/rewards/PropGiftManager.h"

namespace tenfold {

namespace {
// Maps enum values 1 to 4 to pool and template indexes 0 to 3, and others to -1, which callers
// must test before indexing.
int Slot(EPropType type) {
  const int slot = static_cast<int>(type) - 1;
  return slot >= 0 && slot < 4 ? slot : -1;
}
}  // namespace

void FlyPropUI::OnInitialize(Node* uiRoot) {
  FlyPropUIBase::OnInitialize(uiRoot);
  for (Node* icon : Tran_Icons)
    if (icon) icon->SetActive(false);  // templates, never shown themselves
}

void FlyPropUI::OnShow(const UIArgs& args) {
  FlyPropUIBase::OnShow(args);
  if (!_listening) {
    MessageCenter::AddListener(MessageID::FLY_PROP, MAKE_CALLBACK(this, &FlyPropUI::OnFlyProp));
    _listening = true;
  }
}

void FlyPropUI::OnClose() {
  if (_listening) {
    MessageCenter::RemoveListener(MessageID::FLY_PROP, MAKE_CALLBACK(this, &FlyPropUI::OnFlyProp));
    _listening = false;
  }
  // Comes after the listener is removed, so no new flight can start while the last ones land.
  FinishAll();
  FlyPropUIBase::OnClose();
}

void FlyPropUI::OnDestroy() {
  // If the screen was closed before, _listening is false and _flights is empty, so neither the
  // listener nor the flights are handled twice.
  OnClose();
  FlyPropUIBase::OnDestroy();
}

Vec2 FlyPropUI::TargetOf(EPropType type) const {
  if (Node* landing = PropGiftManager::Instance().FlyItemNode(type)) return landing->WorldCenter();
  // Without a landing node the icon heads for the horizontal centre of the root, kFallbackBottom
  // from its lower edge.
  const Rect screen = Tran_UIRoot ? Tran_UIRoot->WorldRect() : Rect{};
  return {screen.Center().x, screen.Min().y + kFallbackBottom};
}

Node* FlyPropUI::TakeIcon(EPropType type) {
  const int slot = Slot(type);
  if (slot < 0 || !Tran_UIRoot) return nullptr;
  auto& pool = _pools[slot];
  // A pooled icon may have been destroyed meanwhile, so dead handles are thrown away until a live
  // one turns up. Failing that, the template is cloned, and the clone joins the pool when it
  // lands.
  while (!pool.empty()) {
    Node* icon = pool.back().Get();
    pool.pop_back();
    if (icon) return icon;
  }
  Node* prototype = Tran_Icons[slot];
  if (!prototype) return nullptr;
  Node& icon = Tran_UIRoot->AddChild(prototype->Clone());
  return &icon;
}

void FlyPropUI::OnFlyProp(Node* from, EPropType type, int num, std::string way, std::string location) {
  if (num <= 0 || !from) return;
  Node* icon = TakeIcon(type);
  Scene* scene = Tran_UIRoot ? Tran_UIRoot->GetScene() : nullptr;
  auto flight =
      std::make_shared<Flight>(Flight{NodeHandle(icon), type, num, std::move(way), std::move(location)});
  if (!icon || !scene) {
    MDebug::LogError(std::string("[FlyPropUI] no icon for ") + ToString(type) + ": props given at once");
    Land(flight);
    return;
  }
  _flights.push_back(flight);
  icon->SetActive(true);
  icon->SetAsLastSibling();
  icon->Transform().localScale = {1.f, 1.f};
  icon->Transform().anchoredPosition = icon->AnchoredPositionForWorld(from->WorldCenter());
  const Vec2 start = icon->Transform().anchoredPosition;
  const Vec2 target = icon->AnchoredPositionForWorld(TargetOf(type));
  // Bends the path: the control point is halfway in height but only kControlShare of the way back
  // from target to start. With a share of 0.25, a start of (0, 0) and a target of (100, 200), it
  // is (75, 100).
  const Vec2 control{target.x + (start.x - target.x) * kControlShare, (start.y + target.y) / 2.f};
  TweenManager& tweens = scene->Tweens();
  const Accessibility& motion = Accessibility::Instance();  // reduced motion: a few frames
  tweens.Path(*icon, {control, target}, motion.MotionSeconds(kFlyTime))->SetEase(Ease::Linear);
  // This tween, not the path, ends the flight, so the props arrive after kShrinkDelay plus
  // kShrinkTime. Land restores the scale of 0 it leaves behind.
  tweens.Scale(*icon, 0.f, motion.MotionSeconds(kShrinkTime))
      ->SetDelay(motion.MotionSeconds(kShrinkDelay))
      .SetEase(Ease::Linear)
      .OnComplete([this, flight] { Land(flight); });
}

void FlyPropUI::Land(const std::shared_ptr<Flight>& flight) {
  auto it = std::find(_flights.begin(), _flights.end(), flight);
  const bool tracked = it != _flights.end();
  // Erased before the stock changes, so a Land reached again from within ChangeProp no longer
  // finds the flight.
  if (tracked) _flights.erase(it);
  // A flight without an icon was never tracked, yet it passes this test and is still credited.
  if (!tracked && flight->icon.Get()) return;  // already landed
  PlayerData::Instance().ChangeProp(flight->type, flight->num, flight->way, flight->location);
  if (Node* icon = flight->icon.Get()) {
    // A flight landed early still has its tweens; left running, they would move the icon during
    // its next use.
    if (Scene* scene = icon->GetScene()) scene->Tweens().Kill(*icon);
    icon->SetActive(false);
    icon->Transform().localScale = {1.f, 1.f};
    if (const int slot = Slot(flight->type); slot >= 0) _pools[slot].push_back(NodeHandle(icon));
  }
}

void FlyPropUI::FinishAll() {
  // Loops over a copy because Land erases from _flights.
  const std::vector<std::shared_ptr<Flight>> flights = _flights;
  for (const auto& flight : flights) Land(flight);
}

}  // namespace tenfold
