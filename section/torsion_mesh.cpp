#include "section/torsion_mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "section/portable_math.h"

namespace section::torsion {

namespace {

constexpr double kPi = std::numbers::pi;


void Require(bool holds, const std::string& what) {
  if (!holds) throw std::invalid_argument("the torsion solver cannot mesh this drawing: " + what);
}
bool Finite(double v) { return std::isfinite(v); }

// The number of doublings from 1 that reach `ratio`, at least 1, a ratio
// that rounding lifted a hair above a power of two counted as that power:
// ceil(log2(ratio) - 1e-9) by exact doublings, not the C library's log2.
int Doublings(double ratio) {
  int count = 1;
  for (double reached = 2; reached * (1 + 1e-9) < ratio && count < 1100; reached *= 2) ++count;
  return count;
}

// The section's extent must lie within 10^-30 m to 10^30 m: J, a fourth
// power of the lengths bounded by the extent's, and the element integrals,
// which multiply four lengths at most, stay far inside the range of doubles
// (10^-308 to 10^308).
void RequireExtent(double size) {
  Require(size >= 1e-30 && size <= 1e30, "its extent lies outside 1e-30 m to 1e30 m");
}


// Breakpoints of [0, 1] (0 and 1 included, ascending) after `level` halvings.
std::vector<double> Halved(std::vector<double> points, int level) {
  for (int l = 0; l < level; ++l) {
    std::vector<double> finer;
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
      finer.push_back(points[k]);
      finer.push_back((points[k] + points[k + 1]) / 2);
    }
    finer.push_back(points.back());
    points = std::move(finer);
  }
  return points;
}

Block StraightRectangle(double left, double bottom, double right, double top) {
  const Point a{left, bottom}, b{right, bottom}, c{right, top}, d{left, top};
  return {{Curve::Segment(a, b), Curve::Segment(b, c), Curve::Segment(d, c), Curve::Segment(a, d)}};
}

// A block between an inner curve (its bottom side) and an outer one (its
// top side), with straight sides joining their ends.
Block Between(const Curve& inner, const Curve& outer) {
  return {{inner, Curve::Segment(inner.b, outer.b), outer, Curve::Segment(inner.a, outer.a)}};
}

void AddElements(Mesh& mesh, const Block& block, const std::vector<double>& us, const std::vector<double>& vs,
                 bool rectangle) {
  const int index = static_cast<int>(mesh.blocks.size());
  mesh.blocks.push_back(block);
  for (std::size_t j = 0; j + 1 < vs.size(); ++j)
    for (std::size_t i = 0; i + 1 < us.size(); ++i)
      mesh.elements.push_back({index, us[i], us[i + 1], vs[j], vs[j + 1], rectangle});
}

}  // namespace

Mesh PolarMesh(double R1, double R2, Point centre, int level) {
  Require(Finite(R1) && Finite(R2) && R1 > 0 && R2 >= 0, "the radii must be finite, the outer one positive");
  Require(R2 < R1, "the inner radius must be smaller than the outer one");
  Mesh mesh;
  mesh.size = 2 * R1;
  RequireExtent(mesh.size);
  Require(level >= 0 && level <= 6, "the refinement level must lie between 0 and 6");
  constexpr int kSectors = 8;
  const auto angle = [](int k) { return 2 * kPi * k / kSectors; };
  const std::vector<double> one = Halved({0, 1}, level);
  if (R2 > 0) {
    // Layers no thicker than their inner radius, so that 1/r varies little
    // across each.
    const int layers = Doublings(R1 / R2);
    for (int layer = 0; layer < layers; ++layer) {
      const double inner = R2 * portable::Pow(R1 / R2, static_cast<double>(layer) / layers);
      const double outer =
          layer + 1 == layers ? R1 : R2 * portable::Pow(R1 / R2, static_cast<double>(layer + 1) / layers);
      for (int k = 0; k < kSectors; ++k) {
        AddElements(mesh,
                    Between(Curve::Arc(centre, inner, angle(k), angle(k + 1)),
                            Curve::Arc(centre, outer, angle(k), angle(k + 1))),
                    one, one, false);
        mesh.polar.push_back({centre, inner, outer, angle(k), angle(k + 1)});
      }
    }
    return mesh;
  }
  // The solid circle: a square core, half as wide as the circle, and four
  // blocks between its sides and the quarter arcs.
  const double a = R1 / 2;
  AddElements(mesh, StraightRectangle(-a, R1 - a, a, R1 + a), one, one, true);
  for (int k = 0; k < 4; ++k) {
    const double from = -kPi / 4 + k * kPi / 2, to = from + kPi / 2;
    const Point p{std::sqrt(2.0) * a * portable::Cos(from), std::sqrt(2.0) * a * portable::Sin(from)};
    const Point q{std::sqrt(2.0) * a * portable::Cos(to), std::sqrt(2.0) * a * portable::Sin(to)};
    AddElements(mesh, Between(Curve::Segment(Plus(centre, p), Plus(centre, q)), Curve::Arc(centre, R1, from, to)),
                one, one, false);
  }
  return mesh;
}

namespace {

// Gordon-Hall blending at (u, v) of a block with corners p00, p10, p11, p01
// from its sides' points there: bottom b and top t at u, left l and right r
// at v (and for the derivatives their tangents bt, tt, lt, rt): the sum of
// the linear blends between opposite sides, less the bilinear blend of the
// corners.
struct Corners {
  Point p00, p10, p11, p01;
};

Corners CornersOf(const Block& block) { return {block.sides[0].a, block.sides[0].b, block.sides[2].b, block.sides[2].a}; }

Point Blend(const Corners& c, Point b, Point t, Point l, Point r, double u, double v) {
  const Point edges = Plus(Plus(Times(1 - v, b), Times(v, t)), Plus(Times(1 - u, l), Times(u, r)));
  const Point corners = Plus(Plus(Times((1 - u) * (1 - v), c.p00), Times(u * (1 - v), c.p10)),
                             Plus(Times(u * v, c.p11), Times((1 - u) * v, c.p01)));
  return Minus(edges, corners);
}

void BlendDerivatives(const Corners& c, Point b, Point t, Point l, Point r, Point bt, Point tt, Point lt, Point rt,
                      double u, double v, Point& du, Point& dv) {
  du = Minus(Plus(Plus(Times(1 - v, bt), Times(v, tt)), Minus(r, l)),
             Plus(Times(1 - v, Minus(c.p10, c.p00)), Times(v, Minus(c.p11, c.p01))));
  dv = Minus(Plus(Minus(t, b), Plus(Times(1 - u, lt), Times(u, rt))),
             Plus(Times(1 - u, Minus(c.p01, c.p00)), Times(u, Minus(c.p11, c.p10))));
}

}  // namespace

Curve Curve::Segment(Point from, Point to) { return {from, to, false, {}, 0, 0, 0}; }

Curve Curve::Arc(Point centre, double radius, double fromAngle, double toAngle) {
  Curve c;
  c.arc = true;
  c.centre = centre;
  c.radius = radius;
  c.angleA = fromAngle;
  c.angleB = toAngle;
  c.a = {centre.x + radius * portable::Cos(fromAngle), centre.y + radius * portable::Sin(fromAngle)};
  c.b = {centre.x + radius * portable::Cos(toAngle), centre.y + radius * portable::Sin(toAngle)};
  return c;
}

Point Curve::At(double t) const {
  if (!arc) return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
  // The ends exactly, so that the blocks meeting there share the point.
  if (t == 0) return a;
  if (t == 1) return b;
  const double angle = angleA + t * (angleB - angleA);
  return {centre.x + radius * portable::Cos(angle), centre.y + radius * portable::Sin(angle)};
}

Point Curve::Tangent(double t) const {
  if (!arc) return Minus(b, a);
  const double angle = angleA + t * (angleB - angleA), speed = radius * (angleB - angleA);
  return {-speed * portable::Sin(angle), speed * portable::Cos(angle)};
}

namespace {

// The polar map of a ring's block at (u, v), the ends of each parameter at
// the block's own radii and angles exactly (so that blocks meeting there
// share the point), and its derivatives.
double AngleAt(const Polar& ring, double u) {
  return u == 1 ? ring.toAngle : ring.fromAngle + u * (ring.toAngle - ring.fromAngle);
}
double RadiusAt(const Polar& ring, double v) { return v == 1 ? ring.outer : ring.inner + v * (ring.outer - ring.inner); }
Point PolarAt(const Polar& ring, double u, double v) {
  const double angle = AngleAt(ring, u), radius = RadiusAt(ring, v);
  return {ring.centre.x + radius * portable::Cos(angle), ring.centre.y + radius * portable::Sin(angle)};
}
void PolarDerivatives(const Polar& ring, double u, double v, Point& du, Point& dv) {
  const double angle = AngleAt(ring, u), radius = RadiusAt(ring, v);
  const double c = portable::Cos(angle), s = portable::Sin(angle);
  const double speed = radius * (ring.toAngle - ring.fromAngle), thickness = ring.outer - ring.inner;
  du = {-speed * s, speed * c};
  dv = {thickness * c, thickness * s};
}

}  // namespace

Point Block::At(double u, double v) const {
  const Curve &bottom = sides[0], &right = sides[1], &top = sides[2], &left = sides[3];
  return Blend(CornersOf(*this), bottom.At(u), top.At(u), left.At(v), right.At(v), u, v);
}

void Block::Derivatives(double u, double v, Point& du, Point& dv) const {
  const Curve &bottom = sides[0], &right = sides[1], &top = sides[2], &left = sides[3];
  BlendDerivatives(CornersOf(*this), bottom.At(u), top.At(u), left.At(v), right.At(v), bottom.Tangent(u),
                   top.Tangent(u), left.Tangent(v), right.Tangent(v), u, v, du, dv);
}

Point Mesh::At(const Element& e, double xi, double eta) const {
  const double u = e.u0 + (e.u1 - e.u0) * (xi + 1) / 2, v = e.v0 + (e.v1 - e.v0) * (eta + 1) / 2;
  const auto b = static_cast<std::size_t>(e.block);
  const Point at = polar.empty() ? blocks[b].At(u, v) : PolarAt(polar[b], u, v);
  return e.affine < 0 ? at : affines[static_cast<std::size_t>(e.affine)].Of(at);
}

std::array<double, 4> Mesh::Jacobian(const Element& e, double xi, double eta) const {
  const double u = e.u0 + (e.u1 - e.u0) * (xi + 1) / 2, v = e.v0 + (e.v1 - e.v0) * (eta + 1) / 2;
  Point du, dv;
  const auto b = static_cast<std::size_t>(e.block);
  if (polar.empty()) blocks[b].Derivatives(u, v, du, dv);
  else PolarDerivatives(polar[b], u, v, du, dv);
  if (e.affine >= 0) {
    const Affine& a = affines[static_cast<std::size_t>(e.affine)];
    du = a.Along(du), dv = a.Along(dv);
  }
  const double su = (e.u1 - e.u0) / 2, sv = (e.v1 - e.v0) / 2;
  return {su * du.x, su * du.y, sv * dv.x, sv * dv.y};
}

void Mesh::OnGrid(const Element& e, const std::vector<double>& alongXi, const std::vector<double>& alongEta,
                  std::vector<Point>& at, std::vector<std::array<double, 4>>& jacobian) const {
  const Block& block = blocks[static_cast<std::size_t>(e.block)];
  const std::size_t m = alongXi.size(), mv = alongEta.size();
  if (!polar.empty()) {
    const Polar& ring = polar[static_cast<std::size_t>(e.block)];
    at.resize(m * mv), jacobian.resize(m * mv);
    const double su = (e.u1 - e.u0) / 2, sv = (e.v1 - e.v0) / 2;
    for (std::size_t qj = 0; qj < mv; ++qj)
      for (std::size_t qi = 0; qi < m; ++qi) {
        const double u = e.u0 + (e.u1 - e.u0) * (alongXi[qi] + 1) / 2, v = e.v0 + (e.v1 - e.v0) * (alongEta[qj] + 1) / 2;
        Point du, dv;
        PolarDerivatives(ring, u, v, du, dv);
        at[qi + m * qj] = PolarAt(ring, u, v);
        jacobian[qi + m * qj] = {su * du.x, su * du.y, sv * dv.x, sv * dv.y};
      }
    return;
  }
  const Curve &bottom = block.sides[0], &right = block.sides[1], &top = block.sides[2], &left = block.sides[3];
  const Corners c = CornersOf(block);
  // The sides at the rule's points along u (bottom, top) and along v (left,
  // right), once each; then every point as Block::At and Derivatives make it.
  std::vector<double> us(m), vs(mv);
  std::vector<Point> b(m), t(m), bt(m), tt(m), l(mv), r(mv), lt(mv), rt(mv);
  for (std::size_t q = 0; q < m; ++q) {
    us[q] = e.u0 + (e.u1 - e.u0) * (alongXi[q] + 1) / 2;
    b[q] = bottom.At(us[q]), t[q] = top.At(us[q]), bt[q] = bottom.Tangent(us[q]), tt[q] = top.Tangent(us[q]);
  }
  for (std::size_t q = 0; q < mv; ++q) {
    vs[q] = e.v0 + (e.v1 - e.v0) * (alongEta[q] + 1) / 2;
    l[q] = left.At(vs[q]), r[q] = right.At(vs[q]), lt[q] = left.Tangent(vs[q]), rt[q] = right.Tangent(vs[q]);
  }
  const double su = (e.u1 - e.u0) / 2, sv = (e.v1 - e.v0) / 2;
  at.resize(m * mv), jacobian.resize(m * mv);
  for (std::size_t qj = 0; qj < mv; ++qj)
    for (std::size_t qi = 0; qi < m; ++qi) {
      const double u = us[qi], v = vs[qj];
      Point du, dv;
      BlendDerivatives(c, b[qi], t[qi], l[qj], r[qj], bt[qi], tt[qi], lt[qj], rt[qj], u, v, du, dv);
      at[qi + m * qj] = Blend(c, b[qi], t[qi], l[qj], r[qj], u, v);
      if (e.affine >= 0) {
        const Affine& a = affines[static_cast<std::size_t>(e.affine)];
        at[qi + m * qj] = a.Of(at[qi + m * qj]), du = a.Along(du), dv = a.Along(dv);
      }
      jacobian[qi + m * qj] = {su * du.x, su * du.y, sv * dv.x, sv * dv.y};
    }
}

}  // namespace section::torsion
