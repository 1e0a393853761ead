#pragma once
// Helpers shared by the fuzz targets.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace tenfold::fuzz {

// A reader broke its promise: say which, and abort so the fuzzer keeps the input.
[[noreturn]] inline void Broken(const char* target, const std::string& what) {
  std::fprintf(stderr, "fuzz %s: %s\n", target, what.c_str());
  std::abort();
}

inline std::string_view Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Readers log what they refuse; thousands of lines a second help nobody.
struct Quiet {
  Quiet() { Log::SetSink([](LogLevel, std::string_view) {}); }
  ~Quiet() { Log::SetSink(nullptr); }
};

}  // namespace tenfold::fuzz
