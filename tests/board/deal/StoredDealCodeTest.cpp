// The deal code kept with the classic game is shown on the pause screen as it
// is stored, so only the exact form the game writes passes as one.
#include "board/deal/DealCode.h"

#include <gtest/gtest.h>

#include "board/deal/DealGenerator.h"

namespace tenfold {
namespace {

TEST(StoredDealCode, OnlyTheFormTheGameWritesIsKept) {
  const std::string code = DealCode::Encode({DealGenerator::kVersion, 123456789u});
  EXPECT_TRUE(DealCode::IsAsWritten(code));
  std::string lower = code;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string spaced = code;
  spaced.insert(3, " ");
  std::string mistyped = code;
  mistyped[0] = mistyped[0] == '1' ? '2' : '1';
  for (const std::string& other : {lower, spaced, mistyped, code + "0", std::string(), std::string(1 << 20, 'A')})
    EXPECT_FALSE(DealCode::IsAsWritten(other)) << other.substr(0, 40);
}

}  // namespace
}  // namespace tenfold
