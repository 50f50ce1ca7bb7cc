/*
 * Builds what one element contributes to the high-order finite element solve: the 1D basis tables,
 * the geometry at the quadrature points, the stiffness matrix and its reduction to the exterior
 * unknowns. MakeBasis gives nodes and quadrature tables, GeometryInto maps the points through the
 * block, StiffnessOf turns that geometry into a matrix, and Condense eliminates the interior
 * unknowns. Elements that are affine images or axis-parallel rectangles have shorter ways to the
 * matrix. Throughout, node (i, j) is numbered i + n·j and quadrature point (qi, qj) is qi + m·qj,
 * xi running fastest, and the tables, metrics and local vectors must all keep that order.
 */
#include "section/torsion_element.h"

#include <Eigen/Cholesky>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "section/portable_math.h"

namespace section::torsion {

namespace {

// Legendre P_n and P_(n-1) at x, by the three-term recurrence.
std::pair<double, double> Legendre(int n, double x) {
  double previous = 1, current = x;
  // The recurrence starts from P_0 and P_1, so degree 0 needs its own answer, with 0 standing in
  // for P_(-1). For n = 1 the loop does not run and the pair is (x, 1); for n = 2 at x = 0.5 it
  // gives (3·0.5·0.5 − 1)/2 = −0.125.
  if (n == 0) return {1, 0};
  for (int k = 2; k <= n; ++k) {
    const double next = ((2 * k - 1) * x * current - (k - 1) * previous) / k;
    previous = current;
    current = next;
  }
  return {current, previous};
}

// The p + 1 Gauss-Lobatto points: -1, the roots of P_p', 1 (Newton's method
// on x P_p - P_(p-1), from Chebyshev-Lobatto points).
std::vector<double> LobattoPoints(int p) {
  std::vector<double> x(static_cast<std::size_t>(p + 1));
  for (int k = 0; k <= p; ++k) {
    // The minus sign makes the points ascend: p = 2 starts from −1, 0, 1. The degree must be at
    // least 1, since it divides here.
    double t = -portable::Cos(std::numbers::pi * k / p);
    if (k > 0 && k < p)
      for (int iteration = 0; iteration < 100; ++iteration) {
        const auto [P, Q] = Legendre(p, t);
        // The numerator equals (t² − 1)P_p'/p, so its inner zeros are the roots of P_p', and its
        // derivative is exactly (p + 1)P_p, which makes this a true Newton step without a second
        // derivative.
        const double step = (t * P - Q) / ((p + 1) * P);
        t -= step;
        // The tolerance is below the spacing of doubles near 1, so the step may hover above it;
        // the cap of 100 iterations then ends the loop with the last iterate.
        if (std::fabs(step) < 1e-16) break;
      }
    x[static_cast<std::size_t>(k)] = t;
  }
  x.front() = -1, x.back() = 1;
  return x;
}

}  // namespace

// Newton's method on P_n from a cosine estimate of each root, in ascending order. The rule
// integrates polynomials up to degree 2n − 1 exactly on [−1, 1]. For n = 1 it gives the point 0
// with weight 2. Earlier contents of both vectors are replaced.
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
    // The derivative left by the loop belongs to the iterate before the last step, so it is
    // evaluated again at the final point: the weight depends on its square.
    const auto [p, q] = Legendre(n, x);
    derivative = n * (x * p - q) / (x * x - 1);
    points[static_cast<std::size_t>(i)] = x;
    weights[static_cast<std::size_t>(i)] = 2 / ((1 - x * x) * derivative * derivative);
  }
}


// Tabulates the Lagrange polynomials of the Lobatto points, each 1 at its own node and 0 at the
// others, with a row for each point and a column for each node. The rulePoints count sets only the
// tables for element integrals; mass and stiffness come from a rule of their own below.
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
          // The product takes the new factor only after the slope is updated, because the product
          // rule needs its value without that factor.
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
  // Both are integrals over [−1, 1], with no element size in them. For p = 1 the mass has 2/3 on
  // the diagonal and 1/3 off it, the stiffness 1/2 and −1/2.
  basis.mass = value.transpose() * w.asDiagonal() * value;
  basis.stiffness = derivative.transpose() * w.asDiagonal() * derivative;
  return basis;
}

// On a rectangle the Jacobian is constant and the integrands are polynomials of degree 2p in each
// direction, which p + 1 points integrate exactly. Elsewhere the metric divides by a varying
// determinant, so no rule is exact and more points are taken: 10 up to degree 6, 12 at degree 8.
int RulePoints(const Element& element, int p) { return element.rectangle ? p + 1 : std::max(p + 4, 10); }

// Opposite sides run the same way: sides 0 and 2 along u, sides 1 and 3 along v. The corners
// therefore come back in the order (0,0), (1,0), (1,1), (0,1), which the bilinear map relies on.
// An arc on any side gives an empty result.
std::optional<std::array<Point, 4>> StraightCorners(const Block& block) {
  for (const Curve& side : block.sides)
    if (side.arc) return std::nullopt;
  const Point p00 = block.sides[0].a, p10 = block.sides[0].b, p11 = block.sides[2].b, p01 = block.sides[2].a;
  // The comparison is exact: corners that differ even by rounding send the block to the general
  // blending instead of the bilinear shortcut.
  const auto same = [](Point a, Point b) { return a.x == b.x && a.y == b.y; };
  if (!same(block.sides[1].a, p10) || !same(block.sides[1].b, p11) || !same(block.sides[3].a, p00) ||
      !same(block.sides[3].b, p01))
    return std::nullopt;
  return std::array<Point, 4>{p00, p10, p11, p01};
}

// Fills g for the grid of the two rules, which may differ in size along xi and eta. The vectors in
// g and scratch are resized here, so both can be reused from element to element.
void GeometryInto(const Mesh& mesh, const Element& element, const std::vector<double>& points,
                  const std::vector<double>& weights, const std::vector<double>& etaPoints,
                  const std::vector<double>& etaWeights, ElementGeometry& g, GeometryScratch& scratch) {
  const auto m = static_cast<Eigen::Index>(points.size()), mv = static_cast<Eigen::Index>(etaPoints.size());
  const Block& block = mesh.blocks[static_cast<std::size_t>(element.block)];
  const std::optional<std::array<Point, 4>> corners = StraightCorners(block);
  const bool polar = !mesh.polar.empty();
  std::vector<Point>& curvedAt = scratch.curvedAt;
  std::vector<std::array<double, 4>>& curvedJacobian = scratch.curvedJacobian;
  if (!corners) mesh.OnGrid(element, points, etaPoints, curvedAt, curvedJacobian);
  g.x.resize(m * mv), g.y.resize(m * mv), g.weight.resize(m * mv);
  g.a.resize(m * mv), g.b.resize(m * mv), g.c.resize(m * mv), g.d.resize(m * mv);
  // These two accumulate over the points, so a reused g must start them from zero.
  g.orientation = 0;
  g.relative = 0;
  // Straight sides: the blending is the bilinear map of the corners, whose
  // derivative along xi depends on v alone and along eta on u alone.
  std::vector<double> &us = scratch.us, &vs = scratch.vs, &alongU = scratch.alongU, &alongV = scratch.alongV;
  if (corners) {
    const auto& [p00, p10, p11, p01] = *corners;
    // The element covers only [u0, u1] × [v0, v1] of its block while xi and eta run over a length
    // of 2, hence the halves: u from 0.5 to 1 gives su = 0.25.
    const double su = (element.u1 - element.u0) / 2, sv = (element.v1 - element.v0) / 2;
    us.resize(static_cast<std::size_t>(m)), vs.resize(static_cast<std::size_t>(mv));
    alongU.resize(2 * static_cast<std::size_t>(m)), alongV.resize(2 * static_cast<std::size_t>(mv));
    for (std::size_t qi = 0; qi < us.size(); ++qi) {
      const double u = us[qi] = element.u0 + (element.u1 - element.u0) * (points[qi] + 1) / 2;
      // Indexed by u but holding the derivative along eta, x then y; alongV below likewise holds
      // the derivative along xi.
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
        // The position goes through Of and the two tangent vectors through Along, so the
        // determinant and gradients below belong to the mapped element, not to the block it is
        // copied from.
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
      // Zero would be divided by below. NaN passes the first test, being unequal to 0, and is
      // caught by the second. A negative determinant is accepted: the weight takes its magnitude,
      // and the sum in orientation keeps the sign.
      if (!(det != 0) || !std::isfinite(det)) throw std::logic_error("the torsion mesh has a folded element");
      g.orientation += det;
      // A ring's polar map makes each entry from the radii and the angle,
      // within some 6 units of the last place of its column's length: the
      // determinant within 16 units of the sizes of its two products.
      g.relative = std::max(g.relative, polar ? 16 * kUnit * (std::fabs(xXi) + std::fabs(yXi)) *
                                                    (std::fabs(xEta) + std::fabs(yEta)) / std::fabs(det)
                                              : 8 * kUnit * std::max(std::fabs(at.x), std::fabs(at.y)) *
                                                    (std::fabs(xXi) + std::fabs(yXi) + std::fabs(xEta) + std::fabs(yEta)) /
                                                    std::fabs(det));
      g.x(q) = at.x, g.y(q) = at.y;
      // With the determinant included, summing f times weight integrates f over the real element:
      // a 2 by 1 rectangle has determinant 0.5, and its weights add up to 4·0.5 = 2, its area.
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

// Integrates the gradient products for a symmetric metric that already carries the quadrature
// weights. Each row of points is first summed over xi into three small matrices, then combined
// with the eta factors, so the xi sums are not repeated for each pair of eta functions. The metric
// must lie on the basis's own rule in both directions.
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
    // Only entries on or below the diagonal are summed: j starts at l, and within a diagonal block
    // i starts at k. With n = 3 that is 45 of the 81 entries. B is not symmetric, so the two mixed
    // terms take it once as (i, k) and once as (k, i).
    for (int l = 0; l < n; ++l)
      for (int j = l; j < n; ++j) {
        const double vv = V(qj, j) * V(qj, l), vd = V(qj, j) * D(qj, l), dv = D(qj, j) * V(qj, l),
                     dd = D(qj, j) * D(qj, l);
        for (int k = 0; k < n; ++k)
          for (int i = j == l ? k : 0; i < n; ++i)
            K(i + n * j, k + n * l) += A(i, k) * vv + B(i, k) * vd + B(k, i) * dv + C(i, k) * dd;
      }
  }
  // The copy reads below the diagonal and writes strictly above it, so it needs no temporary, and
  // K comes out exactly symmetric.
  K.triangularView<Eigen::StrictlyUpper>() = K.transpose();
  return K;
}

// The metric is the weight times J^-1 J^-T. For a rectangle hx by hy, a = 2/hx, d = 2/hy and the
// determinant is hx·hy/4, so G11 reduces to the rule's weight times hy/hx, the same factor as in
// RectangleStiffness.
Matrix StiffnessOf(const ElementGeometry& g, const Basis1D& basis) {
  const Eigen::Index points = g.weight.size();
  Vector G11(points), G12(points), G22(points);
  for (Eigen::Index q = 0; q < points; ++q) {
    const double w = g.weight(q), a = g.a(q), b = g.b(q), c = g.c(q), d = g.d(q);
    G11(q) = w * (a * a + c * c), G12(q) = w * (a * b + c * d), G22(q) = w * (b * b + d * d);
  }
  return StiffnessOfMetric(G11, G12, G22, basis);
}

// Splits the stiffness by physical direction: K1 from the products of x derivatives, K2 from those
// of y, K12 from the mixed ones. K1 + K2 is what StiffnessOf gives for the same geometry, and
// AffineStiffness recombines the three for an affine image.
Reference ReferenceOf(const ElementGeometry& g, const Basis1D& basis) {
  const Eigen::Index points = g.weight.size();
  Vector G11(points), G12(points), G22(points);
  Reference reference;
  for (int k = 0; k < 3; ++k) {
    for (Eigen::Index q = 0; q < points; ++q) {
      const double w = g.weight(q), a = g.a(q), b = g.b(q), c = g.c(q), d = g.d(q);
      // c1 = (a, b), c2 = (c, d): grad = J_B^-T (d/dxi, d/deta) = (a d/dxi + b d/deta, c d/dxi + d d/deta).
      if (k == 0) G11(q) = w * a * a, G12(q) = w * a * b, G22(q) = w * b * b;
      // The mixed part sums x-by-y and y-by-x together, which is what makes it symmetric, as
      // StiffnessOfMetric requires; hence the factors of 2.
      if (k == 1) G11(q) = w * 2 * a * c, G12(q) = w * (a * d + b * c), G22(q) = w * 2 * b * d;
      if (k == 2) G11(q) = w * c * c, G12(q) = w * c * d, G22(q) = w * d * d;
    }
    (k == 0 ? reference.K1 : k == 1 ? reference.K12 : reference.K2) = StiffnessOfMetric(G11, G12, G22, basis);
  }
  return reference;
}

// With A the linear part of the map, the weights are the entries of |det A|·(AᵀA)^-1, so no
// quadrature is repeated. Stretching x by 2 gives p = 4, q = 0, r = 1, det = 2, hence K1/2 + 2·K2.
// A reflection changes nothing, owing to the absolute value; a singular map would divide by zero.
Matrix AffineStiffness(const Reference& reference, const Affine& a) {
  const double p = a.a11 * a.a11 + a.a21 * a.a21, q = a.a11 * a.a12 + a.a21 * a.a22, r = a.a12 * a.a12 + a.a22 * a.a22;
  const double det = std::fabs(a.a11 * a.a22 - a.a12 * a.a21);
  return (r / det) * reference.K1 - (q / det) * reference.K12 + (p / det) * reference.K2;
}

// Far more points than RulePoints asks for, 28 against 12 at degree 8: an error in the reference
// matrices passes into each stiffness combined from them.
int ReferencePoints(int p) { return 2 * p + 12; }

// Adds the integrals of f against each product l_i(xi) l_j(eta) onto sum, which the caller must
// have sized to n·n and initialised. Summing one direction at a time takes about n·m² + n²·m
// products instead of n²·m². Both tables must have the same shape, since n and m are read from
// alongXi alone.
void AddTensorSum(const Vector& f, const Matrix& alongXi, const Matrix& alongEta, Vector& sum, Matrix& rows) {
  const auto n = alongXi.cols();
  const auto m = alongXi.rows();
  // rows(i, qj) = sum over qi of f l_i(xi_qi), each in the order of qi.
  rows.resize(n, m);
  for (Eigen::Index qj = 0; qj < m; ++qj)
    for (Eigen::Index i = 0; i < n; ++i) {
      // Walking the table by pointer relies on column-major storage, where the values of one basis
      // function at successive points are adjacent.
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

// Evaluates the gradient of a nodal function one direction at a time, then turns it into x and y
// derivatives with the inverse Jacobian in g. That geometry must come from the same two rules, in
// the same order. The rules may differ in size, but both bases must have the same degree, as n is
// taken from alongXi.
void GradientAt(const ElementGeometry& g, const Basis1D& alongXi, const Basis1D& alongEta, const Vector& local,
                Vector& gx, Vector& gy, GradientScratch& scratch) {
  const int n = alongXi.p + 1;
  const auto m = static_cast<Eigen::Index>(alongXi.points.size()), mv = static_cast<Eigen::Index>(alongEta.points.size());
  const Eigen::Map<const Matrix> U(local.data(), n, n);  // U(i, j) = u_(i + n j)
  Matrix &byXi = scratch.byXi, &byEta = scratch.byEta;
  scratch.along.noalias() = U * alongEta.value.transpose();
  byXi.noalias() = alongXi.derivative * scratch.along;  // (qi, qj): d/dxi
  // The intermediate is reused here, so byXi has to be complete before this line.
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

// Solves L·y = v in place: entries before k already hold the solution when row k needs them. Only
// the lower triangle of L is read.
void ForwardSolve(const Matrix& L, double* v) {
  const Eigen::Index m = L.rows();
  for (Eigen::Index k = 0; k < m; ++k) {
    double sum = v[k];
    for (Eigen::Index j = 0; j < k; ++j) sum -= L(k, j) * v[j];
    v[k] = sum / L(k, k);
  }
}

// Solves Lᵀ·x = v in place, from the last row up, reading Lᵀ as the columns of L. After
// ForwardSolve it completes a solve with L·Lᵀ: for L = (2 0; 1 1) and v = (4, 5), forward gives
// (2, 3) and back gives (−0.5, 3).
void BackSolve(const Matrix& L, double* v) {
  const Eigen::Index m = L.rows();
  for (Eigen::Index k = m - 1; k >= 0; --k) {
    double sum = v[k];
    for (Eigen::Index j = k + 1; j < m; ++j) sum -= L(j, k) * v[j];
    v[k] = sum / L(k, k);
  }
}

// Static condensation: with K_II = L·Lᵀ and Y = L^-1·K_IE, the exterior matrix is S = K_EE − Yᵀ·Y.
// L and Y are kept because the interior values follow from the exterior ones through Lᵀ·u_I =
// L^-1·f_I − Y·u_E. K must be symmetric, and the two lists hold row numbers of K.
std::shared_ptr<const Shape> Condense(const Matrix& K, const std::vector<int>& interior, const std::vector<int>& exterior) {
  const auto nE = static_cast<Eigen::Index>(exterior.size());
  const auto nI = static_cast<Eigen::Index>(interior.size());
  auto shape = std::make_shared<Shape>();
  Matrix KII(nI, nI);
  for (Eigen::Index r = 0; r < nI; ++r)
    for (Eigen::Index s = 0; s < nI; ++s)
      KII(r, s) = K(interior[static_cast<std::size_t>(r)], interior[static_cast<std::size_t>(s)]);
  // The whole stiffness matrix cannot be factored, since a constant has no gradient and gives zero
  // energy. The interior block can, as long as the nodes left out rule out such constants; a
  // failed factorisation throws.
  const Eigen::LLT<Matrix> factor(KII);
  if (factor.info() != Eigen::Success) throw std::runtime_error("the torsion solver's element matrix is singular");
  // Only the lower triangle of this matrix is the factor. What lies above the diagonal is not
  // zeroed, so L must not be used as a full matrix; the two triangular solves respect that.
  shape->L = factor.matrixLLT();
  shape->Y.resize(nI, nE);
  for (Eigen::Index s = 0; s < nE; ++s) {
    for (Eigen::Index r = 0; r < nI; ++r)
      shape->Y(r, s) = K(interior[static_cast<std::size_t>(r)], exterior[static_cast<std::size_t>(s)]);
    ForwardSolve(shape->L, &shape->Y(0, s));
  }
  shape->S.resize(nE, nE);
  // One half is computed and written to both places, so S is symmetric to the last bit.
  for (Eigen::Index s = 0; s < nE; ++s)
    for (Eigen::Index r = s; r < nE; ++r) {
      double sum = K(exterior[static_cast<std::size_t>(r)], exterior[static_cast<std::size_t>(s)]);
      for (Eigen::Index k = 0; k < nI; ++k) sum -= shape->Y(k, r) * shape->Y(k, s);
      shape->S(r, s) = shape->S(s, r) = sum;
    }
  return shape;
}

// For sides parallel to the axes the integrals separate into the exact 1D matrices, so no
// quadrature over the element is needed. Only the ratio of the sides matters: 2 by 1 gives alongX
// = 0.5 and alongY = 2, and so does 20 by 10. Both lengths must be nonzero.
Matrix RectangleStiffness(double hx, double hy, const Basis1D& basis) {
  const int n = basis.p + 1;
  Matrix K(n * n, n * n);
  const double alongX = hy / hx, alongY = hx / hy;
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i)
      for (int l = 0; l < n; ++l)
        for (int k = 0; k < n; ++k)
          K(i + n * j, k + n * l) =
              alongX * basis.stiffness(i, k) * basis.mass(j, l) + alongY * basis.mass(i, k) * basis.stiffness(j, l);
  return K;
}

}  // namespace section::torsion
