/*
 * Checks that a deal's identity survives being written as a short code and typed back by hand. The
 * first test sends ids through DealCode::Encode and Decode, the second damages good codes by one
 * character or one swap, and the last matches the reason given for each refusal.
 */
#include <gtest/gtest.h>

#include "board/deal/DealCode.h"
#include "board/deal/DealGenerator.h"

namespace tenfold {
namespace {

// Thirty-two symbols, without I, L, O and U, which is why a U in a code is refused as not a letter
// or digit.
constexpr const char* kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

TEST(DealCodeTest, RoundTripsAndReadsWhatPeopleType) {
  for (uint32_t seed : {0u, 1u, 42u, 0x7FFFFFFFu, 0xFFFFFFFFu, 20261224u}) {
    const DealId id{DealGenerator::kVersion, seed};
    const std::string code = DealCode::Encode(id);
    ASSERT_EQ(code.size(), 11u) << code;
    EXPECT_EQ(code[5], '-');
    EXPECT_EQ(DealCode::Decode(code), id) << code;
    std::string loose;
    for (char c : code) {
      if (c == '-') continue;
      loose += static_cast<char>(std::tolower(c == '0' ? 'o' : c == '1' ? 'l' : c));
      loose += ' ';
    }
    EXPECT_EQ(DealCode::Decode(loose), id) << loose;
  }
}

TEST(DealCodeTest, EverySingleCharacterTypoAndNeighbourSwapIsRefused) {
  for (uint32_t seed : {7u, 123456789u, 0xDEADBEEFu}) {
    const std::string code = DealCode::Encode({DealGenerator::kVersion, seed});
    int tried = 0;
    for (size_t i = 0; i < code.size(); ++i) {
      if (code[i] == '-') continue;
      for (const char* c = kAlphabet; *c; ++c) {
        if (*c == code[i]) continue;
        std::string typo = code;
        typo[i] = *c;
        std::string why;
        EXPECT_FALSE(DealCode::Decode(typo, &why)) << typo;
        EXPECT_FALSE(why.empty());
        ++tried;
      }
      // Swapping two equal neighbours would give the same good code, so they are passed over, as
      // is the pair split by the dash.
      if (i + 1 < code.size() && code[i + 1] != '-' && code[i] != code[i + 1]) {
        std::string swapped = code;
        std::swap(swapped[i], swapped[i + 1]);
        EXPECT_FALSE(DealCode::Decode(swapped)) << swapped;
      }
    }
    // Ten symbols stand around the dash and each is replaced by the 31 others, so 310 typos are
    // tried per code.
    EXPECT_EQ(tried, 10 * 31);
  }
}

TEST(DealCodeTest, RefusesWithAReason) {
  const std::string good = DealCode::Encode({DealGenerator::kVersion, 99});
  struct Case {
    std::string text;
    std::string reason;
  };
  // Nine characters hold eight symbols and the dash, and the added 0 makes eleven symbols: both
  // are refused for their length.
  for (const Case& c : std::vector<Case>{{good.substr(0, 9), "letters and digits"},
                                         {good + "0", "letters and digits"},
                                         {"U" + good.substr(1), "not a letter or digit"},
                                         {DealCode::Encode({2, 99}), "another version"},
                                         {"", "letters and digits"}}) {
    std::string why;
    EXPECT_FALSE(DealCode::Decode(c.text, &why)) << c.text;
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.text << ": " << why;
  }
}

}  // namespace
}  // namespace tenfold
