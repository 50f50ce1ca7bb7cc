#pragma once
// A reader for the calculation tests: the extended value of a short decimal
// text (optional sign, digits with an optional point, optional exponent).
// Up to 19 significant digits and a decimal exponent within +-27 it is the
// correctly rounded value, which is also what the window's number reading
// gives: the digits and 10^27 = 2^27 * 5^27 (5^27 < 2^63) are exact in the
// 64-bit significand, so the one multiplication or division rounds once.
// Beyond that the power of ten is rounded on the way, which only the texts
// far beyond the double range of these tests need. Empty, malformed or
// longer texts throw.

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

#include "calc/sections.h"

namespace calc::testing {

struct NotANumber : std::runtime_error {
  explicit NotANumber(std::string_view text) : std::runtime_error(std::string(text)) {}
};

class TestReader final : public NumberReader {
 public:
  // `emptyIsZero`: an empty text read as 0, as the hollow-core slab and the
  // annular section read their boxes.
  explicit constexpr TestReader(bool emptyIsZero) : emptyIsZero_(emptyIsZero) {}

  Ext Read(std::string_view text) const override {
    if (text.empty() && emptyIsZero_) return 0;
    std::size_t i = 0;
    const auto at = [&](char c) { return i < text.size() && text[i] == c; };
    const auto digit = [&] { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
    bool negative = false;
    if (at('+') || at('-')) negative = text[i++] == '-';
    std::uint64_t m = 0;
    int digits = 0, scale = 0;
    bool any = false;
    const auto take = [&](bool fraction) {
      while (digit()) {
        any = true;
        const auto d = static_cast<std::uint64_t>(text[i++] - '0');
        if (m == 0 && d == 0) {
          if (fraction) --scale;
          continue;
        }
        if (++digits > 19) throw NotANumber(text);
        m = m * 10 + d;
        if (fraction) --scale;
      }
    };
    take(false);
    if (at('.')) {
      ++i;
      take(true);
    }
    if (!any) throw NotANumber(text);
    if (at('e') || at('E')) {
      ++i;
      bool exponentNegative = false;
      if (at('+') || at('-')) exponentNegative = text[i++] == '-';
      if (!digit()) throw NotANumber(text);
      int exponent = 0;
      while (digit() && exponent < 100000) exponent = exponent * 10 + (text[i++] - '0');
      scale += exponentNegative ? -exponent : exponent;
    }
    if (i != text.size()) throw NotANumber(text);
    Ext value = m;
    int left = scale < 0 ? -scale : scale;
    while (left > 0) {
      const int step = left < 27 ? left : 27;
      Ext power = 1;
      for (int k = 0; k < step; ++k) power = power * 10;
      value = scale < 0 ? value / power : value * power;
      left -= step;
    }
    return negative ? -value : value;
  }

 private:
  bool emptyIsZero_;
};

// Every box's text must be a number.
inline constexpr TestReader ReadTestNumber{false};
// An empty text is 0.
inline constexpr TestReader ReadTestNumberOrZero{true};

// A stored value to 15 significant digits, as the worked examples give it.
inline std::string Digits15(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

}  // namespace calc::testing
