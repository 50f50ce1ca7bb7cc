#pragma once
// How a family's dimensions become a drawing (section/drawing.h).
//
// - Rectangular, T or box section: the three stacked rectangles, centred on
//   x = 0: the bottom slab BX × HX, the webs over HF, the top slab BS × HS.
//   A rectangle of zero width or thickness is absent and takes no height.
//   The webs follow `cells`:
//     0      one central web B11 + B2 wide (an open section);
//     1      one cell: two webs flush with the narrower slab's edges, B11/2
//            each when B2 = 0, otherwise B11 on the left and B2 on the right;
//     k >= 2 k cells: two outer webs B11/2 wide flush with the narrower
//            slab's edges and k − 1 inner webs B2/(k − 1) wide, the cells of
//            equal clear width.
//   Without `cells`: DefaultCells, 2 for the sections that the legacy
//   calculation takes as boxes (BS, BX and B2 all nonzero), otherwise 0.
// - Hollow-core slab: the rectangle B × H less N voids centred on mid-depth,
//   each two half-discs of diameter D held apart by a straight part H1, the
//   voids B1 apart and as far from each side face (T2).
// - Annular section: the ring between two concentric circles, R1 outside,
//   R2 inside (0: a solid circle).
//
// A drawing that cannot be made is a message instead, one line naming the
// dimensions and the amounts, e.g.
//   the voids do not fit in the slab: N·D + (N − 1)·B1 = 1.1 m > B = 1 m
// (every message is listed in docs/formulas.md and pinned by the tests).

#include <optional>
#include <string>

#include "section/drawing.h"

namespace section {

struct RectTBoxDimensions {
  double BS = 0, HS = 0, BX = 0, HX = 0, B11 = 0, B2 = 0, HF = 0;
  std::optional<double> cells;
};

struct HollowSlabDimensions {
  double B = 0, H = 0, D = 0, H1 = 0, B1 = 0, N = 0;
};

struct AnnularDimensions {
  double R1 = 0, R2 = 0;
};

// A drawing, or why there is none.
struct Drawn {
  Drawing drawing;
  std::string problem;  // empty when drawn

  bool ok() const { return problem.empty(); }
};

// The most cells or voids drawn: far beyond any box or slab that is built,
// and it keeps a mistyped count from asking for millions of pieces.
inline constexpr int kMostCells = 100;
inline constexpr int kMostVoids = 100;

int DefaultCells(const RectTBoxDimensions& dimensions);

Drawn DrawRectTBox(const RectTBoxDimensions& dimensions);
Drawn DrawHollowSlab(const HollowSlabDimensions& dimensions);
Drawn DrawAnnular(const AnnularDimensions& dimensions);

}  // namespace section
