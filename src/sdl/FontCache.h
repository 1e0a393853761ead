#pragma once
// The game's one typeface: the font file is opened once, and the one face is
// switched to the pixel size asked for (TTF_SetFontSize). Opening the CJK
// collection costs milliseconds and megabytes per handle, so sizes share it.
// Metrics and measured widths are cached per size, so measuring a text again
// neither reopens nor re-sizes anything.
//
// The font is found on the system, never shipped: Noto Sans CJK SC (face 2 of
// the Noto CJK collection; face 0 is the Japanese one, with the wrong glyph
// forms for Chinese), else WenQuanYi. SDL_ttf has no fallback for glyphs the
// face lacks, so Covers() lets a test prove that every text the game shows can
// be drawn. Sizes are pixel sizes (the em height at 72 dpi); lay text out from
// Ascent and LineHeight, not from the size.
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "sdl/SdlHandles.h"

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
  ~FontCache();  // closes the face, then stops SDL_ttf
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

  // The face set to a pixel size (clamped to 1..512); nullptr when no face
  // is open. Every size shares one handle: the pointer is at that size only
  // until the next call asks for another, so use it at once.
  TTF_Font* Get(int pixelSize);
  // How often the face was switched to another size (benchmarks, tests).
  int SizeSwitches() const { return _switches; }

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
  struct Metrics {
    int ascent = 0, descent = 0, height = 0, lineSkip = 0;
  };
  const Metrics* MetricsAt(int pixelSize);

  bool _ttfStarted = false;
  bool _open = false;
  FontFace _face;
  FontPtr _font;
  int _size = 0;  // the size _font is set to
  int _switches = 0;
  std::unordered_map<int, Metrics> _metrics;
  // Widths by size and text; cleared when it grows large.
  std::unordered_map<std::string, int> _widths;
  std::string _widthKey;
};

}  // namespace tenfold
