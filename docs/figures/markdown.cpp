/*
 * Builds Markdown tables row by row and turns numbers into text for their cells. Fixed and
 * Scientific first find the exponent a value has after rounding, then choose the decimals or a
 * power of ten from it. Percent hands its number to Scientific, which hands those of moderate size
 * to Fixed. The digit and hexadecimal printers each use a single format and keep the plain minus.
 */
#include "docs/figures/markdown.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace figures {

Table::Table(std::vector<std::string> header) : header_(std::move(header)) {}

void Table::Row(std::vector<std::string> cells) {
  // Short rows are filled with empty cells and long ones cut, so every row has the header's
  // columns.
  cells.resize(header_.size());
  rows_.push_back(std::move(cells));
}

std::string Table::Text() const {
  const auto line = [](const std::vector<std::string>& cells) {
    std::string text = "|";
    for (const std::string& cell : cells) text += " " + cell + " |";
    return text + "\n";
  };
  std::string text = line(header_);
  text += "|---|";
  for (std::size_t k = 1; k < header_.size(); ++k) text += "---:|";
  text += "\n";
  for (const auto& row : rows_) text += line(row);
  return text;
}

namespace {

std::string Printed(const char* format, int precision, long double x) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, format, precision, x);
  return buffer;
}

// The decimal exponent of x once rounded to `significant` digits.
int RoundedExponent(long double x, int significant) {
  // Read from the printed text because rounding can carry: 9.996 to 3 digits prints as 1.00e+01,
  // so the exponent is 1, not 0.
  const std::string text = Printed("%.*Le", significant - 1, x);
  return std::atoi(text.c_str() + text.find('e') + 1);
}

std::string WithTrueMinus(std::string text) {
  if (!text.empty() && text[0] == '-') text.replace(0, 1, "−");
  return text;
}

std::string Superscript(int n) {
  static constexpr std::string_view kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
  std::string text = n < 0 ? "⁻" : "";
  const std::string digits = std::to_string(std::abs(n));
  for (const char digit : digits) text += kDigits[digit - '0'];
  return text;
}

}  // namespace

std::string Fixed(long double x, int significant) {
  if (x == 0) return "0";
  const int exponent = RoundedExponent(x, significant);
  // 0.21008332 to 5 digits has exponent -1, hence 5 decimals. A negative count becomes 0, so
  // 123456 to 3 digits still shows all its whole digits.
  const int decimals = significant - 1 - exponent;
  return WithTrueMinus(Printed("%.*Lf", decimals < 0 ? 0 : decimals, x));
}

std::string Scientific(long double x, int significant) {
  if (x == 0) return "0";
  const int exponent = RoundedExponent(x, significant);
  if (exponent >= -3 && exponent <= 5) return Fixed(x, significant);
  const std::string text = Printed("%.*Le", significant - 1, x);
  return WithTrueMinus(text.substr(0, text.find('e'))) + " × 10" + Superscript(exponent);
}

std::string Percent(long double relative, int significant) {
  if (relative == 0) return "0";
  const std::string number = Scientific(100 * relative, significant);
  // Only the plus is added here; a minus is already in the number.
  return (relative > 0 ? "+" : "") + number + " %";
}

std::string Digits17(double x) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17g", x);
  return buffer;
}

std::string Digits20(double x) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.20g", x);
  return buffer;
}

std::string Hex(double x) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%a", x);
  return buffer;
}

std::string Hex(long double x) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%La", x);
  return buffer;
}

}  // namespace figures
