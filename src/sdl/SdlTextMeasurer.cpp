/*
 * Answers layout's questions about text size from the font cache, using the same parsing and line
 * breaking helpers as drawing.
 */
#include "sdl/SdlTextMeasurer.h"

#include <algorithm>
#include <cmath>

#include "sdl/FontCache.h"
#include "sdl/LineBreaker.h"
#include "sdl/TextLayout.h"

namespace tenfold {

float SdlTextMeasurer::MeasureWidth(std::string_view utf8, int fontSize) const {
  float width = 0.f;
  // Colour does not affect the width, so white merely fills the parser's argument.
  for (const auto& span : ParseRichText(utf8, fontSize, Rgba::White()))
    width += static_cast<float>(_fonts.Measure(span.text, span.fontSize).width);
  return width;
}

int SdlTextMeasurer::LineCount(std::string_view utf8, int fontSize, float width) const {
  // The width is rounded to the nearest pixel: 99.6 breaks at 100. A result with no lines still
  // counts as one.
  const auto lines = BreakLines(_fonts, utf8, fontSize, static_cast<int>(std::floor(width + 0.5f)));
  return std::max<int>(1, static_cast<int>(lines.size()));
}

float SdlTextMeasurer::LineHeight(int fontSize) const {
  return static_cast<float>(_fonts.LineSkip(fontSize));
}

}  // namespace tenfold
