// The decimal separator comes from the user's default locale. The tests set
// the user's separator with SetLocaleInfoW and put the old one back after
// each case; they read it in the same process, since a process may keep the
// user's settings it has read (wine does).

#include <gtest/gtest.h>
#include <windows.h>

#include <clocale>
#include <iterator>
#include <string>

#include "logic/number_text.h"

namespace logic {
namespace {

std::wstring UserSeparator() {
  wchar_t text[16];
  const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, text, static_cast<int>(std::size(text)));
  return length > 0 ? std::wstring(text, static_cast<std::size_t>(length - 1)) : std::wstring();
}

class UserLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = UserSeparator();
    ASSERT_FALSE(saved_.empty()) << "GetLocaleInfoEx gives no separator: " << GetLastError();
  }
  void TearDown() override {
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved_.c_str());
    EXPECT_EQ(UserSeparator(), saved_);
  }
  // Sets the user's separator; false when the system refuses the text.
  static bool SetSeparator(const std::wstring& separator) {
    return SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator.c_str()) != 0 &&
           UserSeparator() == separator;
  }

 private:
  std::wstring saved_;
};

struct SeparatorCase {
  const char* name;
  std::wstring setting;
  char32_t decimalPoint;
};

TEST_F(UserLocale, GivesTheSettingWhenItIsOneCharacter) {
  const SeparatorCase cases[] = {
      {"point", L".", U'.'},
      {"comma", L",", U','},
      {"ASCII other than point and comma", L"/", U'/'},
      {"Arabic decimal separator U+066B", L"\u066B", U'\u066B'},
      {"middle dot", L"\u00B7", U'\u00B7'},
      {"a character beyond the BMP (a surrogate pair)", L"\U0001D7D8", U'\U0001D7D8'},
      {"two characters", L",,", U'.'},
      {"three characters", L"abc", U'.'},
      {"a lone high surrogate", std::wstring(1, wchar_t{0xD835}), U'.'},
      {"a lone low surrogate", std::wstring(1, wchar_t{0xDFD8}), U'.'},
  };
  for (const SeparatorCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (!SetSeparator(c.setting)) {
      ADD_FAILURE() << "the system refused the setting";
      continue;
    }
    EXPECT_EQ(static_cast<std::uint32_t>(ReadDecimalPoint()), static_cast<std::uint32_t>(c.decimalPoint));
  }
}

TEST_F(UserLocale, ReadsTheSettingAgainOnEveryCall) {
  ASSERT_TRUE(SetSeparator(L","));
  EXPECT_EQ(ReadDecimalPoint(), U',');
  ASSERT_TRUE(SetSeparator(L"."));
  EXPECT_EQ(ReadDecimalPoint(), U'.');
  ASSERT_TRUE(SetSeparator(L","));
  EXPECT_EQ(ReadDecimalPoint(), U',');
}

TEST_F(UserLocale, LeavesTheProcessLocaleAlone) {
  const std::string before = std::setlocale(LC_ALL, nullptr);
  ASSERT_TRUE(SetSeparator(L","));
  EXPECT_EQ(ReadDecimalPoint(), U',');
  EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
  EXPECT_STREQ(std::localeconv()->decimal_point, ".");
}

}  // namespace
}  // namespace logic
