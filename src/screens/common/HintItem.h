#pragma once
// HintItem: one toast entry. Filled (SetInfo) it fades in over 0.1 s, stays
// 2 s, then closes (EndAnimation): it fades out and floats up 200 units over
// 0.3 s, deactivates, and hands itself to its callback for reuse. A newer
// toast cuts it short by closing it at once.
//
// The entry's node holds a background "BG" (an image) and a text "Info". The
// background's size in the template is the smallest size of a toast, its
// colour's opacity the opacity of a shown toast, and the text's width the
// widest its words may run: a longer text breaks onto more lines and the
// toast grows upwards, its bottom edge staying where a one-line toast's is
// (the board lies below). All three are read when the entry wakes. Colours at show time (WordStartColor, BGStartColor) start fully
// transparent so the entry fades in.
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Math2D.h"
#include "engine/scene/Rgba.h"

namespace tenfold {

class Image;
class Text;

class HintItem : public ClonableComponent<HintItem, Behaviour> {
 public:
  static constexpr float MAX_DISPLAY_TIME = 2.0f;
  static constexpr float inAniTime = 0.1f;
  static constexpr float outAniTime = 0.3f;
  static constexpr float kFloatUp = 200.f;
  static constexpr float kTextPadding = 20.f;
  // Above and below the lines of a toast of several lines.
  static constexpr float kLinePadding = 8.f;

  using HideCallback = std::function<void(HintItem*)>;

  HintItem() = default;
  // A copy shows nothing and has no callback.
  HintItem(const HintItem& other);

  bool isUsed = false;
  bool isEnd = false;
  float currentTime = 0.f;
  Vec2 MinSize{410.f, 46.f};
  float MaxTextWidth = 640.f;
  Rgba WordStartColor = Rgba::White().WithAlpha(0.f);
  Rgba BGStartColor = Rgba::Black().WithAlpha(0.f);
  float BGAlpha = 100.f / 255.f;

  void Awake() override;
  void Update(float dt) override;
  bool ReportsChanges() const override { return true; }

  void SetInfo(const std::string& info, HideCallback callback);
  void EndAnimation(HideCallback callback);

  Image* Img_BG = nullptr;
  Node* RTrans_BG = nullptr;
  Text* Txt_info = nullptr;

 private:
  void KillTweens();

  HideCallback hideCallBack;
  bool _bound = false;
};

}  // namespace tenfold
