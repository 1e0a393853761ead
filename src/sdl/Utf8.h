#pragma once
// Minimal UTF-8 decoding for text layout: code points with their byte offsets.
// Malformed bytes decode as U+FFFD, one byte at a time, so a bad string still
// lays out (and the glyph check reports it) instead of stopping the game.
#include <string_view>
#include <vector>

namespace tenfold {

struct Utf8Char {
  char32_t code;
  size_t offset;  // byte offset of the first byte
  size_t length;  // bytes
};

std::vector<Utf8Char> DecodeUtf8(std::string_view text);

}  // namespace tenfold
