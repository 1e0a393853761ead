#pragma once
// UIText: a text that can turn grey (disabled captions, spent rewards).
// SetGray switches the colour between colorGray and colorNormal, and the
// outline, when the text has one, between outlineColor.Gray and
// outlineColor.Normal. colorNormal and both outline colours are taken from
// the text as it is when it wakes (set them afterwards to change them).
//
// `outlineColor` here is the pair of outline colours; the outline drawn is the
// text's own Text::outlineColor.
#include "engine/scene/Text.h"

namespace tenfold {

struct TextColor {
  Rgba Normal = Rgba::Black();
  Rgba Gray = Rgba::Black();
};

class UIText : public Text {
 public:
  UIText() = default;
  // Takes a plain text's set-up (the template loader builds the text part first).
  explicit UIText(const Text& base) : Text(base) {}
  std::unique_ptr<Component> Clone() const override { return std::make_unique<UIText>(*this); }
  void Awake() override;

  Rgba colorGray = Rgba::FromBytes(128, 128, 128);
  TextColor outlineColor;

  const Rgba& colorNormal() const { return _colorNormal; }
  void SetColorNormal(const Rgba& c);
  void SetGray(bool isGray);
  bool IsGray() const { return _isGray; }

 private:
  void CaptureColors();

  Rgba _colorNormal = Rgba::White();
  bool _hasOutline = false;
  bool _captured = false;
  bool _isGray = false;
};

}  // namespace tenfold
