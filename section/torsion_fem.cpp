#include "section/torsion_fem.h"

#include <Eigen/Cholesky>
#include <Eigen/Dense>
#include <Eigen/OrderingMethods>
#include <Eigen/SparseCholesky>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "section/portable_math.h"

namespace section::torsion {

namespace {

using Matrix = Eigen::MatrixXd;
using Vector = Eigen::VectorXd;

// The unit roundoff of double arithmetic, 2^-53.
constexpr double kUnit = 0x1p-53;

// ---- One dimension ------------------------------------------------------------------------

// Legendre P_n and P_(n-1) at x, by the three-term recurrence.
std::pair<double, double> Legendre(int n, double x) {
  double previous = 1, current = x;
  if (n == 0) return {1, 0};
  for (int k = 2; k <= n; ++k) {
    const double next = ((2 * k - 1) * x * current - (k - 1) * previous) / k;
    previous = current;
    current = next;
  }
  return {current, previous};
}

// The n-point Gauss-Legendre rule on [-1, 1], by Newton's method from
// Chebyshev's points; exact for polynomials of degree 2n - 1.
void GaussRule(int n, std::vector<double>& points, std::vector<double>& weights) {
  points.assign(static_cast<std::size_t>(n), 0);
  weights.assign(static_cast<std::size_t>(n), 0);
  for (int i = 0; i < n; ++i) {
    double x = -portable::Cos(std::numbers::pi * (i + 0.75) / (n + 0.5));
    double derivative = 1;
    for (int iteration = 0; iteration < 100; ++iteration) {
      const auto [p, q] = Legendre(n, x);
      derivative = n * (x * p - q) / (x * x - 1);
      const double step = p / derivative;
      x -= step;
      if (std::fabs(step) < 1e-16) break;
    }
    const auto [p, q] = Legendre(n, x);
    derivative = n * (x * p - q) / (x * x - 1);
    points[static_cast<std::size_t>(i)] = x;
    weights[static_cast<std::size_t>(i)] = 2 / ((1 - x * x) * derivative * derivative);
  }
}

// The p + 1 Gauss-Lobatto points: -1, the roots of P_p', 1 (Newton's method
// on x P_p - P_(p-1), from Chebyshev-Lobatto points).
std::vector<double> LobattoPoints(int p) {
  std::vector<double> x(static_cast<std::size_t>(p + 1));
  for (int k = 0; k <= p; ++k) {
    double t = -portable::Cos(std::numbers::pi * k / p);
    if (k > 0 && k < p)
      for (int iteration = 0; iteration < 100; ++iteration) {
        const auto [P, Q] = Legendre(p, t);
        const double step = (t * P - Q) / ((p + 1) * P);
        t -= step;
        if (std::fabs(step) < 1e-16) break;
      }
    x[static_cast<std::size_t>(k)] = t;
  }
  x.front() = -1, x.back() = 1;
  return x;
}

// The Lagrange polynomials on the Lobatto points and their derivatives at
// the points of a rule: value[q][k] = l_k(x_q).
struct Basis1D {
  int p = 0;
  std::vector<double> nodes, points, weights;
  Matrix value, derivative;  // rows: rule points, columns: basis functions
  Matrix mass, stiffness;    // exact on [-1, 1]: int l_i l_j, int l_i' l_j'
};

Basis1D MakeBasis(int p, int rulePoints) {
  Basis1D basis;
  basis.p = p;
  basis.nodes = LobattoPoints(p);
  GaussRule(rulePoints, basis.points, basis.weights);
  const auto evaluate = [&basis, p](const std::vector<double>& at, Matrix& value, Matrix& derivative) {
    const auto n = static_cast<Eigen::Index>(at.size());
    value.resize(n, p + 1);
    derivative.resize(n, p + 1);
    const std::vector<double>& x = basis.nodes;
    for (Eigen::Index q = 0; q < n; ++q) {
      const double t = at[static_cast<std::size_t>(q)];
      for (int k = 0; k <= p; ++k) {
        double product = 1, slope = 0;
        for (int m = 0; m <= p; ++m) {
          if (m == k) continue;
          const double scale = 1 / (x[static_cast<std::size_t>(k)] - x[static_cast<std::size_t>(m)]);
          // d(product * (t - x_m) * scale) = slope * (t - x_m) * scale + product * scale
          slope = slope * (t - x[static_cast<std::size_t>(m)]) * scale + product * scale;
          product *= (t - x[static_cast<std::size_t>(m)]) * scale;
        }
        value(q, k) = product;
        derivative(q, k) = slope;
      }
    }
  };
  evaluate(basis.points, basis.value, basis.derivative);
  // The exact 1D matrices, by a rule exact for degree 2p.
  std::vector<double> points, weights;
  GaussRule(p + 1, points, weights);
  Matrix value, derivative;
  evaluate(points, value, derivative);
  const Vector w = Eigen::Map<const Vector>(weights.data(), static_cast<Eigen::Index>(weights.size()));
  basis.mass = value.transpose() * w.asDiagonal() * value;
  basis.stiffness = derivative.transpose() * w.asDiagonal() * derivative;
  return basis;
}

// ---- The mesh's topology --------------------------------------------------------------------

struct Topology {
  int vertices = 0, edges = 0;
  std::vector<std::array<int, 4>> elementVertices;  // corners (-1,-1), (1,-1), (1,1), (-1,1)
  std::vector<std::array<int, 4>> elementEdges;     // bottom, right, top, left
  std::vector<std::array<int, 2>> edgeVertices;     // smaller vertex first
  std::vector<int> edgeUses;
};

// The element's sides as pairs of corners, each in the direction of its
// local coordinate.
constexpr int kSideCorners[4][2] = {{0, 1}, {1, 2}, {3, 2}, {0, 3}};

Topology TopologyOf(const Mesh& mesh) {
  Topology topology;
  const std::size_t n = mesh.elements.size();
  std::vector<std::array<Point, 4>> corners(n);
  double shortest = INFINITY;
  for (std::size_t e = 0; e < n; ++e) {
    const Element& element = mesh.elements[e];
    corners[e] = {mesh.At(element, -1, -1), mesh.At(element, 1, -1), mesh.At(element, 1, 1), mesh.At(element, -1, 1)};
    for (const auto& side : kSideCorners) {
      const Point a = corners[e][static_cast<std::size_t>(side[0])], b = corners[e][static_cast<std::size_t>(side[1])];
      shortest = std::min(shortest, portable::Hypot(b.x - a.x, b.y - a.y));
    }
  }
  if (!(shortest > 0)) throw std::logic_error("the torsion mesh has an element side of no length");
  const bool numbered = !mesh.corners.empty();
  if (numbered && mesh.corners.size() != n) throw std::logic_error("the torsion mesh numbers some elements only");
  // Corners that coincide to a millionth of the shortest side are one vertex.
  const double tolerance = std::max(1e-6 * shortest, 1e-15 * mesh.size);
  std::map<std::pair<std::int64_t, std::int64_t>, std::vector<int>> cells;
  std::vector<Point> vertices;
  const auto vertexAt = [&](Point p) {
    const auto cx = static_cast<std::int64_t>(std::floor(p.x / tolerance)),
               cy = static_cast<std::int64_t>(std::floor(p.y / tolerance));
    for (std::int64_t dx = -1; dx <= 1; ++dx)
      for (std::int64_t dy = -1; dy <= 1; ++dy) {
        const auto found = cells.find({cx + dx, cy + dy});
        if (found == cells.end()) continue;
        for (const int v : found->second) {
          const Point q = vertices[static_cast<std::size_t>(v)];
          if (std::fabs(q.x - p.x) <= tolerance && std::fabs(q.y - p.y) <= tolerance) return v;
        }
      }
    const int v = static_cast<int>(vertices.size());
    vertices.push_back(p);
    cells[{cx, cy}].push_back(v);
    return v;
  };
  std::map<std::pair<int, int>, int> edges;
  topology.elementVertices.resize(n);
  topology.elementEdges.resize(n);
  for (std::size_t e = 0; e < n; ++e) {
    for (std::size_t c = 0; c < 4; ++c)
      topology.elementVertices[e][c] = numbered ? mesh.corners[e][c] : vertexAt(corners[e][c]);
    for (std::size_t s = 0; s < 4; ++s) {
      const int a = topology.elementVertices[e][static_cast<std::size_t>(kSideCorners[s][0])];
      const int b = topology.elementVertices[e][static_cast<std::size_t>(kSideCorners[s][1])];
      if (a == b) throw std::logic_error("the torsion mesh has a degenerate element");
      const std::pair<int, int> key{std::min(a, b), std::max(a, b)};
      auto [at, added] = edges.try_emplace(key, static_cast<int>(topology.edgeVertices.size()));
      if (added) {
        topology.edgeVertices.push_back({key.first, key.second});
        topology.edgeUses.push_back(0);
      }
      if (++topology.edgeUses[static_cast<std::size_t>(at->second)] > 2)
        throw std::logic_error("the torsion mesh has a side shared by more than two elements");
      topology.elementEdges[e][s] = at->second;
    }
  }
  topology.vertices = numbered ? mesh.vertexCount : static_cast<int>(vertices.size());
  topology.edges = static_cast<int>(topology.edgeVertices.size());
  return topology;
}

// ---- One degree p: the nodes, the element integrals -------------------------------------

// Local node (i, j), i along xi, is i + (p + 1) j. The global nodes on
// element sides: the vertices, then p - 1 per edge from its smaller vertex.
struct Space {
  int p = 0;
  int sideNodes = 0;                       // global nodes (vertices and edges)
  std::vector<std::vector<int>> exterior;  // per element: global node of each exterior local node
  std::vector<int> exteriorLocal;          // the exterior local nodes, in that order
  std::vector<int> interiorLocal;
};

Space SpaceOf(const Topology& topology, std::size_t elements, int p) {
  Space space;
  space.p = p;
  const int n = p + 1;
  space.sideNodes = topology.vertices + topology.edges * (p - 1);
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i)
      (i == 0 || j == 0 || i == p || j == p ? space.exteriorLocal : space.interiorLocal).push_back(i + n * j);
  space.exterior.resize(elements);
  for (std::size_t e = 0; e < elements; ++e) {
    std::vector<int>& global = space.exterior[e];
    for (const int local : space.exteriorLocal) {
      const int i = local % n, j = local / n;
      const auto corner = [&](int c) { return topology.elementVertices[e][static_cast<std::size_t>(c)]; };
      int node = -1;
      if (i == 0 && j == 0) node = corner(0);
      else if (i == p && j == 0) node = corner(1);
      else if (i == p && j == p) node = corner(2);
      else if (i == 0 && j == p) node = corner(3);
      else {
        const int side = j == 0 ? 0 : i == p ? 1 : j == p ? 2 : 3;
        const int k = side == 0 || side == 2 ? i : j;  // position from the side's first corner
        const int edge = topology.elementEdges[e][static_cast<std::size_t>(side)];
        const bool forward = corner(kSideCorners[side][0]) == topology.edgeVertices[static_cast<std::size_t>(edge)][0];
        node = topology.vertices + edge * (p - 1) + (forward ? k : p - k) - 1;
      }
      global.push_back(node);
    }
  }
  return space;
}

// Rectangles: exact for the degree 2p of the stiffness. Blended elements:
// well beyond it, and never fewer than 10 points, which integrate the area
// and moments of a quarter disc to rounding (the tests hold them to 1e-12).
int RulePoints(const Element& element, int p) { return element.rectangle ? p + 1 : std::max(p + 4, 10); }

// A block of four segments between its corners, p00, p10, p11, p01:
// Gordon-Hall's blending is then the bilinear map of the corners.
std::optional<std::array<Point, 4>> StraightCorners(const Block& block) {
  for (const Curve& side : block.sides)
    if (side.arc) return std::nullopt;
  const Point p00 = block.sides[0].a, p10 = block.sides[0].b, p11 = block.sides[2].b, p01 = block.sides[2].a;
  const auto same = [](Point a, Point b) { return a.x == b.x && a.y == b.y; };
  if (!same(block.sides[1].a, p10) || !same(block.sides[1].b, p11) || !same(block.sides[3].a, p00) ||
      !same(block.sides[3].b, p01))
    return std::nullopt;
  return std::array<Point, 4>{p00, p10, p11, p01};
}

// An element's map at the points of an m x m Gauss rule: positions, weights
// (rule weight times |det J|) and the inverse Jacobian's entries. It depends
// on the rule's points only, not on the degree, so one mesh computes it once
// for all the degrees solved on it.
struct ElementGeometry {
  Vector x, y, weight;
  Vector a, b, c, d;  // grad = (a d/dxi + b d/deta, c d/dxi + d d/deta)
  double orientation = 0;
  // The relative rounding of the map's Jacobian (and so of the weights and
  // a, b, c, d): its entries are differences of coordinates, each off by the
  // coordinates' last place, which an element thin against its distance
  // from the origin magnifies.
  double relative = 0;
};

// The rule may have other points along eta than along xi (q = qi + m qj,
// m along xi). Into g, whose storage is kept where it has the size already,
// as the scratch's is.
struct GeometryScratch {
  std::vector<Point> curvedAt;
  std::vector<std::array<double, 4>> curvedJacobian;
  std::vector<double> us, vs, alongU, alongV;
};

void GeometryInto(const Mesh& mesh, const Element& element, const std::vector<double>& points,
                  const std::vector<double>& weights, const std::vector<double>& etaPoints,
                  const std::vector<double>& etaWeights, ElementGeometry& g, GeometryScratch& scratch) {
  const auto m = static_cast<Eigen::Index>(points.size()), mv = static_cast<Eigen::Index>(etaPoints.size());
  const std::optional<std::array<Point, 4>> corners = StraightCorners(mesh.blocks[static_cast<std::size_t>(element.block)]);
  std::vector<Point>& curvedAt = scratch.curvedAt;
  std::vector<std::array<double, 4>>& curvedJacobian = scratch.curvedJacobian;
  if (!corners) mesh.OnGrid(element, points, etaPoints, curvedAt, curvedJacobian);
  g.x.resize(m * mv), g.y.resize(m * mv), g.weight.resize(m * mv);
  g.a.resize(m * mv), g.b.resize(m * mv), g.c.resize(m * mv), g.d.resize(m * mv);
  g.orientation = 0;
  g.relative = 0;
  // Straight sides: the blending is the bilinear map of the corners, whose
  // derivative along xi depends on v alone and along eta on u alone.
  std::vector<double> &us = scratch.us, &vs = scratch.vs, &alongU = scratch.alongU, &alongV = scratch.alongV;
  if (corners) {
    const auto& [p00, p10, p11, p01] = *corners;
    const double su = (element.u1 - element.u0) / 2, sv = (element.v1 - element.v0) / 2;
    us.resize(static_cast<std::size_t>(m)), vs.resize(static_cast<std::size_t>(mv));
    alongU.resize(2 * static_cast<std::size_t>(m)), alongV.resize(2 * static_cast<std::size_t>(mv));
    for (std::size_t qi = 0; qi < us.size(); ++qi) {
      const double u = us[qi] = element.u0 + (element.u1 - element.u0) * (points[qi] + 1) / 2;
      alongU[2 * qi] = sv * ((1 - u) * (p01.x - p00.x) + u * (p11.x - p10.x));
      alongU[2 * qi + 1] = sv * ((1 - u) * (p01.y - p00.y) + u * (p11.y - p10.y));
    }
    for (std::size_t qj = 0; qj < vs.size(); ++qj) {
      const double v = vs[qj] = element.v0 + (element.v1 - element.v0) * (etaPoints[qj] + 1) / 2;
      alongV[2 * qj] = su * ((1 - v) * (p10.x - p00.x) + v * (p11.x - p01.x));
      alongV[2 * qj + 1] = su * ((1 - v) * (p10.y - p00.y) + v * (p11.y - p01.y));
    }
  }
  for (Eigen::Index qj = 0; qj < mv; ++qj)
    for (Eigen::Index qi = 0; qi < m; ++qi) {
      const Eigen::Index q = qi + m * qj;
      Point at;
      std::array<double, 4> jacobian;
      if (corners) {
        const auto& [p00, p10, p11, p01] = *corners;
        const double u = us[static_cast<std::size_t>(qi)], v = vs[static_cast<std::size_t>(qj)];
        at = {(1 - u) * (1 - v) * p00.x + u * (1 - v) * p10.x + u * v * p11.x + (1 - u) * v * p01.x,
              (1 - u) * (1 - v) * p00.y + u * (1 - v) * p10.y + u * v * p11.y + (1 - u) * v * p01.y};
        jacobian = {alongV[2 * static_cast<std::size_t>(qj)], alongV[2 * static_cast<std::size_t>(qj) + 1],
                    alongU[2 * static_cast<std::size_t>(qi)], alongU[2 * static_cast<std::size_t>(qi) + 1]};
        if (element.affine >= 0) {
          const Affine& a = mesh.affines[static_cast<std::size_t>(element.affine)];
          at = a.Of(at);
          const Point dXi = a.Along({jacobian[0], jacobian[1]}), dEta = a.Along({jacobian[2], jacobian[3]});
          jacobian = {dXi.x, dXi.y, dEta.x, dEta.y};
        }
      } else {
        at = curvedAt[static_cast<std::size_t>(q)];
        jacobian = curvedJacobian[static_cast<std::size_t>(q)];
      }
      const auto [xXi, yXi, xEta, yEta] = jacobian;
      const double det = xXi * yEta - xEta * yXi;
      if (!(det != 0) || !std::isfinite(det)) throw std::logic_error("the torsion mesh has a folded element");
      g.orientation += det;
      g.relative = std::max(g.relative, 8 * kUnit * std::max(std::fabs(at.x), std::fabs(at.y)) *
                                            (std::fabs(xXi) + std::fabs(yXi) + std::fabs(xEta) + std::fabs(yEta)) /
                                            std::fabs(det));
      g.x(q) = at.x, g.y(q) = at.y;
      g.weight(q) = weights[static_cast<std::size_t>(qi)] * etaWeights[static_cast<std::size_t>(qj)] * std::fabs(det);
      // grad = J^-T (d/dxi, d/deta)
      g.a(q) = yEta / det, g.b(q) = -yXi / det, g.c(q) = -xEta / det, g.d(q) = xXi / det;
    }
}

ElementGeometry GeometryOf(const Mesh& mesh, const Element& element, const std::vector<double>& points,
                           const std::vector<double>& weights) {
  ElementGeometry g;
  GeometryScratch scratch;
  GeometryInto(mesh, element, points, weights, points, weights, g, scratch);
  return g;
}

// The element integrals by sum factorisation over the tensor rule: the basis
// function (i, j) is l_i(xi) l_j(eta), so a sum over the m x m points is a
// sum over xi for each row of points, then over the rows, never a table of
// every function's gradient at every point.

// K = int grad N_I . grad N_J: with G = w J^-1 J^-T at each point, the
// integrand is G11 dxi dxi + G12 (dxi deta + deta dxi) + G22 deta deta.
// Only the lower triangle is formed, the upper mirrored from it.
// The same from the metric's entries at each point (G11, G12, G22, the rule's
// weight included).
Matrix StiffnessOfMetric(const Vector& G11, const Vector& G12, const Vector& G22, const Basis1D& basis) {
  const int n = basis.p + 1;
  const auto m = static_cast<Eigen::Index>(basis.points.size());
  const Matrix& D = basis.derivative;
  const Matrix& V = basis.value;
  Matrix K = Matrix::Zero(n * n, n * n);
  Matrix A(n, n), B(n, n), C(n, n);
  for (Eigen::Index qj = 0; qj < m; ++qj) {
    A.setZero(), B.setZero(), C.setZero();
    for (Eigen::Index qi = 0; qi < m; ++qi) {
      const Eigen::Index q = qi + m * qj;
      const double g11 = G11(q), g12 = G12(q), g22 = G22(q);
      for (int k = 0; k < n; ++k)
        for (int i = 0; i < n; ++i) {
          A(i, k) += g11 * D(qi, i) * D(qi, k);
          B(i, k) += g12 * D(qi, i) * V(qi, k);
          C(i, k) += g22 * V(qi, i) * V(qi, k);
        }
    }
    for (int l = 0; l < n; ++l)
      for (int j = l; j < n; ++j) {
        const double vv = V(qj, j) * V(qj, l), vd = V(qj, j) * D(qj, l), dv = D(qj, j) * V(qj, l),
                     dd = D(qj, j) * D(qj, l);
        for (int k = 0; k < n; ++k)
          for (int i = j == l ? k : 0; i < n; ++i)
            K(i + n * j, k + n * l) += A(i, k) * vv + B(i, k) * vd + B(k, i) * dv + C(i, k) * dd;
      }
  }
  K.triangularView<Eigen::StrictlyUpper>() = K.transpose();
  return K;
}

Matrix StiffnessOf(const ElementGeometry& g, const Basis1D& basis) {
  const Eigen::Index points = g.weight.size();
  Vector G11(points), G12(points), G22(points);
  for (Eigen::Index q = 0; q < points; ++q) {
    const double w = g.weight(q), a = g.a(q), b = g.b(q), c = g.c(q), d = g.d(q);
    G11(q) = w * (a * a + c * c), G12(q) = w * (a * b + c * d), G22(q) = w * (b * b + d * d);
  }
  return StiffnessOfMetric(G11, G12, G22, basis);
}

// An element that is the affine image x = o + A r of a reference element: its
// metric is J_B^-1 S J_B^-T |det A| with S = (A^T A)^-1, J_B the reference
// map's Jacobian, so that its stiffness is a sum of three matrices of the
// reference alone, weighted by A's entries:
//   K = (r K1 - q K12 + p K2) / |det A|,  A^T A = [[p, q], [q, r]],
// K1, K12 and K2 the stiffness of the metrics c1 c1^T, c1 c2^T + c2 c1^T and
// c2 c2^T, c1 and c2 the columns of J_B^-1. The reference's three are
// integrated once, by a rule far beyond the degree (rounding is all that
// is left of their quadrature), and serve every triangle.
struct Reference {
  Matrix K1, K12, K2;
};

Reference ReferenceOf(const ElementGeometry& g, const Basis1D& basis) {
  const Eigen::Index points = g.weight.size();
  Vector G11(points), G12(points), G22(points);
  Reference reference;
  for (int k = 0; k < 3; ++k) {
    for (Eigen::Index q = 0; q < points; ++q) {
      const double w = g.weight(q), a = g.a(q), b = g.b(q), c = g.c(q), d = g.d(q);
      // c1 = (a, b), c2 = (c, d): grad = J_B^-T (d/dxi, d/deta) = (a d/dxi + b d/deta, c d/dxi + d d/deta).
      if (k == 0) G11(q) = w * a * a, G12(q) = w * a * b, G22(q) = w * b * b;
      if (k == 1) G11(q) = w * 2 * a * c, G12(q) = w * (a * d + b * c), G22(q) = w * 2 * b * d;
      if (k == 2) G11(q) = w * c * c, G12(q) = w * c * d, G22(q) = w * d * d;
    }
    (k == 0 ? reference.K1 : k == 1 ? reference.K12 : reference.K2) = StiffnessOfMetric(G11, G12, G22, basis);
  }
  return reference;
}

Matrix AffineStiffness(const Reference& reference, const Affine& a) {
  const double p = a.a11 * a.a11 + a.a21 * a.a21, q = a.a11 * a.a12 + a.a21 * a.a22, r = a.a12 * a.a12 + a.a22 * a.a22;
  const double det = std::fabs(a.a11 * a.a22 - a.a12 * a.a21);
  return (r / det) * reference.K1 - (q / det) * reference.K12 + (p / det) * reference.K2;
}

// The rule of the reference elements' three matrices: exact for the
// polynomial part of degree 2p and far beyond for the reference map's
// rational metric (its determinant stays within a factor 2 over the element).
int ReferencePoints(int p) { return 2 * p + 12; }

// A trapezoid whose parallel sides are parallel to an axis (the corner
// patches' elements): with one coordinate a function of one reference
// coordinate, x = x0 + x1 xi, the map's determinant x1 h(xi), h = c2 + c3 xi,
// depends on xi alone, and the integrand of the stiffness splits into four
// products of one-dimensional integrals,
//   K = P (x) M / |x1| - sgn(h) / |x1| (D (x) G + D^T (x) G^T) + R (x) E,
// P = int |h| l_i' l_k', D = int l_i' l_k, R = int l_i l_k / |h| along xi,
// M = int l_j l_l, G = int g l_j l_l', E = int (g^2 / |x1| + |x1|) l_j' l_l'
// along eta, g = c1 + c3 eta. All but R are polynomials of degree 2p at most
// (exact with p + 1 points); R, whose integrand has the pole of 1/h at
// -c2/c3 outside [-1, 1], takes as many more points as make the Gauss
// rule's error, which falls as rho^-2m (rho the pole's Bernstein ellipse),
// smaller than 10^-20 of the integral, however large the Lagrange
// polynomials grow towards the pole (rho^p each).
struct Trapezoid {
  bool swapped = false;  // x = x(eta) or y = y(eta) here: xi and eta swapped, the local nodes (i, j) as (j, i)
  double x1 = 0, c1 = 0, c2 = 0, c3 = 0;
};

// The element as such a trapezoid, or nothing: its block's four sides are
// segments between the block's corners, and two opposite sides are
// parallel to an axis, exactly. A reflection (x and y swapped) keeps the
// stiffness; one of xi and eta swapped renumbers the nodes.
std::optional<Trapezoid> TrapezoidOf(const Mesh& mesh, const Element& element) {
  const std::optional<std::array<Point, 4>> corners = StraightCorners(mesh.blocks[static_cast<std::size_t>(element.block)]);
  if (!corners) return std::nullopt;
  Point p00 = (*corners)[0], p10 = (*corners)[1], p11 = (*corners)[2], p01 = (*corners)[3];
  const auto byXi = [&] { return p00.x == p01.x && p10.x == p11.x; };   // x = x(xi)
  const auto byEta = [&] { return p00.x == p10.x && p01.x == p11.x; };  // x = x(eta)
  const auto reflect = [&] {
    for (Point* q : {&p00, &p10, &p11, &p01}) *q = {q->y, q->x};
  };
  bool swapped = false;
  if (!byXi()) {
    if (byEta()) swapped = true;
    else {
      reflect();
      if (byEta()) swapped = true;
      else if (!byXi()) return std::nullopt;
    }
  }
  // The bilinear map of the block at the element's corners, in (xi, eta)
  // after the swap.
  const auto at = [&](double u, double v) {
    return Point{(1 - u) * (1 - v) * p00.x + u * (1 - v) * p10.x + u * v * p11.x + (1 - u) * v * p01.x,
                 (1 - u) * (1 - v) * p00.y + u * (1 - v) * p10.y + u * v * p11.y + (1 - u) * v * p01.y};
  };
  Point q00 = at(element.u0, element.v0), q10 = at(element.u1, element.v0), q11 = at(element.u1, element.v1),
        q01 = at(element.u0, element.v1);
  if (swapped) std::swap(q10, q01);
  Trapezoid t;
  t.swapped = swapped;
  t.x1 = ((q10.x - q00.x) + (q11.x - q01.x)) / 4;
  t.c1 = (-q00.y + q10.y + q11.y - q01.y) / 4;
  t.c2 = (-q00.y - q10.y + q11.y + q01.y) / 4;
  t.c3 = (q00.y - q10.y + q11.y - q01.y) / 4;
  if (!(std::fabs(t.c3) < std::fabs(t.c2)) || !(t.x1 != 0)) throw std::logic_error("the torsion mesh has a folded element");
  return t;
}

// The points of R's rule: p + 1 and k more, rho^2k >= 10^20.
int PolePoints(const Trapezoid& t, int p) {
  if (t.c3 == 0) return p + 1;
  const double pole = std::fabs(t.c2 / t.c3);
  const double rho = pole + std::sqrt((pole - 1) * (pole + 1));
  int k = 0;
  for (double reached = 1; reached < 1e20 && k < 200; reached *= rho * rho) ++k;
  return p + 1 + k;
}

Matrix TrapezoidStiffness(const Trapezoid& t, const Basis1D& exact, const Basis1D& pole) {
  const int n = exact.p + 1;
  const auto m = static_cast<Eigen::Index>(exact.points.size());
  const Matrix& V = exact.value;
  const Matrix& Dv = exact.derivative;
  const double ax = std::fabs(t.x1), sign = t.c2 > 0 ? 1.0 : -1.0;
  Matrix P = Matrix::Zero(n, n), D = Matrix::Zero(n, n), G = Matrix::Zero(n, n), E = Matrix::Zero(n, n),
         R = Matrix::Zero(n, n);
  for (Eigen::Index q = 0; q < m; ++q) {
    const double s = exact.points[static_cast<std::size_t>(q)], w = exact.weights[static_cast<std::size_t>(q)];
    const double h = std::fabs(t.c2 + t.c3 * s), g = t.c1 + t.c3 * s;
    const double wp = w * h, wg = w * g, we = w * (g * g / ax + ax);
    for (int k = 0; k < n; ++k)
      for (int i = 0; i < n; ++i) {
        P(i, k) += wp * Dv(q, i) * Dv(q, k);
        D(i, k) += w * Dv(q, i) * V(q, k);
        G(i, k) += wg * V(q, i) * Dv(q, k);
        E(i, k) += we * Dv(q, i) * Dv(q, k);
      }
  }
  for (std::size_t q = 0; q < pole.points.size(); ++q) {
    const double s = pole.points[q], w = pole.weights[q] / std::fabs(t.c2 + t.c3 * s);
    const auto row = static_cast<Eigen::Index>(q);
    for (int k = 0; k < n; ++k)
      for (int i = 0; i < n; ++i) R(i, k) += w * pole.value(row, i) * pole.value(row, k);
  }
  // P and D scaled once; K column by column, the rows of a column in order.
  const Matrix& M = exact.mass;
  const Matrix Ps = P / ax, Ds = (sign / ax) * D;
  Matrix K(n * n, n * n);
  for (int l = 0; l < n; ++l)
    for (int k = 0; k < n; ++k) {
      double* column = &K(0, t.swapped ? l + n * k : k + n * l);
      for (int j = 0; j < n; ++j) {
        const double mass = M(j, l), g = G(j, l), gt = G(l, j), e = E(j, l);
        for (int i = 0; i < n; ++i) {
          const double value = Ps(i, k) * mass - (Ds(i, k) * g + Ds(k, i) * gt) + R(i, k) * e;
          column[t.swapped ? j + n * i : i + n * j] = value;
        }
      }
    }
  return K;
}

// sum_q f(q) l_i(xi_q) l_j(eta_q) with the given 1D tables for xi and eta.
void AddTensorSum(const Vector& f, const Matrix& alongXi, const Matrix& alongEta, Vector& sum, Matrix& rows) {
  const auto n = alongXi.cols();
  const auto m = alongXi.rows();
  // rows(i, qj) = sum over qi of f l_i(xi_qi), each in the order of qi.
  rows.resize(n, m);
  for (Eigen::Index qj = 0; qj < m; ++qj)
    for (Eigen::Index i = 0; i < n; ++i) {
      const double* values = &f(m * qj);
      const double* table = &alongXi(0, i);
      double row = 0;
      for (Eigen::Index qi = 0; qi < m; ++qi) row += values[qi] * table[qi];
      rows(i, qj) = row;
    }
  // Then over qj, in its order, onto what sum holds.
  for (Eigen::Index j = 0; j < n; ++j) {
    const double* table = &alongEta(0, j);
    for (Eigen::Index i = 0; i < n; ++i) {
      double total = sum(i + n * j);
      for (Eigen::Index qj = 0; qj < m; ++qj) total += rows(i, qj) * table[qj];
      sum(i + n * j) = total;
    }
  }
}

// The gradient of sum_I u_I N_I at the rule's points, the rule along xi
// from one basis, along eta from another (the same for a square rule).
// The products' storage is the caller's, kept from element to element.
struct GradientScratch {
  Matrix along, byXi, byEta;
};

void GradientAt(const ElementGeometry& g, const Basis1D& alongXi, const Basis1D& alongEta, const Vector& local,
                Vector& gx, Vector& gy, GradientScratch& scratch) {
  const int n = alongXi.p + 1;
  const auto m = static_cast<Eigen::Index>(alongXi.points.size()), mv = static_cast<Eigen::Index>(alongEta.points.size());
  const Eigen::Map<const Matrix> U(local.data(), n, n);  // U(i, j) = u_(i + n j)
  Matrix &byXi = scratch.byXi, &byEta = scratch.byEta;
  scratch.along.noalias() = U * alongEta.value.transpose();
  byXi.noalias() = alongXi.derivative * scratch.along;  // (qi, qj): d/dxi
  scratch.along.noalias() = U * alongEta.derivative.transpose();
  byEta.noalias() = alongXi.value * scratch.along;  // d/deta
  gx.resize(m * mv), gy.resize(m * mv);
  for (Eigen::Index qj = 0; qj < mv; ++qj)
    for (Eigen::Index qi = 0; qi < m; ++qi) {
      const Eigen::Index q = qi + m * qj;
      gx(q) = g.a(q) * byXi(qi, qj) + g.b(q) * byEta(qi, qj);
      gy(q) = g.c(q) * byXi(qi, qj) + g.d(q) * byEta(qi, qj);
    }
}

// The order in which the sparse factorisation eliminates the side nodes,
// one for every degree and both formulations: Eigen's approximate minimum
// degree ordering of the mesh's vertices and edges (an edge stands for its
// p - 1 nodes, which the nodal ordering would take together anyway, as
// nodes of one clique each), two of them adjacent where they belong to one
// element; each element's condensed matrix couples all its side nodes.
std::vector<int> EliminationOrder(const Topology& topology) {
  const int groups = topology.vertices + topology.edges;
  std::vector<Eigen::Triplet<double>> triplets;
  triplets.reserve(topology.elementVertices.size() * 64);
  for (std::size_t e = 0; e < topology.elementVertices.size(); ++e) {
    std::array<int, 8> members{};
    for (std::size_t k = 0; k < 4; ++k) {
      members[k] = topology.elementVertices[e][k];
      members[4 + k] = topology.vertices + topology.elementEdges[e][k];
    }
    for (const int a : members)
      for (const int b : members) triplets.emplace_back(a, b, 1.0);
  }
  Eigen::SparseMatrix<double, Eigen::ColMajor, int> pattern(groups, groups);
  pattern.setFromTriplets(triplets.begin(), triplets.end());
  Eigen::PermutationMatrix<Eigen::Dynamic, Eigen::Dynamic, int> permutation;
  Eigen::internal::minimum_degree_ordering(pattern, permutation);
  return {permutation.indices().data(), permutation.indices().data() + groups};
}

// Eigen's SimplicialLDLT of a matrix whose upper triangle is given already
// in the order of elimination: factored as it stands, without the two
// copies (the whole symmetric matrix, then its permuted upper triangle) its
// ordering step makes even for the natural order.
struct PreorderedLDLT : Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Upper, Eigen::NaturalOrdering<int>> {
  explicit PreorderedLDLT(const Eigen::SparseMatrix<double>& upper) {
    analyzePattern_preordered(upper, true);
    factorize_preordered<true>(upper);
  }
};

// What the condensation of an element's interior nodes leaves of its
// stiffness: with K_II = L L^T and Y = L^-1 K_IE, the exterior matrix
// S = K_EE - Y^T Y (symmetric to the bit). It depends on K alone, so
// elements of one K share it (the rectangles of one width and height, the
// trapezoids of one set of parameters): K from the same inputs has the same
// bits, and so has S.
struct Shape {
  Matrix S;  // nE x nE
  Matrix L;  // nI x nI, lower triangle
  Matrix Y;  // nI x nE
};

// L^-1 v in place.
void ForwardSolve(const Matrix& L, double* v) {
  const Eigen::Index m = L.rows();
  for (Eigen::Index k = 0; k < m; ++k) {
    double sum = v[k];
    for (Eigen::Index j = 0; j < k; ++j) sum -= L(k, j) * v[j];
    v[k] = sum / L(k, k);
  }
}

// L^-T v in place.
void BackSolve(const Matrix& L, double* v) {
  const Eigen::Index m = L.rows();
  for (Eigen::Index k = m - 1; k >= 0; --k) {
    double sum = v[k];
    for (Eigen::Index j = k + 1; j < m; ++j) sum -= L(j, k) * v[j];
    v[k] = sum / L(k, k);
  }
}

// An element's values after condensation onto its exterior nodes.
struct Condensed {
  std::shared_ptr<const Shape> shape;
  Vector loadE;         // condensed int N, exterior nodes
  Vector warpE;         // condensed int grad N . (y, -x), exterior nodes
  double selfLoad = 0;  // b_I K_II^-1 b_I, the interior's own share of the functional
  Vector warpY;         // L^-1 warp_I, for the interior's values
};

// The condensation of K onto the exterior nodes.
std::shared_ptr<const Shape> Condense(const Matrix& K, const Space& space) {
  const auto nE = static_cast<Eigen::Index>(space.exteriorLocal.size());
  const auto nI = static_cast<Eigen::Index>(space.interiorLocal.size());
  auto shape = std::make_shared<Shape>();
  Matrix KII(nI, nI);
  for (Eigen::Index r = 0; r < nI; ++r)
    for (Eigen::Index s = 0; s < nI; ++s)
      KII(r, s) = K(space.interiorLocal[static_cast<std::size_t>(r)], space.interiorLocal[static_cast<std::size_t>(s)]);
  const Eigen::LLT<Matrix> interior(KII);
  if (interior.info() != Eigen::Success) throw std::runtime_error("the torsion solver's element matrix is singular");
  shape->L = interior.matrixLLT();
  shape->Y.resize(nI, nE);
  for (Eigen::Index s = 0; s < nE; ++s) {
    for (Eigen::Index r = 0; r < nI; ++r)
      shape->Y(r, s) = K(space.interiorLocal[static_cast<std::size_t>(r)], space.exteriorLocal[static_cast<std::size_t>(s)]);
    ForwardSolve(shape->L, &shape->Y(0, s));
  }
  shape->S.resize(nE, nE);
  for (Eigen::Index s = 0; s < nE; ++s)
    for (Eigen::Index r = s; r < nE; ++r) {
      double sum = K(space.exteriorLocal[static_cast<std::size_t>(r)], space.exteriorLocal[static_cast<std::size_t>(s)]);
      for (Eigen::Index k = 0; k < nI; ++k) sum -= shape->Y(k, r) * shape->Y(k, s);
      shape->S(r, s) = shape->S(s, r) = sum;
    }
  return shape;
}

}  // namespace

std::array<double, 6> MeshIntegrals(const Mesh& mesh, int p) {
  std::array<double, 6> sums{};
  std::map<int, std::pair<std::vector<double>, std::vector<double>>> rules;
  for (const Element& element : mesh.elements) {
    const int points = RulePoints(element, p);
    auto found = rules.find(points);
    if (found == rules.end()) {
      found = rules.emplace(points, std::pair<std::vector<double>, std::vector<double>>()).first;
      GaussRule(points, found->second.first, found->second.second);
    }
    const ElementGeometry rule = GeometryOf(mesh, element, found->second.first, found->second.second);
    for (Eigen::Index q = 0; q < rule.x.size(); ++q) {
      const double w = rule.weight(q), x = rule.x(q), y = rule.y(q);
      sums[0] += w, sums[1] += w * x, sums[2] += w * y, sums[3] += w * x * x, sums[4] += w * y * y,
          sums[5] += w * x * y;
    }
  }
  return sums;
}

// What does not depend on the degree: the topology, the warping function's
// origin and the elements' maps at each rule's points (kept for the rules
// of the degree last solved: the next degree mostly shares them).
struct MeshSolver::Cache {
  explicit Cache(const Mesh& m) : mesh(m) {}
  const Mesh& mesh;
  Topology topology;
  std::vector<int> order;  // the vertices (v) and edges (vertices + e) in the order of elimination
  double originX = 0, originY = 0;
  std::map<int, std::vector<ElementGeometry>> geometry;  // by the rule's points per direction
};

MeshSolver::MeshSolver(const Mesh& mesh) : cache_(std::make_unique<Cache>(mesh)) {
  if (mesh.elements.empty()) throw std::invalid_argument("the torsion mesh has no elements");
  cache_->topology = TopologyOf(mesh);
  cache_->order = EliminationOrder(cache_->topology);
  // The warping function's coordinates from the middle of the section, so
  // that (y, -x) stays small against the warping it is compared with.
  double minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
  for (const Element& element : mesh.elements)
    for (const double xi : {-1.0, 1.0})
      for (const double eta : {-1.0, 1.0}) {
        const Point at = mesh.At(element, xi, eta);
        minX = std::min(minX, at.x), maxX = std::max(maxX, at.x), minY = std::min(minY, at.y), maxY = std::max(maxY, at.y);
      }
  cache_->originX = (minX + maxX) / 2, cache_->originY = (minY + maxY) / 2;
}

MeshSolver::~MeshSolver() = default;

double MeshSolver::Area() {
  const Mesh& mesh = cache_->mesh;
  std::map<int, std::pair<std::vector<double>, std::vector<double>>> rules;
  double area = 0;
  for (std::size_t e = 0; e < mesh.elements.size(); ++e) {
    const int points = RulePoints(mesh.elements[e], 2);
    std::vector<ElementGeometry>& kept = cache_->geometry[points];
    if (kept.empty()) kept.resize(mesh.elements.size());
    // Kept for Solve(2) but for the affine elements' (see Solve).
    ElementGeometry own;
    ElementGeometry& g = mesh.elements[e].affine >= 0 ? own : kept[e];
    if (g.x.size() == 0) {
      auto found = rules.find(points);
      if (found == rules.end()) {
        found = rules.emplace(points, std::pair<std::vector<double>, std::vector<double>>()).first;
        GaussRule(points, found->second.first, found->second.second);
      }
      g = GeometryOf(mesh, mesh.elements[e], found->second.first, found->second.second);
    }
    for (Eigen::Index q = 0; q < g.weight.size(); ++q) area += g.weight(q);
  }
  return area;
}

double MeshSolver::Nodes(int p) const {
  const Topology& topology = cache_->topology;
  return topology.vertices + static_cast<double>(topology.edges) * (p - 1) +
         static_cast<double>(cache_->mesh.elements.size()) * (p - 1) * (p - 1);
}

Bracket MeshSolver::Solve(int p) {
  if (p < 2 || p > 16) throw std::invalid_argument("the torsion solver's degree must lie between 2 and 16");
  const Mesh& mesh = cache_->mesh;
  const Topology& topology = cache_->topology;
  const std::size_t elements = mesh.elements.size();
  const Space space = SpaceOf(topology, elements, p);
  const int n = p + 1;
  const auto nE = static_cast<Eigen::Index>(space.exteriorLocal.size());
  const auto nI = static_cast<Eigen::Index>(space.interiorLocal.size());
  const double originX = cache_->originX, originY = cache_->originY;

  std::map<int, Basis1D> bases;
  const auto basisFor = [&](int points) -> const Basis1D& {
    auto found = bases.find(points);
    if (found == bases.end()) found = bases.emplace(points, MakeBasis(p, points)).first;
    return found->second;
  };
  // The maps at the rules this degree uses, the others dropped.
  std::map<int, std::vector<ElementGeometry>> geometry;
  for (const Element& element : mesh.elements) {
    const int points = RulePoints(element, p);
    if (geometry.count(points)) continue;
    auto kept = cache_->geometry.find(points);
    geometry[points] = kept != cache_->geometry.end() ? std::move(kept->second)
                                                      : std::vector<ElementGeometry>(elements);
  }
  cache_->geometry.clear();
  // The maps of blended elements are kept from degree to degree; those of a
  // triangle's quadrilaterals, affine images of a bilinear map, cost less to
  // make again than to keep (most of a large mesh's memory otherwise).
  ElementGeometry made;
  GeometryScratch madeScratch;
  std::vector<double> relative(elements, 0);
  const auto geometryOf = [&](std::size_t e) -> const ElementGeometry& {
    const Element& element = mesh.elements[e];
    const int points = RulePoints(element, p);
    const Basis1D& basis = basisFor(points);
    if (element.affine >= 0) {
      GeometryInto(mesh, element, basis.points, basis.weights, basis.points, basis.weights, made, madeScratch);
      return made;
    }
    ElementGeometry& g = geometry[points][e];
    if (g.x.size() == 0) g = GeometryOf(mesh, element, basis.points, basis.weights);
    return g;
  };

  // Each boundary edge's contribution to the enclosed area, int x dy along
  // it with the material on the left, and which vertices bound.
  std::vector<double> edgeArea(static_cast<std::size_t>(topology.edges), 0);

  std::vector<Condensed> condensed(elements);
  std::vector<std::optional<Trapezoid>> trapezoids(elements);
  std::map<std::array<double, 5>, std::shared_ptr<const Shape>> shapes;
  std::map<std::array<double, 5>, Reference> references;  // by the reference block and part of it
  // Storage kept from element to element.
  Vector load(n * n), warp(n * n), wy, wx, warpXi, warpEta, loadY(nI);
  Matrix rowSum;
  for (std::size_t e = 0; e < elements; ++e) {
    const Element& element = mesh.elements[e];
    const Basis1D& basis = basisFor(RulePoints(element, p));
    const ElementGeometry& rule = geometryOf(e);
    relative[e] = rule.relative;
    const double orientation = rule.orientation;
    // The stiffness by the element's kind, and the key of its inputs.
    std::optional<Trapezoid>& trapezoid = trapezoids[e];
    std::array<double, 5> key{};
    if (element.rectangle) {
      const Point a = mesh.At(element, -1, -1), b = mesh.At(element, 1, 1);
      const double hx = std::fabs(b.x - a.x), hy = std::fabs(b.y - a.y);
      key = {0, hy / hx, hx / hy, 0, 0};
    } else if (element.affine < 0 && (trapezoid = TrapezoidOf(mesh, element))) {
      // The stiffness has |x1| alone, and the same bits with c1, c2 and c3
      // negated together (a trapezoid mirrored in its axis).
      const double flip = trapezoid->c2 > 0 ? 1.0 : -1.0;
      key = {trapezoid->swapped ? 2.0 : 1.0, std::fabs(trapezoid->x1), flip * trapezoid->c1, flip * trapezoid->c2,
             flip * trapezoid->c3};
    }
    std::shared_ptr<const Shape> own;
    std::shared_ptr<const Shape>& shared = element.rectangle || trapezoid ? shapes[key] : own;
    if (!shared) {
      Matrix K;
      if (element.rectangle) {
        // An axis-parallel rectangle hx x hy: K = (hy/hx) A (x) M + (hx/hy) M (x) A.
        K.resize(n * n, n * n);
        for (int j = 0; j < n; ++j)
          for (int i = 0; i < n; ++i)
            for (int l = 0; l < n; ++l)
              for (int k = 0; k < n; ++k)
                K(i + n * j, k + n * l) = key[1] * basis.stiffness(i, k) * basis.mass(j, l) +
                                          key[2] * basis.mass(i, k) * basis.stiffness(j, l);
      } else if (trapezoid) {
        K = TrapezoidStiffness(*trapezoid, basisFor(p + 1), basisFor(PolePoints(*trapezoid, p)));
      } else if (element.affine >= 0) {
        const std::array<double, 5> part{static_cast<double>(element.block), element.u0, element.u1, element.v0,
                                         element.v1};
        auto found = references.find(part);
        if (found == references.end()) {
          Element unmapped = element;
          unmapped.affine = -1;
          const Basis1D& fine = basisFor(ReferencePoints(p));
          found = references.emplace(part, ReferenceOf(GeometryOf(mesh, unmapped, fine.points, fine.weights), fine)).first;
        }
        K = AffineStiffness(found->second, mesh.affines[static_cast<std::size_t>(element.affine)]);
      } else {
        K = StiffnessOf(rule, basis);
      }
      shared = Condense(K, space);
    }
    const Shape& shape = *shared;

    // The loads: int N, and int grad N . (y, -x) = int (a wy - c wx) dN/dxi
    // + (b wy - d wx) dN/deta with wy = w (y - y0), wx = w (x - x0).
    load.setZero(), warp.setZero();
    AddTensorSum(rule.weight, basis.value, basis.value, load, rowSum);
    wy = rule.weight.cwiseProduct((rule.y.array() - originY).matrix());
    wx = rule.weight.cwiseProduct((rule.x.array() - originX).matrix());
    warpXi = rule.a.cwiseProduct(wy) - rule.c.cwiseProduct(wx);
    warpEta = rule.b.cwiseProduct(wy) - rule.d.cwiseProduct(wx);
    AddTensorSum(warpXi, basis.derivative, basis.value, warp, rowSum);
    AddTensorSum(warpEta, basis.value, basis.derivative, warp, rowSum);

    // The loads condensed: b_E - Y^T L^-1 b_I.
    Condensed& c = condensed[e];
    c.shape = shared;
    c.warpY.resize(nI);
    for (Eigen::Index r = 0; r < nI; ++r) {
      loadY(r) = load(space.interiorLocal[static_cast<std::size_t>(r)]);
      c.warpY(r) = warp(space.interiorLocal[static_cast<std::size_t>(r)]);
    }
    ForwardSolve(shape.L, loadY.data());
    ForwardSolve(shape.L, c.warpY.data());
    c.loadE.resize(nE), c.warpE.resize(nE);
    for (Eigen::Index r = 0; r < nE; ++r) {
      double sumLoad = load(space.exteriorLocal[static_cast<std::size_t>(r)]);
      double sumWarp = warp(space.exteriorLocal[static_cast<std::size_t>(r)]);
      for (Eigen::Index k = 0; k < nI; ++k) {
        sumLoad -= shape.Y(k, r) * loadY(k);
        sumWarp -= shape.Y(k, r) * c.warpY(k);
      }
      c.loadE(r) = sumLoad, c.warpE(r) = sumWarp;
    }
    c.selfLoad = loadY.squaredNorm();

    // The boundary edges' share of the enclosed areas.
    for (std::size_t s = 0; s < 4; ++s) {
      const int edge = topology.elementEdges[e][s];
      if (topology.edgeUses[static_cast<std::size_t>(edge)] != 1) continue;
      // The side as a path in the element's counter-clockwise sense (for a
      // positive Jacobian): bottom and right forwards, top and left backwards.
      const double direction = (s < 2 ? 1.0 : -1.0) * (orientation > 0 ? 1.0 : -1.0);
      double sum = 0;
      for (std::size_t q = 0; q < basis.points.size(); ++q) {
        const double t = basis.points[q];
        const double xi = s == 0 || s == 2 ? t : s == 1 ? 1 : -1;
        const double eta = s == 1 || s == 3 ? t : s == 0 ? -1 : 1;
        const Point at = mesh.At(element, xi, eta);
        const auto jacobian = mesh.Jacobian(element, xi, eta);
        const double dy = s == 0 || s == 2 ? jacobian[1] : jacobian[3];
        sum += basis.weights[q] * (at.x - originX) * dy;
      }
      edgeArea[static_cast<std::size_t>(edge)] = direction * sum;
    }
  }

  // The boundaries: the connected sets of boundary edges. One that encloses
  // area counter-clockwise is an outer boundary; clockwise, a void's.
  std::vector<int> parent(static_cast<std::size_t>(topology.vertices));
  for (int v = 0; v < topology.vertices; ++v) parent[static_cast<std::size_t>(v)] = v;
  const auto root = [&parent](int v) {
    while (parent[static_cast<std::size_t>(v)] != v) v = parent[static_cast<std::size_t>(v)] = parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(v)])];
    return v;
  };
  std::vector<char> onBoundary(static_cast<std::size_t>(topology.vertices), 0);
  for (int edge = 0; edge < topology.edges; ++edge) {
    if (topology.edgeUses[static_cast<std::size_t>(edge)] != 1) continue;
    const auto [a, b] = topology.edgeVertices[static_cast<std::size_t>(edge)];
    onBoundary[static_cast<std::size_t>(a)] = onBoundary[static_cast<std::size_t>(b)] = 1;
    parent[static_cast<std::size_t>(root(a))] = root(b);
  }
  std::map<int, double> enclosed;
  for (int edge = 0; edge < topology.edges; ++edge)
    if (topology.edgeUses[static_cast<std::size_t>(edge)] == 1)
      enclosed[root(topology.edgeVertices[static_cast<std::size_t>(edge)][0])] += edgeArea[static_cast<std::size_t>(edge)];

  // The stress function's unknowns: none on an outer boundary, one per void.
  constexpr int kFixed = -1;
  std::vector<int> unknown(static_cast<std::size_t>(space.sideNodes), 0);
  std::map<int, int> voidUnknown;
  std::vector<double> voidArea;
  int voids = 0;
  for (const auto& [boundary, area] : enclosed) {
    if (!(std::fabs(area) > 1e-27 * mesh.size * mesh.size))
      throw std::logic_error("the torsion mesh has a boundary that encloses no area");
    if (area < 0) {
      voidUnknown[boundary] = voids++;
      voidArea.push_back(-area);
    }
  }
  const auto boundaryOf = [&](int node) -> int {
    if (node < topology.vertices) return onBoundary[static_cast<std::size_t>(node)] ? root(node) : -1;
    const int edge = (node - topology.vertices) / (p - 1);
    if (topology.edgeUses[static_cast<std::size_t>(edge)] != 1) return -1;
    return root(topology.edgeVertices[static_cast<std::size_t>(edge)][0]);
  };
  // The side nodes in the mesh's order of elimination: each vertex, each
  // edge's nodes together.
  std::vector<int> sequence;
  sequence.reserve(static_cast<std::size_t>(space.sideNodes));
  for (const int group : cache_->order) {
    if (group < topology.vertices) sequence.push_back(group);
    else
      for (int k = 0; k < p - 1; ++k) sequence.push_back(topology.vertices + (group - topology.vertices) * (p - 1) + k);
  }
  // The stress function's unknowns in that order, the voids' constants last
  // (each couples a whole boundary).
  int count = 0;
  for (const int node : sequence) {
    const int boundary = boundaryOf(node);
    if (boundary < 0) unknown[static_cast<std::size_t>(node)] = count++;
    else if (const auto found = voidUnknown.find(boundary); found != voidUnknown.end())
      unknown[static_cast<std::size_t>(node)] = -2 - found->second;
    else unknown[static_cast<std::size_t>(node)] = kFixed;
  }
  const int firstVoid = count;
  count += voids;
  for (int& at : unknown)
    if (at <= -2) at = firstVoid + (-2 - at);

  const auto solve = [&](const std::vector<int>& map, int size, auto&& loadOf, Vector extra) {
    std::vector<Eigen::Triplet<double>> triplets;
    triplets.reserve(elements * static_cast<std::size_t>(nE * nE));
    Vector rhs = Vector::Zero(size);
    rhs.tail(extra.size()) = extra;
    for (std::size_t e = 0; e < elements; ++e) {
      for (Eigen::Index r = 0; r < nE; ++r) {
        const int row = map[static_cast<std::size_t>(space.exterior[e][static_cast<std::size_t>(r)])];
        if (row == kFixed) continue;
        rhs(row) += loadOf(condensed[e], r);
        for (Eigen::Index s = 0; s < nE; ++s) {
          const int column = map[static_cast<std::size_t>(space.exterior[e][static_cast<std::size_t>(s)])];
          // The upper triangle only, in the order of elimination: the
          // factorisation reads it as it stands.
          if (column != kFixed && row <= column) triplets.emplace_back(row, column, condensed[e].shape->S(r, s));
        }
      }
    }
    Eigen::SparseMatrix<double> matrix(size, size);
    matrix.setFromTriplets(triplets.begin(), triplets.end());
    triplets = {};
    const PreorderedLDLT factor(matrix);
    if (factor.info() != Eigen::Success) throw std::runtime_error("the torsion solver's factorisation failed");
    Vector solution = factor.solve(rhs);
    if (factor.info() != Eigen::Success) throw std::runtime_error("the torsion solver's solution failed");
    return solution;
  };

  Bracket bracket;
  bracket.p = p;
  bracket.unknowns = count + static_cast<int>(elements * static_cast<std::size_t>(nI));

  // Prandtl: K phi = 2 (int N, plus the void's area on its constant).
  {
    Vector extra = Vector::Zero(voids);
    for (int k = 0; k < voids; ++k) extra(k) = 2 * voidArea[static_cast<std::size_t>(k)];
    const Vector phi = solve(unknown, count, [](const Condensed& c, Eigen::Index r) { return 2 * c.loadE(r); }, extra);
    // The functional itself at the computed phi, not 2 b.phi: it is a lower
    // bound for any admissible phi, so the factorisation's rounding cannot
    // lift it above J. With the interiors at their optimum for the sides'
    // values it is, element by element, 4 b~.phi_E - phi_E S phi_E + 4 b_I K_II^-1 b_I.
    double J = 0, sizes = 0, mapSizes = 0;
    for (int k = 0; k < voids; ++k) {
      J += 4 * voidArea[static_cast<std::size_t>(k)] * phi(firstVoid + k);
      sizes += std::fabs(4 * voidArea[static_cast<std::size_t>(k)] * phi(firstVoid + k));
    }
    Vector exterior(nE), product(nE), magnitude(nE), across(nI);
    for (std::size_t e = 0; e < elements; ++e) {
      const Condensed& c = condensed[e];
      for (Eigen::Index r = 0; r < nE; ++r) {
        const int at = unknown[static_cast<std::size_t>(space.exterior[e][static_cast<std::size_t>(r)])];
        exterior(r) = at == kFixed ? 0 : phi(at);
      }
      product.noalias() = c.shape->S * exterior;
      J += 4 * c.loadE.dot(exterior) - exterior.dot(product) + 4 * c.selfLoad;
      // The sizes of the terms, and of those S = K_EE - Y^T Y was made of.
      magnitude = exterior.cwiseAbs();
      product.noalias() = c.shape->S.cwiseAbs() * magnitude;
      across.noalias() = c.shape->Y.cwiseAbs() * magnitude;
      sizes += 4 * c.loadE.cwiseAbs().dot(magnitude) + magnitude.dot(product) + across.squaredNorm() + 4 * c.selfLoad;
      // A map off by a relative r is an element of another shape, whose
      // share of the functional differs by about r of its terms.
      product.noalias() = c.shape->S * exterior;
      mapSizes += relative[e] *
                  (std::fabs(4 * c.loadE.dot(exterior)) + std::fabs(exterior.dot(product)) + 4 * c.selfLoad);
    }
    bracket.lower = J;
    // Each term's rounding is a few units of the last place per operation
    // that made it: the element sums (n^2 points, nE + nI nodes) and the
    // solution's sum over elements.
    bracket.lowerRounding = kUnit * (4.0 * static_cast<double>(nE + nI) + 4.0 * n * n) * sizes + 4 * mapSizes;
  }

  // Warping: K omega = int grad N . (y, -x), one node pinned. The bound is
  // the functional int |grad omega - (y, -x)|^2 at the computed omega, an
  // upper bound for any omega, summed point by point: the integrand is small
  // where omega is good, so nothing cancels (Ip - int |grad omega|^2 would
  // lose Ip/J, 10^4 and more for thin walls, times the rounding of either).
  {
    std::vector<int> all(static_cast<std::size_t>(space.sideNodes));
    int next = 0;
    for (const int node : sequence) all[static_cast<std::size_t>(node)] = node == 0 ? kFixed : next++;
    const Vector omega =
        solve(all, space.sideNodes - 1, [](const Condensed& c, Eigen::Index r) { return c.warpE(r); }, Vector());
    double J = 0;
    Vector exterior(nE), interior(nI), local(n * n), gx, gy, sx, sy, magnitudeLocal;
    double sizesUpper = 0;
    Basis1D absolute;
    ElementGeometry fitted, sized;
    GeometryScratch scratch;
    GradientScratch products;
    for (std::size_t e = 0; e < elements; ++e) {
      const Condensed& c = condensed[e];
      for (Eigen::Index r = 0; r < nE; ++r) {
        const int at = all[static_cast<std::size_t>(space.exterior[e][static_cast<std::size_t>(r)])];
        exterior(r) = at == kFixed ? 0 : omega(at);
      }
      // The interior at its optimum for the sides: K_II^-1 (warp_I - K_IE omega_E).
      interior = c.warpY - c.shape->Y * exterior;
      BackSolve(c.shape->L, interior.data());
      for (Eigen::Index r = 0; r < nE; ++r) local(space.exteriorLocal[static_cast<std::size_t>(r)]) = exterior(r);
      for (Eigen::Index r = 0; r < nI; ++r) local(space.interiorLocal[static_cast<std::size_t>(r)]) = interior(r);
      // The gradients from the kept map, by sum factorisation. On a
      // trapezoid the integrand has 1/h, as R had: R's rule along h's
      // direction, and p + 2 points (exact) along the other.
      const ElementGeometry* kept = nullptr;
      if (const std::optional<Trapezoid>& trapezoid = trapezoids[e]) {
        const Basis1D &pole = basisFor(PolePoints(*trapezoid, p)), &exact = basisFor(p + 2);
        const Basis1D &alongXi = trapezoid->swapped ? exact : pole, &alongEta = trapezoid->swapped ? pole : exact;
        GeometryInto(mesh, mesh.elements[e], alongXi.points, alongXi.weights, alongEta.points, alongEta.weights, fitted, scratch);
        GradientAt(fitted, alongXi, alongEta, local, gx, gy, products);
        kept = &fitted;
      } else {
        kept = &geometryOf(e);
        const Basis1D& basis = basisFor(RulePoints(mesh.elements[e], p));
        GradientAt(*kept, basis, basis, local, gx, gy, products);
      }
      const ElementGeometry& rule = *kept;
      // The gradient's rounding at each point: a few units of the last place
      // of the sizes of the sums that made it (the same sums over |u|, the
      // tables' and the map's sizes).
      {
        const Basis1D& basis = basisFor(RulePoints(mesh.elements[e], p));
        if (!trapezoids[e]) {
          if (absolute.p != p || absolute.points.size() != basis.points.size()) {
            absolute = basis;
            absolute.value = basis.value.cwiseAbs();
            absolute.derivative = basis.derivative.cwiseAbs();
          }
          sized.x = rule.x, sized.y = rule.y, sized.weight = rule.weight;
          sized.a = rule.a.cwiseAbs(), sized.b = rule.b.cwiseAbs(), sized.c = rule.c.cwiseAbs(), sized.d = rule.d.cwiseAbs();
          magnitudeLocal = local.cwiseAbs();
          GradientAt(sized, absolute, absolute, magnitudeLocal, sx, sy, products);
        }
      }
      gx -= (rule.y.array() - originY).matrix();
      gy += (rule.x.array() - originX).matrix();
      J += rule.weight.dot((gx.array().square() + gy.array().square()).matrix());
      if (!trapezoids[e]) {
        const double scale = kUnit * 4.0 * (n + 2);
        for (Eigen::Index q = 0; q < rule.weight.size(); ++q) {
          const double dx = scale * (sx(q) + std::fabs(rule.y(q) - originY)),
                       dy = scale * (sy(q) + std::fabs(rule.x(q) - originX));
          sizesUpper += rule.weight(q) * (2 * std::fabs(gx(q)) * dx + dx * dx + 2 * std::fabs(gy(q)) * dy + dy * dy);
          // The map's rounding r: the warping function's gradient off by r of
          // itself, the weight by r.
          const double ry = rule.y(q) - originY, rx = rule.x(q) - originX;
          const double ox = gx(q) + ry, oy = gy(q) - rx;  // the warping function's own gradient
          const double miss = std::sqrt(gx(q) * gx(q) + gy(q) * gy(q)), slope = std::sqrt(ox * ox + oy * oy);
          sizesUpper += 2 * rule.relative * rule.weight(q) * (2 * miss * slope + miss * miss);
        }
      }
    }
    bracket.upper = J;
    bracket.upperRounding = sizesUpper + kUnit * 4.0 * static_cast<double>(elements) * J;
  }
  cache_->geometry = std::move(geometry);
  return bracket;
}

}  // namespace section::torsion
