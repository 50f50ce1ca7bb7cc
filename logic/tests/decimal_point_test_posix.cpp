// The decimal separator comes from the user's numeric locale, read without
// changing the process's own locale. The locales are compiled once for the
// tests into a folder of the build tree (tests/make_test_locales.sh), found
// through LOCPATH, so nothing is needed on the machine beyond the C
// library's locale sources.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "logic/number_text.h"

namespace logic {
namespace {

namespace fs = std::filesystem;

class UserLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* folder = std::getenv("SECTION_TEST_LOCALES");
    if (folder == nullptr || !fs::exists(fs::path(folder) / "de_DE.UTF-8"))
      GTEST_SKIP() << "the test locales are not compiled (tests/make_test_locales.sh)";
    setenv("LOCPATH", folder, 1);
    Clear();
  }
  void TearDown() override {
    unsetenv("LOCPATH");
    Clear();
  }
  static void Clear() {
    unsetenv("LC_ALL");
    unsetenv("LC_NUMERIC");
    unsetenv("LANG");
  }
};

TEST_F(UserLocale, FollowsLcAllThenLcNumericThenLang) {
  EXPECT_EQ(ReadDecimalPoint(), U'.');
  setenv("LANG", "de_DE.UTF-8", 1);
  EXPECT_EQ(ReadDecimalPoint(), U',');
  setenv("LC_NUMERIC", "C", 1);
  EXPECT_EQ(ReadDecimalPoint(), U'.');
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  EXPECT_EQ(ReadDecimalPoint(), U',');
  setenv("LC_ALL", "", 1);  // empty counts as not set
  EXPECT_EQ(ReadDecimalPoint(), U'.');
}

TEST_F(UserLocale, GivesNonAsciiSeparatorsAsOneCharacter) {
  setenv("LC_NUMERIC", "ps_AF.UTF-8", 1);
  EXPECT_EQ(ReadDecimalPoint(), U'\u066B');
  // A locale in another character set still gives its character.
  setenv("LC_NUMERIC", "de_DE.ISO-8859-1", 1);
  EXPECT_EQ(ReadDecimalPoint(), U',');
}

TEST_F(UserLocale, UnknownLocaleGivesAPoint) {
  setenv("LC_ALL", "xx_YY.UTF-8", 1);
  EXPECT_EQ(ReadDecimalPoint(), U'.');
}

TEST_F(UserLocale, LeavesTheProcessLocaleAlone) {
  const std::string before = std::setlocale(LC_ALL, nullptr);
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  EXPECT_EQ(ReadDecimalPoint(), U',');
  EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
  EXPECT_STREQ(std::localeconv()->decimal_point, ".");
}

}  // namespace
}  // namespace logic
