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
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "section/portable_math.h"

namespace section::torsion {

namespace {

using Matrix = Eigen::MatrixXd;
using Vector = Eigen::VectorXd;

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
    for (std::size_t c = 0; c < 4; ++c) topology.elementVertices[e][c] = vertexAt(corners[e][c]);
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
  topology.vertices = static_cast<int>(vertices.size());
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

// An element's map at the points of an m x m Gauss rule: positions, weights
// (rule weight times |det J|) and the inverse Jacobian's entries. It depends
// on the rule's points only, not on the degree, so one mesh computes it once
// for all the degrees solved on it.
struct ElementGeometry {
  Vector x, y, weight;
  Vector a, b, c, d;  // grad = (a d/dxi + b d/deta, c d/dxi + d d/deta)
  double orientation = 0;
};

ElementGeometry GeometryOf(const Mesh& mesh, const Element& element, const std::vector<double>& points,
                           const std::vector<double>& weights) {
  const auto m = static_cast<Eigen::Index>(points.size());
  ElementGeometry g;
  g.x.resize(m * m), g.y.resize(m * m), g.weight.resize(m * m);
  g.a.resize(m * m), g.b.resize(m * m), g.c.resize(m * m), g.d.resize(m * m);
  for (Eigen::Index qj = 0; qj < m; ++qj)
    for (Eigen::Index qi = 0; qi < m; ++qi) {
      const Eigen::Index q = qi + m * qj;
      const double xi = points[static_cast<std::size_t>(qi)], eta = points[static_cast<std::size_t>(qj)];
      const Point at = mesh.At(element, xi, eta);
      const auto [xXi, yXi, xEta, yEta] = mesh.Jacobian(element, xi, eta);
      const double det = xXi * yEta - xEta * yXi;
      if (!(det != 0) || !std::isfinite(det)) throw std::logic_error("the torsion mesh has a folded element");
      g.orientation += det;
      g.x(q) = at.x, g.y(q) = at.y;
      g.weight(q) = weights[static_cast<std::size_t>(qi)] * weights[static_cast<std::size_t>(qj)] * std::fabs(det);
      // grad = J^-T (d/dxi, d/deta)
      g.a(q) = yEta / det, g.b(q) = -yXi / det, g.c(q) = -xEta / det, g.d(q) = xXi / det;
    }
  return g;
}

// The element integrals by sum factorisation over the tensor rule: the basis
// function (i, j) is l_i(xi) l_j(eta), so a sum over the m x m points is a
// sum over xi for each row of points, then over the rows, never a table of
// every function's gradient at every point.

// K = int grad N_I . grad N_J: with G = w J^-1 J^-T at each point, the
// integrand is G11 dxi dxi + G12 (dxi deta + deta dxi) + G22 deta deta.
// Only the lower triangle is formed, the upper mirrored from it.
Matrix StiffnessOf(const ElementGeometry& g, const Basis1D& basis) {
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
      const double w = g.weight(q), a = g.a(q), b = g.b(q), c = g.c(q), d = g.d(q);
      const double g11 = w * (a * a + c * c), g12 = w * (a * b + c * d), g22 = w * (b * b + d * d);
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

// sum_q f(q) l_i(xi_q) l_j(eta_q) with the given 1D tables for xi and eta.
void AddTensorSum(const Vector& f, const Matrix& alongXi, const Matrix& alongEta, Vector& sum) {
  const auto n = alongXi.cols();
  const auto m = alongXi.rows();
  Vector row(n);
  for (Eigen::Index qj = 0; qj < m; ++qj) {
    row.setZero();
    for (Eigen::Index qi = 0; qi < m; ++qi) {
      const double value = f(qi + m * qj);
      for (Eigen::Index i = 0; i < n; ++i) row(i) += value * alongXi(qi, i);
    }
    for (Eigen::Index j = 0; j < n; ++j)
      for (Eigen::Index i = 0; i < n; ++i) sum(i + n * j) += row(i) * alongEta(qj, j);
  }
}

// The gradient of sum_I u_I N_I at the rule's points.
void GradientAt(const ElementGeometry& g, const Basis1D& basis, const Vector& local, Vector& gx, Vector& gy) {
  const int n = basis.p + 1;
  const auto m = static_cast<Eigen::Index>(basis.points.size());
  const Eigen::Map<const Matrix> U(local.data(), n, n);  // U(i, j) = u_(i + n j)
  const Matrix byXi = basis.derivative * (U * basis.value.transpose());  // (qi, qj): d/dxi
  const Matrix byEta = basis.value * (U * basis.derivative.transpose());  // d/deta
  gx.resize(m * m), gy.resize(m * m);
  for (Eigen::Index qj = 0; qj < m; ++qj)
    for (Eigen::Index qi = 0; qi < m; ++qi) {
      const Eigen::Index q = qi + m * qj;
      gx(q) = g.a(q) * byXi(qi, qj) + g.b(q) * byEta(qi, qj);
      gy(q) = g.c(q) * byXi(qi, qj) + g.d(q) * byEta(qi, qj);
    }
}

// Eigen's approximate minimum degree ordering, given the symmetric pattern
// the factorisation forms from the lower triangle: AMDOrdering would first
// add the matrix to its transpose, the same pattern again at the cost of an
// ordering's third.
struct SymmetricAmd {
  using PermutationType = Eigen::PermutationMatrix<Eigen::Dynamic, Eigen::Dynamic, int>;
  template <typename MatrixType>
  void operator()(const MatrixType& symmetric, PermutationType& permutation) {
    Eigen::SparseMatrix<double, Eigen::ColMajor, int> pattern = symmetric;  // the ordering consumes its input
    Eigen::internal::minimum_degree_ordering(pattern, permutation);
  }
};

// An element's values after condensation onto its exterior nodes.
struct Condensed {
  Matrix S;          // exterior stiffness after condensation
  Vector load;       // int N (all local nodes)
  Vector loadE;      // condensed int N, exterior nodes
  Vector warpE;      // condensed int grad N . (y, -x), exterior nodes
  double selfLoad = 0;  // b_I K_II^-1 b_I, the interior's own share of the functional
  Matrix recover;    // K_II^-1 [K_IE, load_I, warp_I]
};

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
  double originX = 0, originY = 0;
  std::map<int, std::vector<ElementGeometry>> geometry;  // by the rule's points per direction
};

MeshSolver::MeshSolver(const Mesh& mesh) : cache_(std::make_unique<Cache>(mesh)) {
  if (mesh.elements.empty()) throw std::invalid_argument("the torsion mesh has no elements");
  cache_->topology = TopologyOf(mesh);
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

Bracket SolveBracket(const Mesh& mesh, int p) { return MeshSolver(mesh).Solve(p); }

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
  const auto geometryOf = [&](std::size_t e) -> const ElementGeometry& {
    const Element& element = mesh.elements[e];
    const int points = RulePoints(element, p);
    ElementGeometry& g = geometry[points][e];
    if (g.x.size() == 0) {
      const Basis1D& basis = basisFor(points);
      g = GeometryOf(mesh, element, basis.points, basis.weights);
    }
    return g;
  };

  // Each boundary edge's contribution to the enclosed area, int x dy along
  // it with the material on the left, and which vertices bound.
  std::vector<double> edgeArea(static_cast<std::size_t>(topology.edges), 0);

  std::vector<Condensed> condensed(elements);
  for (std::size_t e = 0; e < elements; ++e) {
    const Element& element = mesh.elements[e];
    const Basis1D& basis = basisFor(RulePoints(element, p));
    const ElementGeometry& rule = geometryOf(e);
    const double orientation = rule.orientation;
    Matrix K;
    if (element.rectangle) {
      // An axis-parallel rectangle hx x hy: K = (hy/hx) A (x) M + (hx/hy) M (x) A.
      const Point a = mesh.At(element, -1, -1), b = mesh.At(element, 1, 1);
      const double hx = std::fabs(b.x - a.x), hy = std::fabs(b.y - a.y);
      K.resize(n * n, n * n);
      for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i)
          for (int l = 0; l < n; ++l)
            for (int k = 0; k < n; ++k)
              K(i + n * j, k + n * l) =
                  hy / hx * basis.stiffness(i, k) * basis.mass(j, l) + hx / hy * basis.mass(i, k) * basis.stiffness(j, l);
    } else {
      K = StiffnessOf(rule, basis);
    }
    // The loads: int N, and int grad N . (y, -x) = int (a wy - c wx) dN/dxi
    // + (b wy - d wx) dN/deta with wy = w (y - y0), wx = w (x - x0).
    Vector load = Vector::Zero(n * n), warp = Vector::Zero(n * n);
    AddTensorSum(rule.weight, basis.value, basis.value, load);
    const Vector wy = rule.weight.cwiseProduct((rule.y.array() - originY).matrix());
    const Vector wx = rule.weight.cwiseProduct((rule.x.array() - originX).matrix());
    const Vector alongXi = rule.a.cwiseProduct(wy) - rule.c.cwiseProduct(wx);
    const Vector alongEta = rule.b.cwiseProduct(wy) - rule.d.cwiseProduct(wx);
    AddTensorSum(alongXi, basis.derivative, basis.value, warp);
    AddTensorSum(alongEta, basis.value, basis.derivative, warp);

    // Condensation of the interior nodes.
    Condensed& c = condensed[e];
    Matrix KEE(nE, nE), KEI(nE, nI), KII(nI, nI);
    for (Eigen::Index r = 0; r < nE; ++r) {
      for (Eigen::Index s = 0; s < nE; ++s) KEE(r, s) = K(space.exteriorLocal[static_cast<std::size_t>(r)], space.exteriorLocal[static_cast<std::size_t>(s)]);
      for (Eigen::Index s = 0; s < nI; ++s) KEI(r, s) = K(space.exteriorLocal[static_cast<std::size_t>(r)], space.interiorLocal[static_cast<std::size_t>(s)]);
    }
    for (Eigen::Index r = 0; r < nI; ++r)
      for (Eigen::Index s = 0; s < nI; ++s) KII(r, s) = K(space.interiorLocal[static_cast<std::size_t>(r)], space.interiorLocal[static_cast<std::size_t>(s)]);
    Matrix right(nI, nE + 2);
    right.leftCols(nE) = KEI.transpose();
    Vector loadE(nE), warpE(nE);
    for (Eigen::Index r = 0; r < nE; ++r) {
      loadE(r) = load(space.exteriorLocal[static_cast<std::size_t>(r)]);
      warpE(r) = warp(space.exteriorLocal[static_cast<std::size_t>(r)]);
    }
    for (Eigen::Index r = 0; r < nI; ++r) {
      right(r, nE) = load(space.interiorLocal[static_cast<std::size_t>(r)]);
      right(r, nE + 1) = warp(space.interiorLocal[static_cast<std::size_t>(r)]);
    }
    const Eigen::LLT<Matrix> interior(KII);
    if (interior.info() != Eigen::Success) throw std::runtime_error("the torsion solver's element matrix is singular");
    c.recover = interior.solve(right);
    const Matrix product = KEI * c.recover;
    c.S = KEE - product.leftCols(nE);
    c.loadE = loadE - product.col(nE);
    c.warpE = warpE - product.col(nE + 1);
    c.selfLoad = right.col(nE).dot(c.recover.col(nE));
    c.load = std::move(load);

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
  int count = 0;
  for (const auto& [boundary, area] : enclosed) {
    if (std::fabs(area) < 1e-12 * mesh.size * mesh.size)
      throw std::logic_error("the torsion mesh has a boundary that encloses no area");
    if (area < 0) {
      voidUnknown[boundary] = count++;
      voidArea.push_back(-area);
    }
  }
  const int voids = count;
  const auto boundaryOf = [&](int node) -> int {
    if (node < topology.vertices) return onBoundary[static_cast<std::size_t>(node)] ? root(node) : -1;
    const int edge = (node - topology.vertices) / (p - 1);
    if (topology.edgeUses[static_cast<std::size_t>(edge)] != 1) return -1;
    return root(topology.edgeVertices[static_cast<std::size_t>(edge)][0]);
  };
  for (int node = 0; node < space.sideNodes; ++node) {
    const int boundary = boundaryOf(node);
    if (boundary < 0) unknown[static_cast<std::size_t>(node)] = count++;
    else if (const auto found = voidUnknown.find(boundary); found != voidUnknown.end())
      unknown[static_cast<std::size_t>(node)] = found->second;
    else unknown[static_cast<std::size_t>(node)] = kFixed;
  }

  const auto solve = [&](const std::vector<int>& map, int size, auto&& loadOf, Vector extra) {
    std::vector<Eigen::Triplet<double>> triplets;
    triplets.reserve(elements * static_cast<std::size_t>(nE * nE));
    Vector rhs = Vector::Zero(size);
    rhs.head(extra.size()) = extra;
    for (std::size_t e = 0; e < elements; ++e) {
      const Vector load = loadOf(condensed[e]);
      for (Eigen::Index r = 0; r < nE; ++r) {
        const int row = map[static_cast<std::size_t>(space.exterior[e][static_cast<std::size_t>(r)])];
        if (row == kFixed) continue;
        rhs(row) += load(r);
        for (Eigen::Index s = 0; s < nE; ++s) {
          const int column = map[static_cast<std::size_t>(space.exterior[e][static_cast<std::size_t>(s)])];
          // The lower triangle only: the factorisation reads no other.
          if (column != kFixed && column <= row) triplets.emplace_back(row, column, condensed[e].S(r, s));
        }
      }
    }
    Eigen::SparseMatrix<double> matrix(size, size);
    matrix.setFromTriplets(triplets.begin(), triplets.end());
    triplets = {};
    Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Lower, SymmetricAmd> factor(matrix);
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
    const Vector phi = solve(unknown, count, [](const Condensed& c) -> Vector { return 2 * c.loadE; }, extra);
    // The functional itself at the computed phi, not 2 b.phi: it is a lower
    // bound for any admissible phi, so the factorisation's rounding cannot
    // lift it above J. With the interiors at their optimum for the sides'
    // values it is, element by element, 4 b~.phi_E - phi_E S phi_E + 4 b_I K_II^-1 b_I.
    double J = 0;
    for (int k = 0; k < voids; ++k) J += 4 * voidArea[static_cast<std::size_t>(k)] * phi(k);
    for (std::size_t e = 0; e < elements; ++e) {
      const Condensed& c = condensed[e];
      Vector exterior(nE);
      for (Eigen::Index r = 0; r < nE; ++r) {
        const int at = unknown[static_cast<std::size_t>(space.exterior[e][static_cast<std::size_t>(r)])];
        exterior(r) = at == kFixed ? 0 : phi(at);
      }
      J += 4 * c.loadE.dot(exterior) - exterior.dot(c.S * exterior) + 4 * c.selfLoad;
    }
    bracket.lower = J;
  }

  // Warping: K omega = int grad N . (y, -x), one node pinned. The bound is
  // the functional int |grad omega - (y, -x)|^2 at the computed omega, an
  // upper bound for any omega, summed point by point: the integrand is small
  // where omega is good, so nothing cancels (Ip - int |grad omega|^2 would
  // lose Ip/J, 10^4 and more for thin walls, times the rounding of either).
  {
    std::vector<int> all(static_cast<std::size_t>(space.sideNodes));
    for (int node = 0; node < space.sideNodes; ++node) all[static_cast<std::size_t>(node)] = node - 1;
    all[0] = kFixed;
    const Vector omega =
        solve(all, space.sideNodes - 1, [](const Condensed& c) -> Vector { return c.warpE; }, Vector());
    double J = 0;
    for (std::size_t e = 0; e < elements; ++e) {
      const Condensed& c = condensed[e];
      Vector exterior(nE);
      for (Eigen::Index r = 0; r < nE; ++r) {
        const int at = all[static_cast<std::size_t>(space.exterior[e][static_cast<std::size_t>(r)])];
        exterior(r) = at == kFixed ? 0 : omega(at);
      }
      const Vector interior = c.recover.col(nE + 1) - c.recover.leftCols(nE) * exterior;
      Vector local(n * n);
      for (Eigen::Index r = 0; r < nE; ++r) local(space.exteriorLocal[static_cast<std::size_t>(r)]) = exterior(r);
      for (Eigen::Index r = 0; r < nI; ++r) local(space.interiorLocal[static_cast<std::size_t>(r)]) = interior(r);
      // The gradients from the kept map, by sum factorisation.
      const ElementGeometry& rule = geometryOf(e);
      Vector gx, gy;
      GradientAt(rule, basisFor(RulePoints(mesh.elements[e], p)), local, gx, gy);
      gx -= (rule.y.array() - originY).matrix();
      gy += (rule.x.array() - originX).matrix();
      J += rule.weight.dot((gx.array().square() + gy.array().square()).matrix());
    }
    bracket.upper = J;
  }
  cache_->geometry = std::move(geometry);
  return bracket;
}

}  // namespace section::torsion
