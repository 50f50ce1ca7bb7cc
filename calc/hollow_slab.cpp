// Hollow-core slab: a solid B x H rectangle with N voids side by side. Each
// void is a circle of diameter D cut along its horizontal diameter, the two
// halves held apart by a straight middle part of height H1, centred on the
// slab's mid-depth. Bending takes each void off as its middle rectangle plus
// two half-discs (area pi*D^2/8, own inertia 0.00686*D^4, centroid 0.2122*D
// from the diameter). Torsion treats the slab as a single-cell thin-walled
// box: top and bottom walls T1 thick, side walls T2 wide.

#include "calc/sections.h"

namespace calc {

namespace {
// The extended values nearest the decimals, as bit patterns (kPi is in
// calc/sections.h).
constexpr Ext kHalfDiscInertia = ExtFromBits(0x3FF7, 0xE0C9D9D3458CD20B);   // 0.00686: own inertia over D^4
constexpr Ext kHalfDiscCentroid = ExtFromBits(0x3FFC, 0xD94AF4F0D844D014);  // 0.2122: centroid over D
}  // namespace

void CalcHollowSlab(SectionStore& s, const HollowSlabTexts& texts, const NumberReader& read) {
  const NumericRulesScope rules;
  const Ext B = Assign(s.B, read.Read(texts.B));
  const Ext H = Assign(s.H, read.Read(texts.H));
  const Ext D = Assign(s.D, read.Read(texts.D));
  const Ext H1 = Assign(s.H1, read.Read(texts.H1));
  const Ext B1 = Assign(s.B1, read.Read(texts.B1));
  const Ext N = Assign(s.N, read.Read(texts.N));

  // The rectangle less N voids, each a disc plus its D x H1 middle part.
  Assign(s.A, B * H - (N * D) * (kPi * D / 4 + H1));
  // The rectangle's inertia less the voids' middle parts, then less the
  // half-discs, each at e from the axis: 2N of them.
  Ext II = Assign(s.II, B * H * H * H / 12 - N * D * H1 * H1 * H1 / 12);
  const Ext e = kHalfDiscCentroid * D + H1 / 2;
  II = Assign(s.II, II - (2 * N) * (kHalfDiscInertia * D * D * D * D + (kPi * D * D / 8) * e * e));

  // Wall thicknesses of the equivalent box: solid depth above and below the
  // voids, solid width at each side edge.
  const Ext T1 = Assign(s.T1, (H - D - H1) / 2);
  const Ext T2 = Assign(s.T2, (B - N * D - (N - 1) * B1) / 2);
  // Wall sum over the centreline rectangle (B - T2) x (H - T1), then Bredt's
  // formula 4 * (enclosed area)^2 / wall sum. The two divisions of the wall
  // sum are made in their written order, so that the first one faults first.
  const Ext slabs = Divide((B - T2) * 2, T1);
  const Ext sides = Divide((H - T1) * 2, T2);
  const Ext wallSum = Assign(s.IT, slabs + sides);
  Assign(s.IT, Divide((B - T2) * 4 * (B - T2) * (H - T1) * (H - T1), wallSum));
}

}  // namespace calc
