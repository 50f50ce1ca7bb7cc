#pragma once
// What the warping function and the flexure functions give beside J: the
// shear centre (Trefftz), the warping constant about it and the shear
// areas, from the integrals one solve gathers over its mesh
// (torsion::WarpingSums), and their error estimates from two successive
// solves (docs/formulas.md, "The warping function's properties").

#include "section/torsion.h"
#include "section/torsion_fem.h"

namespace section {

// The properties of one solve, their errors left 0. Poisson's ratio is the
// one the sums were solved for.
WarpingProperties WarpingOf(const torsion::WarpingSums& sums);

// The shear centre as the point where the resultant of the flexure
// stresses (less their torsion part) acts, from their moments: Trefftz's
// shear centre by another road (the two agree on the discrete solution to
// rounding, each flexure function's Galerkin equations tested with omega).
struct Centre {
  double ys = 0, zs = 0;
};
Centre FlexureCentreOf(const torsion::WarpingSums& sums);

// What may hide in a value besides the discretisation: the rounding of the
// sums it was made of, of the linear solutions (WarpingSums::omegaRounding,
// flexRounding) and of their loads; absolute (m for the centre, m^6 for Iw)
// and relative (the shear areas).
struct WarpingRounding {
  double centre = 0, Iw = 0, shear = 0;
};
WarpingRounding WarpingRoundingOf(const torsion::WarpingSums& sums);

// The estimates of `last` from the solve before it: kWarpingSafety times
// the change from `before`, that change first scaled by r/(1 - r) where the
// bracket of J narrowed by a ratio r above 1/2 from that solve to the last
// (r up to kSlowestRate), never below J's own relative error `jError`, and
// with the rounding added. `extent` is the section's largest extent, the
// centre's scale. Where Iw is below its own estimate it is given as 0, its
// error then relative to Ip^2/A (Ip the polar moment about the centroid).
inline constexpr double kWarpingSafety = 2;
inline constexpr double kSlowestRate = 0.9;
WarpingProperties EstimateWarping(const torsion::WarpingSums& last, const torsion::WarpingSums& before,
                                  double rate, double jError, double extent);

// The drawing's mirror axes parallel to x and y: each loop's pieces mirrored
// are pieces of the drawing, to 1e-12 of its extent (a ring is symmetric
// about both). The shear centre lies on each exactly, where the mesh, not
// symmetric itself, puts it off by its discretisation error; and so does the
// centroid, which the integrals put off by the rounding of the coordinates.
struct MirrorAxes {
  bool vertical = false, horizontal = false;
  double x = 0, y = 0;  // the axes x = x and y = y, where they are ones
};
MirrorAxes MirrorAxesOf(const Drawing& drawing);

// Where only one solve was made: every error is 1 (nothing is known of it).
WarpingProperties UnestimatedWarping(const torsion::WarpingSums& only);

// Whether every value can stand in a column: finite numbers, Iw and the
// errors at least 0, the shear areas above 0 (beyond double's range, an Iw
// of a section 10^51 m across, they are not).
bool Usable(const WarpingProperties& w);

}  // namespace section
