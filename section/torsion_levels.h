#pragma once
// SolveTorsion with its convergence table: each refinement step's mesh
// level, degree, unknowns and the two bounds of J, for the documents, the
// benchmark and the tests.

#include <vector>

#include "section/torsion.h"

namespace section {

struct TorsionLevel {
  int mesh = 0;      // mesh level: 0 the mesher's own, each further one halves every element
  int p = 0;         // polynomial degree
  int elements = 0;
  int unknowns = 0;  // of the stress function
  double lower = 0;  // J by the stress function: never above the true J
  double upper = 0;  // J by the warping function: never below it
};

struct TorsionRun {
  Torsion torsion;
  std::vector<TorsionLevel> levels;
};

TorsionRun SolveTorsionWithLevels(const Drawing& drawing, const TorsionOptions& options = {});

}  // namespace section
