// The torsion solver's benchmark (scripts/bench.sh, figures in
// docs/performance.md): for sections of every family, with walls down to
// 1:200, the median time of a solve on one core, the degree and unknowns it
// took, its error bound and, where the exact J is known, the true error; the
// peak memory of the process; and the earlier square-grid solver on the same
// sections, its error against the new J and its time.
//
//   torsion_bench [REPETITIONS]     (default 5)

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "bench/grid_torsion.h"
#include "section/draw.h"
#include "section/exact_torsion.h"
#include "section/torsion_levels.h"

namespace {

using section::exact::RectangleJ;
using section::exact::RingJ;

// One benchmark row. The drawing is made when the table is built, so a section that could not be
// drawn shows up only when main tests drawn.ok(). Where exact holds a value, main divides by it,
// so it must not be zero; left empty, the true-error column stays blank.
struct Case {
  std::string family, name;
  section::Drawn drawn;
  std::optional<double> exact;
};

section::Drawn Box(double BS, double HS, double BX, double HX, double B11, double B2, double HF,
                   std::optional<double> cells = {}) {
  return section::DrawRectTBox({BS, HS, BX, HX, B11, B2, HF, cells});
}
// The two slab depths t are taken off the 1.2 height, so the outline stays 2.4 × 1.2 whatever t
// is: t = 0.006 leaves HF = 1.188 and gives walls of 1.2 / 0.006 = 200, the 1:200 of the names.
section::Drawn TwoCell(double t) { return Box(2.4, t, 2.4, t, 2 * t, t, 1.2 - 2 * t); }
section::Drawn OneCell(double t) { return Box(2.4, t, 2.4, t, 2 * t, 0, 1.2 - 2 * t, 1); }
// Only one flange here (BX and HX are 0), so t comes off the height once: t = 0.05 gives HF =
// 1.15.
section::Drawn Tee(double t) { return Box(2.4, t, 0, 0, t, 0, 1.2 - t); }

// The order of the rows matters: main's grid comparison picks its sections by their index in this
// list, so a row inserted before the end shifts what it compares.
std::vector<Case> Cases() {
  return {
      {"rect/T/box", "rectangle 1 × 1", Box(0, 0, 0, 0, 1, 0, 1), RectangleJ(1, 1)},
      {"rect/T/box", "rectangle 10 × 1", Box(0, 0, 0, 0, 10, 0, 1), RectangleJ(10, 1)},
      {"rect/T/box", "rectangle 200 × 1", Box(0, 0, 0, 0, 1, 0, 0.005), RectangleJ(1, 0.005)},
      {"rect/T/box", "T-section (2, 0.25, 0, 0, 0.5, 0, 1)", Box(2, 0.25, 0, 0, 0.5, 0, 1), {}},
      {"rect/T/box", "T-section 2.4 × 1.2, walls 1:24", Tee(0.05), {}},
      {"rect/T/box", "T-section 2.4 × 1.2, walls 1:200", Tee(0.006), {}},
      {"rect/T/box", "I-section (1, 0.25, 1, 0.25, 0.25, 0, 1.5)", Box(1, 0.25, 1, 0.25, 0.25, 0, 1.5), {}},
      {"rect/T/box", "box (3, 0.25, 2, 0.125, 0.5, 0.25, 1.5), 2 cells", Box(3, 0.25, 2, 0.125, 0.5, 0.25, 1.5), {}},
      {"rect/T/box", "single-cell box 2.4 × 1.2, walls 1:12", OneCell(0.1), {}},
      {"rect/T/box", "single-cell box 2.4 × 1.2, walls 1:200", OneCell(0.006), {}},
      {"rect/T/box", "two-cell box 2.4 × 1.2, walls 1:12", TwoCell(0.1), {}},
      {"rect/T/box", "two-cell box 2.4 × 1.2, walls 1:200", TwoCell(0.006), {}},
      {"slab", "bridge slab 0.99 × 0.6, 2 voids", section::DrawHollowSlab({0.99, 0.6, 0.38, 0.08, 0.12, 2}), {}},
      {"slab", "floor plank 1.2 × 0.2, 6 round voids", section::DrawHollowSlab({1.2, 0.2, 0.15, 0, 0.04, 6}), {}},
      {"slab", "slab 2.4 × 0.3, 12 voids", section::DrawHollowSlab({2.4, 0.3, 0.15, 0.02, 0.04, 12}), {}},
      {"slab", "bridge slab, crowns 1:200 (H1 = 0.217)", section::DrawHollowSlab({0.99, 0.6, 0.38, 0.217, 0.12, 2}), {}},
      {"slab", "slab 1.0 × 0.4, 3 voids, webs 1:200", section::DrawHollowSlab({1.0, 0.4, 0.3, 0, 0.002, 3}), {}},
      {"ring", "ring 0.5, 0.3", section::DrawAnnular({0.5, 0.3}), RingJ(0.5, 0.3)},
      {"ring", "ring 1, 0.99 (1:200)", section::DrawAnnular({1, 0.99}), RingJ(1, 0.99)},
      {"ring", "solid circle 0.5", section::DrawAnnular({0.5, 0}), RingJ(0.5, 0)},
  };
}

double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// Takes a copy because it sorts. The list must not be empty; main guarantees that by running at
// least one repetition. An even count averages the middle pair: 1, 2, 3, 10 gives 2.5.
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// The figure is a high-water mark for the whole process and never falls, so a reading covers
// everything run before it.
double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;  // kilobytes on Linux
}

// The earlier solver on the drawing's own shape: a cell is material when its
// centre lies in a rectangle of the drawing and, for a slab, outside every
// void; a ring by its radii.
figures::GridSection OnGrid(const section::Drawing& d, double h) {
  // Sentinels that any rectangle's edges replace; a ring takes its extent from its outer radius
  // instead.
  double left = 1e300, right = -1e300;
  for (const section::Rectangle& r : d.rectangles) left = std::min(left, r.left), right = std::max(right, r.right);
  if (d.shape == section::Shape::Annular) left = -d.outerRadius, right = d.outerRadius;
  const double height = d.height;
  // The test captures the drawing and left by value, so it does not depend on the reference d
  // after this function returns.
  return {right - left, height, h, [d, left](double gx, double y) {
            // The grid counts x from the section's left edge, the drawing from its own origin; a
            // ring's origin is on its axis, so there left is -outerRadius.
            const double x = gx + left;
            if (d.shape == section::Shape::Annular) {
              // The ring's centre lies outerRadius above y = 0, its lowest point.
              const double r2 = x * x + (y - d.outerRadius) * (y - d.outerRadius);
              return r2 < d.outerRadius * d.outerRadius && r2 > d.innerRadius * d.innerRadius;
            }
            bool in = false;
            for (const section::Rectangle& r : d.rectangles)
              if (x > r.left && x < r.right && y > r.bottom && y < r.top) in = true;
            for (const section::Stadium& v : d.voids) {
              // Folds the void about its mid-height: dy is the height beyond the end of the
              // straight part, negative beside it. With diameter 0.38 and straight 0.08, a point
              // 0.1 above the centre has dy = 0.06 and is void while |dx| is below about 0.180.
              // With straight 0, dy is never negative and the round test alone decides.
              const double dx = x - v.centreX, dy = std::fabs(y - v.centreY) - v.straight / 2;
              if (std::fabs(dx) < v.diameter / 2 && dy < 0) in = false;
              if (dy >= 0 && dx * dx + dy * dy < v.diameter * v.diameter / 4) in = false;
            }
            return in;
          }};
}

}  // namespace

int main(int argc, char** argv) {
  // atoi gives 0 for text that is not a number, which the lower limit turns into one repetition.
  const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const std::vector<Case> cases = Cases();
  std::printf("The torsion solver (section/torsion.h), one core, the median of %d solves to J_error <= 1e-6\n\n",
              repetitions);
  std::printf("| family | section | median ms | degree p | mesh | unknowns | J | J_error | true error |\n");
  std::printf("|---|---|---:|---:|---:|---:|---:|---:|---:|\n");
  // Keeps each J for the second table, which takes it as the reference for the grid solver.
  std::vector<double> solved(cases.size());
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const Case& c = cases[k];
    if (!c.drawn.ok()) {
      std::printf("| %s | %s: %s |\n", c.family.c_str(), c.name.c_str(), c.drawn.problem.c_str());
      return 1;
    }
    std::vector<double> times;
    // Overwritten by each repetition: the time is a median over all of them, but J, the error and
    // the level figures come from the last.
    section::TorsionRun run;
    for (int r = 0; r < repetitions; ++r) {
      const auto start = std::chrono::steady_clock::now();
      run = section::SolveTorsionWithLevels(c.drawn.drawing);
      times.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
    }
    solved[k] = run.torsion.J;
    // Refers into run, and needs at least one level there.
    const section::TorsionLevel& last = run.levels.back();
    char truth[32] = "";
    if (c.exact) std::snprintf(truth, sizeof truth, "%.1e", std::fabs(run.torsion.J - *c.exact) / *c.exact);
    std::printf("| %s | %s | %.1f | %d | %d | %d | %.10g | %.1e | %s |\n", c.family.c_str(), c.name.c_str(),
                Median(times), last.p, last.mesh, last.unknowns, run.torsion.J, run.torsion.error, truth);
  }
  // Read before the grid solver starts, so that its memory does not count in this figure.
  std::printf("\npeak memory of the process after all solves: %.1f MB\n\n", PeakMegabytes());

  // The earlier grid solver on the same sections, cells of h = the thinnest
  // wall / n (rings and slabs: the section's depth / n), against the new J.
  std::printf("The earlier square-grid solver on the same sections, against the new J\n\n");
  std::printf("| section | cells across the depth | unknowns | ms | error against J |\n");
  std::printf("|---|---:|---:|---:|---:|\n");
  // Indices into Cases(): the square, the first T-section, the two-cell box with walls 1:12, the
  // two-void bridge slab and the ring 0.5, 0.3.
  for (const std::size_t k : {std::size_t{0}, std::size_t{3}, std::size_t{10}, std::size_t{12}, std::size_t{17}}) {
    const Case& c = cases[k];
    for (const int n : {25, 50, 100, 200}) {
      // The cell size follows from the full depth: for the 1.2 deep box, n = 25 gives h = 0.048,
      // about two cells across a 0.1 wall, and n = 200 gives 0.006.
      const double h = c.drawn.drawing.height / n;
      // A single run, not a median, and the time includes building the grid description.
      const auto start = std::chrono::steady_clock::now();
      const figures::TorsionSolution grid = figures::SolveSaintVenantTorsion(OnGrid(c.drawn.drawing, h));
      const double ms = Milliseconds(std::chrono::steady_clock::now() - start);
      // The error keeps its sign, plus meaning the grid's value lies above J. The name is printed
      // only on the n = 25 row, so that test must match the first entry of the list of n.
      std::printf("| %s | %d | %d | %.1f | %+.2e |\n", n == 25 ? c.name.c_str() : "", n, grid.unknowns, ms,
                  (grid.IT - solved[k]) / solved[k]);
    }
  }
  std::printf("\npeak memory of the process: %.1f MB\n", PeakMegabytes());
  return 0;
}
