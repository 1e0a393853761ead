#pragma once
// SurvivalBgFixed: sizes the survival board's frame to its grid. Once, on the
// first frame (the grid has its scale by then), it measures the bounds of the
// grid's background (Img_GridBG) in the space of RTrans_Parent and makes the
// frame (Img_BG) that tall plus 27 units; the frame's width follows its anchors.
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace tenfold {

class SurvivalBgFixed : public ClonableComponent<SurvivalBgFixed, Behaviour> {
 public:
  static constexpr float kFrameMargin = 27.f;

  NodeHandle Img_BG;
  NodeHandle Img_GridBG;
  NodeHandle RTrans_Parent;

  SurvivalBgFixed() = default;
  SurvivalBgFixed(const SurvivalBgFixed& other)
      : ClonableComponent<SurvivalBgFixed, Behaviour>(other),
        Img_BG(other.Img_BG),
        Img_GridBG(other.Img_GridBG),
        RTrans_Parent(other.RTrans_Parent) {}
  void OnCloned(const CloneMap& map) override;

  void LateUpdate(float dt) override;
  bool ReportsChanges() const override { return true; }
  void Fix();
  bool IsFixed() const { return _fixed; }

 private:
  bool _fixed = false;
};

}  // namespace tenfold
