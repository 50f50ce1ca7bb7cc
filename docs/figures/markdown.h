#pragma once
// Small helpers that write the figures of docs/formulas.md: Markdown tables,
// and numbers to a chosen number of significant digits. Every text is made
// in the C locale's terms ("." as the decimal point), whatever the process's
// locale.

#include <string>
#include <vector>

namespace figures {

// A Markdown table; the first column is aligned left, the others right.
class Table {
 public:
  explicit Table(std::vector<std::string> header);
  void Row(std::vector<std::string> cells);
  std::string Text() const;

 private:
  std::vector<std::string> header_;
  std::vector<std::vector<std::string>> rows_;
};

// x in fixed notation to `significant` digits: Fixed(0.21008332, 5) = "0.21008".
std::string Fixed(long double x, int significant);

// x as "d.dd × 10⁻ⁿ" to `significant` digits, or in fixed notation when its
// exponent lies from -3 to 5: Scientific(-1.1438e-8, 3) = "−1.14 × 10⁻⁸".
std::string Scientific(long double x, int significant);

// A relative difference in percent, signed: Percent(0.00123) = "+0.123 %".
std::string Percent(long double relative, int significant = 3);

// The double to 17 significant digits, enough to tell every double apart.
std::string Digits17(double x);

// The double to 20 significant digits, to show where it lies between two
// decimals: 0.15 -> "0.14999999999999999445".
std::string Digits20(double x);

// The double as a C99 hexadecimal literal: 0.1 -> "0x1.999999999999ap-4".
std::string Hex(double x);
std::string Hex(long double x);

}  // namespace figures
