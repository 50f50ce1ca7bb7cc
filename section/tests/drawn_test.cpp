// Drawn sections: the decimal reader, the section file and DXF readers and
// the writer, the checks' messages, the product moment and principal axes
// against closed forms, and the sheet's invariance under translation,
// rotation, mirroring and the order and direction of the loops.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "section/draw.h"
#include "section/dxf.h"
#include "section/integrals.h"
#include "section/outline.h"
#include "section/section_file.h"
#include "section/sheet.h"
#include "section/shortest_text.h"

namespace section {
namespace {

constexpr double kPi = std::numbers::pi;

// ---- The decimal reader -------------------------------------------------

TEST(ReadDecimal, WorkedExamples) {
  // The expected value is written in hexadecimal, which states the bits of the double directly. A
  // decimal literal would be rounded by the compiler, and the test would then compare two
  // conversions.
  EXPECT_EQ(ReadDecimal("0.1"), 0x1.999999999999ap-4);
  EXPECT_EQ(ReadDecimal("-2.5e3"), -2500.0);
  EXPECT_EQ(ReadDecimal(".5"), 0.5);
  EXPECT_EQ(ReadDecimal("1."), 1.0);
  EXPECT_EQ(ReadDecimal("+0.30000000000000004"), 0x1.3333333333334p-2);
  EXPECT_EQ(ReadDecimal("9007199254740993"), 9007199254740992.0);  // 2^53 + 1: a tie, to even
  EXPECT_EQ(ReadDecimal("9007199254740995"), 9007199254740996.0);  // 2^53 + 3: a tie, to even
  EXPECT_EQ(ReadDecimal("1e300"), 1e300);
  EXPECT_EQ(ReadDecimal("1e-300"), 1e-300);
  EXPECT_EQ(ReadDecimal("0.000"), 0.0);
  // -0.0 == 0.0 holds, so a plain comparison could not see whether the sign was kept.
  EXPECT_TRUE(std::signbit(*ReadDecimal("-0")));
  // The whole text must be a number: a blank before or after it, a comma or a hexadecimal prefix
  // refuses it. A value out of range is refused as well, not turned into infinity (1e999) or 0
  // (1e-400), and so is the last text, with its 41 digits.
  for (const char* refused : {"", ".", "-", "1e", "1e+", "0x10", "nan", "inf", "1 ", " 1", "1,5", "1e999", "1e-400",
                              "1.2.3", "12345678901234567890123456789012345678901"})
    EXPECT_FALSE(ReadDecimal(refused)) << refused;
}

// Every double of a wide sample reads back from its shortest text, and
// random decimal texts read as glibc's strtod (correctly rounded) reads them.
TEST(ReadDecimal, RoundsAsTheNearestDouble) {
  // The seed is fixed and the standard defines this generator's sequence, so a failing text comes
  // up again on the next run.
  std::mt19937_64 random(25);
  for (int k = 0; k < 20000; ++k) {
    const int exponent = static_cast<int>(random() % 1900) - 950;  // 2^-950 .. 2^950
    // The shift leaves 52 random bits, a whole fraction field, so 1 + bits·2^-52 is exact and lies
    // in [1, 2). ldexp then only changes the exponent, and the range chosen keeps the value a
    // normal number, so nothing is rounded before the text is made.
    const double value = std::ldexp(1 + static_cast<double>(random() >> 12) * 0x1p-52, exponent);
    const std::string text = ShortestText(value);
    ASSERT_EQ(ReadDecimal(text), value) << text;
  }
  for (int k = 0; k < 20000; ++k) {
    std::string text;
    const int digits = 1 + static_cast<int>(random() % 30);
    for (int d = 0; d < digits; ++d) text += static_cast<char>('0' + random() % 10);
    // The position is 0 to digits - 1, so the point always has a digit after it: "7" becomes ".7".
    // A point at the end is left to the worked examples.
    text.insert(random() % text.size(), ".");
    text += "e" + std::to_string(static_cast<int>(random() % 560) - 280);
    const std::optional<double> read = ReadDecimal(text);
    const double expected = std::strtod(text.c_str(), nullptr);
    // Leaves out zeros and values outside 1e-300 to 1e301, where the reader may refuse a text that
    // strtod accepts. The text has been read by then, so the reader must still cope with it, but
    // its answer is not judged.
    if (expected == 0 || std::fabs(expected) < 1e-300 || std::fabs(expected) >= 1e301) continue;
    ASSERT_TRUE(read) << text;
    ASSERT_EQ(*read, expected) << text;
  }
}

// ---- Closed forms -------------------------------------------------------

struct ClosedForm {
  const char* name;
  std::string file;
  // These are about the centroid, with x to the right and y up. NaN skips a value because
  // ExpectRelative returns at once, but XC is compared by EXPECT_NEAR, which NaN would fail, so XC
  // has to be given. An Iyz of 0 asks for exactly 0.
  double A, XC, YC, Iy, Iz, Iyz;  // NaN: not checked
};

// A NaN result fails, since no comparison with NaN is true; only a NaN expectation is passed over.
void ExpectRelative(double got, double expected, const std::string& what, double relative = 1e-12) {
  if (std::isnan(expected)) return;
  // The floor keeps the scale from being 0. It also means that an expectation of 0 allows almost
  // nothing: a deviation of 1e-16 would fail. Values that may be 0 need an absolute tolerance at
  // the call.
  const double scale = std::max(std::fabs(expected), 1e-300);
  EXPECT_LE(std::fabs(got - expected), relative * scale) << what << ": " << got << " against " << expected;
}

// The exact sheet, and with `torsion` J and J_error too.
const Sheet SheetOf(const std::string& file, const std::string& name = "test.sec", bool torsion = false) {
  const DrawingRead read = ReadSectionFile(file, name);
  // EXPECT and not ASSERT, as googletest's ASSERT can stand only in a function that returns void.
  // After a failure the sheet is still returned, so the caller's own checks may fail as well.
  EXPECT_TRUE(read.ok()) << name << ": " << (read.problems.empty() ? "" : read.problems.front());
  // ExactSheet leaves the torsion out, which spares most tests the mesh that J needs. A test that
  // reads J has to ask for it with `torsion`.
  const SheetOrProblem sheet = torsion ? ComputeSheet(read.drawing, std::nullopt) : ExactSheet(read.drawing);
  EXPECT_TRUE(sheet.sheet.integrated) << name << ": " << sheet.problem;
  return sheet.sheet;
}

std::vector<ClosedForm> ClosedForms() {
  std::vector<ClosedForm> forms;
  // Two rectangles 3 × 1 and 1 × 3: Iyz = Σ A_i·x_i·z_i of their centroids.
  forms.push_back({"L-section", "outline\n0 0\n3 0\n3 1\n1 1\n1 4\n0 4\n", 6, 1, 1.5, 8.5, 4, -3});
  // A quarter disc of radius 2: ∫xy dA = r⁴/8, centroid 4r/3π each way.
  {
    const double c = 8 / (3 * kPi);
    // A bulge is the tangent of a quarter of the arc's angle, given at the vertex where the arc
    // starts: tan(90°/4) = 0.41421356. About the axes ∫y² dA = πr⁴/16 = π for r = 2; moving to the
    // centroid takes off A·c² = π·64/(9π²) = 64/(9π). The same term comes off the product moment
    // r⁴/8 = 2.
    forms.push_back({"quarter disc", "outline\n0 0\n2 0 0.41421356237309503\n0 2\n", kPi, c, c,
                     kPi - 64 / (9 * kPi), kPi - 64 / (9 * kPi), 2 - 64 / (9 * kPi)});
  }
  // A 2 × 1 rectangle under a half disc of radius 1.
  {
    const double A = 2 + kPi / 2;
    // The first moments about the base over the area: the rectangle gives 2·0.5 = 1, and the half
    // disc (π/2)·(1 + 4/(3π)) = π/2 + 2/3.
    const double YC = (1 + kPi / 2 + 2.0 / 3) / A;
    const double yDisc = 1 + 4 / (3 * kPi);
    // Each part's own moment plus its area times the square of its distance: 2·1³/12 = 1/6 for the
    // rectangle, and π/8 - 8/(9π) for the half disc about its own centroid.
    const double Iy = 1.0 / 6 + 2 * (0.5 - YC) * (0.5 - YC) + kPi / 8 - 8 / (9 * kPi) +
                      kPi / 2 * (yDisc - YC) * (yDisc - YC);
    forms.push_back({"rectangle with a round top", "outline\n0 0\n2 0\n2 1 1\n0 1\n", A, 1, YC, Iy, 2.0 / 3 + kPi / 8, 0});
  }
  // The unit square less a circle of radius 0.2 at (0.3, 0.6), by the
  // parallel axes.
  {
    const double Ah = 0.04 * kPi, A = 1 - Ah;
    const double XC = (0.5 - Ah * 0.3) / A, YC = (0.5 - Ah * 0.6) / A;
    // πr⁴/4 for r = 0.2, where r⁴ = 0.0016. It is taken off both Iy and Iz, since a circle has the
    // same moment about every diameter.
    const double own = kPi * 0.0016 / 4;
    const double Iy = 1.0 / 12 + (0.5 - YC) * (0.5 - YC) - own - Ah * (0.6 - YC) * (0.6 - YC);
    const double Iz = 1.0 / 12 + (0.5 - XC) * (0.5 - XC) - own - Ah * (0.3 - XC) * (0.3 - XC);
    // The square and the circle are symmetric about their own centroids and have no product moment
    // of their own, so only the parallel-axis terms remain, the hole's subtracted.
    const double Iyz = (0.5 - XC) * (0.5 - YC) - Ah * (0.3 - XC) * (0.6 - YC);
    const std::string square = "outline\n0 0\n1 0\n1 1\n0 1\n";
    // The hole is two half circles of bulge 1 between (0.5, 0.6) and (0.1, 0.6), which puts its
    // centre at (0.3, 0.6) and its radius at 0.2.
    forms.push_back({"square with a hole", square + "hole\n0.5 0.6 1\n0.1 0.6 1\n", A, XC, YC, Iy, Iz, Iyz});
    // The hole drawn the other way round, the square clockwise, the hole first.
    forms.push_back({"the same, other directions and order", "hole\n0.1 0.6 -1\n0.5 0.6 -1\noutline\n0 1\n1 1\n1 0\n0 0\n",
                     A, XC, YC, Iy, Iz, Iyz});
  }
  // The unit disc less the segment below y = −0.8: the arc over the top is
  // the chord's bulge 3 (an arc of 286°, tan(286.26°/4) = 3 exactly).
  {
    const double alpha = std::atan2(0.6, 0.8);
    // The segment cut away has the half angle α = 36.87°, with sine 0.6 and cosine 0.8, and so the
    // area α - sin α·cos α = α - 0.48.
    const double A = kPi - (alpha - 0.48);
    // The segment's first moment about the centre is (2/3)·sin³α = (2/3)·0.216. It is removed from
    // below, so the centroid moves up and YC is positive. With Iy and Iz given as NaN, the
    // principal moments are skipped for this row too.
    forms.push_back({"a disc cut by a chord", "outline\n-0.6 -0.8\n0.6 -0.8 3\n", A, 0, (2.0 / 3) * 0.216 / A, NAN,
                     NAN, 0});
  }
  return forms;
}

TEST(DrawnSheet, MatchesClosedForms) {
  for (const ClosedForm& c : ClosedForms()) {
    const Sheet s = SheetOf(c.file, c.name);
    ExpectRelative(s.A_exact, c.A, std::string(c.name) + " A");
    // A centroid on an axis is held to the section's size.
    EXPECT_NEAR(s.XC, c.XC, 1e-12 * std::max(1.0, std::fabs(c.XC))) << c.name << " XC";
    ExpectRelative(s.YC, c.YC, std::string(c.name) + " YC");
    ExpectRelative(s.Iy, c.Iy, std::string(c.name) + " Iy");
    ExpectRelative(s.Iz, c.Iz, std::string(c.name) + " Iz");
    // A symmetric section has to give exactly 0 and not a rounding residue. A relative check has
    // no scale at 0, hence the separate branch.
    if (c.Iyz == 0) EXPECT_EQ(s.Iyz, 0) << c.name;
    else ExpectRelative(s.Iyz, c.Iyz, std::string(c.name) + " Iyz");
    // The principal moments from the three.
    if (!std::isnan(c.Iy) && !std::isnan(c.Iz)) {
      // Mohr's circle. For the L-section the mean is (8.5 + 4)/2 = 6.25 and the radius hypot(2.25,
      // -3) = 3.75, so I1 = 10 and I2 = 2.5.
      const double mean = (c.Iy + c.Iz) / 2, radius = std::hypot((c.Iy - c.Iz) / 2, c.Iyz);
      ExpectRelative(s.I1, mean + radius, std::string(c.name) + " I1");
      ExpectRelative(s.I2, mean - radius, std::string(c.name) + " I2");
    }
  }
}

// The unit square whose bottom side bulges by b: a lens under it, or cut
// from it for b < 0. The references integrate the lens to 60 digits
// (mpmath, quad over x of the closed inner integrals). Flat arcs have their
// centre 1/(4b) chords away; the sheet holds them to 1e-12 all the same.
TEST(DrawnSheet, FlatArcs) {
  struct Flat {
    // Kept as text because it is pasted into the section file unchanged, and then names the case.
    const char* bulge;
    double A, YC, Iy, Iz;
  };
  const Flat cases[] = {
      {"1e-2", 1.0033333999990477, 0.49833219261248046, 0.08417057838488332, 0.08350000714293651},
      {"1e-4", 1.0000333333334, 0.49998333322219257, 0.08334166705557831, 0.08333500000000714},
      {"1e-6", 1.0000003333333334, 0.4999998333333222, 0.08333341666670556, 0.08333335},
      {"-1e-6", 0.9999996666666666, 0.5000001666666556, 0.08333325000003888, 0.08333331666666667},
      {"1e-8", 1.0000000033333334, 0.4999999983333333, 0.08333333416666668, 0.0833333335},
  };
  for (const Flat& c : cases) {
    // The bulge follows the first vertex, so it bends the bottom side, which is drawn from left to
    // right. For 1e-2 the arc sags b/2 = 0.005 below a chord of 1, and the lens adds about
    // (2/3)·0.005 = 0.00333, which agrees with the first reference area.
    const Sheet s = SheetOf(std::string("outline\n0 0 ") + c.bulge + "\n1 0\n1 1\n0 1\n", c.bulge);
    ExpectRelative(s.A_exact, c.A, std::string(c.bulge) + " A");
    ExpectRelative(s.YC, c.YC, std::string(c.bulge) + " YC");
    ExpectRelative(s.Iy, c.Iy, std::string(c.bulge) + " Iy");
    ExpectRelative(s.Iz, c.Iz, std::string(c.bulge) + " Iz");
    // The bent side is still symmetric about x = 0.5, so the bulge must leave XC where it was,
    // whatever its size or sign.
    EXPECT_NEAR(s.XC, 0.5, 1e-12) << c.bulge;
  }
}

TEST(DrawnSheet, PrincipalAxes) {
  // The L-section: Iy = 8.5, Iz = 4, Iyz = −3: tan 2θ = 6/4.5, θ = 26.565°.
  const Sheet l = SheetOf("outline\n0 0\n3 0\n3 1\n1 1\n1 4\n0 4\n");
  // The angle is in degrees, from the horizontal y-axis. With tan 2θ = -2·Iyz/(Iy - Iz) = 6/4.5
  // the doubled angle is 53.13°. atan2 takes the two parts separately and so keeps the right
  // quadrant, and does not divide by 0 when Iy = Iz.
  ExpectRelative(l.theta_1, std::atan2(6.0, 4.5) / 2 * 180 / kPi, "L theta_1");
  // The single cell with unequal webs: its 1-axis (Iz > Iy, near z) lies
  // 5.78° from the vertical, the principal axes 5.8° off the drawn ones.
  const Sheet box = ExactSheet(DrawRectTBox({3, 0.25, 2, 0.125, 0.5, 0.25, 1.5, 1.0}).drawing).sheet;
  // theta_1 itself is about -84.22°; adding 90 gives the lean from the vertical.
  EXPECT_NEAR(box.theta_1 + 90, 5.78, 0.005);
  // Holds strictly because the unequal webs make Iyz other than 0: the greater principal moment
  // then exceeds both drawn ones, and the smaller lies below both.
  EXPECT_GT(box.I1, box.Iz);
  EXPECT_LT(box.I2, box.Iy);
  // A square and a circle: every axis is principal.
  EXPECT_EQ(SheetOf("outline\n0 0\n1 0\n1 1\n0 1\n").theta_1, 0);
  // Without a distinct principal direction the angle is 0 by convention. Rounding residues in Iy -
  // Iz or Iyz would otherwise choose an arbitrary angle, so the comparison is exact.
  EXPECT_EQ(ExactSheet(DrawAnnular({0.5, 0.3}).drawing).sheet.theta_1, 0);
  // Wider than deep: the 1-axis is z.
  EXPECT_EQ(SheetOf("outline\n0 0\n2 0\n2 1\n0 1\n").theta_1, 90);
}

// ---- Invariance ---------------------------------------------------------

struct Vertex {
  // The bulge belongs to the piece from this vertex to the next one, and the last vertex's to the
  // piece that closes the loop. Code that reorders vertices must move the bulges accordingly.
  double x, y, bulge;
};
using Loops = std::vector<std::pair<std::string, std::vector<Vertex>>>;

// The shortest text reads back to the same double, so passing through a file adds no error of its
// own: what the tests measure is the transformation and the sheet.
std::string FileOf(const Loops& loops) {
  std::string text;
  for (const auto& [kind, vertices] : loops) {
    text += kind + "\n";
    for (const Vertex& v : vertices)
      text += ShortestText(v.x) + " " + ShortestText(v.y) + " " + ShortestText(v.bulge) + "\n";
  }
  return text;
}

// An unsymmetric section with arcs of both senses: a plate with a rounded
// corner, a haunch and a circular hole.
Loops Asymmetric() {
  // The bulge of 0.4142 rounds the corner from (2, 0.6) to (1.6, 1) with the radius 0.4, and the
  // -0.2 bends a side of the last hole inwards. The holes lie clear of each other and of the
  // outline, and must stay so when edited, or the reader refuses the section.
  return {{"outline", {{0, 0, 0}, {2, 0, 0}, {2, 0.6, 0.41421356237309503}, {1.6, 1, 0}, {0.5, 1, 0}, {0, 1.5, 0}}},
          {"hole", {{0.9, 0.45, 1}, {0.5, 0.45, 1}}},
          {"hole", {{1.2, 0.2, 0}, {1.7, 0.2, -0.2}, {1.2, 0.5, 0}}}};
}

TEST(DrawnSheet, InvariantUnderTranslationRotationAndMirroring) {
  const Loops base = Asymmetric();
  const Sheet s = SheetOf(FileOf(base), "test.sec", true);
  // If Iyz were 0, the tests of its sign under mirroring and of its part in the rotated moments
  // would show nothing. This guards the choice of section.
  ASSERT_NE(s.Iyz, 0);
  ASSERT_TRUE(s.J && s.J_error);
  // Maps a copy of the base section, so the transformations do not add up from one call to the
  // next. A mirror image reverses the sense of every arc, so its bulges change sign; a translation
  // or a rotation keeps them.
  const auto transformed = [&](auto map, bool mirror) {
    Loops loops = base;
    for (auto& [kind, vertices] : loops)
      for (Vertex& v : vertices) {
        // Both new coordinates are taken from the old pair before either is stored. Writing v.x
        // first would feed the new x into the calculation of y.
        const auto [x, y] = map(v.x, v.y);
        v.x = x, v.y = y;
        if (mirror) v.bulge = -v.bulge;
      }
    return SheetOf(FileOf(loops), "test.sec", true);
  };
  // Compares only what no movement or reflection may change: the area, the principal moments and
  // J. The moments about the drawn axes, the centroid and the angle change with the transformation
  // and are compared separately.
  const auto same = [](const Sheet& a, const Sheet& b, const std::string& what) {
    ExpectRelative(a.A_exact, b.A_exact, what + " A");
    ExpectRelative(a.I1, b.I1, what + " I1");
    ExpectRelative(a.I2, b.I2, what + " I2");
    // Another mesh of the same section: the two J agree within their bounds.
    ASSERT_TRUE(a.J && a.J_error) << what;
    // J_error is relative, so it is multiplied by its J to give an absolute bound. Each J may be
    // off by its own bound in either direction, so two of them may differ by the sum.
    EXPECT_LE(std::fabs(*a.J - *b.J), *a.J_error * *a.J + *b.J_error * *b.J) << what << " J";
    // Without this limit a sheet could pass the comparison above merely by stating a very wide
    // error.
    EXPECT_LE(*a.J_error, 1e-6) << what;
  };
  const Sheet moved = transformed([](double x, double y) { return std::pair(x + 1234.5, y - 987.25); }, false);
  same(moved, s, "translated");
  ExpectRelative(moved.Iy, s.Iy, "translated Iy", 1e-9);  // the far origin costs digits of the coordinates
  ExpectRelative(moved.Iyz, s.Iyz, "translated Iyz", 1e-9);
  ExpectRelative(moved.XC, s.XC + 1234.5, "translated XC");

  for (const double degrees : {30.0, 90.0, 137.0, -71.5}) {
    // At 90° the cosine comes out near 6e-17 and not 0, so that rotation also tests sides that are
    // almost, but not exactly, parallel to the axes.
    const double phi = degrees * kPi / 180, c = std::cos(phi), n = std::sin(phi);
    const Sheet r = transformed([&](double x, double y) { return std::pair(c * x - n * y, n * x + c * y); }, false);
    const std::string what = "rotated by " + std::to_string(degrees) + "°";
    same(r, s, what);
    // From the turned height z' = n·y + c·z, squared and integrated: n²·Iz + c²·Iy + 2nc·Iyz. At
    // 90° this gives Iy' = Iz. The formulas use the centroidal moments, so it does not matter that
    // the section is turned about the origin.
    ExpectRelative(r.Iy, n * n * s.Iz + c * c * s.Iy + 2 * n * c * s.Iyz, what + " Iy");
    ExpectRelative(r.Iz, c * c * s.Iz + n * n * s.Iy - 2 * n * c * s.Iyz, what + " Iz");
    // The tolerance is wider here because the terms differ in sign and partly cancel, which leaves
    // fewer correct digits.
    ExpectRelative(r.Iyz, c * n * (s.Iz - s.Iy) + (c * c - n * n) * s.Iyz, what + " Iyz", 1e-11);
    // An axis has no direction, so angles 180° apart are the same. The sum is brought into the
    // range of the sheet's angle, above -90 and up to 90, before it is compared.
    double turned = s.theta_1 + degrees;
    while (turned > 90) turned -= 180;
    while (turned <= -90) turned += 180;
    EXPECT_NEAR(r.theta_1, turned, 1e-10) << what;
  }

  // Turning x into -x changes the sign of the product moment and of the angle but leaves the
  // heights alone, so Iy stays and Iyz is negated.
  const Sheet mirrored = transformed([](double x, double y) { return std::pair(-x, y); }, true);
  same(mirrored, s, "mirrored");
  ExpectRelative(mirrored.Iy, s.Iy, "mirrored Iy");
  ExpectRelative(mirrored.Iyz, -s.Iyz, "mirrored Iyz");
  EXPECT_NEAR(mirrored.theta_1, -s.theta_1, 1e-10);
}

TEST(DrawnSheet, TheSameWhateverTheOrderAndDirectionOfTheLoops) {
  const Loops base = Asymmetric();
  const Sheet s = SheetOf(FileOf(base));
  Loops turned = base;
  for (auto& [kind, vertices] : turned) {
    // Backwards: the vertices in the other order, each bulge on the piece's
    // other end and of the other sign.
    std::vector<Vertex> back;
    const std::size_t n = vertices.size();
    for (std::size_t k = 0; k < n; ++k) {
      const Vertex& v = vertices[n - 1 - k];
      // Going backwards, old vertex n-1-k leads to old vertex n-2-k along the piece whose bulge
      // was stored at n-2-k. The added n keeps the unsigned index from going below 0: for k = n-1
      // it gives (n-1) % n = n-1, the piece that closes the loop.
      back.push_back({v.x, v.y, -vertices[(2 * n - 2 - k) % n].bulge});
    }
    vertices = back;
  }
  // Puts a hole first and the outline last, so the reader cannot rely on meeting an outline before
  // the holes inside it.
  std::swap(turned[0], turned[2]);
  const Sheet t = SheetOf(FileOf(turned));
  // The tolerance is 1e-13 and not 0, because adding the same contributions in another order
  // rounds differently. The plastic moduli are included since they come from more than the plain
  // sums over the loops.
  for (const auto& [name, a, b] : {std::tuple("A", s.A_exact, t.A_exact), std::tuple("YC", s.YC, t.YC),
                                   std::tuple("XC", s.XC, t.XC), std::tuple("Iy", s.Iy, t.Iy),
                                   std::tuple("Iz", s.Iz, t.Iz), std::tuple("Iyz", s.Iyz, t.Iyz),
                                   std::tuple("Wpl_y", s.Wpl_y, t.Wpl_y), std::tuple("Wpl_z", s.Wpl_z, t.Wpl_z)})
    ExpectRelative(b, a, name, 1e-13);
}

// ---- The families written and read back, and from DXF --------------------

void ExpectSameSheet(const Drawing& a, const Drawing& b, const std::string& what) {
  const Sheet x = ExactSheet(a).sheet, y = ExactSheet(b).sheet;
  ASSERT_TRUE(x.integrated && y.integrated) << what;
  // Goes through the sheet's own table of columns, so a column added there is compared here
  // without a change to this test.
  for (const SheetColumn& column : kSheetColumns) {
    const std::optional<double> p = column.value(x), q = column.value(y);
    // A column that the first sheet leaves empty is passed over, whatever the second has. The
    // comparison is therefore one-sided, and the reference drawing belongs in the first place.
    if (!p) continue;
    ASSERT_TRUE(q) << what << " " << column.name;
    const double scale = std::max({std::fabs(*p), x.Iy + x.Iz, 1e-300});
    // theta_1 is an angle, XC and Iyz may be 0: held to the section's size.
    const double size = column.name == "theta_1" ? 90.0 : column.name == "XC" ? std::sqrt(x.A_exact) : scale;
    // Three tolerances: theta_1 and XC are held to 1e-13 of 90° and of √A, and Iyz to 1e-13 of at
    // least Iy + Iz, because all three may be 0. For the other columns `size` equals `scale` and
    // the value itself is the measure.
    EXPECT_LE(std::fabs(*p - *q), 1e-13 * (column.name == "Iyz" ? scale : size == scale ? std::fabs(*p) : size))
        << what << " " << column.name << ": " << *p << " and " << *q;
  }
}

std::vector<std::pair<std::string, Drawing>> Families() {
  // The single cell with unequal webs is the one here whose Iyz is not 0, so it shows a lost sign
  // or a mirrored drawing that the symmetric sections would hide.
  return {{"box with unequal webs", DrawRectTBox({3, 0.25, 2, 0.125, 0.5, 0.25, 1.5, 1.0}).drawing},
          {"three-cell box", DrawRectTBox({2.4, 0.1, 2.4, 0.1, 0.2, 0.1, 1, 3.0}).drawing},
          {"T", DrawRectTBox({2, 0.25, 0, 0, 0.5, 0, 1}).drawing},
          {"slab", DrawHollowSlab({1.24, 0.5, 0.3, 0.1, 0.1, 3}).drawing},
          {"ring", DrawAnnular({0.5, 0.3}).drawing}};
}

TEST(SectionFile, AFamilyWrittenReadsBackToTheSameSheet) {
  for (const auto& [name, drawing] : Families()) {
    const std::string text = WriteSectionFile(drawing, name);
    const DrawingRead read = ReadSectionFile(text, name + ".sec");
    ASSERT_TRUE(read.ok()) << name << ": " << read.problems.front() << "\n" << text;
    // The file holds loops and not the family's dimensions, so the family is not recovered: what
    // is read back is a drawn section even when a box was written.
    EXPECT_EQ(read.drawing.shape, Shape::Drawn);
    ExpectSameSheet(drawing, read.drawing, name);
    // And once more: the second writing is the first.
    EXPECT_EQ(WriteSectionFile(read.drawing, name), text) << name;
  }
  // In millimetres, by the unit line or the reader's default.
  const Drawing ring = DrawAnnular({0.5, 0.3}).drawing;
  // The same ring, centred at half its height so that its lowest point is at y = 0 as the family
  // draws it. The hole's bulges are -1 because its half circles run clockwise.
  const std::string mm = "outline\n500 500 1\n-500 500 1\nhole\n300 500 -1\n-300 500 -1\n";
  ExpectSameSheet(ring, ReadSectionFile("unit mm\n" + mm, "ring.sec").drawing, "ring in mm");
  // Without a unit line the same text is read in the unit passed by the caller. Read as metres it
  // would be a ring 1000 times too large.
  ExpectSameSheet(ring, ReadSectionFile(mm, "ring.sec", Unit::Millimetre).drawing, "ring, --unit mm");
  ExpectSameSheet(ring, ReadSectionFile("unit cm\noutline\n50 50 1\n-50 50 1\nhole\n30 50 -1\n-30 50 -1\n", "r").drawing,
                  "ring in cm");
}

TEST(SectionFile, WritesAWholeTurnAsTwoHalves) {
  Drawing circle;
  // An arc whose start equals its end stands for a full circle here, a form that no single bulge
  // can express: tan(360°/4) has no finite value. Halved, each part has tan(180°/4) = 1.
  circle.loops.push_back({{Piece{{1, 0}, {1, 0}, true, {0, 0}, true}}});
  EXPECT_EQ(WriteSectionFile(circle), "unit m\noutline\n1 0 1\n-1 0 1\n");
}

// A DXF of a drawing: each loop an LWPOLYLINE with bulges, or LINE and ARC
// entities one per piece (in reverse order, every other one reversed, so
// that the reader must find the chain), the coordinates in millimetres.
std::string DxfOf(const Drawing& drawing, bool chains) {
  const auto mm = [](double metres) { return ShortestText(metres * 1000); };
  // The 4 after $INSUNITS states millimetres and must agree with the factor 1000 in `mm`; changing
  // one without the other scales the section.
  std::string text = "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n4\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
  for (const Loop& loop : drawing.loops) {
    if (!chains) {
      text += "0\nLWPOLYLINE\n8\n0\n90\n" + std::to_string(loop.pieces.size()) + "\n70\n1\n";
      // Each vertex is a piece's start, with that piece's bulge. The end of the last piece is not
      // written: the flag 70 = 1 closes the polyline.
      for (const Piece& p : loop.pieces)
        text += "10\n" + mm(p.start.x) + "\n20\n" + mm(p.start.y) + "\n42\n" + ShortestText(BulgeOf(p)) + "\n";
      continue;
    }
    // The index is unsigned, so the test comes before the decrement: the body sees size - 1 down
    // to 0 and the loop then ends. A condition k >= 0 would always hold.
    for (std::size_t k = loop.pieces.size(); k-- > 0;) {
      Piece p = loop.pieces[k];
      if (!p.arc) {
        // A line may be written from either end, so the odd ones are turned. The reader has to
        // match end points and cannot take the written direction for the direction of the outline.
        if (k % 2 == 1) std::swap(p.start, p.end);
        text += "0\nLINE\n10\n" + mm(p.start.x) + "\n20\n" + mm(p.start.y) + "\n11\n" + mm(p.end.x) + "\n21\n" +
                mm(p.end.y) + "\n";
        continue;
      }
      // A DXF ARC runs counter-clockwise from its start angle to its end angle and has no field
      // for the other sense. A clockwise piece is written from its far end, or the file would
      // describe the complementary arc.
      if (!p.counterClockwise) std::swap(p.start, p.end);
      const double r = std::hypot(p.start.x - p.centre.x, p.start.y - p.centre.y);
      // The ends of an arc pass through an angle and a radius, so the reader's points differ from
      // the neighbouring line's in the last digits. The chain closes only because the reader joins
      // ends that lie within its tolerance.
      const double from = std::atan2(p.start.y - p.centre.y, p.start.x - p.centre.x) * 180 / kPi;
      const double to = std::atan2(p.end.y - p.centre.y, p.end.x - p.centre.x) * 180 / kPi;
      text += "0\nARC\n10\n" + mm(p.centre.x) + "\n20\n" + mm(p.centre.y) + "\n40\n" + mm(r) + "\n50\n" +
              ShortestText(from) + "\n51\n" + ShortestText(to) + "\n";
    }
  }
  return text + "0\nENDSEC\n0\nEOF\n";
}

TEST(Dxf, AFamilyFromDxfHasTheFamilysSheet) {
  for (const auto& [name, drawing] : Families())
    for (const bool chains : {false, true}) {
      const DrawingRead read = ReadDxf(DxfOf(drawing, chains), name + ".dxf");
      ASSERT_TRUE(read.ok()) << name << (chains ? " (LINE and ARC)" : "") << ": " << read.problems.front();
      ExpectSameSheet(drawing, read.drawing, name + (chains ? " from LINE and ARC" : " from LWPOLYLINE"));
    }
}

TEST(Dxf, ReadsPolylinesCirclesAndTheMirroredPlane) {
  const std::string head = "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n6\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
  const std::string tail = "0\nENDSEC\n0\nEOF\n";
  const Sheet ring = ExactSheet(DrawAnnular({0.5, 0.3}).drawing).sheet;
  // Two circles, and the same with the plane mirrored (extrusion −z).
  for (const std::string extrusion : {"", "210\n0\n220\n0\n230\n-1\n"}) {
    // The extrusion (0, 0, -1) reverses the x-axis of the plane. Both circles are centred on x =
    // 0, so they fall on themselves and the area has to be the same to the last bit.
    const DrawingRead read = ReadDxf(head + "0\nCIRCLE\n" + extrusion + "10\n0\n20\n0.5\n40\n0.5\n0\nCIRCLE\n" +
                                         extrusion + "10\n0\n20\n0.5\n40\n0.3\n" + tail,
                                     "ring.dxf");
    ASSERT_TRUE(read.ok()) << read.problems.front();
    EXPECT_TRUE(read.warnings.empty());
    EXPECT_EQ(ExactSheet(read.drawing).sheet.A_exact, ring.A_exact);
  }
  // The old POLYLINE: a half disc of radius 1 from its VERTEX entities.
  const DrawingRead half = ReadDxf(head + "0\nPOLYLINE\n66\n1\n70\n1\n0\nVERTEX\n10\n-1\n20\n0\n0\nVERTEX\n10\n1\n20\n0\n42\n1\n0\nSEQEND\n" + tail,
                                   "half.dxf");
  ASSERT_TRUE(half.ok()) << half.problems.front();
  // A straight piece from (-1, 0) to (1, 0) and an arc of bulge 1 back over the top. Losing the
  // bulge would leave two segments with no area, so the value shows that VERTEX entities keep
  // theirs.
  ExpectRelative(ExactSheet(half.drawing).sheet.A_exact, kPi / 2, "half disc");
}

// ---- Messages ------------------------------------------------------------

struct MessageCase {
  const char* name;
  // A std::string and not a plain pointer, since the binary cases contain a zero byte: they are
  // built with an explicit length, and a C string would end at that byte.
  std::string text;
  std::string problem;  // the first; empty: none
  std::string warning;  // the first; empty: none
};

TEST(SectionFile, Messages) {
  const std::string square = "outline\n0 0\n1 0\n1 1\n0 1\n";
  const MessageCase cases[] = {
      {"empty", "", "s.sec: nothing to compute: no outline", ""},
      {"comments only", "# nothing\n\n", "s.sec: nothing to compute: no outline", ""},
      {"binary", std::string("outline\n0 0\0", 12), "s.sec: not a section file: it holds binary data", ""},
      {"not a number", "outline\n0 0\n1 x\n", "s.sec:3: 'x' is not a number (or not finite, or beyond ±1e300)", ""},
      {"not finite", "outline\n0 0\nnan 1\n", "s.sec:3: 'nan' is not a number (or not finite, or beyond ±1e300)", ""},
      {"too many words", "outline\n0 0 0 0\n", "s.sec:2: a vertex is `x y` or `x y bulge`, not 4 words", ""},
      {"one number", "outline\n0\n", "s.sec:2: a vertex needs x and y, not only '0'", ""},
      {"before an outline", "0 0\n", "s.sec:1: a vertex before the first `outline`, or an unknown word '0'", ""},
      {"unknown word", "outlines\n", "s.sec:1: a vertex before the first `outline`, or an unknown word 'outlines'", ""},
      {"unknown unit", "unit ft\n" + square, "s.sec:1: unknown unit 'ft': the units are m, cm and mm", ""},
      {"unit late", square + "unit mm\n", "s.sec:6: the unit is stated before the first outline", ""},
      {"unit twice", "unit mm\nunit mm\n" + square, "s.sec:2: the unit is stated twice", ""},
      {"unit alone", "unit\n" + square, "s.sec:1: `unit` takes one of m, cm, mm", ""},
      {"outline with words", "outline 1\n0 0\n1 0\n0 1\n", "s.sec:1: `outline` stands alone on its line", ""},
      {"impossible bulge", "outline\n0 0 1e9\n1 0\n",
       "s.sec:2: outline 1, vertex 1: an impossible bulge '1e9' (its size must stay below 1e8; a whole circle is two "
       "arcs of bulge 1)",
       ""},
      {"no vertices", "outline\n", "s.sec:1: outline 1 has no vertices", ""},
      {"a point", "outline\n0 0\n", "s.sec: nothing to compute: every point of the drawing is the same", ""},
      {"no area", "outline\n0 0\n1 0\n", "s.sec:1: outline 1 encloses no area", ""},
      {"zero-length segment", "outline\n0 0\n1 0\n1 0\n1 1\n",
       "s.sec:3: outline 1, vertex 2: a zero-length segment (its ends 0 m apart, the tolerance 1e-09 m)", ""},
      {"crossing", "outline\n0 0\n1 0\n0 1\n1 1\n",
       "s.sec:3: outline 1, vertex 2: it and outline 1, vertex 4 (line 5) cross or touch at (0.5, 0.5)", ""},
      {"hole crossing the outline", square + "hole\n0.5 0.5\n1.5 0.5\n1.5 0.7\n",
       "s.sec:3: outline 1, vertex 2: it and hole 1, vertex 1 (line 7) cross or touch at (1, 0.5)", ""},
      {"hole touching the outline", square + "hole\n0.5 0.5\n1 0.6\n0.5 0.7\n",
       "s.sec:3: outline 1, vertex 2: it and hole 1, vertex 1 (line 7) cross or touch at (1, 0.6)", ""},
      {"hole within the tolerance", square + "hole\n0.5 0.5\n0.9999999999 0.6\n0.5 0.7\n",
       "s.sec:3: outline 1, vertex 2: it and hole 1, vertex 1 (line 7) come within 1e-10 m of each other at (1, 0.6)", ""},
      {"holes overlapping", square + "hole\n0.2 0.2\n0.6 0.2\n0.6 0.6\nhole\n0.5 0.3\n0.8 0.3\n0.8 0.8\n",
       "s.sec:8: hole 1, vertex 2: it and hole 2, vertex 1 (line 11) cross or touch at (0.6, 0.3)", ""},
      {"hole outside", square + "hole\n2 0\n3 0\n3 1\n", "s.sec:6: hole 1 lies outside the material: it is inside no outline", ""},
      {"hole in a hole", square + "hole\n0.1 0.1\n0.9 0.1\n0.9 0.9\n0.1 0.9\nhole\n0.3 0.3\n0.6 0.3\n0.6 0.6\n",
       "s.sec:11: hole 2 lies inside hole 1, itself a hole, not in material", ""},
      {"outline in material", square + "outline\n0.2 0.2\n0.6 0.2\n0.6 0.6\n",
       "s.sec:6: outline 2 lies in the material of outline 1 (a loop inside an outline is written as a hole)", ""},
      {"beyond the range", "outline\n0 0\n1e200 0\n0 1\n", "s.sec:3: outline 1, vertex 2: a coordinate beyond ±1e100 m, or not a number", ""},
      {"an arc folding back on its segment", "outline\n0 0\n2 0 -1\n0 0.000001\n",
       "s.sec:2: outline 1, vertex 1: it and outline 1, vertex 2 (line 3) cross or touch at (0, 0)", ""},
  };
  for (const MessageCase& c : cases) {
    const DrawingRead read = ReadSectionFile(c.text, "s.sec");
    EXPECT_EQ(read.problems.empty() ? "" : read.problems.front(), c.problem) << c.name;
    // Ties the two results together: a text with a problem gives back no loops, so a caller cannot
    // go on with half a drawing, and a sound one gives at least one.
    EXPECT_EQ(read.ok(), read.drawing.loops.size() > 0) << c.name << ": a drawing only without problems";
  }
}

TEST(SectionFile, TakesWhatIsFine) {
  // Fillets tangent to their segments, a repeated first vertex, CRLF, tabs, comments.
  const std::string fillets =
      "# a plate\r\nunit mm\r\noutline\r\n0\t0\r\n1000 0 0.41421356237309503\r\n1100 100\r\n1100 500 # top\r\n0 500\r\n0 0\r\n";
  const DrawingRead read = ReadSectionFile(fillets, "plate.sec");
  ASSERT_TRUE(read.ok()) << read.problems.front();
  // A plate of 1.1 × 0.5 = 0.55 m² with one corner rounded to the radius 0.1: the corner's square
  // of 0.01 comes off and a quarter disc of 0.01·π/4 goes back. The closing vertex that repeats
  // the first must not count as a segment without length.
  ExpectRelative(ExactSheet(read.drawing).sheet.A_exact, 0.55 - 0.01 + 0.01 * kPi / 4, "plate");
  // A disc from two half circles of the other sense, given as an outline.
  EXPECT_TRUE(ReadSectionFile("outline\n1 0 -1\n-1 0 -1\n", "d.sec").ok());
  // Two quarter circles tangent to each other, of the two senses (an S-curve).
  EXPECT_TRUE(ReadSectionFile("outline\n0 0\n4 0\n4 1 0.41421356237309503\n3 2 -0.41421356237309503\n2 3\n0 3\n", "s.sec").ok());
}

TEST(SectionFile, ListsAtMostTwentyProblems) {
  std::string text = "outline\n";
  for (int k = 0; k < 50; ++k) text += "x 0\n";
  const DrawingRead read = ReadSectionFile(text, "many.sec");
  // There are more faulty lines than the limit, so the list holds the limit and one closing entry
  // that says there are more. The extra entry is not itself counted against the limit.
  ASSERT_EQ(read.problems.size(), kMostProblems + 1);
  EXPECT_EQ(read.problems.back(), "many.sec: and more problems");
}

TEST(Dxf, Messages) {
  const std::string head = "0\nSECTION\n2\nENTITIES\n";
  const std::string tail = "0\nENDSEC\n0\nEOF\n";
  const std::string units = "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n6\n0\nENDSEC\n";
  const std::string line = "0\nLINE\n10\n0\n20\n0\n11\n1\n21\n0\n";
  const std::string closedSquare = "0\nLWPOLYLINE\n90\n4\n70\n1\n10\n0\n20\n0\n10\n1\n20\n0\n10\n1\n20\n1\n10\n0\n20\n1\n";
  const MessageCase cases[] = {
      {"empty", "", "d.dxf:0: the file ends before its EOF: it is cut short", ""},
      {"binary", "AutoCAD Binary DXF\r\n\x1a", "d.dxf: a binary DXF; save the drawing as ASCII DXF", ""},
      {"not a code", "SECTION\n", "d.dxf:1: a group code is a whole number, not 'SECTION': is this an ASCII DXF file?", ""},
      {"cut between code and value", head + "0\n", "d.dxf:5: the file ends between a group code and its value: it is cut short", ""},
      {"cut short", head + line, "d.dxf:14: the file ends before its EOF: it is cut short", ""},
      {"no entities", "0\nEOF\n", "d.dxf:2: nothing to compute: the file has no ENTITIES section", ""},
      {"nothing", head + tail, "d.dxf: nothing to compute: no outline", "d.dxf: the file states no unit ($INSUNITS): read as metres"},
      {"no unit", head + closedSquare + tail, "", "d.dxf: the file states no unit ($INSUNITS): read as metres"},
      {"unknown unit", "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n7\n0\nENDSEC\n" + head + closedSquare + tail, "",
       "d.dxf:7: the unit $INSUNITS = '7' is not one of inches (1), feet (2), mm (4), cm (5), m (6), dm (14): read as "
       "metres"},
      {"not a number", units + head + "0\nLINE\n10\n0\n20\nx\n11\n1\n21\n0\n" + tail,
       "d.dxf:19: 'x' is not a number (group code 20)", ""},
      {"missing group", units + head + "0\nLINE\n10\n0\n20\n0\n11\n1\n" + tail, "d.dxf:15: LINE at line 15 has no group 21", ""},
      {"not closed", units + head + line + "0\nLINE\n10\n1\n20\n0\n11\n1\n21\n1\n" + tail,
       "d.dxf:15: LINE at line 15, its end (0, 0) meets no other end: the outline is not closed (the nearest end is 1 m "
       "away, the tolerance 1e-09 m)",
       ""},
      {"three ends meet", units + head + line + "0\nLINE\n10\n1\n20\n0\n11\n0\n21\n1\n0\nLINE\n10\n0\n20\n1\n11\n0\n21\n0\n" +
                              "0\nLINE\n10\n0\n20\n0\n11\n1\n21\n0\n" + tail,
       "d.dxf:15: LINE at line 15, its end (0, 0) meets 2 other ends: an outline passes through a point once", ""},
      {"gap closed", units + head + line + "0\nLINE\n10\n1\n20\n0\n11\n0\n21\n1\n0\nLINE\n10\n0\n20\n1\n11\n0\n21\n0.0000000001\n" + tail,
       "", "d.dxf: 1 gap between the ends of pieces closed, the largest 1e-10 m (the tolerance 1e-09 m)"},
      {"3D polyline", units + head + "0\nPOLYLINE\n70\n9\n0\nVERTEX\n10\n0\n20\n0\n0\nVERTEX\n10\n1\n20\n0\n0\nSEQEND\n" + tail,
       "d.dxf:15: POLYLINE at line 15 is a 3D polyline or a mesh, not an outline in the plane", ""},
      {"no SEQEND", units + head + "0\nPOLYLINE\n70\n1\n0\nVERTEX\n10\n0\n20\n0\n" + tail,
       "d.dxf:15: POLYLINE at line 15 has no SEQEND after its vertices", ""},
      {"out of the plane", units + head + "0\nCIRCLE\n10\n0\n20\n0\n40\n1\n210\n1\n220\n0\n230\n0\n" + tail,
       "d.dxf:15: CIRCLE at line 15 does not lie in the x-y plane (its extrusion direction is not ±z)", ""},
      {"radius", units + head + "0\nCIRCLE\n10\n0\n20\n0\n40\n-1\n" + tail,
       "d.dxf:15: CIRCLE at line 15 has the radius -1; a radius is positive, at most 1e100", ""},
      {"impossible bulge", units + head + "0\nLWPOLYLINE\n90\n2\n70\n1\n10\n0\n20\n0\n42\n1e9\n10\n1\n20\n0\n" + tail,
       "d.dxf:21: LWPOLYLINE at line 15, vertex 1: an impossible bulge 1e+09 (its size must stay below 1e8)", ""},
      {"not a whole number", units + head + "0\nLWPOLYLINE\n70\n1.5\n10\n0\n20\n0\n10\n1\n20\n0\n" + tail,
       "d.dxf:17: '1.5' is not a whole number (group code 70)", ""},
      {"one vertex", units + head + "0\nLWPOLYLINE\n70\n1\n10\n0\n20\n0\n" + tail,
       "d.dxf:15: LWPOLYLINE at line 15 has fewer than two vertices", ""},
      {"y before x", units + head + "0\nLWPOLYLINE\n70\n1\n20\n0\n10\n0\n" + tail,
       "d.dxf:19: LWPOLYLINE at line 15: group 20 before the first vertex's x (10)", ""},
      {"x without y", units + head + "0\nLWPOLYLINE\n70\n1\n10\n0\n20\n0\n10\n1\n" + tail,
       "d.dxf:23: LWPOLYLINE at line 15, vertex 2: an x (10) without its y (20)", ""},
      {"a stray VERTEX", units + head + closedSquare + "0\nVERTEX\n10\n0\n20\n0\n" + tail,
       "d.dxf:37: VERTEX outside a POLYLINE", ""},
      {"not an ASCII DXF", std::string("0\nSECTION\0", 10), "d.dxf: not an ASCII DXF file: it holds binary data", ""},
      {"a spline", units + head + closedSquare + "0\nSPLINE\n0\nTEXT\n" + tail, "",
       "d.dxf: entities not read (only lines, circular arcs and polylines are): 1 'SPLINE'"},
      {"crossing", units + head + "0\nLWPOLYLINE\n90\n4\n70\n1\n10\n0\n20\n0\n10\n1\n20\n0\n10\n0\n20\n1\n10\n1\n20\n1\n" + tail,
       "d.dxf:25: LWPOLYLINE at line 15, vertex 2: it and LWPOLYLINE at line 15, vertex 4 (line 33) cross or touch at "
       "(0.5, 0.5)",
       ""},
  };
  // Problem and warning are both compared in every row, so an empty column is a claim too: a row
  // that expects a problem also fails if an unexpected warning comes with it.
  for (const MessageCase& c : cases) {
    const DrawingRead read = ReadDxf(c.text, "d.dxf");
    EXPECT_EQ(read.problems.empty() ? "" : read.problems.front(), c.problem) << c.name;
    EXPECT_EQ(read.warnings.empty() ? "" : read.warnings.front(), c.warning) << c.name;
  }
}

// ---- Scale ----------------------------------------------------------------

// 10,000 vertices on a circle round 50 square holes: the checks find it
// sound, and one hole moved onto another is found.
TEST(DrawnSheet, TenThousandVerticesAndFiftyHoles) {
  // Builds the whole text anew for a given shift, so the two sections differ in nothing but the
  // eighth hole.
  const auto file = [](double shift) {
    std::string text = "outline\n";
    for (int k = 0; k < 10000; ++k) {
      const double angle = 2 * kPi * k / 10000;
      text += ShortestText(10 * std::cos(angle)) + " " + ShortestText(10 * std::sin(angle)) + "\n";
    }
    for (int k = 0; k < 50; ++k) {
      // The holes stand in ten columns and five rows at a pitch of 1, by whole-number division of
      // k, and are 0.5 wide, which leaves gaps of 0.5. A shift of 1 lifts k = 7 from (2.5, -2.5)
      // to (2.5, -1.5), exactly onto k = 17: the case of coinciding sides, harder than a plain
      // crossing.
      const double x = -4.5 + (k % 10), y = -2.5 + (k / 10) + (k == 7 ? shift : 0);
      text += "hole\n" + ShortestText(x) + " " + ShortestText(y) + "\n" + ShortestText(x + 0.5) + " " +
              ShortestText(y) + "\n" + ShortestText(x + 0.5) + " " + ShortestText(y + 0.5) + "\n" + ShortestText(x) +
              " " + ShortestText(y + 0.5) + "\n";
    }
    return text;
  };
  const DrawingRead sound = ReadSectionFile(file(0), "big.sec");
  ASSERT_TRUE(sound.ok()) << sound.problems.front();
  // The area of the regular polygon, n·r²·sin(2π/n)/2, and not of the circle: the difference of
  // about 2e-5 would be far beyond the tolerance.
  const double polygon = 10000 * 100 * std::sin(2 * kPi / 10000) / 2;
  ExpectRelative(ExactSheet(sound.drawing).sheet.A_exact, polygon - 50 * 0.25, "big", 1e-11);
  const DrawingRead overlapping = ReadSectionFile(file(1), "big.sec");
  ASSERT_FALSE(overlapping.ok());
  // Holes are counted from 1, so k = 7 is hole 8. The text cannot match by accident in "hole 18",
  // where another digit follows the blank.
  EXPECT_NE(overlapping.problems.front().find("hole 8"), std::string::npos) << overlapping.problems.front();
}

// The header's worked example, and the cut after 40 bytes.
TEST(QuotedWord, WorkedExamples) {
  EXPECT_EQ(QuotedWord("ab\tc"), "'ab\\x09c'");
  // The quote mark closes the quoted word, so one inside the word is written as its code;
  // otherwise the reader could not tell where the word ends.
  EXPECT_EQ(QuotedWord("it's"), "'it\\x27s'");
  // The limit applies to the word, before the quotes and the dots are added: 41 characters are cut
  // to 40, and the dots stand inside the quotes.
  EXPECT_EQ(QuotedWord(std::string(41, 'x')), "'" + std::string(40, 'x') + "...'");
}

}  // namespace
}  // namespace section
