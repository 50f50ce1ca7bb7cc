#include "section/torsion.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "section/torsion_fem.h"
#include "section/torsion_levels.h"

namespace section {

namespace {

// The bracket's midpoint is J; its half-width over the lower bound bounds the
// relative error. Below kRounding the bracket is as narrow as the arithmetic
// can tell: the quadrature and the factorisation each leave errors of a few
// parts in 10^14 (the tests measure them on sections solved exactly).
constexpr double kRounding = 1e-12;

// The refinement: degrees 2 to kHighestDegree on the mesher's mesh, then on
// meshes halved once and twice from degree kRefinedDegree, until the
// bracket is narrow enough. Beyond that the solver stops and reports the
// bracket it has (the documented limit).
constexpr int kHighestDegree = 8;
constexpr int kRefinedDegree = 6;
constexpr int kMeshLevels = 3;

}  // namespace

TorsionRun SolveTorsionWithLevels(const Drawing& drawing, const TorsionOptions& options) {
  if (!(options.targetError > 0)) throw std::invalid_argument("the torsion solver's target error must be positive");
  TorsionRun run;
  for (int level = 0; level < kMeshLevels; ++level) {
    const torsion::Mesh mesh = torsion::MeshOf(drawing, {level, true});
    for (int p = level == 0 ? 2 : kRefinedDegree; p <= kHighestDegree; ++p) {
      const torsion::Bracket bracket = torsion::SolveBracket(mesh, p);
      if (!(bracket.lower > 0) || !std::isfinite(bracket.upper))
        throw std::runtime_error("the torsion solver found no positive J");
      run.levels.push_back({level, p, static_cast<int>(mesh.elements.size()), bracket.unknowns, bracket.lower,
                            bracket.upper});
      const double lower = std::min(bracket.lower, bracket.upper), upper = std::max(bracket.lower, bracket.upper);
      run.torsion.J = (lower + upper) / 2;
      run.torsion.error = (upper - lower) / (2 * lower) + kRounding;
      if (run.torsion.error <= options.targetError) return run;
    }
  }
  return run;
}

Torsion SolveTorsion(const Drawing& drawing, const TorsionOptions& options) {
  return SolveTorsionWithLevels(drawing, options).torsion;
}

}  // namespace section
