#pragma once
// A reader for the calculation tests: the text's correctly rounded extended
// value, which for the short decimal texts of these tests is also what the
// window's number reading gives. An empty or malformed text throws.

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "calc/numeric.h"

namespace calc::testing {

struct NotANumber : std::runtime_error {
  explicit NotANumber(std::string_view text) : std::runtime_error(std::string(text)) {}
};

inline Ext ReadTestNumber(std::string_view text) {
  const std::string s(text);
  char* end = nullptr;
  const Ext value = std::strtold(s.c_str(), &end);
  if (s.empty() || end != s.c_str() + s.size()) throw NotANumber(text);
  return value;
}

// The same, with an empty text read as 0, as the hollow-core slab and the
// annular section read their boxes.
inline Ext ReadTestNumberOrZero(std::string_view text) {
  return text.empty() ? 0 : ReadTestNumber(text);
}

// A stored value to 15 significant digits, as the worked examples give it.
inline std::string Digits15(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

}  // namespace calc::testing
