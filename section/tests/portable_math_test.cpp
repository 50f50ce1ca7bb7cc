// The portable sin, cos, log, exp, pow, hypot and atan2: pinned bits that every
// edition must give (the point of the module), and the error in ulps against
// the long double functions where long double is wider than double.

#include "section/portable_math.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numbers>

namespace section::portable {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kPi = std::numbers::pi;

std::uint64_t BitsOf(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// Exact cases and the edges of each function's domain.
TEST(PortableMath, GivesExactValuesAndItsDomain) {
  struct Case {
    const char* name;
    double got, expected;
  };
  const Case cases[] = {
      {"sin 0", Sin(0), 0},
      {"cos 0", Cos(0), 1},
      {"cos -0", Cos(-0.0), 1},
      {"log 1", Log(1), 0},
      {"log 0", Log(0), -kInf},
      {"log inf", Log(kInf), kInf},
      {"exp 0", Exp(0), 1},
      {"exp of -inf", Exp(-kInf), 0},
      {"exp above its range", Exp(710), kInf},
      {"exp below its range", Exp(-746), 0},
      {"pow to the 0", Pow(5, 0), 1},
      {"pow of 1", Pow(1, 0.37), 1},
      {"hypot 3 4", Hypot(3, 4), 5},
      {"hypot -3 -4", Hypot(-3, -4), 5},
      {"hypot of one side", Hypot(0.1, 0), 0.1},
      {"hypot with inf", Hypot(kInf, std::nan("")), kInf},
      {"hypot of huge sides", Hypot(3e300, 4e300), 5e300},
      {"hypot of tiny sides", Hypot(0x3p-1060, 0x4p-1060), 0x5p-1060},
      {"atan2 +0 +0", Atan2(0.0, 0.0), 0.0},
      {"atan2 -0 +0", Atan2(-0.0, 0.0), -0.0},
      {"atan2 +0 -0", Atan2(0.0, -0.0), kPi},
      {"atan2 -0 -0", Atan2(-0.0, -0.0), -kPi},
      {"atan2 +0 -1", Atan2(0.0, -1), kPi},
      {"atan2 -0 -1", Atan2(-0.0, -1), -kPi},
      {"atan2 1 0", Atan2(1, 0), kPi / 2},
      {"atan2 -1 0", Atan2(-1, 0), -kPi / 2},
      {"atan2 1 1", Atan2(1, 1), kPi / 4},
      {"atan2 -1 -1", Atan2(-1, -1), -3 * kPi / 4},
  };
  for (const Case& c : cases) EXPECT_EQ(BitsOf(c.got), BitsOf(c.expected)) << c.name << ": " << c.got;
  EXPECT_TRUE(std::signbit(Sin(-0.0)));
  for (const double bad : {Sin(kInf), Cos(-kInf), Sin(std::nan("")), Sin(0x1p20), Log(-1), Log(std::nan("")),
                           Exp(std::nan("")), Pow(-2, 0.5), Pow(0, 2)})
    EXPECT_TRUE(std::isnan(bad));
}

// The bits of the values the mesher and the quadrature rules take: the
// same on every processor and C library, whatever their own functions say
// (glibc's sin(pi/4) and exp(1), correctly rounded, are one ulp from these).
TEST(PortableMath, GivesTheSameBitsOnEveryEdition) {
  struct Case {
    const char* name;
    double got, expected;
  };
  const Case cases[] = {
      {"cos pi/4", Cos(kPi / 4), 0x1.6a09e667f3bcdp-1},
      {"sin pi/4", Sin(kPi / 4), 0x1.6a09e667f3bcdp-1},
      {"cos pi/2", Cos(kPi / 2), 0x1.1a62633145c07p-54},
      {"sin pi", Sin(kPi), 0x1.1a62633145c07p-53},
      {"cos 3pi/4", Cos(3 * kPi / 4), -0x1.6a09e667f3bccp-1},
      {"sin 7pi/4", Sin(7 * kPi / 4), -0x1.6a09e667f3bcep-1},
      {"cos 2pi", Cos(2 * kPi), 1},
      {"cos of a Gauss point", Cos(kPi * 2.75 / 8.5), 0x1.0d8884363dd82p-1},
      {"sin 1e5", Sin(1e5), 0x1.24daa9c527e96p-5},
      {"log 2", Log(2), 0x1.62e42fefa39efp-1},
      {"log 10", Log(10), 0x1.26bb1bbb55516p+1},
      {"log 1e-300", Log(1e-300), -0x1.5963447f87fb5p+9},
      {"exp 1", Exp(1), 0x1.5bf0a8b14576ap+1},
      {"exp -700", Exp(-700), 0x1.14f2b0fb9307fp-1010},
      {"pow 10^(1/3)", Pow(10, 1.0 / 3), 0x1.13c484138704fp+1},
      {"atan2 0.3 0.4", Atan2(0.3, 0.4), 0x1.4978fa3269eep-1},
      {"atan2 -1 -2", Atan2(-1, -2), -0x1.56c6e7397f5aep+1},
      {"atan2 steep", Atan2(3, 1e-3), 0x1.9209dcdc8c77ap+0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BitsOf(c.got), BitsOf(c.expected)) << c.name << ": " << std::hexfloat << c.got << " against "
                                                   << c.expected;
}

// |got - reference| in units of the last place of the double nearest the
// reference.
double UlpError(double got, long double reference) {
  const double nearest = static_cast<double>(reference);
  const double ulp = std::nextafter(std::fabs(nearest), kInf) - std::fabs(nearest);
  return static_cast<double>(std::fabs(static_cast<long double>(got) - reference) / ulp);
}

// Arguments spread over each function's working range (a fixed sequence:
// the same cases everywhere) and the hard ones: near multiples of pi/2, near
// 1, near the ends of the ranges.
TEST(PortableMath, LiesWithinAnUlpOfTheLongDoubleFunctions) {
  if (std::numeric_limits<long double>::digits < 64) GTEST_SKIP() << "long double is no wider than double here";
  // The reference must itself be good: mingw-w64's sinl and cosl (the x87
  // unit's fsin and fcos) lose digits near the multiples of pi, 43 ulps of
  // the double at -56.548682530827691, where glibc's are within an ulp (and
  // this module within 0.76). There the pinned bits above hold the values.
#ifdef _WIN32
  const bool trigonometry = false;
#else
  const bool trigonometry = true;
#endif
  double worstSin = 0, worstCos = 0, worstLog = 0, worstExp = 0, worstHypot = 0, worstAtan2 = 0;
  std::uint64_t state = 0x9E3779B97F4A7C15u;
  const auto next = [&state] {  // uniform in [0, 1)
    state = state * 6364136223846793005u + 1442695040888963407u;
    return static_cast<double>(state >> 11) * 0x1p-53;
  };
  for (int k = 0; k < 200000; ++k) {
    const double angle = (next() - 0.5) * 64 * kPi;
    worstSin = std::max(worstSin, UlpError(Sin(angle), std::sin(static_cast<long double>(angle))));
    worstCos = std::max(worstCos, UlpError(Cos(angle), std::cos(static_cast<long double>(angle))));
    const double positive = std::ldexp(1 + next(), static_cast<int>(next() * 2000) - 1000);
    worstLog = std::max(worstLog, UlpError(Log(positive), std::log(static_cast<long double>(positive))));
    const double nearOne = 1 + (next() - 0.5) * 1e-3;
    worstLog = std::max(worstLog, UlpError(Log(nearOne), std::log(static_cast<long double>(nearOne))));
    const double power = (next() - 0.5) * 1400;
    worstExp = std::max(worstExp, UlpError(Exp(power), std::exp(static_cast<long double>(power))));
    const double x = (next() - 0.5) * 8, y = (next() - 0.5) * std::ldexp(1.0, static_cast<int>(next() * 40) - 20);
    worstHypot = std::max(worstHypot, UlpError(Hypot(x, y), std::hypot(static_cast<long double>(x),
                                                                          static_cast<long double>(y))));
    // Both signs, both octants' sides of the diagonal, and the small angles.
    const double ay = (next() - 0.5) * std::ldexp(1.0, static_cast<int>(next() * 60) - 30), ax = next() - 0.5;
    worstAtan2 = std::max(worstAtan2, UlpError(Atan2(ay, ax), std::atan2(static_cast<long double>(ay),
                                                                          static_cast<long double>(ax))));
    worstAtan2 = std::max(worstAtan2, UlpError(Atan2(ax, ay), std::atan2(static_cast<long double>(ax),
                                                                          static_cast<long double>(ay))));
  }
  for (int k = -40; k <= 40; ++k)
    for (const double offset : {-1e-9, 0.0, 1e-9}) {
      const double angle = k * kPi / 2 + offset;
      if (k % 2 == 0 && offset == 0) continue;  // sin of the double nearest k pi/2 is below the ulps of zero
      worstSin = std::max(worstSin, UlpError(Sin(angle), std::sin(static_cast<long double>(angle))));
      if (k % 2 != 0 && offset == 0) continue;
      worstCos = std::max(worstCos, UlpError(Cos(angle), std::cos(static_cast<long double>(angle))));
    }
  if (trigonometry) {
    EXPECT_LE(worstSin, 1.0);
    EXPECT_LE(worstCos, 1.0);
  } else {
    std::printf("sin and cos not checked against this system's long double functions\n");
  }
  EXPECT_LE(worstLog, 1.0);
  EXPECT_LE(worstExp, 1.0);
  EXPECT_LE(worstHypot, 2.0);
  EXPECT_LE(worstAtan2, 6.0);
  std::printf("worst errors in ulps: sin %.3f, cos %.3f, log %.3f, exp %.3f, hypot %.3f, atan2 %.3f\n", worstSin,
              worstCos, worstLog, worstExp, worstHypot, worstAtan2);
}

}  // namespace
}  // namespace section::portable
