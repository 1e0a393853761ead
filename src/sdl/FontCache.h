#pragma once
// The game's one typeface: the font file is opened once, and the one face is
// switched to the pixel size asked for (TTF_SetFontSize). Opening the CJK
// collection costs milliseconds and megabytes per handle, so sizes share it.
// Metrics and measured widths are cached per size, so measuring a text again
// neither reopens nor re-sizes anything.
//
// The typeface is Noto Sans CJK SC (face 2 of the Noto CJK collection; face 0
// is the Japanese one, with the wrong glyph forms for Chinese), else
// WenQuanYi, from the system. The build cuts it down to the characters the
// game's own texts use (a few hundred of its 65 000 glyphs; a fraction of the
// memory and of the time to open): that subset is opened first, and a text
// with a character it lacks (a name the player typed) is drawn with the
// system's whole face, opened then. The two are the same face, so a text
// looks and measures the same from either. SDL_ttf has no fallback of its
// own, so Covers() lets a test prove that every text the game shows can be
// drawn. Sizes are pixel sizes (the em height at 72 dpi); lay text out from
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
  // Cut down to the game's own characters: the next whole face that exists
  // draws what it lacks.
  bool subset = false;
};

struct TextExtent {
  int width = 0;
  int height = 0;
};

class FontCache {
 public:
  FontCache();   // starts SDL_ttf (reference counted)
  ~FontCache();  // closes the faces, then stops SDL_ttf
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // Where the face is looked for, best first: the build's subset (installed
  // beside the assets, or in the build tree), then the system's fonts.
  static std::vector<FontFace> Candidates();

  // Opens the first candidate that exists. On failure the message names the
  // Debian package to install.
  bool Open(std::string& error) { return OpenFirst(Candidates(), error); }
  bool OpenFirst(const std::vector<FontFace>& candidates, std::string& error);
  bool Open(const FontFace& face, std::string& error);
  bool IsOpen() const { return _main.font != nullptr; }
  // The face opened first (the subset, where the build made one).
  const FontFace& Face() const { return _main.face; }
  // Whether the whole face has been opened for a character the subset lacks.
  bool WholeFaceOpen() const { return _whole.font != nullptr; }

  // The face opened first set to a pixel size (clamped to 1..512); nullptr
  // when no face is open. Every size shares one handle: the pointer is at
  // that size only until the next call asks for another, so use it at once.
  TTF_Font* Get(int pixelSize);
  // The same for drawing or measuring `utf8`: the whole face when the subset
  // lacks one of its characters (and the whole face exists).
  TTF_Font* GetFor(std::string_view utf8, int pixelSize);
  // How often a face was switched to another size (benchmarks, tests).
  int SizeSwitches() const { return _switches; }

  // True when a face has a glyph for every character of the text (line
  // breaks and tabs need none).
  bool Covers(std::string_view utf8);
  // The characters without a glyph in any face, each once, in order of
  // appearance.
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
  struct Handle {
    FontFace face;
    FontPtr font;
    int size = 0;  // the size font is set to
  };
  const Metrics* MetricsAt(int pixelSize);
  TTF_Font* Sized(Handle& h, int pixelSize);
  // The whole face, opened on first need; nullptr when the main face is
  // whole or no whole face exists.
  Handle* Whole();
  // Whether the main face lacks one of the text's characters.
  bool SubsetLacks(std::string_view utf8);

  bool _ttfStarted = false;
  Handle _main;
  Handle _whole;
  std::vector<FontFace> _wholeCandidates;  // where Whole() looks, best first
  bool _wholeTried = false;
  int _switches = 0;
  std::unordered_map<int, Metrics> _metrics;
  // Widths by size and text; cleared when it grows large.
  std::unordered_map<std::string, int> _widths;
  std::string _widthKey;
};

}  // namespace tenfold
