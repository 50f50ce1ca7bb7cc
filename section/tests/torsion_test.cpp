// The torsion solver against Saint-Venant's exact values.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "section/torsion.h"

namespace section {
namespace {

constexpr double kPi = std::numbers::pi;

// Saint-Venant's series for a rectangle b long and t thick (t <= b), with the
// slowly falling part summed in closed form: sum over odd n of 1/n^5 is
// (31/32) zeta(5) = 1.00452376279513961613... (mpmath), and only
// -sum (1 - tanh(n pi b / 2t)) / n^5 is added, whose terms fall as
// e^(-n pi b / t).
double RectangleJ(double b, double t) {
  constexpr double kOddZeta5 = 0x1.01287825428e7p+0;
  double remainder = 0;
  for (int n = 1; n < 40; n += 2) remainder += 2 / (std::exp(n * kPi * b / t) + 1) / std::pow(n, 5);  // 1 - tanh
  return t * t * t * b / 3 * (1 - 192 / std::pow(kPi, 5) * (t / b) * (kOddZeta5 - remainder));
}

TEST(RectangleSeries, GivesTheNotesValues) {
  EXPECT_NEAR(RectangleJ(1, 1), 0.1405770149551537, 2e-16);
  EXPECT_NEAR(RectangleJ(4, 1), 1.1232518332307095, 2e-15);
}

struct ExactCase {
  std::string name;
  Drawing drawing;
  double exact;
};

Drawing Rectangles(std::vector<Rectangle> pieces) {
  Drawing d;
  d.shape = Shape::RectTBox;
  d.rectangles = std::move(pieces);
  return d;
}
Drawing Ring(double outer, double inner) {
  Drawing d;
  d.shape = Shape::Annular;
  d.outerRadius = outer;
  d.innerRadius = inner;
  d.height = 2 * outer;
  return d;
}

std::vector<ExactCase> ExactCases() {
  return {
      {"square", Rectangles({{-0.5, 0, 0.5, 1}}), RectangleJ(1, 1)},
      {"rectangle 4 x 1", Rectangles({{-2, 0, 2, 1}}), RectangleJ(4, 1)},
      {"rectangle 1 x 200", Rectangles({{-0.0025, 0, 0.0025, 1}}), RectangleJ(1, 0.005)},
      {"ring 0.5, 0.3", Ring(0.5, 0.3), kPi * (std::pow(0.5, 4) - std::pow(0.3, 4)) / 2},
      {"solid circle 0.5", Ring(0.5, 0), kPi * std::pow(0.5, 4) / 2},
  };
}

TEST(SolveTorsion, ReachesTheExactValueWithAnHonestBound) {
  for (const ExactCase& c : ExactCases()) {
    SCOPED_TRACE(c.name);
    const Torsion torsion = SolveTorsion(c.drawing);
    const double error = std::fabs(torsion.J - c.exact) / c.exact;
    EXPECT_LE(torsion.error, 1e-6);
    EXPECT_LE(error, torsion.error);
  }
}

}  // namespace
}  // namespace section
