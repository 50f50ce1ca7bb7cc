#pragma once
// The few transcendental functions the section layer needs, written with the
// operations IEEE 754 rounds correctly on every processor (+ − × ÷ and the
// square root) and exact ones (floor, frexp, ldexp, comparisons), so that the
// same arguments give the same bits on every edition of the program: the C
// libraries of glibc (x86-64, aarch64), mingw and emscripten each round
// their own sin, cos, log, exp, pow and hypot, and differ in the last place.
// (The project compiles with -ffp-contract=off, so no multiply-add is fused
// behind the formulas' back.)
//
// Accuracy: Sin, Cos, Log and Exp within 1 ulp, Hypot within 2 ulp, Atan2
// within 6 ulp (the tests hold them to long double values); Pow within about
// |y·ln x| + 2 ulp, for the mesh's geometry, where only the sameness counts.

namespace section::portable {

// |x| up to 2^19 (about 5·10^5 radians); beyond that, and for infinities and
// NaN, the result is NaN.
double Sin(double x);
double Cos(double x);

// The natural logarithm: −∞ at ±0, NaN below 0, +∞ at +∞.
double Log(double x);

// e^x: +∞ above 709.78, 0 below −745.2 (subnormal results rounded by ldexp).
double Exp(double x);

// x^y for x > 0 as e^(y·ln x); 1 for y = 0; NaN for x <= 0 or NaN.
double Pow(double x, double y);

// √(x² + y²) without overflow or underflow in between.
double Hypot(double x, double y);

// The angle of the point (x, y) in [−π, π], for finite arguments (the clipped
// integrals' arcs); the signs of zeros as C's atan2: (±0, +0) gives ±0,
// (±0, −0) gives ±π. Its three halvings of the angle, each rounded, leave
// up to 5.7 ulp (measured over 400,000 points); the integrals' last bits
// rest on these values, so they are kept.
double Atan2(double y, double x);

}  // namespace section::portable
