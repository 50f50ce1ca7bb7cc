// The sheet in words: the header's examples, each kind of sentence, and the
// decimal point.

#include "section/sheet_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace section {
namespace {

// Six significant digits are kept even when they are trailing zeros, so 0.7 becomes 0.700000.
TEST(SheetValueText, RoundsToSixDigitsWithTheUnit) {
  EXPECT_EQ(SheetValueText(1.2566370614359172, "m²"), "1.25664 m²");
  EXPECT_EQ(SheetValueText(0.7, "m"), "0.700000 m");
  // With an empty unit the text ends at the number, with no trailing space.
  EXPECT_EQ(SheetValueText(1.0000761627078894e-12, ""), "1.00008E-12");
  // The given decimal point replaces the full stop; 57.76966 rounds at its sixth digit to 57,7697.
  EXPECT_EQ(SheetValueText(57.76966, "m⁴", U','), "57,7697 m⁴");
}

TEST(TorsionComparison, SetsTheFormulasITAgainstJ) {
  struct Case {
    const char* name;
    // The formula's IT divided by the exact J, so 0.6 reads as 1 - 0.6 = 40 % below.
    double ratio;
    char32_t point;
    const char* sentence;
  };
  // The value of IT is passed as text and repeated unchanged: the comma row still expects 0.36
  // here.
  const std::string start = "IT = 0.36 m⁴ by the formula: ";
  // Deviations of 0.04 % and 0.049 % count as agreement; larger ones are written to two
  // significant digits, so 0.997 gives 0.30 %.
  const Case cases[] = {
      {"agrees", 1.0004, U'.', "the formula's IT agrees with the exact torsion constant J to within 0.05 %."},
      {"agrees, below", 0.99951, U'.', "the formula's IT agrees with the exact torsion constant J to within 0.05 %."},
      {"just below", 0.997, U'.', "the formula's IT is 0.30 % below the exact torsion constant J."},
      {"below", 0.6, U'.', "the formula's IT is 40 % below the exact torsion constant J."},
      {"below, a comma", 0.958, U',', "the formula's IT is 4,2 % below the exact torsion constant J."},
      {"above", 1.25, U'.', "the formula's IT is 25 % above the exact torsion constant J."},
      {"times", 3.5, U'.', "the formula's IT is 3.5 times the exact torsion constant J."},
      {"many times", 37.5, U'.', "the formula's IT is 38 times the exact torsion constant J."},
      {"zero", 0, U'.',
       "the formula gives no positive torsion constant here, while the exact J is positive; its IT does not "
       "describe this section."},
      {"negative", -2, U'.',
       "the formula gives no positive torsion constant here, while the exact J is positive; its IT does not "
       "describe this section."},
  };
  for (const Case& c : cases) EXPECT_EQ(TorsionComparison("0.36", c.ratio, c.point), start + c.sentence) << c.name;
  // A ratio that is not finite gives an empty text, without even the opening words.
  EXPECT_EQ(TorsionComparison("0.36", std::numeric_limits<double>::infinity()), "");
  EXPECT_EQ(TorsionComparison("0.36", std::numeric_limits<double>::quiet_NaN()), "");
}

}  // namespace
}  // namespace section
