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

Point Plus(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point Minus(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point Times(double s, Point a) { return {s * a.x, s * a.y}; }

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

// The thinnest wall the solver takes, relative to the section's extent:
// 5000 times thinner than the 1:200 walls it is made for. Beyond it the
// warping function's bound loses its digits (the warping grows as the
// extent squared, J as the wall's cube) and the layers would grow without a
// bound that serves any real section.
constexpr double kThinnestWall = 1e-6;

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

// Sorted, with points closer than `tolerance` merged (the first kept).
std::vector<double> Merged(std::vector<double> points, double tolerance) {
  std::sort(points.begin(), points.end());
  std::vector<double> merged;
  for (const double p : points)
    if (merged.empty() || p - merged.back() > tolerance) merged.push_back(p);
  return merged;
}

// The breakpoints of an interval of length `length` (from 0), graded towards
// each end: `layers` geometric layers kCornerRatio apart inside the end's
// scale, then elements growing by kGrowth up to the middle. The scale is the
// wall thickness the end belongs to (what a boundary layer or a corner's
// singular behaviour extends over), at most half the interval.
constexpr double kGrowth = 3;
std::vector<double> Graded(double length, int layersAtStart, int layersAtEnd, double scale) {
  const double s = std::min(scale, length / 2);
  std::vector<double> points = {0, length};
  for (const auto& [layers, fromEnd] : {std::pair{layersAtStart, false}, std::pair{layersAtEnd, true}}) {
    std::vector<double> distances;
    double d = s;
    for (int j = 0; j < layers; ++j) distances.push_back(d *= kCornerRatio);
    for (d = s; d <= length / 2 * (1 + 1e-12); d *= kGrowth) distances.push_back(d);
    for (const double distance : distances) points.push_back(fromEnd ? length - distance : distance);
  }
  return Merged(points, 1e-9 * length);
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

// ---- Rectangular, T and box sections: a tensor-product grid ------------------------------

Mesh RectangleMesh(const Drawing& drawing, const MeshOptions& options) {
  Mesh mesh;
  std::vector<Rectangle> pieces;
  double minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
  for (const Rectangle& r : drawing.rectangles) {
    Require(Finite(r.left) && Finite(r.right) && Finite(r.bottom) && Finite(r.top), "a rectangle is not finite");
    Require(r.right >= r.left && r.top >= r.bottom, "a rectangle has a negative width or height");
    if (r.right == r.left || r.top == r.bottom) continue;  // no material
    pieces.push_back(r);
    minX = std::min(minX, r.left), maxX = std::max(maxX, r.right);
    minY = std::min(minY, r.bottom), maxY = std::max(maxY, r.top);
  }
  Require(!pieces.empty(), "it has no material");
  mesh.size = std::max(maxX - minX, maxY - minY);
  Require(mesh.size > 0 && Finite(mesh.size), "its extent is not finite");
  RequireExtent(mesh.size);

  // The coordinate lines; edges meant to coincide may differ in the last bits.
  const double tolerance = 1e-9 * mesh.size;
  std::vector<double> xs, ys;
  double thinnest = INFINITY;
  for (const Rectangle& r : pieces) {
    xs.insert(xs.end(), {r.left, r.right});
    ys.insert(ys.end(), {r.bottom, r.top});
  }
  xs = Merged(xs, tolerance);
  ys = Merged(ys, tolerance);
  const auto line = [tolerance](const std::vector<double>& lines, double v) {
    const auto at = std::lower_bound(lines.begin(), lines.end(), v - tolerance);
    return static_cast<std::size_t>(at - lines.begin());
  };
  const std::size_t nx = xs.size() - 1, ny = ys.size() - 1;
  std::vector<char> material(nx * ny, 0);
  for (const Rectangle& r : pieces) {
    const std::size_t i0 = line(xs, r.left), i1 = line(xs, r.right), j0 = line(ys, r.bottom), j1 = line(ys, r.top);
    Require(i1 > i0 && j1 > j0, "a rectangle is thinner than the drawing's rounding");
    Require(std::min(xs[i1] - xs[i0], ys[j1] - ys[j0]) >= kThinnestWall * mesh.size,
            "a rectangle is thinner than 1e-6 of the section");
    for (std::size_t j = j0; j < j1; ++j)
      for (std::size_t i = i0; i < i1; ++i) material[j * nx + i] = 1;
    thinnest = std::min({thinnest, xs[i1] - xs[i0], ys[j1] - ys[j0]});
  }

  // Corners of the material: re-entrant where three of the four cells round
  // a grid point are material (or two diagonal ones), convex where one is.
  const auto cell = [&](std::ptrdiff_t i, std::ptrdiff_t j) {
    if (i < 0 || j < 0 || i >= static_cast<std::ptrdiff_t>(nx) || j >= static_cast<std::ptrdiff_t>(ny)) return 0;
    return static_cast<int>(material[static_cast<std::size_t>(j) * nx + static_cast<std::size_t>(i)]);
  };
  std::vector<int> layersX(nx + 1, 0), layersY(ny + 1, 0);
  constexpr int kConvexLayers = 1;
  for (std::ptrdiff_t j = 0; j <= static_cast<std::ptrdiff_t>(ny); ++j)
    for (std::ptrdiff_t i = 0; i <= static_cast<std::ptrdiff_t>(nx); ++i) {
      const int a = cell(i - 1, j - 1), b = cell(i, j - 1), c = cell(i - 1, j), d = cell(i, j);
      const int count = a + b + c + d;
      const bool reentrant = count == 3 || (count == 2 && a == d);
      const int layers = reentrant ? kCornerLayers : count == 1 ? kConvexLayers : 0;
      if (!options.gradeCorners) continue;
      layersX[static_cast<std::size_t>(i)] = std::max(layersX[static_cast<std::size_t>(i)], layers);
      layersY[static_cast<std::size_t>(j)] = std::max(layersY[static_cast<std::size_t>(j)], layers);
    }

  const auto lines = [&](const std::vector<double>& at, const std::vector<int>& layers) {
    std::vector<double> all;
    for (std::size_t k = 0; k + 1 < at.size(); ++k) {
      const double length = at[k + 1] - at[k];
      // The lines grow from the ends of every interval; the corners get
      // their layers from patches of their own (below), which stay local.
      std::vector<double> local = options.gradeCorners && (layers[k] > 0 || layers[k + 1] > 0 || length > 2 * thinnest)
                                      ? Graded(length, 0, 0, thinnest)
                                      : std::vector<double>{0, length};
      for (double& p : local) p /= length;
      for (const double p : Halved(local, options.level)) all.push_back(at[k] + p * length);
      all.back() = at[k + 1];
    }
    return Merged(all, 0);
  };
  const std::vector<double> gridX = lines(xs, layersX), gridY = lines(ys, layersY);
  // The coarse cell that holds a fine one: the last line at or below its lower
  // left corner.
  const auto holder = [tolerance](const std::vector<double>& coarse, double v) {
    const auto above = std::upper_bound(coarse.begin(), coarse.end(), v + tolerance);
    return static_cast<std::size_t>(above - coarse.begin()) - 1;
  };
  // The layers of each corner of the material, by its coarse grid point.
  std::vector<int> cornerLayers((nx + 1) * (ny + 1), 0);
  for (std::ptrdiff_t j = 0; j <= static_cast<std::ptrdiff_t>(ny); ++j)
    for (std::ptrdiff_t i = 0; i <= static_cast<std::ptrdiff_t>(nx); ++i) {
      const int a = cell(i - 1, j - 1), b = cell(i, j - 1), c = cell(i - 1, j), d = cell(i, j);
      const int count = a + b + c + d;
      const bool reentrant = count == 3 || (count == 2 && a == d);
      cornerLayers[static_cast<std::size_t>(j) * (nx + 1) + static_cast<std::size_t>(i)] =
          reentrant ? kCornerLayers : count == 1 ? kConvexLayers : 0;
    }
  const auto coarseIndex = [](const std::vector<double>& coarse, double v) -> std::ptrdiff_t {
    const auto at = std::lower_bound(coarse.begin(), coarse.end(), v);
    return at != coarse.end() && *at == v ? at - coarse.begin() : -1;
  };
  // A cell at a corner is a geometric patch towards it: layers of two
  // trapezoids between rectangles shrinking by kCornerRatio, and the last
  // rectangle at the corner. Only the two sides through the corner are split,
  // and the cells across them are patches towards the same corner, so the
  // mesh stays conforming without lines across the section.
  const auto patch = [&mesh](double cx, double cy, double a, double b, int layers) {
    const auto at = [cx, cy](double u, double v) { return Point{cx + u, cy + v}; };
    double ak = a, bk = b;
    for (int k = 0; k < layers; ++k) {
      const double an = ak * kCornerRatio, bn = bk * kCornerRatio;
      for (const std::array<Point, 4>& q : {std::array<Point, 4>{at(an, 0), at(ak, 0), at(ak, bk), at(an, bn)},
                                            std::array<Point, 4>{at(0, bn), at(an, bn), at(ak, bk), at(0, bk)}})
        AddElements(mesh,
                    {{Curve::Segment(q[0], q[1]), Curve::Segment(q[1], q[2]), Curve::Segment(q[3], q[2]),
                      Curve::Segment(q[0], q[3])}},
                    {0, 1}, {0, 1}, false);
      ak = an, bk = bn;
    }
    AddElements(mesh, StraightRectangle(std::min(cx, cx + ak), std::min(cy, cy + bk), std::max(cx, cx + ak),
                                        std::max(cy, cy + bk)),
                {0, 1}, {0, 1}, true);
  };
  for (std::size_t j = 0; j + 1 < gridY.size(); ++j) {
    const std::size_t cj = std::min(holder(ys, gridY[j]), ny - 1);
    for (std::size_t i = 0; i + 1 < gridX.size(); ++i) {
      const std::size_t ci = std::min(holder(xs, gridX[i]), nx - 1);
      if (!material[cj * nx + ci]) continue;
      bool patched = false;
      for (const std::size_t fi : {i, i + 1})
        for (const std::size_t fj : {j, j + 1}) {
          const std::ptrdiff_t gi = coarseIndex(xs, gridX[fi]), gj = coarseIndex(ys, gridY[fj]);
          if (patched || !options.gradeCorners || gi < 0 || gj < 0) continue;
          const int layers = cornerLayers[static_cast<std::size_t>(gj) * (nx + 1) + static_cast<std::size_t>(gi)];
          if (layers == 0) continue;
          const std::size_t oi = fi == i ? i + 1 : i, oj = fj == j ? j + 1 : j;  // the opposite corner
          patch(gridX[fi], gridY[fj], gridX[oi] - gridX[fi], gridY[oj] - gridY[fj], layers);
          patched = true;
        }
      if (!patched)
        AddElements(mesh, StraightRectangle(gridX[i], gridY[j], gridX[i + 1], gridY[j + 1]), {0, 1}, {0, 1}, true);
    }
  }
  return mesh;
}

// ---- Annular sections: polar blocks ----------------------------------------------------------

Mesh RingMesh(const Drawing& drawing, const MeshOptions& options) {
  const double R1 = drawing.outerRadius, R2 = drawing.innerRadius;
  Require(Finite(R1) && Finite(R2) && R1 > 0 && R2 >= 0, "the radii must be finite, the outer one positive");
  Require(R2 < R1, "the inner radius must be smaller than the outer one");
  Mesh mesh;
  mesh.size = 2 * R1;
  RequireExtent(mesh.size);
  Require(R2 == 0 || R2 >= kThinnestWall * R1, "the inner radius is nonzero but below 1e-6 of the outer one");
  Require(R2 <= (1 - kThinnestWall) * R1, "the wall is thinner than 1e-6 of the outer radius");
  const Point centre{0, R1};
  constexpr int kSectors = 8;
  const auto angle = [](int k) { return 2 * kPi * k / kSectors; };
  const std::vector<double> one = Halved({0, 1}, options.level);
  if (R2 > 0) {
    // Layers no thicker than their inner radius, so that 1/r varies little
    // across each.
    const int layers = Doublings(R1 / R2);
    for (int layer = 0; layer < layers; ++layer) {
      const double inner = R2 * portable::Pow(R1 / R2, static_cast<double>(layer) / layers);
      const double outer =
          layer + 1 == layers ? R1 : R2 * portable::Pow(R1 / R2, static_cast<double>(layer + 1) / layers);
      for (int k = 0; k < kSectors; ++k)
        AddElements(mesh,
                    Between(Curve::Arc(centre, inner, angle(k), angle(k + 1)),
                            Curve::Arc(centre, outer, angle(k), angle(k + 1))),
                    one, one, false);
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

// ---- Hollow-core slabs: an O-grid round each void ---------------------------------------------

// The breakpoints of [0, 1] graded towards the point `at` (0, 1 or inside)
// where the wall is thinnest: layers of relative width `scale`, growing.
std::vector<double> TowardsThinWall(double at, double scale) {
  std::vector<double> points = {0, 1, at};
  if (scale < 0.25) {
    for (double d = scale; d < 0.5; d *= 2.5) {
      if (at - d > 0.02) points.push_back(at - d);
      if (at + d < 0.98) points.push_back(at + d);
    }
  }
  return Merged(points, 1e-9);
}

Mesh SlabMesh(const Drawing& drawing, const MeshOptions& options) {
  Require(drawing.rectangles.size() == 1, "a hollow-core slab is one solid rectangle");
  const Rectangle slab = drawing.rectangles[0];
  Require(Finite(slab.left) && Finite(slab.right) && Finite(slab.bottom) && Finite(slab.top) &&
              slab.right > slab.left && slab.top > slab.bottom,
          "the slab must have a finite, positive width and depth");
  if (drawing.voids.empty()) {
    Drawing solid = drawing;
    solid.shape = Shape::RectTBox;
    return RectangleMesh(solid, options);
  }
  Mesh mesh;
  mesh.size = std::max(slab.right - slab.left, slab.top - slab.bottom);
  Require(Finite(mesh.size), "its extent is not finite");
  RequireExtent(mesh.size);
  const std::vector<Stadium>& voids = drawing.voids;
  for (std::size_t k = 0; k < voids.size(); ++k) {
    const Stadium& v = voids[k];
    Require(Finite(v.centreX) && Finite(v.centreY) && Finite(v.diameter) && Finite(v.straight) && v.diameter > 0 &&
                v.straight >= 0,
            "a void must have a finite, positive diameter and a straight part of no negative height");
    Require(v.centreY == voids[0].centreY && v.straight == voids[0].straight,
            "the voids must lie at one height and be equally high");
    Require(v.centreX - v.diameter / 2 > slab.left && v.centreX + v.diameter / 2 < slab.right &&
                v.centreY - (v.diameter + v.straight) / 2 > slab.bottom &&
                v.centreY + (v.diameter + v.straight) / 2 < slab.top,
            "a void breaks through a face");
    Require(k == 0 || v.centreX - v.diameter / 2 > voids[k - 1].centreX + voids[k - 1].diameter / 2,
            "the voids overlap or are not in order from left to right");
    Require(v.diameter >= kThinnestWall * mesh.size, "a void is smaller than 1e-6 of the slab");
  }
  const double cy = voids[0].centreY, h = voids[0].straight / 2;
  const double below = cy - h - slab.bottom, above = slab.top - cy - h;  // from the arcs' centres to the faces

  // The column sides: the slab's side faces and the middles of the gaps,
  // each with the half-width of the wall there (the whole side strip at a
  // face), which grades the blocks that meet it.
  const std::size_t n = voids.size();
  std::vector<double> sides(n + 1), walls(n + 1);
  sides[0] = slab.left, walls[0] = voids[0].centreX - voids[0].diameter / 2 - slab.left;
  sides[n] = slab.right, walls[n] = slab.right - voids[n - 1].centreX - voids[n - 1].diameter / 2;
  for (std::size_t k = 1; k < n; ++k) {
    const double from = voids[k - 1].centreX + voids[k - 1].diameter / 2, to = voids[k].centreX - voids[k].diameter / 2;
    sides[k] = (from + to) / 2, walls[k] = (to - from) / 2;
  }
  for (const double wall : walls) Require(wall >= kThinnestWall * mesh.size, "a wall is thinner than 1e-6 of the slab");
  for (const Stadium& v : voids)
    Require(std::min(below, above) - v.diameter / 2 >= kThinnestWall * mesh.size,
            "a crown is thinner than 1e-6 of the slab");
  // Along a column side, from the void's equator (t = 0) up or down to the
  // corner (t = 1): graded where the wall is thin, the same for both columns
  // that share the side. A wall w thick between a face and an arc of radius
  // r doubles its thickness at the angle sqrt(2w/r) from the thinnest point.
  double smallest = INFINITY;
  for (const Stadium& v : voids) smallest = std::min(smallest, v.diameter / 2);
  std::vector<std::vector<double>> alongSide(n + 1);
  for (std::size_t k = 0; k <= n; ++k) {
    const double angle = std::sqrt(2 * walls[k] / smallest);
    alongSide[k] = Halved(options.gradeCorners ? TowardsThinWall(0, angle / (kPi / 4)) : std::vector<double>{0, 1},
                          options.level);
  }
  const auto reversed = [](std::vector<double> t) {
    for (double& u : t) u = 1 - u;
    std::reverse(t.begin(), t.end());
    return t;
  };

  for (std::size_t k = 0; k < n; ++k) {
    const Stadium& v = voids[k];
    const double r = v.diameter / 2, xl = sides[k], xr = sides[k + 1];
    const Point upper{v.centreX, cy + h}, lower{v.centreX, cy - h};
    const Point topRight{xr, slab.top}, topLeft{xl, slab.top}, bottomLeft{xl, slab.bottom}, bottomRight{xr, slab.bottom};
    const Point rightUpper{xr, cy + h}, rightLower{xr, cy - h}, leftUpper{xl, cy + h}, leftLower{xl, cy - h};
    const auto arc = [r](Point centre, double from, double to) { return Curve::Arc(centre, r, from, to); };
    // Radially, layers growing from the void: as many as it takes for the
    // farthest corner to lie within a layer's own distance from the arc.
    const double farthest = portable::Hypot(std::max(xr - v.centreX, v.centreX - xl), std::max(above, below));
    const int layers = Doublings(farthest / r);
    std::vector<double> radial = {0};
    for (int l = 1; l <= layers; ++l) radial.push_back((std::ldexp(1.0, l) - 1) / (std::ldexp(1.0, layers) - 1));
    radial = Halved(radial, options.level);
    // The crowns: the top and bottom walls, thinnest above and below the centre.
    const auto crown = [&](double wall) {
      const double angle = std::sqrt(2 * wall / r);
      return Halved(options.gradeCorners ? TowardsThinWall(0.5, angle / (kPi / 2)) : std::vector<double>{0, 1},
                    options.level);
    };
    const std::vector<double> straight = Halved({0, 1}, options.level);
    if (h > 0) {
      AddElements(mesh, Between(Curve::Segment(Plus(lower, {r, 0}), Plus(upper, {r, 0})), Curve::Segment(rightLower, rightUpper)),
                  straight, radial, false);
      AddElements(mesh, Between(Curve::Segment(Plus(upper, {-r, 0}), Plus(lower, {-r, 0})), Curve::Segment(leftUpper, leftLower)),
                  straight, radial, false);
    }
    AddElements(mesh, Between(arc(upper, 0, kPi / 4), Curve::Segment(rightUpper, topRight)), alongSide[k + 1], radial, false);
    AddElements(mesh, Between(arc(upper, kPi / 4, 3 * kPi / 4), Curve::Segment(topRight, topLeft)),
                crown(slab.top - cy - h - r), radial, false);
    AddElements(mesh, Between(arc(upper, 3 * kPi / 4, kPi), Curve::Segment(topLeft, leftUpper)), reversed(alongSide[k]),
                radial, false);
    AddElements(mesh, Between(arc(lower, kPi, 5 * kPi / 4), Curve::Segment(leftLower, bottomLeft)), alongSide[k], radial,
                false);
    AddElements(mesh, Between(arc(lower, 5 * kPi / 4, 7 * kPi / 4), Curve::Segment(bottomLeft, bottomRight)),
                crown(cy - h - r - slab.bottom), radial, false);
    AddElements(mesh, Between(arc(lower, 7 * kPi / 4, 2 * kPi), Curve::Segment(bottomRight, rightLower)),
                reversed(alongSide[k + 1]), radial, false);
  }
  return mesh;
}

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
  return blocks[static_cast<std::size_t>(e.block)].At(u, v);
}

std::array<double, 4> Mesh::Jacobian(const Element& e, double xi, double eta) const {
  const double u = e.u0 + (e.u1 - e.u0) * (xi + 1) / 2, v = e.v0 + (e.v1 - e.v0) * (eta + 1) / 2;
  Point du, dv;
  blocks[static_cast<std::size_t>(e.block)].Derivatives(u, v, du, dv);
  const double su = (e.u1 - e.u0) / 2, sv = (e.v1 - e.v0) / 2;
  return {su * du.x, su * du.y, sv * dv.x, sv * dv.y};
}

void Mesh::OnGrid(const Element& e, const std::vector<double>& alongXi, const std::vector<double>& alongEta,
                  std::vector<Point>& at, std::vector<std::array<double, 4>>& jacobian) const {
  const Block& block = blocks[static_cast<std::size_t>(e.block)];
  const Curve &bottom = block.sides[0], &right = block.sides[1], &top = block.sides[2], &left = block.sides[3];
  const Corners c = CornersOf(block);
  const std::size_t m = alongXi.size(), mv = alongEta.size();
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
      jacobian[qi + m * qj] = {su * du.x, su * du.y, sv * dv.x, sv * dv.y};
    }
}

Mesh MeshOf(const Drawing& drawing, const MeshOptions& options) {
  Require(options.level >= 0 && options.level <= 6, "the refinement level must lie between 0 and 6");
  switch (drawing.shape) {
    case Shape::RectTBox:
      return RectangleMesh(drawing, options);
    case Shape::Annular:
      return RingMesh(drawing, options);
    case Shape::HollowSlab:
      return SlabMesh(drawing, options);
    case Shape::Drawn:
      throw std::invalid_argument("the torsion solver meshes the three families only, not a drawn outline yet");
  }
  throw std::invalid_argument("the torsion solver cannot mesh this drawing: an unknown shape");
}

}  // namespace section::torsion
