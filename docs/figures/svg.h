#pragma once
// What the figures' SVG pictures share: coordinates as text and text made
// safe for the markup.

#include <charconv>
#include <string>
#include <string_view>

namespace figures {

// A coordinate of the picture, in pixels to two decimals ("-0.00" as "0.00",
// so that a picture's bytes do not hang on the sign of a zero).
inline std::string Px(double value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2).ptr;
  std::string s(text, end);
  if (s == "-0.00") s = "0.00";
  return s;
}

// A text with the three characters that markup reserves escaped.
inline std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else out += c;
  }
  return out;
}

}  // namespace figures
