#pragma once
// The property sheet in words, for the front ends that show it (the page's
// panel, the desktop sheet window): each value rounded for reading, and the
// legacy IT set against the exact J in a sentence. The batch tool writes the
// shortest texts instead (section/shortest_text.h).

#include <string>
#include <string_view>

namespace section {

// A value of the sheet rounded to 6 significant digits (PrecisionText), with
// its unit after a space unless it has none:
//   1.2566370614359172, "m²" -> "1.25664 m²"     0.7, "m" -> "0.700000 m"
//   1.0000761627078894e-12, "" -> "1.00008E-12"
std::string SheetValueText(double value, std::string_view unit, char32_t decimalPoint = U'.');

// How the formula's IT (as the result box shows it, `legacyIT`) stands to the
// exact J, from IT_over_J; the percentages to two significant digits below
// 10 and whole above (0.30 %, 4.2 %, 37 %), the ratio likewise from 2 up:
//   1.0004 -> "IT = 0.36 m⁴ by the formula: the formula's IT agrees with the
//              exact torsion constant J to within 0.05 %."
//   0.6    -> "... the formula's IT is 40 % below the exact torsion constant J."
//   1.25   -> "... the formula's IT is 25 % above the exact torsion constant J."
//   3.5    -> "... the formula's IT is 3.5 times the exact torsion constant J."
// An IT_over_J of 0 or below (J is always positive, so the formula's IT is
// not) gives "IT = 0 m⁴ by the formula: the formula gives no positive
// torsion constant here, while the exact J is positive; its IT does not
// describe this section."; one that is not finite, the empty text.
std::string TorsionComparison(std::string_view legacyIT, double itOverJ, char32_t decimalPoint = U'.');

}  // namespace section
