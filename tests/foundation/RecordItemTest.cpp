/*
 * Exercises record wrappers that derive their store key from a short name, cache the value and
 * write changes through. New wrappers on the same name show what a restart would read. The masked
 * integer hides its value in memory and also in the store, so its tests compare the raw stored
 * word.
 */
#include "foundation/RecordItem.h"

#include <gtest/gtest.h>

#include "support/TestContext.h"

namespace tenfold::recordtest {

class RecordItemTest : public ::testing::Test {
 protected:
  // Made-up keys: these tests check the wrappers, not the game's stored values.
  RecordItemTest() {
    for (const char* key : {"key__current_level_count", "key_n", "key_seen"}) StorageAudit::IgnoreKey(key);
  }
  TestContext t;
};

TEST_F(RecordItemTest, KeyIsKeyPrefixPlusName) {
  RecordInt count("_current_level_count");
  // The prefix "key_" meets a name that starts with an underscore, which gives the double
  // underscore.
  EXPECT_EQ(count.Key(), "key__current_level_count");
  EXPECT_EQ(count.Value(), 0);
  count.SetValue(12);
  EXPECT_EQ(t.store.GetInt("key__current_level_count"), 12);
  EXPECT_EQ(RecordInt("_current_level_count").Value(), 12);

  RecordInt tips("PropCount_Tip");
  EXPECT_EQ(tips.Key(), "key_PropCount_Tip");
}

TEST_F(RecordItemTest, BoolReadsOnlyAStoredOneAsTrue) {
  EXPECT_FALSE(RecordBool("seen").Value());
  for (auto [stored, expected] : {std::pair{1, true}, {0, false}, {2, false}, {-1, false}}) {
    t.store.SetInt("key_seen", stored);
    EXPECT_EQ(RecordBool("seen").Value(), expected) << stored;
  }
  RecordBool seen("seen");
  seen.SetValue(true);
  EXPECT_EQ(t.store.GetInt("key_seen"), 1);
}

TEST_F(RecordItemTest, LoadValueRereadsTheStore) {
  RecordInt n("n");
  t.store.SetInt("key_n", 3);
  // The 3 was stored after n had read its value, so n keeps 0 until LoadValue reads the key again.
  EXPECT_EQ(n.Value(), 0);
  n.LoadValue();
  EXPECT_EQ(n.Value(), 3);
}

TEST_F(RecordItemTest, CheatIntIsMaskedInMemoryAndInTheStore) {
  RecordCheatInt boom("PropCount_Boom");
  EXPECT_EQ(boom.Value(), 0);
  boom.SetValue(7);
  EXPECT_EQ(boom.Value(), 7);
  EXPECT_NE(boom.MaskedWord(), 7);
  const int stored = t.store.GetInt("key_PropCount_Boom");
  EXPECT_NE(stored, 7);
  // The stored word is the value XORed with kStoreMask. The cast to unsigned compares the bits
  // whatever the sign.
  EXPECT_EQ(static_cast<uint32_t>(stored), 7u ^ RecordCheatInt::kStoreMask);

  RecordCheatInt restarted("PropCount_Boom");
  EXPECT_EQ(restarted.Value(), 7);
  restarted.SetValue(0);
  EXPECT_NE(t.store.GetInt("key_PropCount_Boom"), 0);  // zero is masked too
  EXPECT_EQ(RecordCheatInt("PropCount_Boom").Value(), 0);
}

}  // namespace tenfold::recordtest
