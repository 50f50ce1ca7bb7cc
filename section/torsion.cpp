#include "section/torsion.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "section/integrals.h"
#include "section/mesher.h"
#include "section/resolution.h"
#include "section/portable_math.h"
#include "section/torsion_fem.h"
#include "section/torsion_levels.h"
#include "section/warping.h"

namespace section {

namespace {

// The bracket's midpoint is J; its half-width over the lower bound bounds the
// relative error. The bracket is widened first by what the arithmetic may
// have moved each bound (Bracket::lowerRounding, upperRounding, from the
// sizes of the terms of each functional), and by kQuadrature, the relative
// accuracy of the elements' integrals (Gauss rules well beyond the degree on
// blended and bilinear maps: the tests hold the mesh's area and moments to
// it).
constexpr double kQuadrature = 1e-13;

// The refinement: degrees from 2 up to kHighestDegree on the mesher's mesh,
// then on meshes halved once and twice from degree kRefinedDegree, until the
// bracket is narrow enough; a step may skip degrees that the rate of the
// last step says cannot reach the target. Beyond that the solver stops and reports the
// bracket it has (the documented limit).
constexpr int kHighestDegree = 8;
constexpr int kRefinedDegree = 6;
constexpr int kMeshLevels = 3;
// The bracket narrows by a factor of 0.02 to 0.2 a degree on the meshes of
// every family (the rectangles fastest, the corners and thin walls of the
// others slower as the degree rises, the curved slabs slowest at the low
// degrees): the first step assumes 0.1, the next ones take the rate they
// measured.
constexpr double kFirstRate = 0.1;
// The elements of the mesher's own mesh: beyond them the section is not
// solved (a drawing of several hundred cells or voids of fine detail).
constexpr std::size_t kMostElements = 50000;

// The mesh must cover the drawing: where the drawing has its boundary loops,
// the mesh's area agrees with theirs (Green's theorem, exact) to far below
// the solver's target, or the mesher has drawn another section.
void CheckCoverage(const Drawing& drawing, torsion::MeshSolver& solver) {
  if (drawing.loops.empty()) return;
  const double exact = Moment(drawing, Line::Horizontal, 0, 0);
  const double meshed = solver.Area();
  // Both sums keep their digits relative to the extent's square, not to
  // the area of a thin ring or wall, whose loops' integrals nearly cancel.
  const double size = Extent(drawing);
  if (!(std::fabs(meshed - exact) <= std::max(1e-10 * std::fabs(exact), 1e-14 * size * size)))
    throw std::logic_error("the torsion mesh does not cover the drawing");
}

// The warping function's and the flexure functions' sums of the last two
// solves, and how much the bracket of J narrowed from the one to the other.
struct WarpingHistory {
  std::optional<torsion::WarpingSums> last, before;
  double lastGap = 0, beforeGap = 0;

  void Add(const std::optional<torsion::WarpingSums>& sums, double gap) {
    before = last, beforeGap = lastGap;
    last = sums, lastGap = gap;
  }
  // The estimates compare two solves: where J needed one (the ring's
  // warping function is 0 from the start), the next degree's warping and
  // flexure functions are solved for them (J stays the first one's; the
  // rate of the step is not known, taken as fast).
  void Complete(torsion::MeshSolver& solver, int p, std::optional<double> nu) {
    if (nu && !before && p < kHighestDegree && solver.Nodes(p + 1) <= kMostTorsionUnknowns)
      Add(solver.SolveWarping(p + 1, *nu), 0);
  }
};

// A ring's or a solid circle's: the warping function is 0, so the shear
// centre is the centre and Iw = 0, exactly; the shear areas are the
// energy-equivalent ones of the exact flexure stresses, A·6(1 + ν)²(1 + m²)²
// /((7 + 14ν + 8ν²)(1 + m²)² + 4(5 + 10ν + 4ν²)m²), m = R2/R1 (a sum of
// positive terms: some ten roundings, kRingRounding). Empty for any other
// drawing.
constexpr double kRingRounding = 1e-14;
std::optional<WarpingProperties> RingWarping(const Drawing& drawing, double nu) {
  const std::optional<Circles> circles = ConcentricCircles(drawing);
  if (!circles) return std::nullopt;
  const double m = circles->inner / circles->outer, m2 = m * m, s = (1 + m2) * (1 + m2);
  const double k = 6 * (1 + nu) * (1 + nu) * s / ((7 + 14 * nu + 8 * nu * nu) * s + 4 * (5 + 10 * nu + 4 * nu * nu) * m2);
  WarpingProperties w;
  w.Asy = w.Asz = IntegralsOf(*circles).area * k;
  w.shearError = kRingRounding;
  return w;
}

// The refinement of J, the warping sums of its solves kept in `history`
// (none without `nu`).
TorsionRun Refine(const Drawing& drawing, const TorsionOptions& options, std::optional<double> nu,
                  WarpingHistory& history) {
  if (!(options.targetError > 0)) throw std::invalid_argument("the torsion solver's target error must be positive");
  TorsionRun run;
  run.torsion.target = options.targetError;
  for (int level = 0; level < kMeshLevels; ++level) {
    if (level > 0 && 4 * run.levels.back().unknowns > kMostTorsionUnknowns) {
      run.torsion.limit = TorsionLimit::Unknowns;
      break;
    }
    const torsion::Mesh mesh = torsion::MeshLoops(drawing, level);
    if (mesh.elements.size() > kMostElements)
      throw std::invalid_argument("the torsion mesh would need " + std::to_string(mesh.elements.size()) +
                                  " elements, more than the " + std::to_string(kMostElements) + " it may have");
    torsion::MeshSolver solver(mesh);
    if (level == 0) CheckCoverage(drawing, solver);
    double previousGap = 0;
    int previousDegree = 0;
    for (int p = level == 0 ? 2 : kRefinedDegree; p <= kHighestDegree;) {
      // The unknowns of degree p, known before it is built: each vertex,
      // p − 1 a side, (p − 1)² an element.
      if (solver.Nodes(p) > kMostTorsionUnknowns && !(level == 0 && p == 2)) {
        // Beyond the limit: on the mesher's own mesh the highest degree
        // above the last that stays within it, if there is one (a narrower
        // bracket than stopping here); otherwise the bracket as it is.
        int within = p - 1;
        while (level == 0 && within > previousDegree && solver.Nodes(within) > kMostTorsionUnknowns) --within;
        if (level > 0 || within <= previousDegree) {
          run.torsion.limit = TorsionLimit::Unknowns;
          return run;
        }
        p = within;
      }
      const torsion::Bracket bracket = solver.Solve(p, nu);
      if (!(bracket.lower > 0) || !std::isfinite(bracket.upper))
        throw std::runtime_error("the torsion solver found no positive J");
      history.Add(bracket.warping, (bracket.upper - bracket.lower) / bracket.lower);
      run.levels.push_back({level, p, static_cast<int>(mesh.elements.size()), bracket.unknowns, bracket.lower,
                            bracket.upper});
      const double lower = std::min(bracket.lower, bracket.upper) - bracket.lowerRounding - kQuadrature * bracket.lower,
                   upper = std::max(bracket.lower, bracket.upper) + bracket.upperRounding + kQuadrature * bracket.upper;
      double J = (lower + upper) / 2, error = (upper - lower) / (2 * lower);
      if (!(lower > 0)) {
        // The arithmetic cannot tell J from 0 on this mesh: the bracket from
        // 0, which no finer degree narrows enough to serve.
        J = upper / 2;
        error = 1;
      }
      // A step whose rounding leaves a wider bracket than an earlier one's
      // (a higher degree across a wall thin enough for the conditioning to
      // show) does not replace it: the narrowest bracket is the one written.
      if (run.levels.size() == 1 || error < run.torsion.error) {
        run.torsion.J = J;
        run.torsion.error = error;
      }
      if (run.torsion.error <= options.targetError) {
        run.torsion.limit = TorsionLimit::None;
        history.Complete(solver, p, nu);
        return run;
      }
      // No space narrows the bracket below what the rounding leaves.
      const double rounding = (bracket.lowerRounding + bracket.upperRounding) / (2 * bracket.lower) + kQuadrature;
      if (rounding > options.targetError / 2) {
        run.torsion.limit = TorsionLimit::Rounding;
        history.Complete(solver, p, nu);
        return run;
      }
      run.torsion.limit = TorsionLimit::Degree;
      // The next degree: as many up as the last step's rate of convergence
      // a degree says the target needs, one at least and three at most. The
      // rate mostly slows as the degree rises (the corners' singular parts
      // take over), so a degree short of the estimate would mostly be solved
      // in vain. Before there is a rate (or when the last step did not
      // narrow the bracket), kFirstRate: straight to the degree it says, if
      // that is at most three up; otherwise one up, to measure the rate.
      const double gap = error;
      int step = 1;
      if (previousGap > gap && gap > 0) {
        const double rate = portable::Log(gap / previousGap) / (p - previousDegree);
        step = std::clamp(static_cast<int>(std::ceil(portable::Log(options.targetError / gap) / rate)), 1, 3);
      } else {
        const double needed = std::ceil(portable::Log(options.targetError / gap) / portable::Log(kFirstRate));
        if (needed <= 3) step = std::max(1, static_cast<int>(needed));
      }
      previousGap = gap;
      previousDegree = p;
      if (p == kHighestDegree) break;
      p = std::min(p + step, kHighestDegree);
    }
  }
  return run;
}

}  // namespace

TorsionRun SolveTorsionWithLevels(const Drawing& drawing, const TorsionOptions& options) {
  if (!(options.nu > -1 && options.nu <= 0.5))
    throw std::invalid_argument("Poisson's ratio must lie above -1 and at most 0.5");
  const std::optional<WarpingProperties> ring = options.ringsInClosedForm ? RingWarping(drawing, options.nu) : std::nullopt;
  WarpingHistory history;
  TorsionRun run = Refine(drawing, options, ring ? std::nullopt : std::optional<double>(options.nu), history);
  if (ring) {
    run.torsion.warping = ring;
  } else if (history.last && history.before) {
    const double rate = history.beforeGap > 0 ? history.lastGap / history.beforeGap : 1;
    run.torsion.warping = EstimateWarping(*history.last, *history.before, rate, run.torsion.error, Extent(drawing));
  } else if (history.last) {
    run.torsion.warping = UnestimatedWarping(*history.last);
  }
  // Beyond double's range, none.
  if (run.torsion.warping && !Usable(*run.torsion.warping)) run.torsion.warping.reset();
  if (run.torsion.warping) {
    const MirrorAxes axes = MirrorAxesOf(drawing);
    if (axes.vertical) run.torsion.warping->ys = 0;
    if (axes.horizontal) run.torsion.warping->zs = 0;
  }
  return run;
}

Torsion SolveTorsion(const Drawing& drawing, const TorsionOptions& options) {
  return SolveTorsionWithLevels(drawing, options).torsion;
}

}  // namespace section
