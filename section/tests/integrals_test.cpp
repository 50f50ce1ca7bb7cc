// The exact integrals: the parts of a circle on either side of a line
// against the circular segment's closed form, and the two sides of any line
// adding up to the whole.

#include "section/integrals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "section/draw.h"

namespace section {
namespace {

constexpr double kPi = std::numbers::pi;

// The area of a circle of radius r beyond a line at distance d from its
// centre (|d| < r): r²·acos(d/r) − d·√(r² − d²).
double SegmentArea(double r, double d) { return r * r * std::acos(d / r) - d * std::sqrt(r * r - d * d); }

TEST(Moment, CutsACircleExactly) {
  const double r = 0.5;
  const Drawing circle = DrawAnnular({r, 0}).drawing;  // centred on (0, 0.5)
  for (const double d : {-0.49, -0.3, -0.1, 0.0, 0.05, 0.25, 0.4999}) {
    const double above = Moment(circle, Line::Horizontal, r + d, 0, Side::Above);
    const double right = Moment(circle, Line::Vertical, d, 0, Side::Above);
    EXPECT_NEAR(above, SegmentArea(r, d), 4e-16) << d;
    EXPECT_NEAR(right, SegmentArea(r, d), 4e-16) << d;
    EXPECT_NEAR(Moment(circle, Line::Horizontal, r + d, 0, Side::Below), kPi * r * r - SegmentArea(r, d), 4e-16) << d;
  }
  // The first moment of a half disc about its diameter, 2r³/3, each side.
  EXPECT_NEAR(Moment(circle, Line::Horizontal, r, 1, Side::Above), 2 * r * r * r / 3, 1e-16);
  EXPECT_NEAR(Moment(circle, Line::Horizontal, r, 1, Side::Below), -2 * r * r * r / 3, 1e-16);
  EXPECT_NEAR(Moment(circle, Line::Vertical, 0, 2, Side::Below), kPi * r * r * r * r / 8, 1e-16);
}

TEST(Moment, SplitsIntoItsTwoSides) {
  const Drawing drawings[] = {
      DrawHollowSlab({1, 0.5, 0.3, 0.1, 0.1, 2}).drawing,
      DrawHollowSlab({1.2, 0.2, 0.15, 0, 0.05, 6}).drawing,
      DrawAnnular({0.5, 0.3}).drawing,
      DrawRectTBox({3, 0.25, 2, 0.125, 0.5, 0.25, 1.5}).drawing,
  };
  for (const Drawing& drawing : drawings) {
    const Bounds b = BoundsOf(drawing);
    for (int k = 0; k <= 20; ++k) {
      const double y = b.bottom + (b.top - b.bottom) * k / 20, x = b.left + (b.right - b.left) * k / 20;
      for (int power = 0; power <= 2; ++power) {
        const double whole = Moment(drawing, Line::Horizontal, y, power);
        EXPECT_NEAR(Moment(drawing, Line::Horizontal, y, power, Side::Below) +
                        Moment(drawing, Line::Horizontal, y, power, Side::Above),
                    whole, 1e-15)
            << "y = " << y << " power " << power;
        const double wholeX = Moment(drawing, Line::Vertical, x, power);
        EXPECT_NEAR(Moment(drawing, Line::Vertical, x, power, Side::Below) +
                        Moment(drawing, Line::Vertical, x, power, Side::Above),
                    wholeX, 1e-15)
            << "x = " << x << " power " << power;
      }
    }
  }
}

TEST(BoundsOf, TakesTheArcsExtremePoints) {
  const Bounds ring = BoundsOf(DrawAnnular({0.5, 0.3}).drawing);
  EXPECT_EQ(ring.left, -0.5);
  EXPECT_EQ(ring.right, 0.5);
  EXPECT_EQ(ring.bottom, 0);
  EXPECT_EQ(ring.top, 1);
}

// Which drawings are one circle or two concentric ones (the sheet's closed
// forms and the mesher's polar blocks both follow this answer).
TEST(ConcentricCircles, KnowsARingFromWhatOnlyLooksLikeOne) {
  const auto circle = [](Point centre, double r, bool counterClockwise) {
    const Point east{centre.x + r, centre.y}, west{centre.x - r, centre.y};
    return Loop{{{east, west, true, centre, counterClockwise}, {west, east, true, centre, counterClockwise}}};
  };
  const auto drawing = [](std::vector<Loop> loops) {
    Drawing d;
    d.shape = Shape::Drawn;
    d.loops = std::move(loops);
    return d;
  };
  Loop threeArcs = circle({0, 0}, 1, true);
  threeArcs.pieces.back().end = {0, -1};  // the second half ends a quarter early, a third arc closes it
  threeArcs.pieces.push_back({{0, -1}, {1, 0}, true, {0, 0}, true});
  Loop halfDisc = circle({0, 0}, 1, true);
  halfDisc.pieces.back() = {{-1, 0}, {1, 0}, false, {}, true};
  Loop otherRadius = circle({0, 0}, 1, true);
  otherRadius.pieces.back() = {{-1, 0}, {1.5, 0}, true, {0.25, 0}, true};
  struct Case {
    const char* name;
    Drawing drawing;
    std::optional<Circles> expected;
  } cases[] = {
      {"a ring as drawn", DrawAnnular({0.5, 0.3}).drawing, Circles{0.5, 0.3, {0, 0.5}}},
      {"a solid circle", DrawAnnular({0.5, 0}).drawing, Circles{0.5, 0, {0, 0.5}}},
      {"a ring of three arcs a circle", drawing({threeArcs, circle({0, 0}, 0.5, false)}), Circles{1, 0.5, {0, 0}}},
      {"a hole off the centre", drawing({circle({0, 0}, 1, true), circle({0.1, 0}, 0.5, false)}), std::nullopt},
      {"a hole turning the material's way", drawing({circle({0, 0}, 1, true), circle({0, 0}, 0.5, true)}), std::nullopt},
      {"an outline turning clockwise", drawing({circle({0, 0}, 1, false)}), std::nullopt},
      {"a hole larger than the outline", drawing({circle({0, 0}, 1, true), circle({0, 0}, 2, false)}), std::nullopt},
      {"a half disc", drawing({halfDisc}), std::nullopt},
      {"arcs of two radii", drawing({otherRadius}), std::nullopt},
      {"three circles", drawing({circle({0, 0}, 1, true), circle({0, 0}, 0.5, false), circle({0, 0}, 0.2, true)}),
       std::nullopt},
      {"a rectangle", DrawRectTBox({0, 0, 0, 0, 1, 0, 1}).drawing, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<Circles> got = ConcentricCircles(c.drawing);
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (!got) continue;
    EXPECT_EQ(got->outer, c.expected->outer);
    EXPECT_EQ(got->inner, c.expected->inner);
    EXPECT_EQ(got->centre.x, c.expected->centre.x);
    EXPECT_EQ(got->centre.y, c.expected->centre.y);
  }
}

}  // namespace
}  // namespace section
