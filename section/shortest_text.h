#pragma once
// The shortest text that reads back to the same double: the property sheet's
// numbers as the batch tool writes them and the page shows them, the same
// bytes on every system.
//
// The digits are the fewest that round-trip (Burger and Dybvig's free-format
// algorithm, in exact integer arithmetic, so no floating-point unit or C
// library has a say); of the fixed and the exponent form the shorter one,
// the fixed one when both are as long, as std::to_chars writes without a
// format (emscripten's C++ library has no floating-point to_chars, so this
// layer writes its own):
//   0.1 -> "0.1"     1e-7 -> "1e-07"     1e21 -> "1e+21"     1234.5 -> "1234.5"
//   -0.0 -> "-0"     5e-324 -> "5e-324"  0.30000000000000004 -> "0.30000000000000004"
//   0x1p64 -> "18446744073709551616" (an integer in full: its exact digits)
// Infinities and NaN are never written: they give "inf", "-inf" and "nan".

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace section {

// `decimalPoint` replaces "." (written as UTF-8).
std::string ShortestText(double value, char32_t decimalPoint = U'.');

// The same with at most `significantDigits` digits (1 to 17), the shortest
// ones rounded half up: the amounts in messages, 15 digits there.
//   0.8 + 0.3 = 1.1000000000000001 -> "1.1"
std::string RoundedText(double value, int significantDigits, char32_t decimalPoint = U'.');

// A value for people to read: exactly `significantDigits` digits (1 to 17,
// the shortest ones rounded half up, zeros kept), in the fixed form for
// exponents from -6 to significantDigits - 1 and otherwise with an "E" and
// the exponent unsigned when positive (the window's style, and JavaScript's
// toPrecision with its "e+" written "E"):
//   0.785398163397448 (6) -> "0.785398"     0.5 (6) -> "0.500000"
//   1.23456789e-7 (6) -> "1.23457E-7"      1234567 (6) -> "1.23457E6"
//   -0.0 -> "0.00000" (no sign for a zero)  inf -> "inf", nan -> "nan"
// Being the shortest digits rounded, they can differ from the exact value's
// (toPrecision's) in the last place, where the shortest digits are fewer
// than asked for: 5e-324 -> "5.00000E-324", the exact 4.94066E-324.
std::string PrecisionText(double value, int significantDigits, char32_t decimalPoint = U'.');

// The double nearest to a decimal text (ties to even), in exact integer
// arithmetic as above, so every system reads the same bits: an optional
// sign, digits with at most one ".", an optional exponent "e" or "E" with
// its sign. No blanks, no "inf" or "nan", at most kMostDecimalDigits
// significant digits, and a magnitude from 1e-300 to 1e300 (or zero):
// anything else is no number.
//   "0.1" -> 0x1.999999999999ap-4   "-2.5e3" -> -2500   ".5" -> 0.5   "1." -> 1
//   "" / "." / "1e" / "0x10" / "nan" / "1 " / "1e999" -> nothing
inline constexpr std::size_t kMostDecimalDigits = 40;
inline constexpr int kLeastDecimalMagnitude = -299;  // 1e-300 has magnitude -299
inline constexpr int kMostDecimalMagnitude = 301;    // below 1e301
std::optional<double> ReadDecimal(std::string_view text);

}  // namespace section
