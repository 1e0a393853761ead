/*
 * The starting colours are captured once, by whichever of Awake, SetColorNormal or SetGray runs
 * first, so going grey never overwrites the colour to return to.
 */
#include "uikit/UIText.h"

namespace tenfold {

void UIText::Awake() {
  CaptureColors();
}

void UIText::CaptureColors() {
  if (_captured) return;
  _captured = true;
  _colorNormal = color;
  _hasOutline = hasOutline;
  outlineColor.Normal = Text::outlineColor;
  outlineColor.Gray = Text::outlineColor;
}

void UIText::SetColorNormal(const Rgba& c) {
  CaptureColors();
  _colorNormal = c;
  // While grey, only the stored colour changes; SetGray(false) shows it later.
  if (!_isGray) color = c;
}

void UIText::SetGray(bool isGray) {
  CaptureColors();
  _isGray = isGray;
  color = isGray ? colorGray : _colorNormal;
  if (_hasOutline) Text::outlineColor = isGray ? outlineColor.Gray : outlineColor.Normal;
}

}  // namespace tenfold
