// The one place where the browser edition reads the user's regional
// settings: the decimal separator of the browser's language, as
// Intl.NumberFormat writes the number 0.5. (Under node, which runs the unit
// tests, the language comes from LANG and LC_ALL.)

#include <emscripten.h>

#include <string>

#include "logic/number_text.h"

namespace {

// The separator's text, UTF-8, written into `buffer` of `size` bytes; the
// number of bytes it takes. Nothing is written when it does not fit.
// clang-format off
EM_JS(int, BrowserDecimalSeparator, (char* buffer, int size), {
  let separator = "";
  try {
    const part = new Intl.NumberFormat().formatToParts(0.5).find((p) => p.type === "decimal");
    separator = part === undefined ? "" : part.value;
  } catch (e) {
    separator = "";
  }
  const length = lengthBytesUTF8(separator);
  if (length < size) stringToUTF8(separator, buffer, size);
  return length;
});
// clang-format on

}  // namespace

namespace logic {

char32_t ReadDecimalPoint() {
  // One character takes at most four bytes; a longer text is no single
  // character and gives ".".
  char buffer[16] = {};
  const int length = BrowserDecimalSeparator(buffer, static_cast<int>(sizeof buffer));
  if (length < 0 || length >= static_cast<int>(sizeof buffer)) return U'.';
  return DecimalPointFromText(std::string(buffer, static_cast<std::size_t>(length)));
}

}  // namespace logic
