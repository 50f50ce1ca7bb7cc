// The torsion solver: exact values reached within its own error bound, the
// bound honest, and the properties every J has (mirror images, scaling,
// added material); the mesh's quadrature against the exact integrals.

#include "section/torsion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "section/draw.h"
#include "section/exact_torsion.h"
#include "section/integrals.h"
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
    const torsion::Mesh mesh = torsion::MeshOf(drawing);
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

TEST(SolveTorsion, RefusesWhatCannotBeMeshed) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  Drawing empty;
  Drawing notFinite;
  notFinite.rectangles = {{0, 0, nan, 1}};
  Drawing negative;
  negative.rectangles = {{0, 0, -1, 1}};
  Drawing ring;
  ring.shape = Shape::Annular;
  ring.outerRadius = 1, ring.innerRadius = 1;
  Drawing breaksThrough;
  breaksThrough.shape = Shape::HollowSlab;
  breaksThrough.rectangles = {{-0.5, 0, 0.5, 0.3}};
  breaksThrough.voids = {{0, 0.15, 0.2, 0.2}};
  Drawing overlapping = breaksThrough;
  overlapping.voids = {{0, 0.15, 0.2, 0}, {0.1, 0.15, 0.2, 0}};
  // Found by the fuzz target: coordinates whose element integrals leave the
  // range of doubles, and a wall too thin for the warping function's digits.
  Drawing huge;
  huge.rectangles = {{-1e177, 0, 1, 1}};
  Drawing tooThin;
  tooThin.rectangles = {{-2, 0, -1.9999999964948074, 0.25}};
  for (const Drawing& d : {empty, notFinite, negative, ring, breaksThrough, overlapping, huge, tooThin})
    EXPECT_THROW(SolveTorsion(d), std::invalid_argument);
  EXPECT_THROW(SolveTorsion(Ring(1, 0.5), {0}), std::invalid_argument);
}

}  // namespace
}  // namespace section
