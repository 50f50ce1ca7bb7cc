/*
 * Words the sheet's numbers for reading: one function rounds a value and adds its unit, the other
 * picks a sentence by how a ratio of torsion constants compares with 1.
 */
#include "section/sheet_text.h"

#include <cmath>

#include "section/shortest_text.h"

namespace section {

std::string SheetValueText(double value, std::string_view unit, char32_t decimalPoint) {
  std::string text = PrecisionText(value, 6, decimalPoint);
  if (!unit.empty()) text += " " + std::string(unit);
  return text;
}

namespace {

// A percentage or a ratio for the sentence: two significant digits below
// 10, whole from 10 up (rounded half up).
std::string Amount(double value, char32_t decimalPoint) {
  if (value < 10) return PrecisionText(value, 2, decimalPoint);
  // 37.5 gives floor(38) = 38; the 17 digits then round nothing further.
  if (value < 1e15) return RoundedText(std::floor(value + 0.5), 17, decimalPoint);
  return RoundedText(value, 15, decimalPoint);
}

}  // namespace

std::string TorsionComparison(std::string_view legacyIT, double itOverJ, char32_t decimalPoint) {
  if (!std::isfinite(itOverJ)) return "";
  const std::string start = "IT = " + std::string(legacyIT) + " m⁴ by the formula: ";
  if (itOverJ <= 0)
    return start +
           "the formula gives no positive torsion constant here, while the exact J is positive; its IT does not "
           "describe this section.";
  // The ratio is positive here, and the wording carries the sign: 0.6 gives −40, told as 40 %
  // below.
  const double percent = (itOverJ - 1) * 100;
  std::string comparison;
  // Tested before the sides, so that 1.0004, only 0.04 % off, counts as agreement. From 2 up the
  // ratio itself is told instead of a percentage.
  if (std::fabs(percent) < 0.05)
    comparison = "agrees with the exact torsion constant J to within " + PrecisionText(0.05, 1, decimalPoint) + " %";
  else if (itOverJ < 1) comparison = "is " + Amount(-percent, decimalPoint) + " % below the exact torsion constant J";
  else if (itOverJ < 2) comparison = "is " + Amount(percent, decimalPoint) + " % above the exact torsion constant J";
  else comparison = "is " + Amount(itOverJ, decimalPoint) + " times the exact torsion constant J";
  return start + "the formula's IT " + comparison + ".";
}

}  // namespace section
