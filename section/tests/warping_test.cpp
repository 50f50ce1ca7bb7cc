// The shear centre, the warping constant and the shear areas: exact values
// reached within their own estimates (circles, rings, rectangles by their
// series), the shear centre on every axis of symmetry, and the thin-walled
// limits approached at the rate of the walls' thickness squared.

#include "section/warping.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "section/draw.h"
#include "section/integrals.h"
#include "section/mesher.h"
#include "section/resolution.h"
#include "section/section_file.h"
#include "section/shortest_text.h"
#include "section/torsion.h"
#include "section/torsion_fem.h"

namespace section {
namespace {

using std::numbers::pi;

Drawing Drawn(const section::Drawn& drawn) {
  EXPECT_TRUE(drawn.ok()) << drawn.problem;
  return drawn.drawing;
}
Drawing Box(const RectTBoxDimensions& d) { return Drawn(DrawRectTBox(d)); }
Drawing Ring(double R1, double R2) { return Drawn(DrawAnnular({R1, R2})); }
Drawing Outline(const std::vector<Point>& vertices) {
  std::string text = "outline\n";
  for (const Point& v : vertices) text += ShortestText(v.x) + " " + ShortestText(v.y) + "\n";
  const DrawingRead read = ReadSectionFile(text, "test.sec");
  EXPECT_TRUE(read.ok());
  return read.drawing;
}

// `onTheMesh`: a ring's too, not by its closed forms.
WarpingProperties WarpingOf(const Drawing& drawing, double nu = 0.2, bool onTheMesh = false) {
  TorsionOptions options;
  options.nu = nu;
  options.ringsInClosedForm = !onTheMesh;
  const Torsion torsion = SolveTorsion(drawing, options);
  EXPECT_TRUE(torsion.warping.has_value());
  return torsion.warping.value_or(WarpingProperties{});
}

double Area(const Drawing& drawing) { return Moment(drawing, Line::Horizontal, 0, 0); }

// The ring's shear area over its area from the energy of the exact elastic
// flexure stresses (the flexure function -r^3 cos(t)/8 + (a r + b/r) cos(t)
// + (c r^3 + d/r^3) cos(3t), traction-free on both circles), m = R2/R1:
//   6 (1 + nu)^2 (1 + m^2)^2 / ((7 + 14 nu + 8 nu^2)(1 + m^2)^2 + 4 (5 + 10 nu + 4 nu^2) m^2),
// 1/2 for a thin tube.
double RingShearCoefficient(double R1, double R2, double nu) {
  const double m2 = (R2 / R1) * (R2 / R1), s = (1 + m2) * (1 + m2);
  return 6 * (1 + nu) * (1 + nu) * s / ((7 + 14 * nu + 8 * nu * nu) * s + 4 * (5 + 10 * nu + 4 * nu * nu) * m2);
}
double CircleShearCoefficient(double nu) { return RingShearCoefficient(1, 0, nu); }

// The rectangle b wide and h deep sheared along h: the exact stresses are
// the parabola V/(2I) (h^2/4 - z^2) and nu/(1 + nu) times the field of the
// stress function Phi with lap Phi = -y, Phi = 0 on the boundary, the two
// orthogonal; int |grad Phi|^2 = h b^5/720 - 4 b sum tanh(l h/2)/l^5 over
// l = 2 m pi/b.
double RectangleShearArea(double b, double h, double nu) {
  const double ratio = nu / (1 + nu), I = b * h * h * h / 12;
  double series = 0;
  for (int m = 4000; m >= 1; --m) {
    const double l = 2 * m * pi / b;
    series += std::tanh(l * h / 2) / (l * l * l * l * l);
  }
  const double energy = b * std::pow(h, 5) / 120 + ratio * ratio * (h * std::pow(b, 5) / 720 - 4 * b * series);
  return I * I / energy;
}

// The warping constant of the rectangle a wide and b deep: omega = xy - u,
// u = sum c_n sin(k x) sinh(k y), k = (2n + 1) pi/a,
// c_n = 8 a^2 (-1)^n / ((2n + 1)^3 pi^3 cosh(k b/2)); Iw = int omega^2.
double RectangleIw(double a, double b) {
  double cross = 0, square = 0;
  for (int n = 2000; n >= 0; --n) {
    const double k = (2 * n + 1) * pi / a, odd = 2.0 * n + 1;
    const double C = 8 * a * a / (odd * odd * odd * pi * pi * pi);  // |c_n| cosh(k b/2)
    const double t = std::tanh(k * b / 2), sech = k * b / 2 > 700 ? 0 : 1 / std::cosh(k * b / 2);
    cross += C * (2 / (k * k)) * 2 * (b / 2 / k - t / (k * k));
    square += C * C * (a / 2) * (t / k - b / 2 * sech * sech);
  }
  return a * a * a * b * b * b / 144 - 2 * cross + square;
}

TEST(ExactReferences, GiveTheirKnownValues) {
  // The rectangle at nu = 0: the parabola alone, 5/6 of the area.
  EXPECT_NEAR(RectangleShearArea(2, 1, 0), 2 * 5.0 / 6, 1e-15);
  // Thin across the shear: the stresses' curl spreads over b, the area
  // tends to 5/6 again; deep along it, the nu part is b/h of the parabola's.
  EXPECT_NEAR(CircleShearCoefficient(0), 6.0 / 7, 1e-16);
  EXPECT_NEAR(CircleShearCoefficient(0.3), 6 * 1.69 / (7 + 4.2 + 0.72), 1e-15);
  EXPECT_NEAR(RingShearCoefficient(1, 1, 0.3), 0.5, 1e-16);
  // Integrated apart (the ring's stresses, squared, over r and theta).
  EXPECT_NEAR(RingShearCoefficient(0.5, 0.3, 0.2), 0.55051502751516856, 1e-15);
  // The warping constant's series is the same under a, b exchanged, and
  // tends to a thin strip's a^3 b^3/144 (omega = -xy).
  EXPECT_NEAR(RectangleIw(2, 1), RectangleIw(1, 2), 1e-15);
  EXPECT_NEAR(RectangleIw(1, 1e-3) / (1e-9 / 144), 1, 1e-2);
}

struct Exact {
  std::string name;
  Drawing drawing;
  double nu;
  double Iw;        // m^6
  double Asy, Asz;  // m^2; NaN: no exact value
};

// Each value within its own estimate, the estimates below 1e-4 (the
// shear centre), 1e-2 (Iw) and 2e-2 (the shear areas): they overstate the
// error, which the change from a coarser solve stands for.
TEST(Warping, ReachesExactValuesWithinItsEstimates) {
  // (The areas with 1 − m as a factor, exact in doubles: 1 − m² loses the
  // digits of a thin wall.)
  const double circle = pi * 0.25, ring = pi * (0.25 - 0.09), thin = pi * (1 - 0.99) * (1 + 0.99),
               thinner = pi * (1 - 0.9999) * (1 + 0.9999), thinnest = pi * (1 - 0.999999) * (1 + 0.999999),
               hole = pi * (1 - 1e-4);
  const Exact cases[] = {
      {"solid circle, nu = 0", Ring(0.5, 0), 0, 0, circle * CircleShearCoefficient(0), circle * CircleShearCoefficient(0)},
      {"solid circle, nu = 0.2", Ring(0.5, 0), 0.2, 0, circle * CircleShearCoefficient(0.2),
       circle * CircleShearCoefficient(0.2)},
      {"solid circle, nu = 0.5", Ring(0.5, 0), 0.5, 0, circle * CircleShearCoefficient(0.5),
       circle * CircleShearCoefficient(0.5)},
      {"ring 0.5, 0.3", Ring(0.5, 0.3), 0.2, 0, ring * RingShearCoefficient(0.5, 0.3, 0.2),
       ring * RingShearCoefficient(0.5, 0.3, 0.2)},
      {"ring 1:200", Ring(1, 0.99), 0.3, 0, thin * RingShearCoefficient(1, 0.99, 0.3),
       thin * RingShearCoefficient(1, 0.99, 0.3)},
      {"ring 1:10^4", Ring(1, 0.9999), 0, 0, thinner * RingShearCoefficient(1, 0.9999, 0),
       thinner * RingShearCoefficient(1, 0.9999, 0)},
      {"ring 1:10^6", Ring(1, 0.999999), 0.2, 0, thinnest * RingShearCoefficient(1, 0.999999, 0.2),
       thinnest * RingShearCoefficient(1, 0.999999, 0.2)},
      {"ring of a small hole", Ring(1, 0.01), 0.5, 0, hole * RingShearCoefficient(1, 0.01, 0.5),
       hole * RingShearCoefficient(1, 0.01, 0.5)},
      {"square, nu = 0", Box({0, 0, 0, 0, 1, 0, 1, 0.0}), 0, RectangleIw(1, 1), RectangleShearArea(1, 1, 0),
       RectangleShearArea(1, 1, 0)},
      {"square, nu = 0.3", Box({0, 0, 0, 0, 1, 0, 1, 0.0}), 0.3, RectangleIw(1, 1), RectangleShearArea(1, 1, 0.3),
       RectangleShearArea(1, 1, 0.3)},
      {"2 x 1, nu = 0.3", Box({0, 0, 0, 0, 2, 0, 1, 0.0}), 0.3, RectangleIw(2, 1), RectangleShearArea(1, 2, 0.3),
       RectangleShearArea(2, 1, 0.3)},
      {"1 x 4, nu = 0.5", Box({0, 0, 0, 0, 1, 0, 4, 0.0}), 0.5, RectangleIw(1, 4), RectangleShearArea(4, 1, 0.5),
       RectangleShearArea(1, 4, 0.5)},
      {"4 x 1 stacked, nu = 0.2", Box({4, 0.25, 4, 0.35, 4, 0, 0.4, 0.0}), 0.2, RectangleIw(4, 1),
       RectangleShearArea(1, 4, 0.2), RectangleShearArea(4, 1, 0.2)},
  };
  // Every case solved on the mesh, and the rings by their closed forms too.
  for (const bool onTheMesh : {true, false})
  for (const Exact& c : cases) {
    const bool round = c.name.find("ring") != std::string::npos || c.name.find("circle") != std::string::npos;
    if (!onTheMesh && !round) continue;
    SCOPED_TRACE(c.name + (onTheMesh ? ", on the mesh" : ", closed forms"));
    const WarpingProperties w = WarpingOf(c.drawing, c.nu, onTheMesh);
    if (!onTheMesh) {
      // Exact but for the rounding of the areas' formula.
      EXPECT_EQ(w.centreError, 0);
      EXPECT_EQ(w.IwError, 0);
      EXPECT_LE(w.shearError, 1e-14);
    }
    // Every axis of a ring and a rectangle is one of symmetry.
    EXPECT_EQ(w.ys, 0);
    EXPECT_EQ(w.zs, 0);
    EXPECT_LE(w.centreError, 1e-4);
    if (c.Iw == 0) {
      // Below its own estimate, given as 0, the estimate relative to Ip^2/A.
      EXPECT_EQ(w.Iw, 0);
      EXPECT_LE(w.IwError, 1e-4);
    } else {
      EXPECT_LE(std::fabs(w.Iw - c.Iw), w.IwError * c.Iw);
      EXPECT_LE(w.IwError, 1e-2);
    }
    if (!std::isnan(c.Asy)) {
      EXPECT_LE(std::fabs(w.Asy - c.Asy), w.shearError * c.Asy);
      EXPECT_LE(std::fabs(w.Asz - c.Asz), w.shearError * c.Asz);
      // (The ring of 1:10^6 is at the end of the flexure functions' digits:
      // its Asy and Asz, equal by symmetry, come out 1.3 % and 0.4 % high,
      // the rounding of their solutions, which the estimate measures.)
      EXPECT_LE(w.shearError, c.name == "ring 1:10^6" && onTheMesh ? 0.25 : 2e-2);
    }
  }
}

// A ring of 1:10^8 on its eight elements: the rounding of the flexure
// functions' solutions leaves no digit of the shear areas (they come out 4
// and 7 times the exact one), and their estimate says so; Iw stays 0.
TEST(Warping, SaysWhereTheRoundingLeavesNoDigits) {
  const WarpingProperties w = WarpingOf(Ring(1, 1 - 1e-8), 0.2, true);
  const double exact = pi * (1 - (1 - 1e-8)) * (1 + (1 - 1e-8)) * RingShearCoefficient(1, 1 - 1e-8, 0.2);
  // By the closed forms, the program's way for a ring, the exact value.
  const WarpingProperties closed = WarpingOf(Ring(1, 1 - 1e-8), 0.2);
  EXPECT_LE(std::fabs(closed.Asy - exact), 1e-15 * exact);
  EXPECT_EQ(closed.Asy, closed.Asz);
  EXPECT_GT(std::fabs(w.Asy - exact), 0.5 * exact);
  EXPECT_LE(std::fabs(w.Asy - exact), w.shearError * exact);
  EXPECT_LE(std::fabs(w.Asz - exact), w.shearError * exact);
  EXPECT_EQ(w.Iw, 0);
}

// Poisson's ratio moves the shear areas only: the shear centre and Iw are
// the same bits for every nu (the warping function does not see it).
TEST(Warping, PoissonsRatioMovesTheShearAreasOnly) {
  const Drawing channel = Outline({{0, 0}, {1.025, 0}, {1.025, 0.05}, {0.05, 0.05}, {0.05, 0.95}, {1.025, 0.95},
                                   {1.025, 1}, {0, 1}});
  const WarpingProperties a = WarpingOf(channel, 0), b = WarpingOf(channel, 0.5);
  EXPECT_EQ(a.ys, b.ys);
  EXPECT_EQ(a.zs, b.zs);
  EXPECT_EQ(a.Iw, b.Iw);
  EXPECT_NE(a.Asy, b.Asy);
  for (const double nu : {-1.0, 0.51, std::nan("")}) {
    TorsionOptions options;
    options.nu = nu;
    EXPECT_THROW(SolveTorsion(channel, options), std::invalid_argument) << nu;
  }
}

// On every axis of symmetry to 1e-12 of the extent, families and drawn
// outlines alike; off it where the section is not symmetric.
TEST(Warping, TheShearCentreLiesOnEveryAxisOfSymmetry) {
  struct Case {
    std::string name;
    Drawing drawing;
    bool vertical, horizontal;
  };
  const Case cases[] = {
      {"T-section", Box({2, 0.25, 0, 0, 0.5, 0, 1, {}}), true, false},
      {"I-section", Box({1, 0.05, 1, 0.05, 0.05, 0, 1, {}}), true, true},
      {"I of unequal flanges", Box({1, 0.05, 0.6, 0.08, 0.05, 0, 1, {}}), true, false},
      {"single-cell box", Box({1, 0.1, 1, 0.1, 0.2, 0, 0.8, 1.0}), true, true},
      {"two-cell box with overhangs", Box({3, 0.25, 2, 0.125, 0.5, 0.3, 1.5, 2.0}), true, false},
      {"hollow-core slab", Drawn(DrawHollowSlab({1.2, 0.4, 0.25, 0.05, 0.15, 3})), true, true},
      {"drawn channel", Outline({{0, 0}, {1, 0}, {1, 0.1}, {0.1, 0.1}, {0.1, 0.9}, {1, 0.9}, {1, 1}, {0, 1}}), false,
       true},
      {"drawn angle", Outline({{0, 0}, {1, 0}, {1, 0.1}, {0.1, 0.1}, {0.1, 1}, {0, 1}}), false, false},
      {"box of unequal webs", Box({1, 0.1, 1, 0.1, 0.1, 0.3, 0.8, 1.0}), false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MirrorAxesOf(c.drawing).vertical, c.vertical);
    EXPECT_EQ(MirrorAxesOf(c.drawing).horizontal, c.horizontal);
    const WarpingProperties w = WarpingOf(c.drawing);
    const double extent = Extent(c.drawing);
    if (c.vertical) EXPECT_LE(std::fabs(w.ys), 1e-12 * extent);
    else EXPECT_GT(std::fabs(w.ys), 1e-3 * extent);
    if (c.horizontal) EXPECT_LE(std::fabs(w.zs), 1e-12 * extent);
    else EXPECT_GT(std::fabs(w.zs), 1e-3 * extent);
  }
}

// Trefftz's shear centre (the pole whose warping function has no product
// with y or z) is where the resultant of the flexure stresses acts once
// their torsion part is taken out, for every Poisson's ratio: on the
// discrete solution too, to rounding (the flexure functions' equations
// tested with omega, omega's with y and z), where the elements are straight.
TEST(Warping, TheFlexureStressesActThroughTheShearCentre) {
  const std::pair<const char*, Drawing> cases[] = {
      {"channel", Outline({{0, 0}, {1, 0}, {1, 0.1}, {0.1, 0.1}, {0.1, 0.9}, {1, 0.9}, {1, 1}, {0, 1}})},
      {"angle", Outline({{0, 0}, {1.2, 0}, {1.2, 0.1}, {0.1, 0.1}, {0.1, 0.8}, {0, 0.8}})},
      {"T-section", Box({2, 0.25, 0, 0, 0.5, 0, 1, {}})},
      {"box of unequal webs", Box({1, 0.1, 1, 0.1, 0.1, 0.3, 0.8, 1.0})},
      {"unsymmetric polygon", Outline({{0, 0}, {2, 0.3}, {1.6, 1}, {0.7, 0.8}, {0.2, 1.4}})},
  };
  for (const auto& [name, drawing] : cases)
    for (const double nu : {0.0, 0.3, 0.5}) {
      SCOPED_TRACE(std::string(name) + ", nu " + std::to_string(nu));
      const torsion::Mesh mesh = torsion::MeshLoops(drawing, 0);
      torsion::MeshSolver solver(mesh);
      const torsion::WarpingSums sums = *solver.Solve(3, nu).warping;
      const WarpingProperties trefftz = section::WarpingOf(sums);
      const Centre flexure = FlexureCentreOf(sums);
      const double extent = Extent(drawing);
      EXPECT_NEAR(flexure.ys, trefftz.ys, 1e-10 * extent);
      EXPECT_NEAR(flexure.zs, trefftz.zs, 1e-10 * extent);
    }
}

// Where the drawing's pieces do not mirror one another (a T whose flange's
// top is drawn in two pieces on one side only), the solver's own shear
// centre stands, off the axis by no more than its estimate.
TEST(Warping, TheEstimateCoversTheCentreOffTheAxis) {
  const Drawing T = Outline({{-0.25, 0}, {0.25, 0}, {0.25, 1}, {1, 1}, {1, 1.25}, {0.4, 1.25}, {-1, 1.25}, {-1, 1},
                             {-0.25, 1}});
  EXPECT_FALSE(MirrorAxesOf(T).vertical);
  const WarpingProperties w = WarpingOf(T);
  EXPECT_NE(w.ys, 0);
  EXPECT_LE(std::fabs(w.ys), w.centreError * Extent(T));
  // Its other values are the family's T within their estimates.
  const WarpingProperties family = WarpingOf(Box({2, 0.25, 0, 0, 0.5, 0, 1, {}}));
  EXPECT_LE(std::fabs(w.zs - family.zs), (w.centreError + family.centreError) * Extent(T));
  EXPECT_LE(std::fabs(w.Iw - family.Iw), (w.IwError + family.IwError) * family.Iw);
  EXPECT_LE(std::fabs(w.Asy - family.Asy), (w.shearError + family.shearError) * family.Asy);
}

// A mirror image mirrors the shear centre; a turn by 90 degrees exchanges
// the shear areas; neither moves Iw.
TEST(Warping, FollowsTheSectionMirroredAndTurned) {
  const std::vector<Point> angle = {{0, 0}, {1.2, 0}, {1.2, 0.1}, {0.1, 0.1}, {0.1, 0.8}, {0, 0.8}};
  std::vector<Point> mirrored, turned;
  for (const Point& p : angle) mirrored.push_back({-p.x, p.y}), turned.push_back({-p.y, p.x});
  std::reverse(mirrored.begin(), mirrored.end());
  const WarpingProperties a = WarpingOf(Outline(angle)), m = WarpingOf(Outline(mirrored)),
                          t = WarpingOf(Outline(turned));
  const double extent = 1.2;
  EXPECT_LE(std::fabs(m.ys + a.ys), (a.centreError + m.centreError) * extent);
  EXPECT_LE(std::fabs(m.zs - a.zs), (a.centreError + m.centreError) * extent);
  EXPECT_LE(std::fabs(t.ys + a.zs), (a.centreError + t.centreError) * extent);
  EXPECT_LE(std::fabs(t.zs - a.ys), (a.centreError + t.centreError) * extent);
  EXPECT_LE(std::fabs(m.Iw - a.Iw), (a.IwError + m.IwError) * a.Iw);
  EXPECT_LE(std::fabs(t.Iw - a.Iw), (a.IwError + t.IwError) * a.Iw);
  EXPECT_LE(std::fabs(t.Asy - a.Asz), (a.shearError + t.shearError) * a.Asz);
  EXPECT_LE(std::fabs(t.Asz - a.Asy), (a.shearError + t.shearError) * a.Asy);
  // The thin-walled angle's shear centre is where its legs' mid-lines meet.
  const double A = Area(Outline(angle));
  const double XC = Moment(Outline(angle), Line::Vertical, 0, 1) / A, YC = Moment(Outline(angle), Line::Horizontal, 0, 1) / A;
  EXPECT_NEAR(XC + a.ys, 0.05, 0.01);
  EXPECT_NEAR(YC + a.zs, 0.05, 0.01);
}

// Scaled by 2^k, each value scales by its power of 2^k, within double's
// range far beyond the eighth power of the lengths that the shear areas'
// sums hold (a section 10^24 m across: 10^192).
TEST(Warping, ScalesWithTheSection) {
  const std::vector<Point> angle = {{0, 0}, {1.2, 0}, {1.2, 0.1}, {0.1, 0.1}, {0.1, 0.8}, {0, 0.8}};
  const WarpingProperties one = WarpingOf(Outline(angle));
  for (const int k : {-80, -7, 9, 80}) {
    SCOPED_TRACE(k);
    const double lambda = std::ldexp(1.0, k);
    std::vector<Point> scaled;
    for (const Point& p : angle) scaled.push_back({lambda * p.x, lambda * p.y});
    const WarpingProperties w = WarpingOf(Outline(scaled));
    EXPECT_EQ(w.ys, lambda * one.ys);
    EXPECT_EQ(w.zs, lambda * one.zs);
    EXPECT_EQ(w.Iw, std::pow(lambda, 6) * one.Iw);
    EXPECT_EQ(w.Asy, lambda * lambda * one.Asy);
    EXPECT_EQ(w.Asz, lambda * lambda * one.Asz);
    EXPECT_EQ(w.centreError, one.centreError);
    EXPECT_EQ(w.IwError, one.IwError);
    EXPECT_EQ(w.shearError, one.shearError);
  }
}

// Thin walls: the I-section's Iw tends to If h^2/2 (If one flange's second
// moment about the web's axis, h the distance of the flanges' mid-planes),
// the channel's shear centre to e = 3 b^2 tf/(6 b tf + h tw) from the web's
// mid-line (b, h to the mid-lines), each as the thickness squared: halving
// the walls divides the departure by 4. The channel's shear area along its
// web tends to the thin-walled one, 1/int q^2/t ds of the shear flow q =
// V S(s)/I, as the thickness: halving it halves the departure.
TEST(Warping, ApproachesTheThinWalledLimits) {
  double previousI = 0, previousC = 0, previousA = 0;
  for (const double t : {0.1, 0.05, 0.025, 0.0125}) {
    SCOPED_TRACE(t);
    const WarpingProperties I = WarpingOf(Box({1, t, 1, t, t, 0, 1, {}}));
    const double If = t / 12, h = 1 + t;
    const double departureI = I.Iw / (If * h * h / 2) - 1;
    const double H = 1 + t, right = 1 + t / 2;
    const Drawing channel =
        Outline({{0, 0}, {right, 0}, {right, t}, {t, t}, {t, H - t}, {right, H - t}, {right, H}, {0, H}});
    const WarpingProperties C = WarpingOf(channel);
    const double XC = Moment(channel, Line::Vertical, 0, 1) / Area(channel);
    const double e = t / 2 - (XC + C.ys), thin = 3.0 * t / (6 * t + 1 * t);
    const double departureC = e / thin - 1;
    // The shear flow from a flange's tip: t s (h/2)/I; in the web q0 + t
    // (h^2/4 - z^2)/(2I) (b = h = 1, I of the mid-lines).
    const double I0 = t / 12 + t / 2, q0 = t / (2 * I0), c = t / (2 * I0);
    const double flexibility = t / (6 * I0 * I0) + (q0 * q0 + 2 * q0 * c / 6 + c * c / 30) / t;
    const double departureA = C.Asz * flexibility - 1;
    EXPECT_LT(std::fabs(departureI), 1.0 * t * t);
    EXPECT_LT(std::fabs(departureC), 2.2 * t * t);
    EXPECT_LT(std::fabs(departureA), 0.6 * t);
    if (previousI != 0) {
      EXPECT_NEAR(previousI / departureI, 4, 0.2);
      EXPECT_NEAR(previousC / departureC, 4, 0.2);
      EXPECT_NEAR(previousA / departureA, 2.15, 0.2);
    }
    previousI = departureI, previousC = departureC, previousA = departureA;
  }
}

}  // namespace
}  // namespace section
