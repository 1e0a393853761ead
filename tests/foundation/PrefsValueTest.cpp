/*
 * Exercises typed wrappers around single store keys. A wrapper reads its key when it is built,
 * serves later reads from its own copy and writes changes straight through, so building a second
 * wrapper on the same key stands for a restart of the game. The cases cover defaults for missing
 * keys, the encoding used in the store, refused empty keys and date texts that cannot be parsed.
 * The last test checks the date text conversion alone, without a store.
 */
#include "foundation/PrefsValue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "support/TestContext.h"

namespace tenfold::prefstest {

class PrefsValueTest : public ::testing::Test {
 protected:
  // Made-up keys: these tests check the wrappers, not the game's stored values.
  PrefsValueTest() {
    for (const char* key : {"coins", "count", "flag", "gift_time", "last_login", "level", "name", "speed"})
      StorageAudit::IgnoreKey(key);
  }
  TestContext t;
};

TEST_F(PrefsValueTest, IntReadsOnceAndWritesThrough) {
  PrefsInt missing("count", 4);
  EXPECT_EQ(missing.Value(), 4);
  EXPECT_FALSE(t.store.HasKey("count"));  // building writes nothing

  t.store.SetInt("level", 5);
  PrefsInt p("level", 0);
  // Adding and subtracting return plain results and leave the stored 5 alone, unlike ++ below,
  // which writes 6.
  EXPECT_EQ(p + 3, 8);
  EXPECT_EQ(p - 1, 4);
  EXPECT_EQ(t.store.GetInt("level"), 5);
  ++p;
  EXPECT_EQ(static_cast<int>(p), 6);
  EXPECT_EQ(t.store.GetInt("level"), 6);
  p.ChangeValue(-10);
  // 6 - 10 gives -4: a change may take the value below zero and is not clamped.
  EXPECT_EQ(t.store.GetInt("level"), -4);

  // Later writes by others are not noticed.
  t.store.SetInt("level", 99);
  EXPECT_EQ(p.Value(), -4);
}

TEST_F(PrefsValueTest, FloatAndStringEncodings) {
  PrefsFloat f("speed", 1.5f);
  EXPECT_FLOAT_EQ(f.Value(), 1.5f);
  ++f;
  EXPECT_FLOAT_EQ(t.store.GetFloat("speed"), 2.5f);
  EXPECT_FLOAT_EQ(f + 1, 3.5f);
  EXPECT_FLOAT_EQ(t.store.GetFloat("speed"), 2.5f);

  PrefsString s("name", "anon");
  EXPECT_EQ(s.Value(), "anon");
  s.SetValue("Lin");
  EXPECT_EQ(t.store.GetString("name"), "Lin");
  // A stored value wins over the default given to the new wrapper.
  EXPECT_EQ(PrefsString("name", "x").Value(), "Lin");
}

struct BoolCase {
  const char* what;
  bool hasStored;
  int stored;
  // Used only while the key is missing. A stored 0 or 2 reads as false even when this is true.
  bool def;
  bool expected;
};

TEST_F(PrefsValueTest, BoolIsTrueOnlyForAStoredOne) {
  const BoolCase cases[] = {
      {"missing, default true", false, 0, true, true},  {"missing, default false", false, 0, false, false},
      {"stored 0, default true", true, 0, true, false}, {"stored 1, default false", true, 1, false, true},
      {"stored 2, default true", true, 2, true, false},
  };
  for (const BoolCase& c : cases) {
    // Removes what the previous case stored, so that a case without a stored value really starts
    // with no key.
    t.store.DeleteKey("flag");
    if (c.hasStored) t.store.SetInt("flag", c.stored);
    EXPECT_EQ(PrefsBool("flag", c.def).Value(), c.expected) << c.what;
  }
  PrefsBool b("flag", false);
  b.SetValue(true);
  EXPECT_EQ(t.store.GetInt("flag"), 1);
  b.SetValue(false);
  EXPECT_EQ(t.store.GetInt("flag"), 0);
}

TEST_F(PrefsValueTest, EmptyKeyIsRefusedByTheNumericTypes) {
  // Passes only if the builder throws std::invalid_argument with this exact text. Another
  // exception type is not caught here and fails the test.
  auto expectRefused = [](auto build) {
    try {
      build();
      ADD_FAILURE() << "no exception";
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), "prefsKey must not be null or empty");
    }
  };
  expectRefused([] { PrefsInt p("", 1); });
  expectRefused([] { PrefsFloat p("", 1.f); });
  expectRefused([] { PrefsCheatInt p("", 1); });
  EXPECT_NO_THROW(PrefsBool("", true));
  EXPECT_NO_THROW(PrefsString("", "x"));
}

TEST_F(PrefsValueTest, CheatIntIsMaskedInMemoryAndPlainInTheStore) {
  PrefsCheatInt coins("coins", 0);
  for (int v : {0, 7, -1, 123456}) {
    coins.SetValue(v);
    EXPECT_EQ(coins.Value(), v);
    // The list includes 0 and -1, so the word in memory has to differ from the plain number for
    // those as well, while the store receives the number itself.
    EXPECT_NE(coins.MaskedWord(), v);
    EXPECT_EQ(t.store.GetInt("coins"), v);
  }
  ++coins;
  EXPECT_EQ(t.store.GetInt("coins"), 123457);
  PrefsCheatInt again("coins", 0);
  EXPECT_EQ(again.Value(), 123457);
  EXPECT_NE(again.MaskedWord(), 123457);
}

TEST_F(PrefsValueTest, DateTimeRoundTripsToTheSecondAfterARestart) {
  // The extra 870 ms separate the two copies: the wrapper keeps them in memory, while the stored
  // text ends at 14:07:09 and is all that a restart can read.
  const DateTime written = MakeDateTime(2024, 3, 5, 14, 7, 9) + std::chrono::milliseconds(870);
  {
    PrefsDateTime d("last_login");
    EXPECT_EQ(d.Value(), DateTimeMin());
    d.SetValue(written);
    EXPECT_EQ(d.Value(), written);  // the cache keeps the full precision
  }
  EXPECT_EQ(t.store.GetString("last_login"), "2024-03-05 14:07:09");
  PrefsDateTime restarted("last_login");
  EXPECT_EQ(restarted.Value(), std::chrono::floor<std::chrono::seconds>(written));
}

TEST_F(PrefsValueTest, UnparsableDateTimeGivesTheDefaultAndNamesTheKey) {
  const DateTime fallback = MakeDateTime(2000, 1, 1);
  for (const char* bad :
       {"yesterday", "2023-02-30 10:00:00", "2023-01-01 24:00:00", "2023-01-01T10:00:00", ""}) {
    // Among these are a text without any date, a day that February lacks, an hour past 23 and a T
    // in place of the space. Parsing has to check ranges as well as the layout.
    t.store.SetString("gift_time", bad);
    Log::ScopedCapture log;
    PrefsDateTime d("gift_time", fallback);
    EXPECT_EQ(d.Value(), fallback) << bad;
    ASSERT_EQ(log.Count(LogLevel::Error), 1) << bad;
    EXPECT_NE(log.Lines(LogLevel::Error)[0].find("[gift_time]"), std::string::npos);
    EXPECT_EQ(t.store.GetString("gift_time"), bad);  // left until the next write
  }
}

TEST(DateTimeTest, TextFormCoversTheWholeRange) {
  // The dates include the minimum, one second before 1970, a leap day and the last second of year
  // 9999.
  for (const DateTime d : {DateTimeMin(), MakeDateTime(1969, 12, 31, 23, 59, 59),
                           MakeDateTime(2024, 2, 29, 0, 0, 0), MakeDateTime(9999, 12, 31, 23, 59, 59)}) {
    const std::string text = FormatDateTime(d);
    // Ten characters of date, a space and eight of time make 19, so the year must be padded to
    // four digits, as in 0001.
    ASSERT_EQ(text.size(), 19u) << text;
    const auto back = ParseDateTime(text);
    ASSERT_TRUE(back.has_value()) << text;
    EXPECT_EQ(*back, d) << text;
  }
  EXPECT_EQ(FormatDateTime(DateTimeMin()), "0001-01-01 00:00:00");
}

}  // namespace tenfold::prefstest
