#pragma once
// Torsion constants known exactly: the values the solver is tested,
// benchmarked and documented against. They are references, computed with
// the C library's exp and pow, and take no part in the sheet's own results
// (which use section/portable_math for the same bits everywhere).

#include <cmath>
#include <numbers>

namespace section::exact {

// Saint-Venant's series for a rectangle b long and t thick (t <= b), with the
// slowly falling part summed in closed form: the sum over odd n of 1/n^5 is
// (31/32) zeta(5) = 1.00452376279513961613... (mpmath), and only
// -sum (1 - tanh(n pi b / 2t)) / n^5 is added, whose terms fall as
// e^(-n pi b / t).
inline double RectangleJ(double b, double t) {
  constexpr double kPi = std::numbers::pi;
  constexpr double kOddZeta5 = 0x1.01287825428e7p+0;
  double remainder = 0;
  for (int n = 1; n < 40; n += 2) remainder += 2 / (std::exp(n * kPi * b / t) + 1) / std::pow(n, 5);  // 1 - tanh
  return t * t * t * b / 3 * (1 - 192 / std::pow(kPi, 5) * (t / b) * (kOddZeta5 - remainder));
}

// A ring between the radii R1 > R2 (R2 = 0: the solid circle): its polar
// moment, pi (R1^4 - R2^4) / 2, with the difference factored,
// (R1 - R2)(R1 + R2)(R1^2 + R2^2), so that a thin wall keeps its digits
// (R1 - R2 is exact for the radii of thin rings, by Sterbenz's lemma).
inline double RingJ(double R1, double R2) {
  return std::numbers::pi * ((R1 - R2) * (R1 + R2) * (R1 * R1 + R2 * R2)) / 2;
}

}  // namespace section::exact
