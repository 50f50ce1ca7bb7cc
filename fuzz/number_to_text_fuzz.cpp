// NumberToText on any double: the first eight bytes of the input are the
// double's bits (little-endian, missing bytes zero), the rest names the
// separator (fuzz_input.h).
//
// The shown text is held against one written here from the rules, starting
// from glibc's exact decimal expansion of the value instead of the program's
// scaling by tables:
//   - its 15 digits are those of the value rounded half up at the 15th digit;
//     where the exact digits 16 to 18 lie at the half ("499" or "500"), the
//     program's 18-digit intermediate may round either way, so the neighbour
//     is accepted there too;
//   - trailing zeros removed, and the form chosen by the decimal exponent:
//     fixed from 0.0001 up to below 1E15, scientific outside.
// Then the text is read back through TextToNumber, stored as a double the way
// a Run stores a box's number, and shown again: the same text must come out.
// The one exception is the text of the doubles next to the largest,
// "1.79769313486232E308", which lies beyond it: storing it overflows.

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "calc/numeric.h"
#include "fuzz/fuzz_input.h"
#include "logic/number_text.h"

namespace {

// A text as the rules write it, from the sign, the digit string (no
// trailing zero, first digit nonzero) and the decimal exponent E: the value
// is 0.d1d2... x 10^E.
std::string Written(bool negative, const std::string& digits, int E, const std::string& separator) {
  std::string s = negative ? "-" : "";
  const auto count = static_cast<int>(digits.size());
  if (E > 15 || E < -3) {
    s += digits[0];
    if (count > 1) s += separator + digits.substr(1);
    s += 'E' + std::to_string(E - 1);
  } else if (E >= 1) {
    if (count <= E) {
      s += digits + std::string(static_cast<std::size_t>(E - count), '0');
    } else {
      s += digits.substr(0, static_cast<std::size_t>(E)) + separator +
           digits.substr(static_cast<std::size_t>(E));
    }
  } else {
    s += "0" + separator + std::string(static_cast<std::size_t>(-E), '0') + digits;
  }
  return s;
}

// The text for the value's first 15 exact digits, raised by one in the last
// place when `up`, carrying.
std::string Candidate(bool negative, std::string digits15, int E, bool up,
                      const std::string& separator) {
  if (up) {
    int k = 14;
    while (k >= 0 && digits15[static_cast<std::size_t>(k)] == '9')
      digits15[static_cast<std::size_t>(k--)] = '0';
    if (k < 0) {
      digits15 = "1";
      ++E;
    } else {
      ++digits15[static_cast<std::size_t>(k)];
    }
  }
  digits15.erase(digits15.find_last_not_of('0') + 1);
  return Written(negative, digits15, E, separator);
}

std::string Hex(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%a", value);
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  calc::PutNumericRulesInForce();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::uint8_t bits[8] = {};
  std::memcpy(bits, data, size < 8 ? size : 8);
  double value;
  std::memcpy(&value, bits, 8);
  const auto head = size > 8 ? fuzz::SplitInput(data + 8, size - 8)
                             : fuzz::SeparatorAndText{U'.', {}};
  const char32_t decimalPoint = head.decimalPoint;
  const std::string separator = fuzz::Utf8(decimalPoint);

  std::feclearexcept(FE_ALL_EXCEPT);
  const std::string text = logic::NumberToText(value, decimalPoint);
  // A signalling NaN raises the invalid flag as soon as it is compared; the
  // store never holds one, nor any NaN or infinity.
  if (std::isfinite(value) && std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW) != 0)
    fuzz::Fail("fault flag left set for " + Hex(value));
  calc::PutNumericRulesInForce();
  const auto fail = [&](const std::string& what) {
    fuzz::Fail(Hex(value) + " shown as '" + fuzz::Printable(text) + "': " + what);
  };

  if (std::isnan(value)) {
    if (text != "NAN") fail("expected NAN");
    return 0;
  }
  if (std::isinf(value)) {
    if (text != (value < 0 ? "-INF" : "INF")) fail("expected INF or -INF");
    return 0;
  }
  if (value == 0) {
    if (text != "0") fail("expected 0");
    return 0;
  }

  // The exact expansion: d.ddd...e<exp> with 41 significant digits is far
  // more than the half needs.
  char exact[64];
  std::snprintf(exact, sizeof exact, "%.40Le", std::fabs(static_cast<long double>(value)));
  std::string digits = std::string(1, exact[0]) + std::string(exact + 2, 40);
  const int E = std::atoi(std::strchr(exact, 'e') + 1) + 1;
  const bool negative = std::signbit(value);
  const std::string first15 = digits.substr(0, 15);
  const std::string half = digits.substr(15, 3);
  const bool up = digits[15] >= '5';
  const bool nearHalf = half == "499" || half == "500";
  if (text != Candidate(negative, first15, E, up, separator) &&
      !(nearHalf && text == Candidate(negative, first15, E, !up, separator)))
    fail("expected '" + fuzz::Printable(Candidate(negative, first15, E, up, separator)) + "'");

  // Read back. A digit as separator makes the text ambiguous, and so does
  // "E", which the reading takes for the separator before the exponent
  // ("1E100" would be 1.100): only other separators can give the text back.
  if ((decimalPoint >= U'0' && decimalPoint <= U'9') || decimalPoint == U'E') return 0;
  long double read = 0;
  try {
    read = logic::TextToNumber(text, decimalPoint);
  } catch (const logic::NumberTextError&) {
    fail("TextToNumber rejects it");
  }
  double stored = 0;
  try {
    stored = calc::Store(read);
  } catch (const calc::Overflow&) {
    const std::string top = "1" + separator + "79769313486232E308";
    if (text != top && text != "-" + top) fail("storing it overflows");
    return 0;
  }
  const std::string again = logic::NumberToText(stored, decimalPoint);
  if (again != text) fail("read back and shown again as '" + fuzz::Printable(again) + "'");
  return 0;
}
