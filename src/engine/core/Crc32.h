#pragma once
// CRC-32 (the IEEE polynomial of zip, PNG and gzip), over a run of bytes.
// It finds every change of up to 32 bits in a row, so any one damaged byte of
// a saved file, and it is small enough to run in the browser build, which
// has no zlib.

#include <cstdint>
#include <string_view>

namespace tenfold {

uint32_t Crc32(std::string_view bytes);

}  // namespace tenfold
