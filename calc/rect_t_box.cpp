// Rectangular, T or box section.
//
// Up to three rectangles stacked from the bottom face: the bottom flange
// BX x HX, the webs BW x HF (BW = B11 + B2), the top flange BS x HS. A and II
// are parallel-axis sums about the centroid. IT comes from the closed
// thin-walled formula for a box with webs between its cells (BS, BX and B2
// all nonzero), and otherwise from the sum of the rectangles' own torsion.
//
// Each quantity is also held in a local of type Ext (named as in the store)
// so that every operation of a formula runs in the extended format; `Assign`
// rounds a formula's value to double as the store holds it.

#include <cmath>

#include "calc/sections.h"

namespace calc {

namespace {

// The extended values nearest the decimals, as bit patterns.
constexpr Ext k063 = ExtFromBits(0x3FFE, 0xA147AE147AE147AE);   // 0.63
constexpr Ext k0052 = ExtFromBits(0x3FFA, 0xD4FDF3B645A1CAC1);  // 0.052

// The torsional moment of inertia K*b*t^3 of a rectangle with sides t and b,
// times `factor` (2 for the two overhangs, 1 for a single rectangle; 1*K is
// exact, so the factor 1 changes no bit), added to IT. The coefficient holds
// for t the short side: where t is the longer one the two swap roles,
// K = TorsionK(b, t) and the term is K*t*b^3; otherwise it is exactly
// K*b*t*t*t with K = TorsionK(t, b).
Ext WithRectangleTorsion(Ext factor, double t, double b, Ext IT) {
  if (std::fabs(t) > std::fabs(b)) {
    const Ext K = TorsionK(b, t);
    return factor * K * t * b * b * b + IT;
  }
  const Ext K = TorsionK(t, b);
  return factor * K * b * t * t * t + IT;
}

void ClosedFormula(SectionStore& s) {
  const Ext BS = s.BS, HS = s.HS, BX = s.BX, HX = s.HX, B11 = s.B11, B2 = s.B2, HF = s.HF;
  const Ext BW = s.BW;
  // Centreline of the walls: the narrower slab's width less half the total
  // web width, and the height between the slabs' mid-planes.
  const Ext B0 = BS < BX ? Assign(s.B0, BS - BW / 2) : Assign(s.B0, BX - BW / 2);
  const Ext H0 = Assign(s.H0, HS / 2 + HF + HX / 2);
  // Wall sum: each slab B0 long, each web group H0 high, over its thickness.
  const Ext topSlab = Divide(1, HS);
  const Ext bottomSlab = Divide(1, HX);
  const Ext outerWebs = Divide(1, B11);
  const Ext innerWebs = Divide(1, B2);
  const Ext S0 = Assign(s.S0, (topSlab + bottomSlab) * B0 + (outerWebs + innerWebs) * H0);
  // Bredt's formula: 4 * (enclosed area)^2 / wall sum.
  Ext IT = Assign(s.IT, Divide(4 * B0 * B0 * H0 * H0, S0));
  // The two overhangs of the wider slab beyond the narrower one.
  if (BS > BX) {
    const double b = Store((BS - BX) / 2);
    IT = Assign(s.IT, WithRectangleTorsion(2, s.HS, b, IT));
  } else {
    const double b = Store((BX - BS) / 2);
    IT = Assign(s.IT, WithRectangleTorsion(2, s.HX, b, IT));
  }
}

void OpenFormula(SectionStore& s) {
  Ext IT = Assign(s.IT, 0);
  // A flange is skipped by its width and the webs by their total width; the
  // webs' height is their long side, their total width the short one.
  if (s.BS != 0) IT = Assign(s.IT, WithRectangleTorsion(1, s.HS, s.BS, IT));
  if (s.BW != 0) IT = Assign(s.IT, WithRectangleTorsion(1, s.BW, s.HF, IT));
  if (s.BX != 0) IT = Assign(s.IT, WithRectangleTorsion(1, s.HX, s.BX, IT));
}

}  // namespace

double TorsionK(double t, double b) {
  const Ext slope = Divide(k063 * t, b);
  const Ext q = Divide(t, b);
  return Store((1 - slope + k0052 * q * q * q * q * q) / 3);
}

void CalcRectTBox(SectionStore& s, const RectTBoxTexts& texts, const NumberReader& read) {
  const NumericRulesScope rules;
  const Ext BS = Assign(s.BS, read.Read(texts.BS));
  const Ext HS = Assign(s.HS, read.Read(texts.HS));
  const Ext BX = Assign(s.BX, read.Read(texts.BX));
  const Ext HX = Assign(s.HX, read.Read(texts.HX));
  const Ext B11 = Assign(s.B11, read.Read(texts.B11));
  const Ext B2 = Assign(s.B2, read.Read(texts.B2));
  const Ext HF = Assign(s.HF, read.Read(texts.HF));

  const Ext BW = Assign(s.BW, B11 + B2);
  const Ext A1 = Assign(s.A1, BS * HS);
  const Ext A2 = Assign(s.A2, BW * HF);
  const Ext A3 = Assign(s.A3, BX * HX);
  const Ext A = Assign(s.A, A1 + A2 + A3);
  // First moment of area about the bottom face, then the centroid height.
  Ext YC = Assign(s.YC, (HS / 2 + HF + HX) * A1 + (HF / 2 + HX) * A2 + A3 * HX / 2);
  YC = Assign(s.YC, Divide(YC, A));
  // Each rectangle's own inertia plus its parallel-axis term; d1, d2 and d3
  // are the heights of the rectangles' centroids above the section's.
  const Ext d1 = HX + HF + HS / 2 - YC;
  Ext II = Assign(s.II, BS * HS * HS * HS / 12 + d1 * A1 * d1);
  const Ext d2 = HF / 2 + HX - YC;
  II = Assign(s.II, BW * HF * HF * HF / 12 + II + d2 * A2 * d2);
  const Ext d3 = HX / 2 - YC;
  II = Assign(s.II, BX * HX * HX * HX / 12 + II + d3 * A3 * d3);

  // A box with webs between its cells takes the thin-walled closed formula;
  // I-, T- and single rectangles the open one.
  if (s.BS != 0 && s.BX != 0 && s.B2 != 0)
    ClosedFormula(s);
  else
    OpenFormula(s);
}

}  // namespace calc
