#pragma once
// The earlier reference solver of docs/formulas.md, kept as the torsion
// benchmark's baseline (bench/torsion_bench.cpp): the torsional moment of
// inertia by Saint-Venant's theory on a square grid.
//
// Prandtl's stress function phi solves  -laplace(phi) = 2  in the material,
// phi = 0 on the outer boundary, and phi = c_k (a constant of its own) over
// each enclosed void k, the c_k being those that make the shear flow round
// each void consistent (Bredt's circulation condition). Then
//   IT = 2 * integral of phi over the whole section, voids included.
// Equivalently, IT is the maximum over all such phi of
//   4 * integral(phi) - integral(|grad phi|^2),
// which is what the solver maximises: bilinear finite elements on the grid's
// square cells, each void's nodes tied into one unknown. The discrete maximum
// lies below the exact one and approaches it as the grid is refined (about as
// h^2 on straight-edged sections; curved void boundaries are drawn as
// staircases, which costs accuracy of order h/wall thickness).
//
// A void that touches the outer boundary, even at a corner of a cell, is not
// enclosed: the section is then open there, and the void is outside.

#include <functional>

namespace figures {

// A cross-section drawn on a grid of square cells of side h covering the
// rectangle [0, width] x [0, height]; a cell is material when `material`
// holds at its centre.
struct GridSection {
  double width = 0;
  double height = 0;
  double h = 0;
  std::function<bool(double x, double y)> material;
};

struct TorsionSolution {
  double IT = 0;       // m^4
  int voids = 0;       // enclosed voids found
  int unknowns = 0;
  int iterations = 0;  // of the conjugate gradients
};

TorsionSolution SolveSaintVenantTorsion(const GridSection& section);

}  // namespace figures
