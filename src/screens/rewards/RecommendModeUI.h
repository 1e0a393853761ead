#pragma once
// RecommendModeUI: the four playable modes, least played first. The menu
// sets ClickAction (its own mode handlers, in EGameMode order: Classic,
// Dynamic, Survival, Easy) before each showing; a mode button runs its
// action and closes the screen. The back key closes it.
#include <array>
#include <functional>

#include "board/rules/GameWords.h"
#include "engine/scene/Math2D.h"
#include "screens/rewards/RecommendModeUIBase.h"

namespace tenfold {

class RecommendModeUI : public RecommendModeUIBase {
 public:
  static constexpr const char* NAME = "RecommendModeUI";
  inline static std::array<std::function<void()>, 4> ClickAction;

  void OnInitialize(Node* uiRoot) override;
  void OnShow(const UIArgs& args) override;
  void OnClose() override;

  void BtnEvent_Mode(EGameMode mode);
  void BtnEvent_Close();

  // The modes from the top position down, as now shown.
  std::array<EGameMode, 4> ShownOrder() const;

 private:
  std::array<Node*, 4> _btnTrans{};
  std::array<Vec2, 4> _anchorPositions{};
  bool _escapePushed = false;
};

}  // namespace tenfold
