#pragma once
// Number texts: the conversions between the text of an edit box and a number.
//
// Both conversions take the decimal separator as a parameter: one Unicode
// character, "." unless the user's regional settings say otherwise
// (ReadDecimalPoint). Texts are UTF-8.
//
// TextToNumber accepts: blanks, an optional sign, digits with an optional
// separator and fraction digits (at least one digit or the separator), an
// optional exponent ("E" or "e", an optional sign, digits, possibly none),
// blanks. Blanks are ASCII spaces; digits are ASCII digits.
//   "12.5", " 12.5 ", "+12.5" -> 12.5      "." and ".e5" -> 0
//   "1e", "1E+", "1e-"        -> 1         "-0" and "-."  -> -0
//   "1e4932"  -> about 1.0e4932 (overflows when stored as a double)
//   "", " ", "+", "e5", "- 5", "1 000", "1.5.2", "0x10", "INF", "1e5000",
//   "2e4932"  -> NumberTextError
//
// NumberToText shows at most 15 significant digits, rounded half up, without
// an exponent from 0.0001 up to below 1E15:
//   0 and -0 -> "0"      -2.5 -> "-2.5"       1/3 -> "0.333333333333333"
//   1e15     -> "1E15"   9.5e-5 -> "9.5E-5"   DBL_MAX -> "1.79769313486232E308"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "calc/extended.h"

namespace logic {

// The text of an input box is not a number. Message() is the fixed message
// "'<text>' is not a valid floating point value", the text exactly as given;
// what() is the same, as a C string (so it ends early at a NUL in the text).
class NumberTextError : public std::exception {
 public:
  // The fixed parts of the message, before and after the text.
  static constexpr std::string_view kBefore = "'";
  static constexpr std::string_view kAfter = "' is not a valid floating point value";

  explicit NumberTextError(std::string_view text);
  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& Message() const noexcept { return message_; }
  // The message with a text of more than `most` characters (code points of
  // its UTF-8) quoted by its first `most` and "…", for a line of a panel
  // beside the window (the error box shows the whole): a 10,000-character
  // text gives "'" + its first 40 characters + "…' is not a valid floating
  // point value".
  std::string ShortMessage(std::size_t most = 40) const;
  const std::string& Text() const noexcept { return text_; }

 private:
  std::string text_;
  std::string message_;
};

// The value of a box's text in the extended format (calc::Ext); throws
// NumberTextError when the text is not a number or its digits or value go
// beyond the extended range. Leaves no floating-point flag set.
calc::Ext TextToNumber(std::string_view text, char32_t decimalPoint);

// 0 for an empty text (no characters at all), otherwise TextToNumber.
calc::Ext TextToNumberOrZero(std::string_view text, char32_t decimalPoint);

// The text that a result box shows for a value.
std::string NumberToText(double value, char32_t decimalPoint);

// A number's text held without allocating: its bytes and their count. Its
// texts have 25 bytes at most: "-", 15 digits, a separator of up to 4 bytes,
// "E-" and 3 exponent digits ("-4.94065645841247E-324"); the fixed form at
// most 24 ("-0.000" and 15 digits). The room is larger, kRoom, because the
// writer copies its pieces in fixed sizes, beyond the text too.
class NumberText {
 public:
  static constexpr std::size_t kMaxSize = 25;
  static constexpr std::size_t kRoom = 48;

  const char* data() const { return bytes_; }
  std::size_t size() const { return size_; }
  std::string_view View() const { return {bytes_, size_}; }

 private:
  friend NumberText WriteNumberText(double value, char32_t decimalPoint);
  char bytes_[kRoom];
  std::size_t size_ = 0;
};

// The text of NumberToText without allocating, for writers of many texts
// (the batch tool).
NumberText WriteNumberText(double value, char32_t decimalPoint);

namespace detail {
// The writer behind WriteNumberText: the text into `out`, which has room for
// NumberText::kRoom bytes, of which it may write all; returns the text's
// end. Its tests hold it to that room.
char* WriteNumberTextInto(char* out, double value, char32_t decimalPoint);
}  // namespace detail

// The decimal separator from the text a locale gives for it: its one
// character, or "." when the text is not exactly one character (a valid
// UTF-8 sequence of one code point).
char32_t DecimalPointFromText(std::string_view separator);

// The decimal separator of the user's numeric locale (LC_ALL, LC_NUMERIC,
// LANG, as the C library resolves them), read without touching the process's
// global locale; "." when it is not a single character or no such locale is
// installed. On Windows: the separator of the user's default locale
// (GetLocaleInfoEx, LOCALE_SDECIMAL), by the same rule.
char32_t ReadDecimalPoint();

// The separator as UTF-8, for writing it into a text.
std::string DecimalPointText(char32_t decimalPoint);

}  // namespace logic
