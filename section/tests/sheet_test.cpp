// The property sheet against closed forms: rectangles (built three ways),
// a T, a single-cell box, slabs with round and stadium voids, a ring and a
// solid circle; the mirror image, scaling, adding material; J against
// Saint-Venant's series and the polar moment once the solver is built in.

#include "section/sheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "section/draw.h"

namespace section {
namespace {

constexpr double kPi = std::numbers::pi;

// Closed forms computed in doubles here: agreement to a few units in the
// last place, or to `relative` where a thin wall makes the closed form and
// the boundary integrals both the difference of two close numbers.
void ExpectClose(double got, double expected, const std::string& what, double relative = 4e-15) {
  EXPECT_NEAR(got, expected, relative * std::fabs(expected)) << what;
}

struct Expected {
  double A, YC, Iy, Iz, Wpl_y, Wpl_z, H, halfWidth;
};

void ExpectSheet(const Drawing& drawing, const Expected& e, const std::string& name, double relative = 4e-15) {
  const SheetOrProblem computed = ExactSheet(drawing);
  ASSERT_TRUE(computed.sheet.integrated) << name << ": " << computed.problem;
  const Sheet& s = computed.sheet;
  ExpectClose(s.A_exact, e.A, name + " A", relative);
  ExpectClose(s.YC, e.YC, name + " YC", relative);
  ExpectClose(s.Iy, e.Iy, name + " Iy", relative);
  ExpectClose(s.Iz, e.Iz, name + " Iz", relative);
  ExpectClose(s.Wy_top, e.Iy / (e.H - e.YC), name + " Wy_top", relative);
  ExpectClose(s.Wy_bottom, e.Iy / e.YC, name + " Wy_bottom", relative);
  ExpectClose(s.Wz, e.Iz / e.halfWidth, name + " Wz", relative);
  ExpectClose(s.iy, std::sqrt(e.Iy / e.A), name + " iy", relative);
  ExpectClose(s.iz, std::sqrt(e.Iz / e.A), name + " iz", relative);
  ExpectClose(s.Wpl_y, e.Wpl_y, name + " Wpl_y", relative);
  ExpectClose(s.Wpl_z, e.Wpl_z, name + " Wpl_z", relative);
}

Expected Rectangle(double b, double h) { return {b * h, h / 2, b * h * h * h / 12, h * b * b * b / 12, b * h * h / 4, h * b * b / 4, h, b / 2}; }

TEST(ExactSheet, MatchesTheClosedFormsOfRectangles) {
  struct Case {
    const char* name;
    Drawn drawn;
    Expected expected;
  } cases[] = {
      {"0.5 × 1 as the webs", DrawRectTBox({0, 0, 0, 0, 0.5, 0, 1}), Rectangle(0.5, 1)},
      {"0.5 × 1 as three rectangles of one width", DrawRectTBox({0.5, 0.3, 0.5, 0.2, 0.5, 0, 0.5}), Rectangle(0.5, 1)},
      {"0.5 × 1 as a slab without voids", DrawHollowSlab({0.5, 1, 0, 0, 0, 0}), Rectangle(0.5, 1)},
      {"wide and thin, 2 × 0.01", DrawRectTBox({2, 0.01, 0, 0, 0, 0, 0}), Rectangle(2, 0.01)},
      {"1:200 wall, 0.005 × 1", DrawRectTBox({0, 0, 0, 0, 0.005, 0, 1}), Rectangle(0.005, 1)},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.drawn.ok()) << c.name;
    ExpectSheet(c.drawn.drawing, c.expected, c.name);
  }
}

TEST(ExactSheet, MatchesTheClosedFormsOfTAndBox) {
  // T: flange 2 × 0.25 on a web 0.5 × 1; the plastic axis at the joint.
  const Expected t = {1, 0.8125, 0.14192708333333334, 0.25 * 8 / 12 + 0.125 / 12,
                      0.5 * 0.125 + 0.5 * 0.5, 0.25 * 4 / 4 + 0.25 / 4, 1.25, 1};
  ExpectSheet(DrawRectTBox({2, 0.25, 0, 0, 0.5, 0, 1}).drawing, t, "T");
  // A single cell, 2 × 2 outside, 1.5 × 1.5 inside.
  const double box = (2 * 8 - 1.5 * 1.5 * 1.5 * 1.5) / 12;
  const Expected cell = {4 - 2.25, 1, box, box, 2 - 1.5 * 2.25 / 4, 2 - 1.5 * 2.25 / 4, 2, 1};
  ExpectSheet(DrawRectTBox({2, 0.25, 2, 0.25, 0.5, 0, 1.5, 1.0}).drawing, cell, "single cell");
  // The same cell with webs B11 = B2 = one web: the same section.
  ExpectSheet(DrawRectTBox({2, 0.25, 2, 0.25, 0.25, 0.25, 1.5, 1.0}).drawing, cell, "single cell, B11 = B2");
}

TEST(ExactSheet, MatchesTheClosedFormsOfRingsAndSlabs) {
  const double q = 0.995, thin = 1 - q;  // exact: q lies within a factor 2 of 1
  struct Case {
    const char* name;
    Drawn drawn;
    Expected expected;
    double relative = 4e-15;
  } cases[] = {
      {"ring 0.5, 0.3", DrawAnnular({0.5, 0.3}),
       {kPi * (0.25 - 0.09), 0.5, kPi * (0.0625 - 0.0081) / 4, kPi * (0.0625 - 0.0081) / 4,
        4 * (0.125 - 0.027) / 3, 4 * (0.125 - 0.027) / 3, 1, 0.5}},
      {"solid circle 0.5", DrawAnnular({0.5, 0}),
       {kPi * 0.25, 0.5, kPi * 0.0625 / 4, kPi * 0.0625 / 4, 4 * 0.125 / 3, 4 * 0.125 / 3, 1, 0.5}},
      {"thin ring 1, 0.995", DrawAnnular({1, q}),
       {kPi * thin * (1 + q), 1, kPi * thin * (1 + q) * (1 + q * q) / 4, kPi * thin * (1 + q) * (1 + q * q) / 4,
        4 * thin * (1 + q + q * q) / 3, 4 * thin * (1 + q + q * q) / 3, 2, 1},
       1e-13},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.drawn.ok()) << c.name;
    ExpectSheet(c.drawn.drawing, c.expected, c.name, c.relative);
  }
}

// A slab B × H with N voids of diameter D and straight part H1, B1 apart:
// the rectangle less each void, a D × H1 rectangle and two half discs
// (about its diameter a half disc has the first moment 2r³/3 and the
// second moment πr⁴/8).
Expected Slab(double B, double H, double D, double H1, double B1, int N) {
  const double r = D / 2, d = H1 / 2;
  const double voidArea = D * H1 + kPi * r * r;
  // About the void's own horizontal axis.
  const double voidIy = D * H1 * H1 * H1 / 12 + 2 * (kPi * r * r * r * r / 8 + 2 * d * 2 * r * r * r / 3 + d * d * kPi * r * r / 2);
  const double voidFirstY = D * H1 * H1 / 4 + 2 * (2 * r * r * r / 3 + d * kPi * r * r / 2);
  const double voidIz = H1 * D * D * D / 12 + kPi * r * r * r * r / 4;
  Expected e{B * H - N * voidArea, H / 2, B * H * H * H / 12 - N * voidIy, H * B * B * B / 12, B * H * H / 4 - N * voidFirstY,
             H * B * B / 4, H, B / 2};
  for (int j = 0; j < N; ++j) {
    const double x = (j - (N - 1) / 2.0) * (D + B1);
    e.Iz -= voidIz + voidArea * x * x;
    // ∫|x| over the void: its area times |x|, or, centred on x = 0, the
    // rectangle's D²H1/4 and the disc's 4r³/3.
    e.Wpl_z -= x == 0 ? D * D * H1 / 4 + 4 * r * r * r / 3 : voidArea * std::fabs(x);
  }
  return e;
}

TEST(ExactSheet, MatchesTheClosedFormsOfHollowSlabs) {
  struct Case {
    const char* name;
    HollowSlabDimensions d;
  } cases[] = {
      {"two stadium voids", {1, 0.5, 0.3, 0.1, 0.1, 2}},
      {"bridge slab 0.99 × 0.6", {0.99, 0.6, 0.38, 0.08, 0.12, 2}},
      {"one void", {1, 0.5, 0.3, 0.1, 0.1, 1}},
      {"floor plank, six round voids", {1.2, 0.2, 0.15, 0, 0.05, 6}},
      {"three round voids, one on the axis", {1, 0.5, 0.2, 0, 0.1, 3}},
      {"twelve voids", {3, 0.4, 0.2, 0.05, 0.04, 12}},
  };
  for (const Case& c : cases) {
    const Drawn drawn = DrawHollowSlab(c.d);
    ASSERT_TRUE(drawn.ok()) << c.name << ": " << drawn.problem;
    ExpectSheet(drawn.drawing, Slab(c.d.B, c.d.H, c.d.D, c.d.H1, c.d.B1, static_cast<int>(c.d.N)), c.name);
  }
}

TEST(ExactSheet, GivesTheMirrorImageTheSameProperties) {
  const RectTBoxDimensions sections[] = {
      {3, 0.25, 2, 0.125, 0.5, 0.25, 1.5},
      {2, 0.25, 0, 0, 0.5, 0, 1},
      {2.4, 0.2, 1.2, 0.15, 0.3, 0.2, 1, 3.0},
  };
  for (const RectTBoxDimensions& d : sections) {
    const RectTBoxDimensions m{d.BX, d.HX, d.BS, d.HS, d.B11, d.B2, d.HF, d.cells};
    const Sheet s = ExactSheet(DrawRectTBox(d).drawing).sheet, t = ExactSheet(DrawRectTBox(m).drawing).sheet;
    const double H = d.HS + d.HF + d.HX;
    ExpectClose(t.A_exact, s.A_exact, "A");
    ExpectClose(t.YC, H - s.YC, "YC");
    ExpectClose(t.Iy, s.Iy, "Iy");
    ExpectClose(t.Iz, s.Iz, "Iz");
    ExpectClose(t.Wy_top, s.Wy_bottom, "Wy_top");
    ExpectClose(t.Wpl_y, s.Wpl_y, "Wpl_y");
    ExpectClose(t.Wpl_z, s.Wpl_z, "Wpl_z");
  }
}

TEST(ExactSheet, ScalesWithThePowersOfTheLength) {
  // By 2 every operation scales exactly: the same bits times 2^k; by 3 to
  // the rounding.
  const HollowSlabDimensions slab{0.99, 0.6, 0.38, 0.08, 0.12, 2};
  for (const double lambda : {2.0, 3.0}) {
    const HollowSlabDimensions big{slab.B * lambda, slab.H * lambda, slab.D * lambda, slab.H1 * lambda,
                                   slab.B1 * lambda, slab.N};
    const Sheet s = ExactSheet(DrawHollowSlab(slab).drawing).sheet;
    const Sheet t = ExactSheet(DrawHollowSlab(big).drawing).sheet;
    const double l2 = lambda * lambda, l3 = l2 * lambda, l4 = l3 * lambda;
    const std::string by = " by " + std::to_string(lambda);
    if (lambda == 2) {
      EXPECT_EQ(t.A_exact, l2 * s.A_exact);
      EXPECT_EQ(t.Iy, l4 * s.Iy);
      EXPECT_EQ(t.Iz, l4 * s.Iz);
      EXPECT_EQ(t.Wpl_y, l3 * s.Wpl_y);
      EXPECT_EQ(t.Wpl_z, l3 * s.Wpl_z);
    }
    ExpectClose(t.A_exact, l2 * s.A_exact, "A" + by);
    ExpectClose(t.Iy, l4 * s.Iy, "Iy" + by);
    ExpectClose(t.Iz, l4 * s.Iz, "Iz" + by);
    ExpectClose(t.Wy_top, l3 * s.Wy_top, "Wy_top" + by);
    ExpectClose(t.Wz, l3 * s.Wz, "Wz" + by);
    ExpectClose(t.iy, lambda * s.iy, "iy" + by);
    ExpectClose(t.Wpl_y, l3 * s.Wpl_y, "Wpl_y" + by);
    ExpectClose(t.Wpl_z, l3 * s.Wpl_z, "Wpl_z" + by);
  }
}

TEST(ExactSheet, NeverLosesStiffnessWhenMaterialIsAdded) {
  // Each pair: a section, and the same with material added (about the new
  // centroid the old material's second moment can only grow, and ∫|v − c|
  // is least at the plastic axis).
  struct Pair {
    const char* name;
    Drawn less, more;
  } pairs[] = {
      {"a void filled", DrawHollowSlab({1, 0.5, 0.3, 0.1, 0.1, 2}), DrawHollowSlab({1, 0.5, 0.3, 0.1, 0.1, 1})},
      {"voids shorter", DrawHollowSlab({1, 0.5, 0.3, 0.1, 0.1, 2}), DrawHollowSlab({1, 0.5, 0.3, 0, 0.1, 2})},
      {"a thicker ring", DrawAnnular({0.5, 0.3}), DrawAnnular({0.5, 0.2})},
      {"a bottom flange", DrawRectTBox({2, 0.25, 0, 0, 0.5, 0, 1}), DrawRectTBox({2, 0.25, 1, 0.1, 0.5, 0, 1})},
      {"an inner web", DrawRectTBox({2, 0.25, 2, 0.25, 0.5, 0, 1, 1.0}),
       DrawRectTBox({2, 0.25, 2, 0.25, 0.5, 0.2, 1, 2.0})},
  };
  for (const Pair& p : pairs) {
    const Sheet a = ExactSheet(p.less.drawing).sheet, b = ExactSheet(p.more.drawing).sheet;
    EXPECT_GT(b.A_exact, a.A_exact) << p.name;
    EXPECT_GE(b.Iy, a.Iy) << p.name;
    EXPECT_GE(b.Iz, a.Iz) << p.name;
    EXPECT_GE(b.Wpl_y, a.Wpl_y) << p.name;
    EXPECT_GE(b.Wpl_z, a.Wpl_z) << p.name;
  }
}

TEST(ExactSheet, PutsThePlasticAxisWhereItHalvesTheArea) {
  // T: at the joint of web and flange; an unsymmetric cell: off x = 0.
  const Sheet t = ExactSheet(DrawRectTBox({2, 0.25, 0, 0, 0.5, 0, 1}).drawing).sheet;
  EXPECT_EQ(t.plasticY, 1);
  EXPECT_NEAR(t.plasticX, 0, 1e-16);
  const Sheet cell = ExactSheet(DrawRectTBox({2, 0.25, 2, 0.25, 0.5, 0.125, 1, 1.0}).drawing).sheet;
  EXPECT_LT(cell.plasticX, 0);
  EXPECT_LT(cell.XC, 0);
}

TEST(ExactSheet, ReportsWhatDoublesCannotHold) {
  EXPECT_EQ(ExactSheet(DrawAnnular({1e200, 0}).drawing).problem,
            "the section's properties lie beyond the range of double arithmetic");
  EXPECT_EQ(ExactSheet(DrawRectTBox({0, 0, 0, 0, 1e-170, 0, 1e-170}).drawing).problem,
            "the section's properties lie beyond the range of double arithmetic");
  EXPECT_FALSE(ExactSheet(DrawAnnular({1e200, 0}).drawing).sheet.integrated);
}

TEST(SheetColumns, AreTheSheetInItsOrder) {
  const char* names[] = {"A_exact", "YC", "XC", "Iy", "Iz", "Iyz", "I1", "I2", "theta_1", "Wy_top", "Wy_bottom",
                         "Wz", "iy", "iz", "Wpl_y", "Wpl_z", "J", "J_error", "IT_over_J",
                         "ys", "zs", "SC_error", "Iw", "Iw_error", "Asy", "Asz", "As_error"};
  ASSERT_EQ(std::size(names), kSheetColumns.size());
  Sheet s;
  s.integrated = true;
  s.A_exact = 1, s.YC = 2, s.XC = 3, s.Iy = 4, s.Iz = 5, s.Iyz = 6, s.I1 = 7, s.I2 = 8, s.theta_1 = 9;
  s.Wy_top = 10, s.Wy_bottom = 11, s.Wz = 12, s.iy = 13, s.iz = 14;
  s.Wpl_y = 15, s.Wpl_z = 16, s.J = 17, s.J_error = 18, s.IT_over_J = 19;
  s.ys = 20, s.zs = 21, s.SC_error = 22, s.Iw = 23, s.Iw_error = 24, s.Asy = 25, s.Asz = 26, s.As_error = 27;
  for (std::size_t k = 0; k < kSheetColumns.size(); ++k) {
    EXPECT_EQ(kSheetColumns[k].name, names[k]);
    EXPECT_EQ(kSheetColumns[k].value(s), static_cast<double>(k + 1)) << names[k];
  }
  s.integrated = false;
  s.J.reset();
  EXPECT_FALSE(kSheetColumns[0].value(s));
  EXPECT_FALSE(kSheetColumns[16].value(s));
}

// Saint-Venant's series for a rectangle b long and t thick (t <= b):
// J = t³b/3 · (1 − (192/π⁵)(t/b) Σ_{n odd} tanh(nπb/2t)/n⁵), the slowly
// falling part summed in closed form: Σ 1/n⁵ = (31/32)ζ(5).
double RectangleJ(double b, double t) {
  if (t > b) std::swap(b, t);
  const double oddZeta5 = 31.0 / 32 * 1.0369277551433699;
  double rest = 0;
  for (int n = 1; n < 60; n += 2) rest += (1 - std::tanh(n * kPi * b / (2 * t))) / std::pow(n, 5);
  return t * t * t * b / 3 * (1 - 192 / std::pow(kPi, 5) * (t / b) * (oddZeta5 - rest));
}

TEST(RectangleSeries, GivesTheKnownValues) {
  EXPECT_NEAR(RectangleJ(1, 1), 0.1405770149551537, 1e-16);
  EXPECT_NEAR(RectangleJ(4, 1), 1.1232518332307095, 1e-15);
}

TEST(TakeTorsion, RefusesAJAboveThePolarMoment) {
  // A T-section: Iy + Iz = 0.14192708333333334 + 0.17708333333333334.
  const SheetOrProblem t = ExactSheet(DrawRectTBox({2, 0.25, 0, 0, 0.5, 0, 1}).drawing);
  struct Case {
    const char* name;
    Torsion torsion;
    const char* problem;
  } cases[] = {
      {"plausible", {0.04, 1e-7}, ""},
      {"the polar moment itself", {0.3190104166666667, 0}, ""},
      {"above the polar moment", {0.79, 1e-6},
       "the torsion solver gave J = 0.79 m⁴, above the polar moment Iy + Iz = 0.31901 m⁴ that bounds it; J is left out"},
      {"not a number", {std::nan(""), 1e-7}, "the torsion solver gave no usable J"},
      {"no error bound", {0.04, -1}, "the torsion solver gave no usable J"},
  };
  for (const Case& c : cases) {
    SheetOrProblem s = t;
    TakeTorsion(c.torsion, 0.038, s);
    EXPECT_EQ(s.problem, c.problem) << c.name;
    EXPECT_EQ(s.sheet.J.has_value(), s.problem.empty()) << c.name;
    if (s.sheet.J) {
      EXPECT_EQ(*s.sheet.IT_over_J, 0.038 / c.torsion.J) << c.name;
    }
  }
}

TEST(TakeTorsion, LeavesOutWarpingValuesThatAreNoNumbers) {
  const SheetOrProblem t = ExactSheet(DrawRectTBox({2, 0.25, 0, 0, 0.5, 0, 1}).drawing);
  const WarpingProperties good{0, 0.22, 1e-9, 0.004, 1e-6, 0.53, 0.44, 1e-4};
  struct Case {
    const char* name;
    double WarpingProperties::*member;
    double value;
  } cases[] = {
      {"as solved", nullptr, 0},
      {"a shear centre that is NaN", &WarpingProperties::zs, std::nan("")},
      {"an infinite warping constant", &WarpingProperties::Iw, INFINITY},
      {"a shear area of 0", &WarpingProperties::Asz, 0},
      {"an estimate that is NaN", &WarpingProperties::shearError, std::nan("")},
  };
  for (const Case& c : cases) {
    Torsion torsion{0.04, 1e-7};
    torsion.warping = good;
    if (c.member) (*torsion.warping).*c.member = c.value;
    SheetOrProblem s = t;
    TakeTorsion(torsion, 0.038, s);
    EXPECT_TRUE(s.sheet.J) << c.name;
    EXPECT_EQ(s.sheet.zs.has_value(), c.member == nullptr) << c.name;
    EXPECT_EQ(s.sheet.As_error.has_value(), c.member == nullptr) << c.name;
    EXPECT_EQ(s.problem, c.member ? "the warping function gave no usable shear centre, warping constant or shear areas; they are left out" : "")
        << c.name;
  }
}

TEST(SheetTorsion, FindsJWithinItsErrorOfTheExactValues) {
  struct Case {
    const char* name;
    Drawn drawn;
    double J;
  } cases[] = {
      {"1 × 1 as the webs", DrawRectTBox({0, 0, 0, 0, 1, 0, 1}), RectangleJ(1, 1)},
      {"4 × 1 as three rectangles", DrawRectTBox({4, 0.25, 4, 0.25, 4, 0, 0.5}), RectangleJ(4, 1)},
      {"4 × 1 as a slab without voids", DrawHollowSlab({4, 1, 0, 0, 0, 0}), RectangleJ(4, 1)},
      {"1:200 wall", DrawRectTBox({0, 0, 0, 0, 0.005, 0, 1}), RectangleJ(1, 0.005)},
      {"ring 0.5, 0.3", DrawAnnular({0.5, 0.3}), kPi * (0.0625 - 0.0081) / 2},
      {"solid circle 0.5", DrawAnnular({0.5, 0}), kPi * 0.0625 / 2},
  };
  for (const Case& c : cases) {
    const SheetOrProblem s = ComputeSheet(c.drawn.drawing, 0.1);
    ASSERT_TRUE(s.problem.empty()) << c.name << ": " << s.problem;
    ASSERT_TRUE(s.sheet.J && s.sheet.J_error) << c.name;
    EXPECT_LE(std::fabs(*s.sheet.J - c.J) / c.J, *s.sheet.J_error) << c.name;
    EXPECT_LE(*s.sheet.J_error, 1e-6) << c.name;
    EXPECT_EQ(*s.sheet.IT_over_J, 0.1 / *s.sheet.J) << c.name;
  }
}

// The mirror image (BS <-> BX, HS <-> HX) has the same J within the bounds,
// and adding material never lowers J; every J lies below the polar moment
// (TakeTorsion refuses it otherwise). The first solver failed all three on
// T- and box sections (it gave a T 2 × 0.25 on 0.5 × 1 J = 0.79, its mirror
// image 0.108, against Iy + Iz = 0.319).
TEST(SheetTorsion, KeepsJOfTheMirrorImageAndOfAddedMaterial) {
  const auto solved = [](const RectTBoxDimensions& d) {
    const SheetOrProblem s = ComputeSheet(DrawRectTBox(d).drawing, std::nullopt);
    EXPECT_TRUE(s.problem.empty()) << s.problem;
    return s.sheet;
  };
  const RectTBoxDimensions sections[] = {
      {2, 0.25, 0, 0, 0.5, 0, 1},
      {3, 0.25, 2, 0.125, 0.5, 0.25, 1.5},
  };
  for (const RectTBoxDimensions& d : sections) {
    const Sheet s = solved(d), m = solved({d.BX, d.HX, d.BS, d.HS, d.B11, d.B2, d.HF, d.cells});
    ASSERT_TRUE(s.J && m.J);
    EXPECT_LE(std::fabs(*s.J - *m.J), (*s.J_error + *m.J_error) * *s.J) << d.BS << " " << d.BX;
    // A thicker top slab: more material.
    const Sheet more = solved({d.BS, d.HS * 1.5, d.BX, d.HX, d.B11, d.B2, d.HF, d.cells});
    if (more.J) {
      EXPECT_GE(*more.J * (1 + *more.J_error), *s.J * (1 - *s.J_error)) << d.BS << " " << d.BX;
    }
  }
}

}  // namespace
}  // namespace section
