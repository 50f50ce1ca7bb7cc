#include "section/portable_math.h"

#include <cmath>
#include <limits>
#include <numbers>

// The polynomials and the splitting of π/2 and ln 2 are the well-known ones
// of Sun's freely distributable fdlibm (as FreeBSD and musl keep them),
// evaluated in the same order everywhere.

namespace section::portable {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// sin(x + y) for |x + y| <= π/4, y the tail of the reduced argument.
double SinKernel(double x, double y) {
  constexpr double S1 = -0x1.5555555555549p-3, S2 = 0x1.111111110F8A6p-7, S3 = -0x1.A01A019C161D5p-13,
                   S4 = 0x1.71DE357B1FE7Dp-19, S5 = -0x1.AE5E68A2B9CEBp-26, S6 = 0x1.5D93A5ACFD57Cp-33;
  const double z = x * x, w = z * z;
  const double r = S2 + z * (S3 + z * S4) + z * w * (S5 + z * S6);
  const double v = z * x;
  return x - ((z * (0.5 * y - v * r) - y) - v * S1);
}

// cos(x + y) for |x + y| <= π/4.
double CosKernel(double x, double y) {
  constexpr double C1 = 0x1.555555555554Cp-5, C2 = -0x1.6C16C16C15177p-10, C3 = 0x1.A01A019CB159p-16,
                   C4 = -0x1.27E4F809C52ADp-22, C5 = 0x1.1EE9EBDB4B1C4p-29, C6 = -0x1.8FAE9BE8838D4p-37;
  const double z = x * x, w = z * z;
  const double r = z * (C1 + z * (C2 + z * C3)) + w * w * (C4 + z * (C5 + z * C6));
  const double hz = 0.5 * z, one = 1.0 - hz;
  return one + (((1.0 - one) - hz) + (z * r - x * y));
}

// x = n·π/2 + (y0 + y1), |y0 + y1| <= π/4 (a hair more at the halfway
// points), with π/2 in three pieces of 33 bits and their tails: each
// n·piece is exact for |n| < 2^20.
struct Reduced {
  int quadrant;  // n mod 4
  double y0, y1;
};

Reduced Reduce(double x) {
  constexpr double kInvPio2 = 0x1.45F306DC9C883p-1;
  constexpr double kPio2_1 = 0x1.921FB544p+0, kPio2_1t = 0x1.0B4611A626331p-34;
  constexpr double kPio2_2 = 0x1.0B4611A6p-34, kPio2_2t = 0x1.3198A2E037073p-69;
  constexpr double kPio2_3 = 0x1.3198A2Ep-69, kPio2_3t = 0x1.B839A252049C1p-104;
  // The nearest whole number of quarter turns, halves away from zero (either
  // neighbour serves there), by conversions, which are exact here.
  const double turns = x * kInvPio2;
  const double n = static_cast<double>(static_cast<long long>(turns + (turns < 0 ? -0.5 : 0.5)));
  // The first piece and its tail; where that cancels most of x, the second
  // piece and its tail instead of the first tail, and so on, each step
  // keeping what its subtraction rounded off (fdlibm's order).
  double r = x - n * kPio2_1;
  double w = n * kPio2_1t;
  double y0 = r - w;
  // A step cancelled much of x where y0 lost 16 (then 49) of x's binary
  // places.
  const double size = std::fabs(x);
  if (std::fabs(y0) < size * 0x1p-16) {
    double t = r;
    w = n * kPio2_2;
    r = t - w;
    w = n * kPio2_2t - ((t - r) - w);
    y0 = r - w;
    if (std::fabs(y0) < size * 0x1p-49) {
      t = r;
      w = n * kPio2_3;
      r = t - w;
      w = n * kPio2_3t - ((t - r) - w);
      y0 = r - w;
    }
  }
  const double y1 = (r - y0) - w;
  const auto whole = static_cast<long long>(n);
  return {static_cast<int>(whole & 3), y0, y1};
}

constexpr double kLargestAngle = 0x1p19;

// atan x for |x| <= 1. Three halvings of the angle, x -> x/(1 + sqrt(1 + x^2)),
// bring |x| below tan(pi/32) < 0.0985; the series to x^23 then leaves a
// remainder below 0.0985^25/25 < 1e-26.
double AtanOfSmall(double x) {
  for (int k = 0; k < 3; ++k) x = x / (1 + std::sqrt(1 + x * x));
  const double x2 = x * x;
  double sum = 0;
  for (int m = 23; m >= 1; m -= 2) sum = 1.0 / m - x2 * sum;
  return 8 * x * sum;
}

}  // namespace

double Sin(double x) {
  if (!(std::fabs(x) <= kLargestAngle)) return kNaN;
  if (x == 0) return x;  // keeps the sign of zero
  const Reduced r = Reduce(x);
  switch (r.quadrant) {
    case 0:
      return SinKernel(r.y0, r.y1);
    case 1:
      return CosKernel(r.y0, r.y1);
    case 2:
      return -SinKernel(r.y0, r.y1);
    default:
      return -CosKernel(r.y0, r.y1);
  }
}

double Cos(double x) {
  if (!(std::fabs(x) <= kLargestAngle)) return kNaN;
  const Reduced r = Reduce(x);
  switch (r.quadrant) {
    case 0:
      return CosKernel(r.y0, r.y1);
    case 1:
      return -SinKernel(r.y0, r.y1);
    case 2:
      return -CosKernel(r.y0, r.y1);
    default:
      return SinKernel(r.y0, r.y1);
  }
}

double Log(double x) {
  if (std::isnan(x) || x < 0) return kNaN;
  if (x == 0) return -std::numeric_limits<double>::infinity();
  if (std::isinf(x)) return x;
  constexpr double kLn2Hi = 0x1.62E42FEEp-1, kLn2Lo = 0x1.A39EF35793C76p-33;
  constexpr double Lg1 = 0x1.5555555555593p-1, Lg2 = 0x1.999999997FA04p-2, Lg3 = 0x1.2492494229359p-2,
                   Lg4 = 0x1.C71C51D8E78AFp-3, Lg5 = 0x1.7466496CB03DEp-3, Lg6 = 0x1.39A09D078C69Fp-3,
                   Lg7 = 0x1.2F112DF3E5244p-3;
  // x = 2^k·m, √2/2 <= m < √2 (frexp and the doubling are exact).
  int k = 0;
  double m = std::frexp(x, &k);
  if (m < 0x1.6A09E667F3BCDp-1) m *= 2, k -= 1;
  // ln m = 2 atanh(s), s = f/(2 + f): f − f²/2 + s·(f²/2 + R(s²)).
  const double f = m - 1, hfsq = 0.5 * f * f, s = f / (2 + f), z = s * s, w = z * z;
  const double t1 = w * (Lg2 + w * (Lg4 + w * Lg6)), t2 = z * (Lg1 + w * (Lg3 + w * (Lg5 + w * Lg7)));
  const double R = t2 + t1, dk = k;
  return s * (hfsq + R) + dk * kLn2Lo - hfsq + f + dk * kLn2Hi;
}

double Exp(double x) {
  if (std::isnan(x)) return x;
  if (x > 0x1.62E42FEFA39EFp+9) return std::numeric_limits<double>::infinity();
  if (x < -0x1.74910D52D3051p+9) return 0;
  if (std::fabs(x) < 0x1p-28) return 1 + x;
  constexpr double kLn2Hi = 0x1.62E42FEEp-1, kLn2Lo = 0x1.A39EF35793C76p-33, kInvLn2 = 0x1.71547652B82FEp+0;
  constexpr double P1 = 0x1.555555555553Ep-3, P2 = -0x1.6C16C16BEBD93p-9, P3 = 0x1.1566AAF25DE2Cp-14,
                   P4 = -0x1.BBD41C5D26BF1p-20, P5 = 0x1.6376972BEA4D0p-25;
  // x = k·ln 2 + r, |r| <= ln 2/2, with ln 2 in two pieces (k·kLn2Hi exact).
  const double k = std::floor(x * kInvLn2 + 0.5);
  const double hi = x - k * kLn2Hi, lo = k * kLn2Lo, r = hi - lo;
  const double rr = r * r;
  const double c = r - rr * (P1 + rr * (P2 + rr * (P3 + rr * (P4 + rr * P5))));
  const double y = 1 + (r * c / (2 - c) - lo + hi);
  // 2^k·y in two steps, so that neither factor overflows on the way.
  const int whole = static_cast<int>(k);
  return std::ldexp(std::ldexp(y, whole / 2), whole - whole / 2);
}

double Pow(double x, double y) {
  if (y == 0) return 1;
  if (!(x > 0) || std::isnan(y)) return kNaN;
  return Exp(y * Log(x));
}

double Hypot(double x, double y) {
  x = std::fabs(x), y = std::fabs(y);
  if (std::isinf(x) || std::isinf(y)) return std::numeric_limits<double>::infinity();
  if (std::isnan(x) || std::isnan(y)) return kNaN;
  const double big = x > y ? x : y, small = x > y ? y : x;
  if (big == 0) return 0;
  // Where the squares could overflow or lose their bits, a power of two
  // (exact) brings the larger one near 1 first.
  if (big < 0x1p500 && (small == 0 || small > 0x1p-500)) return std::sqrt(x * x + y * y);
  int e = 0;
  std::frexp(big, &e);
  const double a = std::ldexp(big, -e), b = std::ldexp(small, -e);
  return std::ldexp(std::sqrt(a * a + b * b), e);
}

double Atan2(double y, double x) {
  if (y == 0 && x == 0) return std::signbit(x) ? std::copysign(std::numbers::pi, y) : y;
  if (std::fabs(y) <= std::fabs(x)) {
    const double angle = AtanOfSmall(y / x);
    if (x > 0) return angle;
    return std::signbit(y) ? angle - std::numbers::pi : angle + std::numbers::pi;
  }
  const double angle = AtanOfSmall(x / y);
  return y > 0 ? std::numbers::pi / 2 - angle : -std::numbers::pi / 2 - angle;
}

}  // namespace section::portable
