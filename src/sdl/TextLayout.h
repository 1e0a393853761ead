#pragma once
// Lays out a text label inside a rect: lines (explicit breaks, and wrapping
// at the rect's width when asked), the nine alignments, and the small
// rich-text subset the game's captions use: <color=#RRGGBB> or #RRGGBBAA,
// <size=N>, their closing tags, and <b>/<i> (accepted, drawn regular).
// A '<' that does not start one of these tags is ordinary text.
//
// Everything is measured at the pixel size the text will be drawn at
// (font size x pixel scale), so that the positions match the textures.
// Lines of one style wrap; lines that mix styles break only at '\n'.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Math2D.h"
#include "engine/scene/Rgba.h"
#include "engine/scene/Text.h"

namespace tenfold {

class FontCache;

struct TextSpan {
  std::string text;
  int fontSize = 32;  // design units
  Rgba color;
};

// Splits rich text into styled spans (plain text gives one span).
std::vector<TextSpan> ParseRichText(std::string_view text, int fontSize, Rgba color);
// The text without its rich-text tags.
std::string StripRichText(std::string_view text);

struct TextRun {
  std::string text;   // one line's piece in one style
  int pixelSize = 0;  // size to render at
  Rgba color;
  Rect local;  // where the rendered texture goes, in the node's local units
};

struct TextLayoutParams {
  std::string_view text;
  int fontSize = 32;
  Rgba color;
  TextAlign alignment = TextAlign::MiddleCenter;
  bool wrap = false;
  Rect rect;               // the node's local rect
  float pixelScale = 1.f;  // pixels per local unit
};

std::vector<TextRun> LayoutText(FontCache& fonts, const TextLayoutParams& params);

}  // namespace tenfold
