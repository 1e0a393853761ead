#pragma once
// The fuzz targets: one function per reader of outside input. Each feeds the
// bytes to the reader and checks its promise: the input is refused with a
// reason (or, for readers that only log, refused without harm), or it is read
// and written back to text that reads to the same value. A broken promise
// aborts with a line saying which, so the fuzzer keeps the input.
//
// The same functions run under libFuzzer (scripts/fuzz, built with clang)
// and in the tests, which replay every input kept in tests/fuzz/corpus/.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tenfold::fuzz {

using Target = void (*)(const uint8_t* data, size_t size);

struct NamedTarget {
  std::string_view name;  // also the corpus folder's name
  Target run;
};

const std::vector<NamedTarget>& Targets();
// The configuration tables' readers (TableFuzzTargets.cpp), part of Targets().
std::vector<NamedTarget> TableTargets();
// Stored values and the command line (StoredValueFuzzTargets.cpp), part of Targets().
std::vector<NamedTarget> StoredValueTargets();

}  // namespace tenfold::fuzz
