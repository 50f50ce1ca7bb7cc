// TextToNumber on any bytes, under any one-character separator (fuzz_input.h
// says how the head of the input names it).
//
// Every text gives a value or NumberTextError, nothing else: no crash, no
// hang, no fault flag left set, the caller's x87 precision and rounding put
// back. Beyond that the target reads the text a second time, by a reading of
// its own written straight from the rules, and holds the two against each
// other:
//   - a text outside the syntax must raise, with the message naming it
//     exactly: "'" + text + "' is not a valid floating point value" (what()
//     is the same up to a NUL of the text);
//   - a text inside it must give a value, unless its digits or its value go
//     beyond the extended range (about 1.19e4932), which must raise;
//   - the value lies within the rounding of the rules' steps of the exact
//     value, as glibc's correctly rounded strtold gives it: one rounding for
//     each digit beyond the 19th and a few for the scaling;
//   - the caller's precision and rounding settings do not change the result.

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "calc/numeric.h"
#include "fuzz/fuzz_input.h"
#include "logic/number_text.h"

namespace {

using Ext = long double;

// The text read by the rules, independently of the code under test.
struct Reading {
  bool valid = false;
  bool negative = false;
  std::string digits;              // integer and fraction digits, in order
  std::int64_t fractionDigits = 0;
  std::int64_t exponent = 0;       // with its sign
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

Reading Read(std::string_view text, std::string_view separator) {
  Reading r;
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  if (i < n && (text[i] == '+' || text[i] == '-')) r.negative = text[i++] == '-';
  bool mantissa = false;
  for (; i < n && IsDigit(text[i]); ++i, mantissa = true) r.digits += text[i];
  if (text.substr(i).starts_with(separator)) {
    i += separator.size();
    mantissa = true;
    for (; i < n && IsDigit(text[i]); ++i, ++r.fractionDigits) r.digits += text[i];
  }
  if (!mantissa) return r;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    // Digits are taken while the exponent so far is below 500.
    for (; i < n && IsDigit(text[i]) && r.exponent < 500; ++i)
      r.exponent = r.exponent * 10 + (text[i] - '0');
    if (negativeExponent) r.exponent = -r.exponent;
  }
  while (i < n && text[i] == ' ') ++i;
  r.valid = i == n;
  return r;
}

std::uint16_t ControlWord() {
  std::uint16_t control = 0;
  asm volatile("fnstcw %0" : "=m"(control));
  return control;
}

void SetControlWord(std::uint16_t control) { asm volatile("fldcw %0" : : "m"(control)); }

// x87 control words a caller might have set: 53-bit and 24-bit precision,
// rounding down and toward zero. All keep every exception masked.
constexpr std::uint16_t kCallerControls[] = {0x027F, 0x007F, 0x077F, 0x0F7F};

struct Outcome {
  bool raised = false;
  Ext value = 0;
};

// One conversion under the given control word, checked for what it leaves
// behind in the floating-point unit.
Outcome Convert(std::string_view text, char32_t decimalPoint, std::uint16_t control) {
  SetControlWord(control);
  std::feclearexcept(FE_ALL_EXCEPT);
  Outcome outcome;
  try {
    outcome.value = logic::TextToNumber(text, decimalPoint);
  } catch (const logic::NumberTextError& e) {
    outcome.raised = true;
    const std::string expected = "'" + std::string(text) + "' is not a valid floating point value";
    if (e.Message() != expected) fuzz::Fail("message '" + fuzz::Printable(e.Message()) + "'");
    // what() is the same as a C string, so it ends at a NUL of the text.
    if (std::strcmp(e.what(), expected.c_str()) != 0) fuzz::Fail("what() differs from the message");
    if (e.Text() != text) fuzz::Fail("the error's text differs from the input");
  }
  const std::uint16_t after = ControlWord();
  const int faults = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  calc::PutNumericRulesInForce();
  if (after != control) fuzz::Fail("control word not put back: " + std::to_string(after));
  if (faults != 0) fuzz::Fail("fault flags left set: " + std::to_string(faults));
  return outcome;
}

bool SameBits(Ext a, Ext b) { return std::memcmp(&a, &b, 10) == 0; }

void Check(std::string_view text, char32_t decimalPoint, Outcome got) {
  const Reading reading = Read(text, fuzz::Utf8(decimalPoint));
  const std::string shown = "'" + fuzz::Printable(text) + "'";
  if (!reading.valid) {
    if (!got.raised) fuzz::Fail(shown + " is outside the syntax but gave a value");
    return;
  }

  // The digits from the first nonzero one on, and the decimal magnitude:
  // the value lies in [10^(magnitude-1), 10^magnitude).
  const std::size_t first = reading.digits.find_first_not_of('0');
  const auto significant =
      first == std::string::npos ? std::int64_t{0}
                                 : static_cast<std::int64_t>(reading.digits.size() - first);
  const std::int64_t scale = reading.exponent - reading.fractionDigits;
  const std::int64_t magnitude = significant + scale;
  // 10^4932 < 1.19e4932 <= 10^4933: the extended range ends between them.
  const bool fits = significant <= 4932 && magnitude <= 4932;
  const bool beyond = significant >= 4934 || (significant > 0 && magnitude >= 4934);

  if (got.raised) {
    if (fits || significant == 0) fuzz::Fail(shown + " is a number in range but raised");
    return;
  }
  if (beyond) fuzz::Fail(shown + " lies beyond the extended range but gave a value");
  if (!std::isfinite(got.value)) fuzz::Fail(shown + " gave a value that is not finite");
  if (std::signbit(got.value) != reading.negative) fuzz::Fail(shown + " has the wrong sign");
  if (significant == 0 || scale <= -5120) {
    if (got.value != 0) fuzz::Fail(shown + " should be zero");
    return;
  }

  std::string plain = reading.negative ? "-" : "";
  plain += reading.digits;
  plain.insert(plain.size() - static_cast<std::size_t>(reading.fractionDigits), ".");
  plain += "e" + std::to_string(reading.exponent);
  const Ext exact = std::strtold(plain.c_str(), nullptr);
  // One rounding of m*10 and one of +digit for each digit beyond the exact
  // 64-bit integer, three table entries and three scalings: well within
  // (digits + 8) * 2^-63 relative; a subnormal result adds half its spacing.
  const Ext relative = static_cast<Ext>(significant + 8) * 0x1p-63L;
  const Ext allowed =
      relative * std::fabs(exact) + std::numeric_limits<Ext>::denorm_min();
  if (!(std::fabs(got.value - exact) <= allowed))
    fuzz::Fail(shown + " gave a value too far from " + plain);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  calc::PutNumericRulesInForce();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The text is read in place: libFuzzer's buffer ends exactly where the
  // input does, so a read past its end is caught by AddressSanitizer.
  const auto [decimalPoint, text] = fuzz::SplitInput(data, size);

  const Outcome got = Convert(text, decimalPoint, 0x037F);
  Check(text, decimalPoint, got);

  const std::uint16_t caller = kCallerControls[text.size() % 4];
  const Outcome again = Convert(text, decimalPoint, caller);
  if (again.raised != got.raised || (!got.raised && !SameBits(again.value, got.value)))
    fuzz::Fail("'" + fuzz::Printable(text) + "' reads differently under control word " +
               std::to_string(caller));
  return 0;
}
