// The one place where the program reads the user's regional settings.

#include <clocale>
#include <cstdlib>
#include <cwchar>
#include <langinfo.h>
#include <locale.h>

#include "logic/number_text.h"

namespace logic {

namespace {

// The locale name the C library takes for LC_NUMERIC: LC_ALL, then
// LC_NUMERIC, then LANG, the first that is set and not empty; else "C".
const char* NumericLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return "C";
}

// The locale's separator bytes, in its own character set, as UTF-8; empty
// when they are no valid sequence of characters there.
std::string ToUtf8(const char* bytes, locale_t locale) {
  const locale_t previous = uselocale(locale);
  std::string utf8;
  std::mbstate_t state{};
  const char* p = bytes;
  std::size_t left = std::char_traits<char>::length(bytes);
  while (left > 0) {
    wchar_t wide = 0;
    const std::size_t used = std::mbrtowc(&wide, p, left, &state);
    if (used == 0 || used > left) {
      utf8.clear();
      break;
    }
    utf8 += DecimalPointText(static_cast<char32_t>(wide));
    p += used;
    left -= used;
  }
  uselocale(previous);
  return utf8;
}

}  // namespace

char32_t ReadDecimalPoint() {
  // A locale object of our own: the process's global locale, which Qt sets
  // from the environment at start, stays as it is.
  const locale_t locale = newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, NumericLocaleName(), nullptr);
  if (locale == nullptr) return U'.';
  const char* radix = nl_langinfo_l(RADIXCHAR, locale);
  const char32_t decimalPoint = radix == nullptr ? U'.' : DecimalPointFromText(ToUtf8(radix, locale));
  freelocale(locale);
  return decimalPoint;
}

}  // namespace logic
