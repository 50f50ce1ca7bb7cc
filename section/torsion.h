#pragma once
// The Saint-Venant torsion constant J of a drawn section, by the finite
// element method, with an a posteriori estimate of its relative error.

#include <optional>

#include "section/drawing.h"

namespace section {

struct TorsionOptions {
  double targetError = 1e-6;  // relative; refinement stops when J_error reaches it
  double nu = 0.2;            // Poisson's ratio, for the flexure problems of the shear areas
  // A ring's or a solid circle's shear centre, warping constant and shear
  // areas by their closed forms, exact to a few units of rounding; false:
  // solved on the mesh as every other section's are (to test the elements).
  bool ringsInClosedForm = true;
};

// What the warping function and the flexure functions give beside J, on the
// space whose bracket of J is the one reported. Each error is an estimate.
struct WarpingProperties {
  double ys = 0, zs = 0;    // the shear centre from the centroid (Trefftz), m: y to the right, z up
  double centreError = 0;   // of ys and zs, relative to the section's extent
  double Iw = 0;            // the warping constant about the shear centre, m^6
  double IwError = 0;       // relative
  double Asy = 0, Asz = 0;  // shear areas for shear along y and along z, m^2
  double shearError = 0;    // of Asy and Asz, relative
};

// Why the solver stopped above its target, if it did.
enum class TorsionLimit {
  None,      // the target is reached
  Rounding,  // the arithmetic's rounding on this section alone is above it
  Unknowns,  // a finer space would need more than kMostTorsionUnknowns unknowns
  Degree,    // the highest degree on the finest mesh is not enough
};

// The most unknowns of one solve: a few hundred milliseconds and some
// 200 MB. The cost of a solve is known before it is built (the mesh's
// vertices, sides and elements, and the degree), so no solve goes beyond.
inline constexpr int kMostTorsionUnknowns = 150000;

struct Torsion {
  double J = 0;       // m^4
  double error = 0;   // a bound of J's relative error: the true J lies within J·(1 ± error)
  TorsionLimit limit = TorsionLimit::None;
  double target = 0;  // the relative error the solver aimed at
  // Empty where they were not computed.
  std::optional<WarpingProperties> warping;
};

Torsion SolveTorsion(const Drawing& drawing, const TorsionOptions& options = {});

}  // namespace section
