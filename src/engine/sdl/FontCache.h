#pragma once
// The game's one typeface, opened at each pixel size it is used at.
//
// The font is found on the system, never shipped: Noto Sans CJK SC (face 2 of
// the Noto CJK collection; face 0 is the Japanese one, with the wrong glyph
// forms for Chinese), else WenQuanYi. SDL_ttf has no fallback for glyphs the
// face lacks, so Covers() lets a test prove that every text the game shows can
// be drawn. Sizes are pixel sizes (the em height at 72 dpi); lay text out from
// Ascent and LineHeight, not from the size.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sdl/SdlHandles.h"

namespace tenfold {

struct FontFace {
  std::filesystem::path file;
  int index = 0;
  std::string name;
};

struct TextExtent {
  int width = 0;
  int height = 0;
};

class FontCache {
 public:
  FontCache();   // starts SDL_ttf (reference counted)
  ~FontCache();  // closes every size, then stops SDL_ttf
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // Where the face is looked for, best first.
  static std::vector<FontFace> Candidates();

  // Opens the first candidate that exists. On failure the message names the
  // Debian package to install.
  bool Open(std::string& error) { return OpenFirst(Candidates(), error); }
  bool OpenFirst(const std::vector<FontFace>& candidates, std::string& error);
  bool Open(const FontFace& face, std::string& error);
  bool IsOpen() const { return _open; }
  const FontFace& Face() const { return _face; }

  // The face at a pixel size (clamped to 1..512), opened on first use;
  // nullptr when no face is open.
  TTF_Font* Get(int pixelSize);

  // True when the face has a glyph for every character of the text (line
  // breaks and tabs need none).
  bool Covers(std::string_view utf8);
  // The characters without a glyph, each once, in order of appearance.
  std::u32string MissingGlyphs(std::string_view utf8);

  // Size of one line of text in pixels (no line breaking).
  TextExtent Measure(std::string_view utf8, int pixelSize);
  int Ascent(int pixelSize);
  int Descent(int pixelSize);     // negative, below the baseline
  int LineHeight(int pixelSize);  // ascent - descent
  int LineSkip(int pixelSize);    // recommended distance between baselines
  // Bytes of the text's beginning that fit into maxWidth pixels (whole
  // characters), and the width they take.
  size_t FitBytes(std::string_view utf8, int pixelSize, int maxWidth, int* width = nullptr);

 private:
  bool _ttfStarted = false;
  bool _open = false;
  FontFace _face;
  std::map<int, FontPtr> _sizes;
};

}  // namespace tenfold
