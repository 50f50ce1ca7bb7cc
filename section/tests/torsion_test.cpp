// The torsion solver: exact values reached within its own error bound, the
// bound honest, and the properties every J has (mirror images, scaling,
// added material); the mesh's quadrature against the exact integrals.

#include "section/torsion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "section/draw.h"
#include "section/exact_torsion.h"
#include "section/integrals.h"
#include "section/mesher.h"
#include "section/torsion_fem.h"
#include "section/torsion_levels.h"
#include "section/torsion_mesh.h"

namespace section {
namespace {

using exact::RectangleJ;
using exact::RingJ;

TEST(RectangleSeries, GivesTheValuesOfTheNotes) {
  EXPECT_NEAR(RectangleJ(1, 1), 0.1405770149551537, 3e-17);
  EXPECT_NEAR(RectangleJ(4, 1), 1.1232518332307095, 3e-16);
}

Drawing Drawn(const section::Drawn& drawn) {
  EXPECT_TRUE(drawn.ok()) << drawn.problem;
  return drawn.drawing;
}
Drawing Box(const RectTBoxDimensions& d) { return Drawn(DrawRectTBox(d)); }
Drawing Slab(const HollowSlabDimensions& d) { return Drawn(DrawHollowSlab(d)); }
Drawing Ring(double R1, double R2) { return Drawn(DrawAnnular({R1, R2})); }

struct ExactCase {
  std::string name;
  Drawing drawing;
  double exact;
};

TEST(SolveTorsion, ReachesExactValuesWithinAnHonestBound) {
  const ExactCase cases[] = {
      // A rectangle three ways: as the webs alone, as three stacked
      // rectangles of one width, as a slab without voids.
      {"square as the webs", Box({0, 0, 0, 0, 1, 0, 1, 0.0}), RectangleJ(1, 1)},
      {"4 x 1 as the webs", Box({0, 0, 0, 0, 4, 0, 1, 0.0}), RectangleJ(4, 1)},
      {"1 x 4 as the webs", Box({0, 0, 0, 0, 1, 0, 4, 0.0}), RectangleJ(4, 1)},
      {"1:200 as the webs", Box({0, 0, 0, 0, 1, 0, 0.005, 0.0}), RectangleJ(1, 0.005)},
      {"4 x 1 stacked", Box({4, 0.25, 4, 0.35, 4, 0, 0.4, 0.0}), RectangleJ(4, 1)},
      {"1:200 stacked upright", Box({0.005, 0.3, 0.005, 0.3, 0.005, 0, 0.4, 0.0}), RectangleJ(1, 0.005)},
      {"4 x 1 as a slab without voids", Slab({4, 1, 0, 0, 0, 0}), RectangleJ(4, 1)},
      {"ring 0.5, 0.3", Ring(0.5, 0.3), RingJ(0.5, 0.3)},
      {"ring 1:200", Ring(1, 0.99), RingJ(1, 0.99)},
      {"ring of a small hole", Ring(1, 0.01), RingJ(1, 0.01)},
      {"solid circle", Ring(0.5, 0), RingJ(0.5, 0)},
  };
  for (const ExactCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Torsion torsion = SolveTorsion(c.drawing);
    EXPECT_LE(torsion.error, 1e-6);
    EXPECT_LE(std::fabs(torsion.J - c.exact) / c.exact, torsion.error);
  }
}

// Sections of each family with corners and curved voids: the bound reaches
// the target. (With the corners' grading switched off it does not.)
TEST(SolveTorsion, ReachesTheTargetOnEveryFamily) {
  const std::pair<const char*, Drawing> cases[] = {
      {"T-section", Box({2, 0.25, 0, 0, 0.5, 0, 1, {}})},
      {"single-cell box with overhangs", Box({3, 0.25, 2, 0.125, 0.5, 0, 1.5, 1.0})},
      {"bridge slab", Slab({0.99, 0.6, 0.38, 0.08, 0.12, 2})},
      {"slab of a thin crown, 1:200", Slab({0.99, 0.6, 0.38, 0.217, 0.12, 2})},
      {"floor plank", Slab({1.2, 0.2, 0.15, 0, 0.04, 6})},
  };
  for (const auto& [name, drawing] : cases) {
    SCOPED_TRACE(name);
    EXPECT_LE(SolveTorsion(drawing).error, 1e-6);
  }
}

// The spaces of a mesh are nested in the degree: the lower bound never falls
// and the upper one never rises, and the lower one stays below the upper. On
// walls of 1:200 too, where a bound computed as a difference of large terms
// (the polar moment less the warping's share) would come out on the wrong
// side of the other.
TEST(SolveTorsion, BracketNarrowsWithTheDegree) {
  const struct {
    const char* name;
    Drawing drawing;
    double target;
  } cases[] = {
      {"T-section", Box({2, 0.25, 0, 0, 0.5, 0, 1, {}}), 1e-6},
      {"T-section of walls 1:200", Box({2.4, 0.006, 0, 0, 0.006, 0, 1.194, {}}), 1e-8},
  };
  for (const auto& [name, drawing, target] : cases) {
    const TorsionRun run = SolveTorsionWithLevels(drawing, {target});
    ASSERT_GE(run.levels.size(), 2u);
    for (std::size_t k = 0; k < run.levels.size(); ++k) {
      SCOPED_TRACE(std::string(name) + ", step " + std::to_string(k));
      const TorsionLevel& level = run.levels[k];
      EXPECT_LT(level.lower, level.upper);
      if (k == 0 || level.mesh != run.levels[k - 1].mesh) continue;
      EXPECT_GE(level.lower, run.levels[k - 1].lower);
      EXPECT_LE(level.upper, run.levels[k - 1].upper);
      EXPECT_GT(level.unknowns, run.levels[k - 1].unknowns);
    }
  }
}

// The properties hold within the bounds at any target: a coarse one keeps
// these tests quick.
const TorsionOptions kCoarse{1e-4};

// Two values of J agree when each lies within the other's bound.
void ExpectSameJ(const Torsion& a, const Torsion& b, double scale = 1) {
  EXPECT_LE(std::fabs(a.J - scale * b.J), (a.error + b.error) * a.J) << a.J << " against " << scale * b.J;
}

TEST(SolveTorsion, GivesAMirrorImageTheSameJ) {
  const std::pair<RectTBoxDimensions, RectTBoxDimensions> pairs[] = {
      {{3, 0.25, 2, 0.125, 0.5, 0.25, 1.5, {}}, {2, 0.125, 3, 0.25, 0.5, 0.25, 1.5, {}}},
      {{2, 0.25, 0, 0, 0.5, 0, 1, {}}, {0, 0, 2, 0.25, 0.5, 0, 1, {}}},
      {{3, 0.25, 2, 0.125, 0.3, 0.2, 1.5, 1.0}, {2, 0.125, 3, 0.25, 0.3, 0.2, 1.5, 1.0}},
  };
  for (const auto& [d, mirrored] : pairs) ExpectSameJ(SolveTorsion(Box(d), kCoarse), SolveTorsion(Box(mirrored), kCoarse));
}

TEST(SolveTorsion, ScalesAsTheFourthPowerOfTheLengths) {
  for (const double lambda : {1e-3, 0.37, 40.0}) {
    SCOPED_TRACE(lambda);
    const auto l = [lambda](double v) { return lambda * v; };
    ExpectSameJ(SolveTorsion(Box({l(2), l(0.25), 0, 0, l(0.5), 0, l(1), {}}), kCoarse),
                SolveTorsion(Box({2, 0.25, 0, 0, 0.5, 0, 1, {}}), kCoarse), std::pow(lambda, 4));
    ExpectSameJ(SolveTorsion(Slab({l(0.99), l(0.6), l(0.38), l(0.08), l(0.12), 2}), kCoarse),
                SolveTorsion(Slab({0.99, 0.6, 0.38, 0.08, 0.12, 2}), kCoarse), std::pow(lambda, 4));
  }
}

// More material, never less J: the upper bound of the larger section is not
// below the lower bound of the smaller one.
TEST(SolveTorsion, NeverLosesStiffnessToAddedMaterial) {
  const std::pair<const char*, std::pair<Drawing, Drawing>> cases[] = {
      {"a T's flange thickened", {Box({2, 0.25, 0, 0, 0.5, 0, 1, {}}), Box({2, 0.3, 0, 0, 0.5, 0, 1, {}})}},
      {"a bottom flange added", {Box({2, 0.25, 0, 0, 0.5, 0, 1, {}}), Box({2, 0.25, 0.6, 0.1, 0.5, 0, 0.9, {}})}},
      {"an inner web added", {Box({2.4, 0.2, 2.4, 0.2, 0.4, 0, 0.8, 1.0}), Box({2.4, 0.2, 2.4, 0.2, 0.4, 0.1, 0.8, 2.0})}},
      {"smaller voids", {Slab({0.99, 0.6, 0.38, 0.08, 0.12, 2}), Slab({0.99, 0.6, 0.36, 0.08, 0.14, 2})}},
      {"a ring thickened inwards", {Ring(0.5, 0.3), Ring(0.5, 0.29)}},
  };
  for (const auto& [name, pair] : cases) {
    SCOPED_TRACE(name);
    const TorsionRun less = SolveTorsionWithLevels(pair.first, kCoarse), more = SolveTorsionWithLevels(pair.second, kCoarse);
    EXPECT_GE(more.levels.back().upper, less.levels.back().lower);
    EXPECT_GT(more.torsion.J, less.torsion.J);
  }
}

// The mesh covers the drawing exactly: its quadrature gives the exact area
// and moments (Green's theorem on the drawing's loops) to 1e-12, arcs
// included, at every degree the solver uses.
TEST(TorsionMesh, IntegratesAreaAndMomentsExactly) {
  const std::pair<const char*, Drawing> cases[] = {
      {"box with overhangs", Box({3, 0.25, 2, 0.125, 0.5, 0.25, 1.5, {}})},
      {"four-cell box", Box({2.4, 0.2, 2.4, 0.2, 0.4, 0.3, 0.8, 4.0})},
      {"bridge slab", Slab({0.99, 0.6, 0.38, 0.08, 0.12, 2})},
      {"floor plank", Slab({1.2, 0.2, 0.15, 0, 0.04, 6})},
      {"ring", Ring(0.5, 0.3)},
      {"solid circle", Ring(0.5, 0)},
  };
  for (const auto& [name, drawing] : cases) {
    const torsion::Mesh mesh = torsion::MeshLoops(drawing, 0);
    const double area = Moment(drawing, Line::Horizontal, 0, 0);
    const double size = mesh.size;
    const double exact[6] = {area,
                             Moment(drawing, Line::Vertical, 0, 1),
                             Moment(drawing, Line::Horizontal, 0, 1),
                             Moment(drawing, Line::Vertical, 0, 2),
                             Moment(drawing, Line::Horizontal, 0, 2),
                             0};
    for (const int p : {2, 8}) {
      const std::array<double, 6> quadrature = torsion::MeshIntegrals(mesh, p);
      for (int k = 0; k < 5; ++k) {
        const double scale = area * std::pow(size, k == 0 ? 0 : k <= 2 ? 1 : 2);
        EXPECT_LE(std::fabs(quadrature[static_cast<std::size_t>(k)] - exact[k]), 1e-12 * scale)
            << name << ", degree " << p << ", integral " << k;
      }
    }
  }
}

// Each element's share of the bracket (the hypercircle: the squared
// difference of the two functions' stresses over it) is never negative, and
// the shares sum to the bracket's width, voids' constants and arcs
// included.
TEST(TorsionMesh, SharesTheBracketAmongItsElements) {
  const std::pair<const char*, Drawing> cases[] = {
      {"T-section", Box({2, 0.25, 0, 0, 0.5, 0, 1, {}})},
      {"cell with a gap of 1e-4", Box({1, 0.05, 1, 0.05, 1 - 1e-4, 0, 0.6, 1.0})},
      {"bridge slab", Slab({0.99, 0.6, 0.38, 0.08, 0.12, 2})},
      {"ring", Ring(0.5, 0.3)},
  };
  for (const auto& [name, drawing] : cases) {
    SCOPED_TRACE(name);
    const torsion::Mesh mesh = torsion::MeshLoops(drawing, 0);
    torsion::MeshSolver solver(mesh);
    for (const int p : {2, 4}) {
      std::vector<double> gaps;
      const torsion::Bracket bracket = solver.Solve(p, std::nullopt, &gaps);
      ASSERT_EQ(gaps.size(), mesh.elements.size());
      double sum = 0;
      for (const double gap : gaps) {
        EXPECT_GE(gap, 0);
        sum += gap;
      }
      EXPECT_LE(std::fabs(sum - (bracket.upper - bracket.lower)), 1e-9 * bracket.upper) << "degree " << p;
    }
  }
}

TEST(SolveTorsion, RefusesWhatCannotBeMeshed) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const auto square = [](double left, double size) {
    Drawing d;
    const Point a{left, 0}, b{left + size, 0}, c{left + size, size}, e{left, size};
    const auto side = [](Point from, Point to) {
      Piece piece;
      piece.start = from, piece.end = to;
      return piece;
    };
    d.loops = {{{side(a, b), side(b, c), side(c, e), side(e, a)}}};
    return d;
  };
  Drawing empty;
  Drawing notFinite = square(0, 1);
  notFinite.loops[0].pieces[1].end.x = nan;
  notFinite.loops[0].pieces[2].start.x = nan;
  Drawing open = square(0, 1);
  open.loops[0].pieces[3].end = {0, 0.5};
  Drawing huge = square(-1e177, 1e177), tiny = square(0, 1e-31);
  Drawing pointArc = square(0, 1);
  pointArc.loops[0].pieces[0].arc = true;
  pointArc.loops[0].pieces[0].centre = {0, 0};
  for (const Drawing& d : {empty, notFinite, open, huge, tiny, pointArc})
    EXPECT_THROW(SolveTorsion(d), std::invalid_argument);
  EXPECT_THROW(SolveTorsion(Ring(1, 0.5), {0}), std::invalid_argument);
}

// Sections as engineers enter them, among them the ones that meshes laid out
// family by family lost or filled: each gets J within a bound that holds
// against the exact value where there is one, or the drawing refuses it with
// its message. (Rows from random tables of ordinary and extreme proportions.)
TEST(SolveTorsion, SolvesWhatIsDrawnOrTheDrawingRefusesIt) {
  struct Case {
    const char* name;
    section::Drawn drawn;
    std::optional<double> exact;
    double most;          // J_error at most this (the target 1e-6, or what the row's limit allows)
    const char* refusal;  // the start of the drawing's message, for a drawing refused
  };
  const Case cases[] = {
      {"slab of wide side walls", DrawHollowSlab({1.2, 0.4, 0.1, 0.25, 0.1, 2}), {}, 1e-6, nullptr},
      {"slab of round voids and thin crowns", DrawHollowSlab({2.708, 0.2863, 0.2264, 0, 0.03968, 4}), {}, 1e-6, nullptr},
      {"slab of three voids, crowns 1:40", DrawHollowSlab({1.2, 0.4, 0.2, 0.19, 0.1, 3}), {}, 1e-6, nullptr},
      {"slab of wide side strips", DrawHollowSlab({3, 0.5, 0.3, 0.05, 0.1, 2}), {}, 1e-6, nullptr},
      {"slab of one void 1e-6 wide", DrawHollowSlab({1.0, 0.3, 0.000001, 0, 0, 1}), {}, 1e-5, nullptr},
      {"thin ring, wall 1e-6 R1", DrawAnnular({0.636288, 0.63628731667608163}), RingJ(0.636288, 0.63628731667608163), 1e-6, nullptr},
      {"thin ring, wall 2e-6 R1", DrawAnnular({0.237885, 0.23788460659578842}), RingJ(0.237885, 0.23788460659578842), 1e-6, nullptr},
      {"thin ring, wall 2e-6 R1, larger", DrawAnnular({2.5, 2.499995}), RingJ(2.5, 2.499995), 1e-6, nullptr},
      {"ring, wall 1e-8 R1", DrawAnnular({1, 0.99999999}), RingJ(1, 0.99999999), 1e-5, nullptr},
      // Walls of 1.2e-8 R1 whose sparse factorisation meets a pivot of the
      // wrong sign: solved densely with pivoting.
      {"ring, wall 1.2e-8 R1", DrawAnnular({2.4412759448397816, 2.441275915744483}),
       RingJ(2.4412759448397816, 2.441275915744483), 1e-5, nullptr},
      {"ring, wall 1.1e-8 R1", DrawAnnular({2.503980053683479, 2.503980025697802}),
       RingJ(2.503980053683479, 2.503980025697802), 1e-5, nullptr},
      {"ring of a hole 1e-6 R1", DrawAnnular({0.412116, 4.32646e-07}), RingJ(0.412116, 4.32646e-07), 1e-6, nullptr},
      {"rectangle 1:10,000 as the webs", DrawRectTBox({0, 0, 0, 0, 1, 0, 0.0001, 0.0}), RectangleJ(1, 0.0001), 1e-5, nullptr},
      // The warping function about the centroid: about the middle of the
      // extent its values across the flange are twice as large, and so is
      // their rounding (1.2e-6).
      {"open T of walls 1:10,000", DrawRectTBox({1, 0.0001, 0, 0, 0.0001, 0, 1, 0.0}), {}, 1e-6, nullptr},
      {"cells 99, webs 1.6e-6", DrawRectTBox({0.585694, 0.230321, 0.585694, 0.106655, 1.61185e-06, 0.0873451, 0.0108315, 99.0}), {}, 1e-2, nullptr},
      {"a cell's gap below the resolution", DrawRectTBox({1, 0.05, 1, 0.05, 0.9999999999, 0, 0.6, 1.0}), {}, 0, "a side of the section is 1e-10 m long"},
      {"a web 1e-9 narrower than its flange", DrawRectTBox({0.5, 0.1, 0, 0, 0.4999999995, 0, 0.6, 0.0}), {}, 0, "a side of the section is 2.5e-10 m long"},
      {"slabs of widths 2e-9 apart", DrawRectTBox({1.999999998, 0.1, 2, 0.12, 0.2, 0.1, 1, 2.0}), {}, 0, "a side of the section is 1e-09 m long"},
      {"a void's straight part of 1e-17", DrawHollowSlab({1, 0.5, 0.25, 1e-17, 0.1, 1}), {}, 0, "a side of the section is 0 m long"},
      {"a void's straight part of 1e-12", DrawHollowSlab({1, 0.5, 0.25, 1e-12, 0.1, 1}), {}, 0, "a side of the section is 1e-12 m long"},
      {"voids of a radius that underflows", DrawHollowSlab({3, 1, 1e-20, 0, 1, 3}), {}, 0, "an arc of the section has a radius of 0 m"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.refusal) {
      ASSERT_FALSE(c.drawn.ok());
      EXPECT_EQ(c.drawn.problem.rfind(c.refusal, 0), 0u) << c.drawn.problem;
      continue;
    }
    ASSERT_TRUE(c.drawn.ok()) << c.drawn.problem;
    const Torsion torsion = SolveTorsion(c.drawn.drawing);
    EXPECT_GT(torsion.J, 0);
    EXPECT_LE(torsion.error, c.most);
    if (c.exact) {
      EXPECT_LE(std::fabs(torsion.J - *c.exact), torsion.error * *c.exact) << torsion.J << " against " << *c.exact;
    }
  }
}

// Rings thinning to walls of 1e-8 R1, whose J is known exactly: the bound
// holds and stays within 1e-12, some ten times the true error (the ring's
// blocks are mapped in polar form, so that their rounding is their own,
// not that of coordinates R/t times larger; blended from the arcs' points
// the J of a wall of 1e-6 R1 was 3e-11 off and its bound 1e-8 wide).
TEST(SolveTorsion, BoundsThinRingsNearTheirTrueError) {
  const double rings[][2] = {
      {1, 0.999},
      {0.636288, 0.63628731667608163},
      {0.237885, 0.23788460659578842},
      {2.5, 2.499995},
      {1, 0.9999999},
      {1, 0.99999999},
      {2.4412759448397816, 2.441275915744483},
      {2.503980053683479, 2.503980025697802},
      {1, 0.01},
      {0.412116, 4.32646e-07},
  };
  for (const auto& [R1, R2] : rings) {
    SCOPED_TRACE(std::to_string(R1) + ", wall " + std::to_string((R1 - R2) / R1));
    const double exact = RingJ(R1, R2);
    const Torsion torsion = SolveTorsion(Ring(R1, R2));
    EXPECT_LE(std::fabs(torsion.J - exact), torsion.error * exact) << torsion.J << " against " << exact;
    EXPECT_LE(torsion.error, 1e-12);
  }
}

// Round a small hole the stress function is nearly constant, thousands of
// times its variation across the elements there: the rounding of the
// energy is counted from that variation (the energy of a constant is 0), so
// a ring of a hole of 1e-6 R1 and a slab's void of 1e-6 of its width keep
// bounds near their true errors (summed from the values themselves, the
// rounding allowed them 2.7e-12 and 1.9e-6).
TEST(SolveTorsion, BoundsSmallHolesByThePhiThatVaries) {
  const Torsion ring = SolveTorsion(Ring(0.412116, 4.32646e-07));
  EXPECT_LE(ring.error, 3e-13);
  EXPECT_LE(std::fabs(ring.J - RingJ(0.412116, 4.32646e-07)), ring.error * ring.J);
  const Torsion slab = SolveTorsion(Slab({1.0, 0.3, 0.000001, 0, 0, 1}));
  EXPECT_LE(slab.error, 2e-7);
}

// At the limit of unknowns: the highest degree that stays within it, not
// the degree the rate asked for (beyond it) nor a stop at the first step;
// the limit said, no solve beyond it, and the narrowest bracket of the steps
// written.
TEST(SolveTorsion, GoesAsFarAsTheLimitAllows) {
  struct Case {
    const char* name;
    Drawing drawing;
    int degree;         // of the last step
    double most;        // its J_error at most
    TorsionLimit limit;
  };
  const Case cases[] = {
      {"38 cells", Box({1.56323, 0.0839771, 2.33517, 0.114526, 0.0856232, 0.573683, 1.75763, 38.0}), 3, 3e-5,
       TorsionLimit::Unknowns},
      {"slab of 12 voids, side walls 9e-6", Slab({3.23036, 0.305873, 0.269188, 0.0365106, 8.99409e-06, 12}), 4, 1e-6,
       TorsionLimit::None},
      {"100 cells", Box({10, 0.1, 10, 0.1, 0.2, 9, 1, 100.0}), 2, 5e-4, TorsionLimit::Unknowns},
      // A bottom flange 3.2e-6 thick: p = 7, the last within the limit, is
      // wider (4.8e-6) than p = 6 for the rounding; p = 6's bracket is written.
      {"3 cells, a flange of 3.2e-6", Box({2.59682, 0.0143065, 2.09684, 3.23557e-06, 8.11699e-06, 4.06868e-06, 1.61971, 3.0}),
       7, 3e-6, TorsionLimit::Unknowns},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TorsionRun run = SolveTorsionWithLevels(c.drawing);
    ASSERT_FALSE(run.levels.empty());
    EXPECT_EQ(run.levels.back().p, c.degree);
    EXPECT_EQ(run.torsion.limit, c.limit);
    EXPECT_LE(run.torsion.error, c.most);
    for (const TorsionLevel& level : run.levels) EXPECT_LE(level.unknowns, kMostTorsionUnknowns);
  }
}

// A cell's gap closing towards the drawing's resolution: J rises as the gap
// closes (material added), every bound overlaps the next in that sense, each
// reaches the target (the ends of the gap graded as crack tips: without
// them the bound stays at 1e-4 to 1e-3 from a gap of 1e-4 down), and J
// tends to the J of the cell with its wall, 0.0568915 (the section with a
// gap of 1e-8, within its bound), never to the solid section's 0.06500899.
TEST(SolveTorsion, FollowsACellsGapAsItCloses) {
  std::vector<Torsion> sequence;
  for (const double gap : {1e-2, 1e-3, 1e-4, 1e-5, 1e-6, 1e-7, 1e-8}) {
    const Torsion torsion = SolveTorsion(Box({1, 0.05, 1, 0.05, 1 - gap, 0, 0.6, 1.0}));
    SCOPED_TRACE(gap);
    EXPECT_LE(torsion.error, 1e-6);
    EXPECT_EQ(torsion.limit, TorsionLimit::None);
    EXPECT_LT(torsion.J * (1 - torsion.error), 0.0568915);
    if (!sequence.empty()) {
      EXPECT_GE(torsion.J * (1 + torsion.error), sequence.back().J * (1 - sequence.back().error));
    }
    sequence.push_back(torsion);
  }
  const Torsion& closest = sequence.back();
  EXPECT_LE(std::fabs(closest.J - 0.0568915), closest.error * closest.J + 1e-7);
}

// Walls thinning to 1:10,000: rectangles three ways against Saint-Venant's
// series, the bound honest at every aspect.
TEST(SolveTorsion, FollowsAWallAsItThins) {
  for (const double t : {1e-1, 1e-2, 1e-3, 1e-4}) {
    SCOPED_TRACE(t);
    const double exact = RectangleJ(1, t);
    for (const Drawing& d : {Box({0, 0, 0, 0, 1, 0, t, 0.0}), Box({0, 0, 0, 0, t, 0, 1, 0.0}),
                             Box({1, t / 4, 1, t / 4, 1, 0, t / 2, 0.0}), Slab({1, t, 0, 0, 0, 0})}) {
      const Torsion torsion = SolveTorsion(d);
      EXPECT_LE(torsion.error, 1e-5);
      EXPECT_LE(std::fabs(torsion.J - exact), torsion.error * exact) << torsion.J << " against " << exact;
    }
  }
}

}  // namespace
}  // namespace section
