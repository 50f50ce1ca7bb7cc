#pragma once
// Poisson's ratio nu of the material, which the shear areas take (the
// flexure problems of the section; A, the moments and J do not depend on
// it): what a valid one is, and how a text of one is read, for every front
// end that takes it (the batch tool's --nu and column nu, the page's and the
// sheet window's box, the Python module).
//
// An isotropic elastic material has a positive shear modulus G = E/(2(1+nu))
// and a positive bulk modulus K = E/(3(1-2nu)): -1 < nu < 0.5, both ends
// excluded (at 0.5 the material is incompressible, and the flexure problems
// divide by 1 + nu). Concrete's 0.2 is the default.

#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace logic {

inline constexpr double kDefaultPoissonRatio = 0.2;

// -1 < nu < 0.5; NaN is not one. The comparisons are the quiet ones: a NaN
// leaves no invalid-operation flag behind.
inline bool IsPoissonRatio(double nu) { return std::isgreater(nu, -1.0) && std::isless(nu, 0.5); }


// A nu read from a text by the boxes' number rules (TextToNumber, with the
// decimal point), or why there is none.
struct PoissonRatioRead {
  std::optional<double> nu;  // empty exactly when `problem` says why
  std::string problem;
  // The text is no number (NumberTextError's message): a front end that
  // sets a rejected text apart in its own way words it as for a box.
  bool notANumber = false;
};

// An empty text (no characters at all) is `fallback`. Leaves no
// floating-point flag set (a text beyond the doubles' range is refused in
// the extended format, before it could overflow). A text that is quoted
// in a message keeps its first `most` characters and "…" (as
// NumberTextError::ShortMessage does), for a line of a panel.
//   "0.3" -> 0.3      "" -> fallback      "-0.99" -> -0.99      "0,3" with ',' -> 0.3
//   "abc"           -> "'abc' is not a valid floating point value"
//   "0.5", "-1", "1e4932"
//                   -> "'0.5' is outside -1 < nu < 0.5 (Poisson's ratio of an
//                       isotropic material)", 0.5 written with the decimal point
PoissonRatioRead ReadPoissonRatio(std::string_view text, char32_t decimalPoint, double fallback,
                                  std::size_t most = std::numeric_limits<std::size_t>::max());

}  // namespace logic
