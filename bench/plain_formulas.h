#pragma once
// The three families' formulas as anyone would first write them: plain
// doubles, no section store, no fault checks, the compiler free to keep
// everything in registers. The yardstick of what the calculator's own
// arithmetic (extended format, each assignment rounded to double and checked,
// each divisor checked) costs. Same steps and order as calc/; not used for
// any result the program shows.

#include <cmath>

namespace bench::plain {

struct Results {
  double A, II, IT;
};

inline double TorsionK(double t, double b) {
  const double q = t / b;
  return (1 - 0.63 * t / b + 0.052 * q * q * q * q * q) / 3;
}

// K*b*t^3 with t the short side.
inline double RectangleTorsion(double t, double b) {
  if (std::fabs(t) > std::fabs(b)) return TorsionK(b, t) * t * b * b * b;
  return TorsionK(t, b) * b * t * t * t;
}

inline Results RectTBox(double BS, double HS, double BX, double HX, double B11, double B2, double HF) {
  const double BW = B11 + B2;
  const double A1 = BS * HS, A2 = BW * HF, A3 = BX * HX;
  const double A = A1 + A2 + A3;
  const double YC = ((HS / 2 + HF + HX) * A1 + (HF / 2 + HX) * A2 + A3 * HX / 2) / A;
  const double d1 = HX + HF + HS / 2 - YC, d2 = HF / 2 + HX - YC, d3 = HX / 2 - YC;
  const double II = BS * HS * HS * HS / 12 + d1 * A1 * d1 + BW * HF * HF * HF / 12 + d2 * A2 * d2 +
                    BX * HX * HX * HX / 12 + d3 * A3 * d3;
  double IT = 0;
  if (BS != 0 && BX != 0 && B2 != 0) {
    const double B0 = BS < BX ? BS - BW / 2 : BX - BW / 2;
    const double H0 = HS / 2 + HF + HX / 2;
    const double S0 = (1 / HS + 1 / HX) * B0 + (1 / B11 + 1 / B2) * H0;
    IT = 4 * B0 * B0 * H0 * H0 / S0;
    IT += BS > BX ? 2 * RectangleTorsion(HS, (BS - BX) / 2) : 2 * RectangleTorsion(HX, (BX - BS) / 2);
  } else {
    if (BS != 0) IT += RectangleTorsion(HS, BS);
    if (BW != 0) IT += RectangleTorsion(BW, HF);
    if (BX != 0) IT += RectangleTorsion(HX, BX);
  }
  return {A, II, IT};
}

inline Results HollowSlab(double B, double H, double D, double H1, double B1, double N) {
  constexpr double pi = 3.1415926;
  const double A = B * H - (N * D) * (pi * D / 4 + H1);
  const double e = 0.2122 * D + H1 / 2;
  const double II = B * H * H * H / 12 - N * D * H1 * H1 * H1 / 12 -
                    (2 * N) * (0.00686 * D * D * D * D + (pi * D * D / 8) * e * e);
  const double T1 = (H - D - H1) / 2;
  const double T2 = (B - N * D - (N - 1) * B1) / 2;
  const double wallSum = (B - T2) * 2 / T1 + (H - T1) * 2 / T2;
  const double IT = (B - T2) * 4 * (B - T2) * (H - T1) * (H - T1) / wallSum;
  return {A, II, IT};
}

inline Results Annular(double R1, double R2) {
  constexpr double pi = 3.1415926;
  const double A = (R1 + R2) * pi * (R1 - R2);
  const double II = (R1 * R1 + R2 * R2) * pi * (R1 * R1 - R2 * R2) / 4;
  return {A, II, 2 * II};
}

}  // namespace bench::plain
