// The libFuzzer entry point (built by scripts/fuzz with clang): runs the
// target named by TENFOLD_FUZZ_TARGET.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fuzz/FuzzTargets.h"

namespace {

tenfold::fuzz::Target Chosen() {
  const char* name = std::getenv("TENFOLD_FUZZ_TARGET");
  for (const auto& t : tenfold::fuzz::Targets())
    if (name && t.name == name) return t.run;
  std::fprintf(stderr, "TENFOLD_FUZZ_TARGET must name one of:");
  for (const auto& t : tenfold::fuzz::Targets()) std::fprintf(stderr, " %.*s", int(t.name.size()), t.name.data());
  std::fprintf(stderr, "\n");
  std::exit(2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const tenfold::fuzz::Target target = Chosen();
  target(data, size);
  return 0;
}
