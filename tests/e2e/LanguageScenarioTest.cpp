// The first launch's language in the real binary on a Linux desktop: read
// from the environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), stored at
// once, kept by later launches, and overridden by --lang.
#include <gtest/gtest.h>

#include "ScenarioRun.h"

namespace tenfold::e2e {
namespace {

using nlohmann::json;

struct EnvCase {
  const char* env;
  const char* language;
  int stored;
};

class LanguageScenario : public ScenarioRun {
 protected:
  json FirstLaunchWith(const std::string& env, const std::string& args = "") {
    extraEnv = env;
    extraArgs = args;
    minLoading = true;  // the cover stays its second: its words show the choice
    PlayOk("first_language.jsonl", {{"LANG", "_" + std::to_string(++_runs)}});
    return Dump("first");
  }

 private:
  int _runs = 0;
};

TEST_F(LanguageScenario, AFirstLaunchSpeaksTheEnvironmentsFirstLanguage) {
  const EnvCase cases[] = {
      {"LANGUAGE=en_US:zh_CN LC_ALL= LC_MESSAGES= LANG=zh_CN.UTF-8", "en", 2},
      {"LANGUAGE= LC_ALL= LC_MESSAGES= LANG=zh_CN.UTF-8", "zh", 1},
      {"LANGUAGE= LC_ALL=zh_TW.UTF-8 LC_MESSAGES= LANG=en_US.UTF-8", "zh", 1},
      {"LANGUAGE= LC_ALL= LC_MESSAGES= LANG=de_DE.UTF-8", "en", 2},
      {"LANGUAGE= LC_ALL= LC_MESSAGES= LANG=", "en", 2},
  };
  for (const EnvCase& c : cases) {
    SCOPED_TRACE(c.env);
    std::filesystem::remove_all(data);
    const json first = FirstLaunchWith(c.env);
    EXPECT_EQ(first["language"], c.language);
    EXPECT_EQ(ReadSettings()["key_Language"]["i"], c.stored) << "stored at once";
  }
}

TEST_F(LanguageScenario, TheStoredChoiceAndLangWinOverTheEnvironment) {
  EXPECT_EQ(FirstLaunchWith("LANGUAGE=en_US")["language"], "en");
  EXPECT_EQ(FirstLaunchWith("LANGUAGE=zh_CN")["language"], "en") << "a later launch keeps the first one's choice";

  std::filesystem::remove_all(data);
  EXPECT_EQ(FirstLaunchWith("LANGUAGE=en_US", "--lang zh")["language"], "zh");
  EXPECT_EQ(ReadSettings()["key_Language"]["i"], 1);
}

}  // namespace
}  // namespace tenfold::e2e
