#pragma once
// ITextMeasurer: how wide a UTF-8 string is at a font size, in design units.
// The SDL backend installs one backed by the real font; tests install fakes;
// without one, EstimatingTextMeasurer guesses (CJK glyphs one em wide, other
// characters 0.55 em) so layout code works headless.
#include <string_view>

namespace tenfold {

class ITextMeasurer {
 public:
  virtual ~ITextMeasurer() = default;
  virtual float MeasureWidth(std::string_view utf8, int fontSize) const = 0;
  virtual float LineHeight(int fontSize) const { return static_cast<float>(fontSize) * 1.2f; }
  // How many lines the text takes when broken to `width`, explicit line
  // breaks included. The default guesses greedily from the widths; a measurer
  // that knows how the renderer breaks lines answers exactly.
  virtual int LineCount(std::string_view utf8, int fontSize, float width) const;
};

class EstimatingTextMeasurer : public ITextMeasurer {
 public:
  float MeasureWidth(std::string_view utf8, int fontSize) const override;
};

// The measurer texts use, the current SceneServices' (SceneServices.h).
// Set(nullptr) restores the estimating one. The installed object must outlive
// its installation.
namespace TextMeasurer {
const ITextMeasurer& Get();
void Set(const ITextMeasurer* measurer);
}  // namespace TextMeasurer

}  // namespace tenfold
