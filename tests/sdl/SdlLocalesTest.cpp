// SDL's own list of the system's languages, as the browser build and the
// non-Linux desktops take it: "language" or "language_COUNTRY", first the
// most preferred.
#include "sdl/SdlLocales.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace tenfold {
namespace {

// Sets an environment variable for the test's length.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : _name(name) {
    if (const char* old = std::getenv(name)) _old = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (_old)
      setenv(_name, _old->c_str(), 1);
    else
      unsetenv(_name);
  }

 private:
  const char* _name;
  std::optional<std::string> _old;
};

TEST(SdlLocales, TheListComesInPreferenceOrderWithoutEncodings) {
  ScopedEnv lang("LANG", "zh_CN.UTF-8");
  ScopedEnv language("LANGUAGE", "en_GB:de");
  EXPECT_EQ(SdlLocales::Preferred(), (std::vector<std::string>{"zh_CN", "en_GB", "de"}));
}

TEST(SdlLocales, NothingNamedGivesAnEmptyList) {
  ScopedEnv lang("LANG", nullptr);
  ScopedEnv language("LANGUAGE", nullptr);
  EXPECT_TRUE(SdlLocales::Preferred().empty());
}

}  // namespace
}  // namespace tenfold
