#include "section/integrals.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "section/portable_math.h"

namespace section {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Double-double arithmetic: a value as the unevaluated sum hi + lo of two
// doubles, |lo| at most half a unit in the last place of hi, by the exact
// sums and products of Dekker and Knuth (the four operations only, so the
// same bits on every edition; the build contracts no a·b + c into one
// operation). Some 106 bits: terms that cancel to 10^-9 of their size still
// leave 16 digits.
struct Double2 {
  double hi = 0, lo = 0;
  Double2() = default;
  explicit Double2(double value) : hi(value) {}
  Double2(double high, double low) : hi(high), lo(low) {}
  double Value() const { return hi + lo; }
};

// a + b exactly, for |a| >= |b|.
Double2 QuickSum(double a, double b) {
  const double s = a + b;
  return {s, b - (s - a)};
}
// a + b exactly.
Double2 ExactSum(double a, double b) {
  const double s = a + b, bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}
// a·b exactly, by Dekker's split of each factor into halves of 26 bits.
// Beyond about 10^290 the split overflows: the product then carries no
// low part (such sections are refused as beyond the range anyway).
Double2 ExactProduct(double a, double b) {
  const double p = a * b;
  const auto split = [](double x) {
    const double c = 134217729.0 * x, high = c - (c - x);
    return std::pair<double, double>{high, x - high};
  };
  const auto [ah, al] = split(a);
  const auto [bh, bl] = split(b);
  if (!std::isfinite(p)) return Double2{p};
  const double error = ((ah * bh - p) + ah * bl + al * bh) + al * bl;
  return {p, std::isfinite(error) ? error : 0.0};
}
// A sum or product beyond the range of doubles is the infinity (or NaN)
// that double arithmetic gives, with no low part.
Double2 Plus(Double2 x, Double2 y) {
  Double2 s = ExactSum(x.hi, y.hi);
  if (!std::isfinite(s.hi)) return Double2{s.hi};
  const Double2 t = ExactSum(x.lo, y.lo);
  s = QuickSum(s.hi, s.lo + t.hi);
  return QuickSum(s.hi, s.lo + t.lo);
}
Double2 Negated(Double2 x) { return {-x.hi, -x.lo}; }
Double2 Minus(Double2 x, Double2 y) { return Plus(x, Negated(y)); }
Double2 Times(Double2 x, Double2 y) {
  const Double2 p = ExactProduct(x.hi, y.hi);
  if (!std::isfinite(p.hi)) return p;
  return QuickSum(p.hi, p.lo + (x.hi * y.lo + x.lo * y.hi));
}
// x/d, d a double.
Double2 Divided(Double2 x, double d) {
  const double q = x.hi / d;
  const Double2 back = ExactProduct(q, d);
  const double rest = ((x.hi - back.hi) - back.lo + x.lo) / d;
  return QuickSum(q, rest);
}
// x^n by multiplications, n >= 0.
Double2 Power(Double2 x, int n) {
  Double2 result{1};
  for (int k = 0; k < n; ++k) result = Times(result, x);
  return result;
}
// π to 106 bits.
const Double2 kPi2{0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53};

// A point in the line's own coordinates: u along the line, v across it.
struct Uv {
  double u = 0, v = 0;
};

// x^n by multiplications, n >= 0.
double Power(double x, int n) {
  double result = 1;
  for (int k = 0; k < n; ++k) result *= x;
  return result;
}

Uv ToUv(Point p, Line line) { return line == Line::Horizontal ? Uv{p.x, p.y} : Uv{p.y, p.x}; }

// ∫ (v − c)^n du along the segment from a to b, v linear in u:
// Δu · (p^(n+1) − q^(n+1))/((p − q)(n + 1)) with p, q the ends' v − c,
// written as the sum p^n + p^(n−1)·q + ... + q^n, which needs no division.
// In double-double arithmetic, the differences Δu, p and q exact: the
// pieces of a thin wall, far larger than their sum (a T's flange of
// thickness t has the terms of its faces, t/L times their sum), cancel
// without losing its digits.
Double2 SegmentIntegral(Uv a, Uv b, double c, int n) {
  if (a.u == b.u) return {};  // across the line's direction: no du
  const Double2 p = ExactSum(a.v, -c), q = ExactSum(b.v, -c);
  std::array<Double2, 5> qPower{};
  qPower[0] = Double2{1};
  for (int k = 1; k <= n; ++k) qPower[static_cast<std::size_t>(k)] = Times(qPower[static_cast<std::size_t>(k - 1)], q);
  Double2 sum, pPower{1};
  for (int j = 0; j <= n; ++j) {
    sum = Plus(sum, Times(pPower, qPower[static_cast<std::size_t>(n - j)]));
    pPower = Times(pPower, p);
  }
  return Divided(Times(ExactSum(b.u, -a.u), sum), n + 1);
}

// A circular arc in the line's coordinates: u = cu + r·cos φ, v = cv + r·sin φ,
// φ running over `span` (negative: clockwise) from the start, whose cosine and
// sine are given, to the end.
struct Arc {
  Uv centre;
  double radius = 0;
  double cosStart = 1, sinStart = 0, cosEnd = 1, sinEnd = 0;
  double span = 0;
  // The start's own coordinates (not through the centre); a part cut at
  // the line v = c starts at v = c.
  double startU = 0, startV = 0;
  // Turns through less than kFlatTurn: integrated by FlatArcIntegral.
  bool flat = false;
};

// An arc that turns through little has its centre far away: a bulge b over
// a chord s has its radius s(1 + b²)/(4b), 2.5·10^5 chords at b = 10^-6, and
// the closed forms above add terms of the radius's third and fourth powers
// that cancel to the chord's: at b = 10^-4 they lose all but three digits of
// Iz. Below kFlatTurn an arc's integrals are taken instead by a ten-point
// Gauss–Legendre rule along it, its points placed from its start by the sine
// of the angle turned (no term as large as the radius appears). The
// integrands are trigonometric polynomials of degree 4 at most in the
// angle, whose 20th derivative is below 4^20 times their size: over a turn
// below 0.5 the rule's error is below (4·0.5/2)^20/20! < 5·10^-19 of them.
// A family's arcs, half circles, keep the closed forms.
constexpr double kFlatTurn = 0.5;

struct GaussRule {
  std::array<double, 10> nodes{}, weights{};  // on [−1, 1]
};

// The roots of the Legendre polynomial P10 by Newton's method from
// cos(π(k − 1/4)/(n + 1/2)), and their weights 2/((1 − x²)·P10'(x)²): in the
// four operations, the same bits everywhere.
const GaussRule& Gauss() {
  static const GaussRule rule = [] {
    GaussRule r;
    constexpr int n = 10;
    for (int k = 0; k < n; ++k) {
      double x = portable::Cos(std::numbers::pi * (k + 0.75) / (n + 0.5));
      double derivative = 0;
      for (int iteration = 0; iteration < 100; ++iteration) {
        double p0 = 1, p1 = x;
        for (int m = 2; m <= n; ++m) {
          const double p2 = ((2 * m - 1) * x * p1 - (m - 1) * p0) / m;
          p0 = p1;
          p1 = p2;
        }
        derivative = n * (x * p1 - p0) / (x * x - 1);
        const double step = p1 / derivative;
        x -= step;
        if (std::fabs(step) <= 1e-17) break;
      }
      r.nodes[static_cast<std::size_t>(k)] = x;
      r.weights[static_cast<std::size_t>(k)] = 2 / ((1 - x * x) * derivative * derivative);
    }
    return r;
  }();
  return rule;
}

// The point of a flat arc at angle t from its start, as offsets from the
// start, and the sine and cosine of its angle φ = φ0 + t.
struct ArcPoint {
  double du = 0, dv = 0, cosPhi = 1, sinPhi = 0;
};
ArcPoint PointAt(const Arc& arc, double t) {
  const double sine = portable::Sin(t), half = portable::Sin(t / 2);
  const double versine = 2 * half * half;  // 1 − cos t
  ArcPoint p;
  p.du = arc.radius * (-arc.cosStart * versine - arc.sinStart * sine);
  p.dv = arc.radius * (arc.cosStart * sine - arc.sinStart * versine);
  p.cosPhi = arc.cosStart * (1 - versine) - arc.sinStart * sine;
  p.sinPhi = arc.sinStart * (1 - versine) + arc.cosStart * sine;
  return p;
}

// ∫ (v − c)^n du along a flat arc, du = −r·sin φ dφ.
double FlatArcIntegral(const Arc& arc, double c, int n) {
  const GaussRule& rule = Gauss();
  double sum = 0;
  for (std::size_t k = 0; k < rule.nodes.size(); ++k) {
    const ArcPoint p = PointAt(arc, arc.span * (1 + rule.nodes[k]) / 2);
    double across = 1;
    for (int j = 0; j < n; ++j) across *= (arc.startV - c) + p.dv;
    sum += rule.weights[k] * across * (-arc.radius * p.sinPhi);
  }
  return sum * arc.span / 2;
}

// ∫ (v − c)^n du along the arc: with a = cv − c and du = −r·sin φ dφ,
// −r · Σ_j C(n, j)·a^(n−j)·r^j · ∫ sin^(j+1) φ dφ, the sum in double-double
// arithmetic (the two arcs of a thin curved wall, of one centre and one
// span, cancel to (R1^k − R2^k) times their trigonometric integrals).
Double2 ArcIntegral(const Arc& arc, double c, int n) {
  if (arc.flat) return Double2{FlatArcIntegral(arc, c, n)};
  // ∫ sin^m φ dφ over the span, m = 0 .. n + 1, by the reduction
  // ∫ sin^m = −sin^(m−1)·cos/m + (m − 1)/m · ∫ sin^(m−2).
  std::array<double, 6> sinPower{};
  sinPower[0] = arc.span;
  sinPower[1] = -(arc.cosEnd - arc.cosStart);
  for (int m = 2; m <= n + 1; ++m)
    sinPower[static_cast<std::size_t>(m)] =
        -(Power(arc.sinEnd, m - 1) * arc.cosEnd - Power(arc.sinStart, m - 1) * arc.cosStart) / m +
        (m - 1.0) / m * sinPower[static_cast<std::size_t>(m - 2)];
  const Double2 a = ExactSum(arc.centre.v, -c), r{arc.radius};
  Double2 sum;
  double binomial = 1;
  for (int j = 0; j <= n; ++j) {
    const Double2 term = Times(Times(Power(a, n - j), Power(r, j)), Double2{sinPower[static_cast<std::size_t>(j + 1)]});
    sum = Plus(sum, Times(Double2{binomial}, term));
    binomial = binomial * (n - j) / (j + 1);
  }
  return Times(Negated(r), sum);
}

// The signed angle swept from direction (c0, s0) to (c1, s1) going
// counter-clockwise (positive, up to a full turn) or clockwise (negative).
double Sweep(double c0, double s0, double c1, double s1, bool counterClockwise) {
  double angle = portable::Atan2(c0 * s1 - s0 * c1, c0 * c1 + s0 * s1);
  if (counterClockwise && angle <= 0) angle += kTwoPi;
  if (!counterClockwise && angle >= 0) angle -= kTwoPi;
  return angle;
}

Arc ArcOf(const Piece& piece, Line line) {
  Arc arc;
  arc.centre = ToUv(piece.centre, line);
  const Uv start = ToUv(piece.start, line), end = ToUv(piece.end, line);
  arc.radius = portable::Hypot(start.u - arc.centre.u, start.v - arc.centre.v);
  const double endRadius = portable::Hypot(end.u - arc.centre.u, end.v - arc.centre.v);
  // A radius that underflows to 0 (a ring of R1 = 1e-320: its squares are
  // below the smallest double) has no direction: taken as along u, so that
  // the arc adds nothing rather than dividing 0 by 0.
  const auto direction = [](double along, double radius) { return radius > 0 ? along / radius : 1.0; };
  const auto across = [](double along, double radius) { return radius > 0 ? along / radius : 0.0; };
  arc.cosStart = direction(start.u - arc.centre.u, arc.radius);
  arc.sinStart = across(start.v - arc.centre.v, arc.radius);
  arc.cosEnd = direction(end.u - arc.centre.u, endRadius);
  arc.sinEnd = across(end.v - arc.centre.v, endRadius);
  // Exchanging x and y mirrors the plane: the sense of turning changes.
  const bool counterClockwise = piece.counterClockwise == (line == Line::Horizontal);
  arc.span = Sweep(arc.cosStart, arc.sinStart, arc.cosEnd, arc.sinEnd, counterClockwise);
  arc.startU = start.u;
  arc.startV = start.v;
  arc.flat = std::fabs(arc.span) < kFlatTurn;
  return arc;
}

bool OnSide(double v, double c, Side side) { return side == Side::Below ? v <= c : v >= c; }

// ∫ (v − c)^n du over the part of the piece on `side` of v = c.
Double2 PieceIntegral(const Piece& piece, Line line, double c, int n, Side side) {
  if (!piece.arc) {
    const Uv a = ToUv(piece.start, line), b = ToUv(piece.end, line);
    if (side == Side::Whole) return SegmentIntegral(a, b, c, n);
    const double p = a.v - c, q = b.v - c;
    const bool aIn = OnSide(a.v, c, side), bIn = OnSide(b.v, c, side);
    if (aIn && bIn) return SegmentIntegral(a, b, c, n);
    if (!aIn && !bIn) return {};
    // The segment crosses the line at m; the part on the side counts.
    const double t = p / (p - q);
    const Uv m{a.u + t * (b.u - a.u), c};
    return aIn ? SegmentIntegral(a, m, c, n) : SegmentIntegral(m, b, c, n);
  }

  const Arc arc = ArcOf(piece, line);
  if (side == Side::Whole) return ArcIntegral(arc, c, n);
  // Where the circle crosses the line: sin φ = σ.
  const double sigma = (c - arc.centre.v) / arc.radius;
  const double startAngle = portable::Atan2(arc.sinStart, arc.cosStart);
  const double direction = arc.span > 0 ? 1 : -1;
  const double length = std::fabs(arc.span);
  struct Cut {
    double offset;  // the angle from the start, along the arc
    double cosine, sine;
    bool onLine;    // a crossing of the line
  };
  std::array<Cut, 4> cuts{};
  std::size_t count = 0;
  cuts[count++] = {0, arc.cosStart, arc.sinStart, false};
  if (std::fabs(sigma) < 1) {
    const double root = std::sqrt((1 - sigma) * (1 + sigma));
    const double angle = portable::Atan2(sigma, root);
    const std::array<Cut, 2> crossings = {{{angle, root, sigma, true},
                                           {std::numbers::pi - angle, -root, sigma, true}}};
    for (const Cut& crossing : crossings) {
      double offset = std::fmod(direction * (crossing.offset - startAngle), kTwoPi);
      if (offset < 0) offset += kTwoPi;
      if (offset > 0 && offset < length) cuts[count++] = {offset, crossing.cosine, crossing.sine, true};
    }
  }
  // At most two crossings, in their order along the arc.
  if (count == 3 && cuts[2].offset < cuts[1].offset) std::swap(cuts[1], cuts[2]);
  cuts[count++] = {length, arc.cosEnd, arc.sinEnd, false};

  Double2 sum;
  for (std::size_t k = 0; k + 1 < count; ++k) {
    // Which side the part lies on: that of the end farther from the line,
    // or, between two crossings, where the arc heads from the first (v
    // grows along it where direction · cos φ > 0).
    const Cut& from = cuts[k];
    const Cut& to = cuts[k + 1];
    const double vFrom = arc.centre.v + arc.radius * from.sine - c;
    const double vTo = arc.centre.v + arc.radius * to.sine - c;
    const bool fromOn = from.onLine || vFrom == 0, toOn = to.onLine || vTo == 0;
    double across = 0;
    if (!fromOn || !toOn)
      across = fromOn ? vTo : toOn ? vFrom : std::fabs(vFrom) > std::fabs(vTo) ? vFrom : vTo;
    else
      across = direction * from.cosine;
    if (side == Side::Below ? across > 0 : across < 0) continue;
    Arc part = arc;
    part.cosStart = from.cosine;
    part.sinStart = from.sine;
    part.cosEnd = to.cosine;
    part.sinEnd = to.sine;
    part.span = direction * (to.offset - from.offset);
    if (from.onLine) part.startV = c;
    sum = Plus(sum, ArcIntegral(part, c, n));
  }
  return sum;
}

}  // namespace

double Moment(const Drawing& drawing, Line line, double c, int power, Side side) {
  const int n = power + 1;
  Double2 sum;
  for (const Loop& loop : drawing.loops)
    for (const Piece& piece : loop.pieces) sum = Plus(sum, PieceIntegral(piece, line, c, n, side));
  // ∮ −(y − c)^n/n dx, or ∮ (x − c)^n/n dy.
  return Divided(line == Line::Horizontal ? Negated(sum) : sum, n).Value();
}

double ProductMoment(const Drawing& drawing, double a, double b) {
  // In double-double arithmetic, as Moment.
  Double2 sum;
  for (const Loop& loop : drawing.loops)
    for (const Piece& piece : loop.pieces) {
      if (!piece.arc) {
        // X²Y along the segment is a cubic in its parameter: Simpson's rule
        // is exact for it.
        const Double2 x0 = ExactSum(piece.start.x, -a), y0 = ExactSum(piece.start.y, -b);
        const Double2 x1 = ExactSum(piece.end.x, -a), y1 = ExactSum(piece.end.y, -b);
        const Double2 half{0.5};
        const Double2 xm = Plus(x0, Times(half, Minus(x1, x0))), ym = Plus(y0, Times(half, Minus(y1, y0)));
        const Double2 ends = Plus(Times(Times(x0, x0), y0), Times(Times(x1, x1), y1));
        const Double2 middle = Times(Double2{4}, Times(Times(xm, xm), ym));
        sum = Plus(sum, Divided(Times(Minus(y1, y0), Plus(ends, middle)), 6));
        continue;
      }
      // x − a = A + r cos φ, y − b = B + r sin φ, dy = r cos φ dφ: the
      // integrand expands into A²B c + A²r sc + 2ArB c² + 2Ar² sc² + r²B c³
      // + r³ sc³ times r (c = cos φ, s = sin φ), each integral closed.
      const Arc arc = ArcOf(piece, Line::Horizontal);
      if (arc.flat) {
        // Along the arc by the Gauss rule, as FlatArcIntegral: dy = r·cos φ dφ.
        const GaussRule& rule = Gauss();
        double part = 0;
        for (std::size_t k = 0; k < rule.nodes.size(); ++k) {
          const ArcPoint p = PointAt(arc, arc.span * (1 + rule.nodes[k]) / 2);
          const double x = (arc.startU - a) + p.du, y = (arc.startV - b) + p.dv;
          part += rule.weights[k] * x * x * y * (arc.radius * p.cosPhi);
        }
        sum = Plus(sum, Double2{part * arc.span / 2});
        continue;
      }
      const Double2 A = ExactSum(arc.centre.u, -a), B = ExactSum(arc.centre.v, -b), r{arc.radius};
      const double c0 = arc.cosStart, s0 = arc.sinStart, c1 = arc.cosEnd, s1 = arc.sinEnd;
      const double c = s1 - s0;
      const double sc = (s1 * s1 - s0 * s0) / 2;
      const double cc = arc.span / 2 + (s1 * c1 - s0 * c0) / 2;
      const double scc = -(c1 * c1 * c1 - c0 * c0 * c0) / 3;
      const double ccc = (s1 - s0) - (s1 * s1 * s1 - s0 * s0 * s0) / 3;
      const double sccc = -(Power(c1, 4) - Power(c0, 4)) / 4;
      const Double2 AA = Times(A, A), rr = Times(r, r);
      Double2 terms = Times(Times(AA, B), Double2{c});
      terms = Plus(terms, Times(Times(AA, r), Double2{sc}));
      terms = Plus(terms, Times(Times(Times(Double2{2}, A), Times(r, B)), Double2{cc}));
      terms = Plus(terms, Times(Times(Times(Double2{2}, A), rr), Double2{scc}));
      terms = Plus(terms, Times(Times(rr, B), Double2{ccc}));
      terms = Plus(terms, Times(Times(rr, r), Double2{sccc}));
      sum = Plus(sum, Times(r, terms));
    }
  return sum.Value() / 2;
}

Bounds BoundsOf(const Drawing& drawing) {
  Bounds bounds{HUGE_VAL, -HUGE_VAL, HUGE_VAL, -HUGE_VAL};
  const auto take = [&bounds](double x, double y) {
    bounds.left = std::min(bounds.left, x);
    bounds.right = std::max(bounds.right, x);
    bounds.bottom = std::min(bounds.bottom, y);
    bounds.top = std::max(bounds.top, y);
  };
  for (const Loop& loop : drawing.loops)
    for (const Piece& piece : loop.pieces) {
      take(piece.start.x, piece.start.y);
      if (!piece.arc) continue;
      // The arc's extreme points that lie on it: where it points along ±x, ±y.
      const Arc arc = ArcOf(piece, Line::Horizontal);
      const double startAngle = portable::Atan2(arc.sinStart, arc.cosStart);
      const std::array<std::array<double, 3>, 4> extremes = {{{0, 1, 0},
                                                              {std::numbers::pi / 2, 0, 1},
                                                              {std::numbers::pi, -1, 0},
                                                              {-std::numbers::pi / 2, 0, -1}}};
      for (const auto& [angle, cx, cy] : extremes) {
        double offset = std::fmod((arc.span > 0 ? 1 : -1) * (angle - startAngle), kTwoPi);
        if (offset < 0) offset += kTwoPi;
        if (offset < std::fabs(arc.span)) take(piece.centre.x + cx * arc.radius, piece.centre.y + cy * arc.radius);
      }
    }
  return bounds;
}

std::optional<Circles> ConcentricCircles(const Drawing& drawing) {
  if (drawing.loops.empty() || drawing.loops.size() > 2) return std::nullopt;
  Circles circles;
  std::array<double, 2> radii{0, 0};
  std::array<bool, 2> sense{true, true};
  for (std::size_t l = 0; l < drawing.loops.size(); ++l) {
    double sweep = 0;
    for (const Piece& piece : drawing.loops[l].pieces) {
      if (!piece.arc) return std::nullopt;
      if (l == 0 && &piece == &drawing.loops[0].pieces.front()) circles.centre = piece.centre;
      if (piece.centre.x != circles.centre.x || piece.centre.y != circles.centre.y) return std::nullopt;
      const Point from = Minus(piece.start, piece.centre), to = Minus(piece.end, piece.centre);
      const double r = portable::Hypot(from.x, from.y), r2 = portable::Hypot(to.x, to.y);
      if (!(std::isfinite(r) && r > 0)) return std::nullopt;
      if (radii[l] == 0) radii[l] = r;
      if (r != radii[l] || r2 != radii[l]) return std::nullopt;
      // The angle turned, signed, from the angles of the ends.
      double turn = portable::Atan2(to.y, to.x) - portable::Atan2(from.y, from.x);
      if (piece.counterClockwise) {
        while (turn <= 0) turn += kTwoPi;
      } else {
        while (turn >= 0) turn -= kTwoPi;
      }
      sweep += turn;
      sense[l] = piece.counterClockwise;
    }
    if (std::fabs(std::fabs(sweep) - kTwoPi) > 1e-9) return std::nullopt;
  }
  if (!sense[0]) return std::nullopt;
  circles.outer = radii[0];
  if (drawing.loops.size() == 2) {
    if (sense[1] || !(radii[1] < radii[0])) return std::nullopt;
    circles.inner = radii[1];
  }
  return circles;
}

CircleIntegrals IntegralsOf(const Circles& circles) {
  // In double-double arithmetic, π too, so that each is the double nearest
  // its exact value but in rare ties (a product of four roundings was up to
  // three units of the last place off).
  const Double2 a{circles.outer}, b{circles.inner};
  const Double2 wall = Minus(a, b), sum = Plus(a, b);
  const Double2 squares = Plus(Times(a, a), Times(b, b));
  const Double2 cubes = Plus(squares, Times(a, b));
  CircleIntegrals out;
  out.area = Times(kPi2, Times(wall, sum)).Value();
  out.second = Times(kPi2, Times(Times(wall, sum), squares)).Value() / 4;
  out.plastic = Divided(Times(Times(Double2{4}, wall), cubes), 3).Value();
  return out;
}

}  // namespace section
