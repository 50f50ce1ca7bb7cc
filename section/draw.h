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
// (every message is listed in docs/formulas.md and pinned by the tests),
// its amounts written with the decimal point given ("1,1 m > B = 1 m").
//
// Beside the drawing come its dimension lines, one for each dimension that
// the drawing shows, marked with its box's symbol (section/svg.h draws
// them): BS, HS, BX, HX, HF and one for each kind of web (B11 + B2 for the
// one web of an open section, B11 or B11/2 and B2 or B2/(k − 1) for the
// webs of cells); B, H, D, H1 and B1 of a slab, H1 and B1 only where they
// are more than 0; R1 and R2 of a ring, R2 only where it is more than 0.

#include <optional>
#include <span>
#include <string>
#include <vector>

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

// A drawing with its dimension lines, or why there is none.
struct Drawn {
  Drawing drawing;
  std::vector<DimensionLine> dimensions;
  std::string problem;  // empty when drawn

  bool ok() const { return problem.empty(); }
};

// The most cells or voids drawn: far beyond any box or slab that is built,
// and it keeps a mistyped count from asking for millions of pieces.
inline constexpr int kMostCells = 100;
inline constexpr int kMostVoids = 100;

int DefaultCells(const RectTBoxDimensions& dimensions);

Drawn DrawRectTBox(const RectTBoxDimensions& dimensions, char32_t decimalPoint = U'.');
Drawn DrawHollowSlab(const HollowSlabDimensions& dimensions, char32_t decimalPoint = U'.');
Drawn DrawAnnular(const AnnularDimensions& dimensions, char32_t decimalPoint = U'.');

// The family's drawing from its values in the order of its boxes (the order
// of logic/families.h):
//   Shape::RectTBox    BS, HS, BX, HX, B11, B2, HF   (and `cells`)
//   Shape::HollowSlab  B, H, D, H1, B1, N
//   Shape::Annular     R1, R2
// `cells` counts for the rectangular/T/box section only. Values too few for
// the family are a message, not a read beyond them; Shape::Drawn (a section
// read from a file, section/outline.h) has no values to draw it from and is
// a message too.
Drawn Draw(Shape family, std::span<const double> values, std::optional<double> cells = std::nullopt,
           char32_t decimalPoint = U'.');

}  // namespace section
