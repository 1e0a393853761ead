#pragma once
// The scene's text measurer backed by the real font, so that layout code
// (preferred sizes, fitting labels) sees the widths the renderer will draw.
// Rich-text tags are not counted; <size=N> spans are measured at their size.
// Install with TextMeasurer::Set(&measurer) and keep it alive meanwhile.
#include "engine/scene/TextMeasurer.h"

namespace tenfold {

class FontCache;

class SdlTextMeasurer : public ITextMeasurer {
 public:
  explicit SdlTextMeasurer(FontCache& fonts) : _fonts(fonts) {}
  float MeasureWidth(std::string_view utf8, int fontSize) const override;
  float LineHeight(int fontSize) const override;
  // The renderer's own line breaking (BreakLines) at that width.
  int LineCount(std::string_view utf8, int fontSize, float width) const override;

 private:
  FontCache& _fonts;
};

}  // namespace tenfold
