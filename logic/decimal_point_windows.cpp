// The one place where the program reads the user's regional settings, on
// Windows: the decimal separator of the user's default locale.

#include <windows.h>

#include <iterator>
#include <string>

#include "logic/number_text.h"

namespace logic {

namespace {

// UTF-16 as UTF-8; empty for a text that is no valid UTF-16 (a lone
// surrogate), which then counts as no character.
std::string ToUtf8(const wchar_t* text, int length) {
  const int size = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, length, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return {};
  std::string utf8(static_cast<std::size_t>(size), '\0');
  if (WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, length, utf8.data(), size, nullptr, nullptr) != size)
    return {};
  return utf8;
}

}  // namespace

char32_t ReadDecimalPoint() {
  // The system allows up to three characters; a longer setting does not fit
  // and the call fails, which gives "." as well.
  wchar_t separator[8];
  const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator,
                                     static_cast<int>(std::size(separator)));
  // The length counts the terminating null.
  if (length <= 1) return U'.';
  return DecimalPointFromText(ToUtf8(separator, length - 1));
}

}  // namespace logic
