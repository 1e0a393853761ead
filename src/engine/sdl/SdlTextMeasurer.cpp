/*
 * Measures text with the font cache: rich text is split into spans, each measured at its own size,
 * and the widths are summed. Colour plays no part.
 */
#include "engine/sdl/SdlTextMeasurer.h"

#include "engine/sdl/FontCache.h"
#include "engine/sdl/TextLayout.h"

namespace tenfold {

float SdlTextMeasurer::MeasureWidth(std::string_view utf8, int fontSize) const {
  float width = 0.f;
  for (const auto& span : ParseRichText(utf8, fontSize, Rgba::White()))
    width += static_cast<float>(_fonts.Measure(span.text, span.fontSize).width);
  return width;
}

float SdlTextMeasurer::LineHeight(int fontSize) const {
  return static_cast<float>(_fonts.LineSkip(fontSize));
}

}  // namespace tenfold
