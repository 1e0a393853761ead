/*
 * Takes a toast entry through its showing: Awake reads the template's measures, SetInfo sizes and
 * fades in the entry, Update watches the clock, and EndAnimation fades it out and passes it to the
 * callback. SetInfo depends on the widgets and measures that Awake stored. The isUsed flag arms
 * the timer in Update, and both SetInfo and EndAnimation kill running tweens first, so an old
 * animation does not work against the new one.
 */
#include "screens/common/HintItem.h"

#include <algorithm>

#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "engine/scene/Tween.h"
#include "foundation/Context.h"

namespace tenfold {

namespace {
float Now() {
  return static_cast<float>(Context::Current().Clock().Time());
}
}  // namespace

// The widget pointers, the callback and _bound keep their defaults, so the copy binds its own
// children in its own Awake instead of driving the source's widgets.
HintItem::HintItem(const HintItem& other)
    : ClonableComponent<HintItem, Behaviour>(other),
      MinSize(other.MinSize),
      MaxTextWidth(other.MaxTextWidth),
      WordStartColor(other.WordStartColor),
      BGStartColor(other.BGStartColor),
      BGAlpha(other.BGAlpha) {}

void HintItem::Awake() {
  // Measured once only: after a showing, the background may be stretched and the colours faded,
  // and a second reading would take those for the template's values.
  if (_bound) return;
  _bound = true;
  Node& node = GetNode();
  RTrans_BG = node.Find("BG");
  Img_BG = RTrans_BG ? RTrans_BG->GetComponent<Image>() : nullptr;
  Node* info = node.Find("Info");
  Txt_info = info ? info->GetComponent<Text>() : nullptr;
  if (RTrans_BG) MinSize = RTrans_BG->Size();
  if (info) MaxTextWidth = info->Size().x;
  if (Img_BG) {
    BGAlpha = Img_BG->color.a;
    BGStartColor = Img_BG->color.WithAlpha(0.f);
  }
  if (Txt_info) WordStartColor = Txt_info->color.WithAlpha(0.f);
}

void HintItem::Update(float) {
  if (!isUsed || Now() - currentTime < MAX_DISPLAY_TIME) return;
  // EndAnimation clears isUsed, so the timeout fires once per showing.
  EndAnimation(hideCallBack);
  Changed();
}

void HintItem::KillTweens() {
  // The entry, its background and its text are separate nodes, so each needs its own Kill.
  if (Scene* scene = GetNode().GetScene()) {
    TweenManager& tweens = scene->Tweens();
    tweens.Kill(GetNode());
    if (RTrans_BG) tweens.Kill(*RTrans_BG);
    if (Txt_info) tweens.Kill(Txt_info->GetNode());
  }
}

void HintItem::SetInfo(const std::string& info, HideCallback callback) {
  KillTweens();
  Node& node = GetNode();
  node.SetActive(true);
  Vec2 bg = MinSize;
  if (Txt_info) {
    Txt_info->text = info;
    Txt_info->color = WordStartColor;
    Node& box = Txt_info->GetNode();
    // An entry is reused: start from one line each time.
    Txt_info->wrap = false;
    box.Transform().SetSizeWithCurrentAnchors({MaxTextWidth, MinSize.y}, box.ParentRect().Size());
    const float width = Txt_info->PreferredWidth();
    // With the default sizes, a text 300 wide keeps the minimum background of 410, while one 500
    // wide gets 520.
    if (width <= MaxTextWidth) {
      bg.x = std::max(MinSize.x, width + kTextPadding);
    } else {
      Txt_info->wrap = true;
      const float height = Txt_info->PreferredHeight();
      box.Transform().SetSizeWithCurrentAnchors({MaxTextWidth, height}, box.ParentRect().Size());
      // With the default sizes, wrapped text 80 high gives a background of 660 by 96 and a lift of
      // 25, half the 50 units gained over the minimum height.
      bg = {MaxTextWidth + kTextPadding, std::max(MinSize.y, height + 2.f * kLinePadding)};
    }
  }
  // Taller than one line: the toast grows upwards only.
  const Vec2 lift{0.f, 0.5f * (bg.y - MinSize.y)};
  if (Txt_info) Txt_info->GetNode().Transform().anchoredPosition = lift;
  if (RTrans_BG) {
    RTrans_BG->Transform().SetSizeWithCurrentAnchors(bg, RTrans_BG->ParentRect().Size());
    RTrans_BG->Transform().anchoredPosition = lift;
  }
  if (Img_BG) Img_BG->color = BGStartColor;
  hideCallBack = std::move(callback);
  currentTime = Now();
  isUsed = true;
  isEnd = false;
  if (Scene* scene = node.GetScene()) {
    if (Img_BG) scene->Tweens().Fade(*Img_BG, BGAlpha, inAniTime);
    if (Txt_info) scene->Tweens().Fade(*Txt_info, 1.f, inAniTime);
  }
}

void HintItem::EndAnimation(HideCallback callback) {
  isEnd = true;
  isUsed = false;
  KillTweens();
  Node& node = GetNode();
  Scene* scene = node.GetScene();
  auto finish = [this, callback = std::move(callback)] {
    GetNode().SetActive(false);
    if (callback) callback(this);
  };
  // Without a scene there are no tweens, so the callback runs before EndAnimation returns.
  if (!scene) {
    finish();
    return;
  }
  TweenManager& tweens = scene->Tweens();
  if (Img_BG) tweens.Fade(*Img_BG, 0.f, outAniTime);
  if (Txt_info) tweens.Fade(*Txt_info, 0.f, outAniTime);
  const Vec2 to = node.Transform().anchoredPosition + Vec2{0.f, kFloatUp};
  // Completion hangs on the move, not on a fade, because the image or the text may be missing
  // while the entry's own node is there.
  tweens.Move(node, to, outAniTime)->SetEase(Ease::Linear).OnComplete(std::move(finish));
}

}  // namespace tenfold
