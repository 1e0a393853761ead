#pragma once
// Text: a UTF-8 label drawn in the node's rect with one of nine alignments,
// `fontSize` in design units, `color`, and an optional outline. Texts are
// labels: they take no pointer hits unless raycastTarget is set.
// PreferredWidth asks the installed ITextMeasurer (see TextMeasurer.h).
#include <string>

#include "engine/scene/Graphic.h"

namespace tenfold {

enum class TextAlign {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

class Text : public ClonableComponent<Text, Graphic> {
 public:
  Text() {
    raycastTarget = false;
    SetKind(Kind::Text);
  }

  std::string text;
  int fontSize = 32;
  TextAlign alignment = TextAlign::MiddleCenter;
  bool wrap = false;  // break lines at the rect's width
  bool hasOutline = false;
  Rgba outlineColor = Rgba::Black();

  float PreferredWidth() const;
  float PreferredHeight() const;
};

}  // namespace tenfold
