#pragma once
// The three families' formulas as anyone would first write them: no section
// store, no fault checks, the compiler free to keep everything in registers.
// In plain doubles (T = double) they are the yardstick of what the
// calculator's own arithmetic costs: the extended format, each assignment
// rounded to double and checked, each divisor checked. In long double they
// tell the part of that cost which is the x87 unit's alone. Same steps and
// order as calc/; not used for any result the program shows.

#include <cmath>

namespace bench::plain {

struct Results {
  double A, II, IT;
};

// A decimal constant in the type of the evaluation.
template <typename T>
constexpr T C(long double value) {
  return static_cast<T>(value);
}

template <typename T>
T TorsionK(T t, T b) {
  const T q = t / b;
  return (1 - C<T>(0.63L) * t / b + C<T>(0.052L) * q * q * q * q * q) / 3;
}

// K*b*t^3 with t the short side.
template <typename T>
T RectangleTorsion(T t, T b) {
  if (std::fabs(t) > std::fabs(b)) return TorsionK(b, t) * t * b * b * b;
  return TorsionK(t, b) * b * t * t * t;
}

template <typename T>
Results RectTBox(T BS, T HS, T BX, T HX, T B11, T B2, T HF) {
  const T BW = B11 + B2;
  const T A1 = BS * HS, A2 = BW * HF, A3 = BX * HX;
  const T A = A1 + A2 + A3;
  const T YC = ((HS / 2 + HF + HX) * A1 + (HF / 2 + HX) * A2 + A3 * HX / 2) / A;
  const T d1 = HX + HF + HS / 2 - YC, d2 = HF / 2 + HX - YC, d3 = HX / 2 - YC;
  const T II = BS * HS * HS * HS / 12 + d1 * A1 * d1 + BW * HF * HF * HF / 12 + d2 * A2 * d2 +
               BX * HX * HX * HX / 12 + d3 * A3 * d3;
  T IT = 0;
  if (BS != 0 && BX != 0 && B2 != 0) {
    const T B0 = BS < BX ? BS - BW / 2 : BX - BW / 2;
    const T H0 = HS / 2 + HF + HX / 2;
    const T S0 = (1 / HS + 1 / HX) * B0 + (1 / B11 + 1 / B2) * H0;
    IT = 4 * B0 * B0 * H0 * H0 / S0;
    IT += BS > BX ? 2 * RectangleTorsion(HS, (BS - BX) / 2) : 2 * RectangleTorsion(HX, (BX - BS) / 2);
  } else {
    if (BS != 0) IT += RectangleTorsion(HS, BS);
    if (BW != 0) IT += RectangleTorsion(BW, HF);
    if (BX != 0) IT += RectangleTorsion(HX, BX);
  }
  return {static_cast<double>(A), static_cast<double>(II), static_cast<double>(IT)};
}

template <typename T>
Results HollowSlab(T B, T H, T D, T H1, T B1, T N) {
  constexpr T pi = C<T>(3.1415926L);
  const T A = B * H - (N * D) * (pi * D / 4 + H1);
  const T e = C<T>(0.2122L) * D + H1 / 2;
  const T II = B * H * H * H / 12 - N * D * H1 * H1 * H1 / 12 -
               (2 * N) * (C<T>(0.00686L) * D * D * D * D + (pi * D * D / 8) * e * e);
  const T T1 = (H - D - H1) / 2;
  const T T2 = (B - N * D - (N - 1) * B1) / 2;
  const T wallSum = (B - T2) * 2 / T1 + (H - T1) * 2 / T2;
  const T IT = (B - T2) * 4 * (B - T2) * (H - T1) * (H - T1) / wallSum;
  return {static_cast<double>(A), static_cast<double>(II), static_cast<double>(IT)};
}

template <typename T>
Results Annular(T R1, T R2) {
  constexpr T pi = C<T>(3.1415926L);
  const T A = (R1 + R2) * pi * (R1 - R2);
  const T II = (R1 * R1 + R2 * R2) * pi * (R1 * R1 - R2 * R2) / 4;
  return {static_cast<double>(A), static_cast<double>(II), static_cast<double>(2 * II)};
}

}  // namespace bench::plain
