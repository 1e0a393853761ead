// What every settings store promises its callers, checked on each store.

#include "TempDir.h"
#include "engine/core/FileSettingsStore.h"
#include "engine/core/MemorySettingsStore.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

namespace tenfold {
namespace {

struct MemoryMaker {
  std::unique_ptr<ISettingsStore> Make() { return std::make_unique<MemorySettingsStore>(); }
};

// The folder belongs to the maker, so the settings file has a place for as long as the maker
// lives.
struct FileMaker {
  test::TempDir dir;
  std::unique_ptr<ISettingsStore> Make() {
    return std::make_unique<FileSettingsStore>(dir / "settings.json");
  }
};

template <class Maker>
struct SettingsStoreContractTest : ::testing::Test {
  // The order of these two members matters: the store is built from the maker, and it is destroyed
  // before the maker, while a file store's folder is still there.
  Maker maker;
  std::unique_ptr<ISettingsStore> store = maker.Make();
};

using Stores = ::testing::Types<MemoryMaker, FileMaker>;
// Each TYPED_TEST below runs once per maker, so a new store joins the contract by adding its maker
// to the list.
TYPED_TEST_SUITE(SettingsStoreContractTest, Stores);

TYPED_TEST(SettingsStoreContractTest, MissingKeysGiveTheDefault) {
  // The base class depends on the template parameter, so its members are found only through
  // this->.
  ISettingsStore& s = *this->store;
  EXPECT_FALSE(s.HasKey("a"));
  EXPECT_EQ(s.GetInt("a"), 0);
  EXPECT_EQ(s.GetInt("a", -7), -7);
  EXPECT_EQ(s.GetFloat("a", 2.5f), 2.5f);
  EXPECT_EQ(s.GetString("a"), "");
  EXPECT_EQ(s.GetString("a", "dflt"), "dflt");
}

TYPED_TEST(SettingsStoreContractTest, ValuesKeepTheirTypeAndAreReplacedWhole) {
  ISettingsStore& s = *this->store;
  s.SetInt("i", INT_MIN);
  s.SetFloat("f", 0.1f);
  s.SetString("s", "text");
  EXPECT_EQ(s.GetInt("i", 1), INT_MIN);
  // The comparison is exact, so a store that writes text must keep enough digits for the same
  // float to come back.
  EXPECT_EQ(s.GetFloat("f"), 0.1f);
  EXPECT_EQ(s.GetString("s"), "text");

  // Reading a key as another type gives the default, never a converted value.
  EXPECT_EQ(s.GetInt("f", 42), 42);
  EXPECT_EQ(s.GetInt("s", 42), 42);
  EXPECT_EQ(s.GetFloat("i", 4.f), 4.f);
  EXPECT_EQ(s.GetString("i", "d"), "d");

  // Setting a string drops the integer under that key: GetInt falls back to its default of 5
  // instead of finding INT_MIN.
  s.SetString("i", "now a string");
  EXPECT_EQ(s.GetInt("i", 5), 5);
  EXPECT_EQ(s.GetString("i"), "now a string");
}

TYPED_TEST(SettingsStoreContractTest, DeleteKeyRemovesOnlyThatKey) {
  ISettingsStore& s = *this->store;
  s.SetInt("a", 1);
  s.SetInt("b", 2);
  s.DeleteKey("a");
  // Deleting a key that was never set is allowed and leaves the others alone.
  s.DeleteKey("never-set");
  EXPECT_FALSE(s.HasKey("a"));
  EXPECT_EQ(s.GetInt("a", 9), 9);
  EXPECT_EQ(s.GetInt("b"), 2);
}

TEST(MemorySettingsStoreTest, CountsSaves) {
  MemorySettingsStore store;
  EXPECT_EQ(store.SaveCount(), 0);
  store.SetInt("a", 1);
  store.Tick(10.0);  // no disk behind it: a tick is not a save
  EXPECT_EQ(store.SaveCount(), 0);
  store.Save();
  store.Save();
  EXPECT_EQ(store.SaveCount(), 2);
  EXPECT_EQ(store.Size(), 1u);
}

}  // namespace
}  // namespace tenfold
