#pragma once
// The Saint-Venant torsion constant J of a drawn section, by the finite
// element method, with an a posteriori estimate of its relative error.

#include "section/drawing.h"

namespace section {

struct TorsionOptions {
  double targetError = 1e-6;  // relative; refinement stops when J_error reaches it
};

struct Torsion {
  double J = 0;       // m^4
  double error = 0;   // estimated relative error of J, never below the true one
};

Torsion SolveTorsion(const Drawing& drawing, const TorsionOptions& options = {});

}  // namespace section
