#include "progress/config/LanguageChoice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tenfold::LanguageChoice {
namespace {

struct LocalesCase {
  std::vector<std::string> locales;
  EAppLanguage expected;
};

TEST(LanguageChoiceTest, ChineseOnlyWhenAChineseLocaleComesFirst) {
  const LocalesCase cases[] = {
      {{"zh_CN"}, EAppLanguage::Chinese},
      {{"zh-Hant-TW", "en_US"}, EAppLanguage::Chinese},
      {{"ZH"}, EAppLanguage::Chinese},
      {{"zh_CN.UTF-8"}, EAppLanguage::Chinese},
      {{"en_US", "zh_CN"}, EAppLanguage::English},
      {{"de_DE", "zh_CN"}, EAppLanguage::English},  // a third language plays in English
      {{"ja"}, EAppLanguage::English},
      {{"zu_ZA"}, EAppLanguage::English},  // the language part, not a prefix
      {{"C", "zh_CN"}, EAppLanguage::Chinese},  // "C" names no language
      {{}, EAppLanguage::English},
      {{"", "POSIX"}, EAppLanguage::English},
  };
  for (const LocalesCase& c : cases) {
    std::string shown;
    for (const std::string& l : c.locales) shown += "[" + l + "]";
    EXPECT_EQ(FromLocales(c.locales), c.expected) << shown;
  }
}

struct EnvCase {
  Environment env;
  std::vector<std::string> locales;
  EAppLanguage expected;
};

TEST(LanguageChoiceTest, TheEnvironmentIsReadInGettextsOrder) {
  const EnvCase cases[] = {
      // LANGUAGE first, a list of its own, even over an English LANG.
      {{"zh_CN:en_US", std::nullopt, std::nullopt, "en_US.UTF-8"}, {"zh_CN", "en_US", "en_US.UTF-8"},
       EAppLanguage::Chinese},
      // LC_ALL over LC_MESSAGES over LANG.
      {{std::nullopt, "en_GB.UTF-8", "zh_CN.UTF-8", "zh_CN.UTF-8"}, {"en_GB.UTF-8", "zh_CN.UTF-8", "zh_CN.UTF-8"},
       EAppLanguage::English},
      {{std::nullopt, std::nullopt, "zh_TW.UTF-8", "en_US.UTF-8"}, {"zh_TW.UTF-8", "en_US.UTF-8"},
       EAppLanguage::Chinese},
      {{std::nullopt, std::nullopt, std::nullopt, "zh_CN.GB2312"}, {"zh_CN.GB2312"}, EAppLanguage::Chinese},
      // Empty and "C" values name nothing; a blank item in LANGUAGE is passed over.
      {{"", "C", std::nullopt, "zh_CN.UTF-8"}, {"zh_CN.UTF-8"}, EAppLanguage::Chinese},
      {{"::en", std::nullopt, std::nullopt, std::nullopt}, {"en"}, EAppLanguage::English},
      {{std::nullopt, "C.UTF-8", std::nullopt, std::nullopt}, {}, EAppLanguage::English},
      {{}, {}, EAppLanguage::English},
  };
  for (const EnvCase& c : cases) {
    const std::vector<std::string> locales = LocalesOf(c.env);
    EXPECT_EQ(locales, c.locales);
    EXPECT_EQ(FromLocales(locales), c.expected);
  }
}

}  // namespace
}  // namespace tenfold::LanguageChoice
