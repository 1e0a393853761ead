#include "screens/menu/LoadingUI.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "progress/config/LocalizeManager.h"

namespace tenfold {

namespace {
constexpr float kPulseTime = 0.4f;
constexpr float kPulseScale = 1.6f;
}  // namespace

void LoadingUI::OnShow(const UIArgs& args) {
  LoadingUIBase::OnShow(args);
  // The cover outlives a change of language (it may be covering one): its
  // words are read again at every showing, once the texts are loaded.
  const LocalizeManager& texts = LocalizeManager::Instance();
  if (Txt_Title && texts.HasText(kTitleText)) Txt_Title->text = texts.GetTextContent(kTitleText);
  if (Txt_Subtitle && texts.HasText(kSubtitleText)) Txt_Subtitle->text = texts.GetTextContent(kSubtitleText);
  StopPulse();
  Node* dots[] = {Tran_Dot0, Tran_Dot1, Tran_Dot2};
  for (int i = 0; i < 3; ++i) {
    Node* dot = dots[i];
    if (!dot || !dot->GetScene()) continue;
    dot->Transform().localScale = {1.f, 1.f};
    // Staggered by a third of a cycle each: the pulse runs left to right.
    TweenerPtr t = dot->GetScene()->Tweens().Scale(*dot, kPulseScale, kPulseTime);
    t->SetDelay(kPulseTime * 2.f / 3.f * static_cast<float>(i))
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
    _pulse.push_back(std::move(t));
  }
}

void LoadingUI::OnClose() {
  StopPulse();
  LoadingUIBase::OnClose();
}

void LoadingUI::OnDestroy() {
  StopPulse();
  LoadingUIBase::OnDestroy();
}

void LoadingUI::StopPulse() {
  for (TweenerPtr& t : _pulse) t->Kill();
  _pulse.clear();
}

}  // namespace tenfold
