// Every input kept for a fuzz target (the seeds and each crash the fuzzer
// found, once fixed) is replayed through the target on every test run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/FuzzTargets.h"

namespace tenfold::fuzz {
namespace {

namespace fs = std::filesystem;

class CorpusReplay : public ::testing::TestWithParam<NamedTarget> {};

TEST_P(CorpusReplay, EveryKeptInputKeepsTheReadersPromise) {
  const fs::path dir = fs::path(TENFOLD_TESTS_DIR) / "fuzz" / "corpus" / std::string(GetParam().name);
  ASSERT_TRUE(fs::is_directory(dir)) << "no corpus for " << GetParam().name << " at " << dir;
  int inputs = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    SCOPED_TRACE(entry.path().string());
    GetParam().run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());  // aborts on a broken promise
    ++inputs;
  }
  EXPECT_GT(inputs, 0) << "an empty corpus for " << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Readers, CorpusReplay, ::testing::ValuesIn(Targets()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tenfold::fuzz
