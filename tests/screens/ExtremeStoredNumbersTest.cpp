// Every stored number at the edge of the int range (INT_MAX, INT_MIN and -1,
// as a damaged or edited file can hold them) through a whole run of play:
// the real managers and screens start on them, the soak's player plays every
// mode, and no counter may wrap around (a count at INT_MAX that becomes
// negative). Under scripts/sanitize every signed overflow on the way stops
// the run.
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <set>
#include <sstream>

#include "ScreensFixture.h"
#include "SoakBot.h"
#include "engine/core/Log.h"
#include "engine/core/MemorySettingsStore.h"
#include "engine/core/SettingsFileFormat.h"
#include "support/StorageAudit.h"

namespace tenfold::test {
namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every int key of docs/storage.md ({mode} and {prop} spelt out), and every
// int key of a real save (achievements, whose names come from a table).
std::set<std::string> StoredIntKeys() {
  std::set<std::string> keys;
  std::string error;
  const auto documented =
      StorageAudit::ReadDocument(ReadAll(std::string(TENFOLD_TESTS_DIR) + "/../docs/storage.md"), &error);
  EXPECT_TRUE(error.empty()) << error;
  for (const auto& d : documented) {
    if (d.type != StorageAudit::Type::Int) continue;
    std::vector<std::string> expanded{d.pattern};
    auto spell = [&expanded](const std::string& mark, std::initializer_list<const char*> names) {
      std::vector<std::string> out;
      for (const std::string& p : expanded) {
        const size_t at = p.find(mark);
        if (at == std::string::npos) {
          out.push_back(p);
          continue;
        }
        for (const char* n : names) out.push_back(p.substr(0, at) + n + p.substr(at + mark.size()));
      }
      expanded = std::move(out);
    };
    spell("{mode}", {"Classic", "Dynamic", "Survival", "Easy", "Daily"});
    spell("{prop}", {"Tip", "Boom", "Undo", "Swap"});
    for (const std::string& key : expanded)
      if (key.find('{') == std::string::npos) keys.insert(key);
  }
  SettingsMap real;
  EXPECT_TRUE(SettingsFileFormat::Decode(ReadAll(std::string(TENFOLD_TESTS_DIR) + "/core/fixtures/real-save.json"),
                                         real, &error))
      << error;
  for (const auto& [key, value] : real)
    if (std::holds_alternative<int>(value)) keys.insert(key);
  return keys;
}

// Built before the fixture, which opens the game on it.
struct StoreFirst {
  MemorySettingsStore store;
};

class ExtremeStoredNumbers : public ::testing::WithParamInterface<int>, public StoreFirst, public ScreensFixture {
 protected:
  // Every number is laid over the fixture's own values, before a manager reads one.
  ExtremeStoredNumbers()
      : ScreensFixture(store, [](ISettingsStore& s) {
          for (const std::string& key : StoredIntKeys()) s.SetInt(key, GetParam());
        }) {}
};

TEST_P(ExtremeStoredNumbers, AWholeRunOfPlayNeitherBreaksNorWrapsACounter) {
  const int seeded = GetParam();
  const std::set<std::string> keys = StoredIntKeys();
  ASSERT_GT(keys.size(), 100u);
  Log::ScopedCapture quiet;  // the clamped values say so, one line each
  SoakBot bot(7, [this] { Frame(); });
  for (EGameMode mode : SoakBot::kAllModes) {
    bot.Start(mode);
    for (int move = 1; move <= 200; ++move) {
      if (SoakBot::GameEnded()) bot.StartRandomMode();
      bot.Move();
      Frame();
      bot.CheckInvariants(move);
      if (HasFatalFailure()) return;
    }
  }
  Frames(120);
  EXPECT_GT(bot.merges, 40);

  // A count that went past the limit comes out at the other end.
  constexpr int kNear = 1 << 20;
  for (const std::string& key : keys) {
    if (key.starts_with("key_PropCount_")) continue;  // stored masked
    const int now = store.GetInt(key, 0);
    const bool wrapped = (seeded == INT_MAX && now < INT_MIN + kNear) || (seeded == INT_MIN && now > INT_MAX - kNear);
    EXPECT_FALSE(wrapped) << key << " went from " << seeded << " to " << now;
  }
}

INSTANTIATE_TEST_SUITE_P(Edges, ExtremeStoredNumbers, ::testing::Values(INT_MAX, INT_MIN, -1),
                         [](const auto& info) {
                           return info.param == INT_MAX ? std::string("IntMax")
                                                        : info.param == INT_MIN ? "IntMin" : "MinusOne";
                         });

}  // namespace
}  // namespace tenfold::test
