#pragma once
// The torsion solver's elements, one at a time: the 1D bases on the
// Gauss-Lobatto points, an element's map at a Gauss rule, its stiffness
// (blended, axis-parallel rectangle, or the affine image of a reference),
// the sums over its rule's points, and the condensation of its interior
// nodes onto its sides. The assembly, the boundaries and both bounds of J
// over a whole mesh are in torsion_fem.h.

#include <Eigen/Dense>
#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "section/torsion_mesh.h"

namespace section::torsion {

using Matrix = Eigen::MatrixXd;
using Vector = Eigen::VectorXd;

// The unit roundoff of double arithmetic, 2^-53.
inline constexpr double kUnit = 0x1p-53;

// The n-point Gauss-Legendre rule on [-1, 1], by Newton's method from
// Chebyshev's points; exact for polynomials of degree 2n - 1.
void GaussRule(int n, std::vector<double>& points, std::vector<double>& weights);

// The Lagrange polynomials on the Lobatto points and their derivatives at
// the points of a rule: value[q][k] = l_k(x_q).
struct Basis1D {
  int p = 0;
  std::vector<double> nodes, points, weights;
  Matrix value, derivative;  // rows: rule points, columns: basis functions
  Matrix mass, stiffness;    // exact on [-1, 1]: int l_i l_j, int l_i' l_j'
};

// The basis of degree p on the Lobatto points, at the points of the Gauss
// rule of `rulePoints` points.
Basis1D MakeBasis(int p, int rulePoints);

// Rectangles: exact for the degree 2p of the stiffness. Blended elements:
// well beyond it, and never fewer than 10 points, which integrate the area
// and moments of a quarter disc to rounding (the tests hold them to 1e-12).
int RulePoints(const Element& element, int p);

// A block of four segments between its corners, p00, p10, p11, p01:
// Gordon-Hall's blending is then the bilinear map of the corners.
std::optional<std::array<Point, 4>> StraightCorners(const Block& block);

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
  // from the origin magnifies (a ring's polar map: some units of their own
  // last place).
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

// The map of `element` at the tensor rule (points, weights) along xi and
// (etaPoints, etaWeights) along eta. Throws std::logic_error where the map
// folds (a Jacobian of 0 or not finite).
void GeometryInto(const Mesh& mesh, const Element& element, const std::vector<double>& points,
                  const std::vector<double>& weights, const std::vector<double>& etaPoints,
                  const std::vector<double>& etaWeights, ElementGeometry& g, GeometryScratch& scratch);

// The same on the square rule (points, weights).
ElementGeometry GeometryOf(const Mesh& mesh, const Element& element, const std::vector<double>& points,
                           const std::vector<double>& weights);

// The element integrals by sum factorisation over the tensor rule: the basis
// function (i, j) is l_i(xi) l_j(eta), so a sum over the m x m points is a
// sum over xi for each row of points, then over the rows, never a table of
// every function's gradient at every point.

// K = int grad N_I . grad N_J: with G = w J^-1 J^-T at each point, the
// integrand is G11 dxi dxi + G12 (dxi deta + deta dxi) + G22 deta deta,
// from the metric's entries at each point (G11, G12, G22, the rule's weight
// included). Only the lower triangle is formed, the upper mirrored from it.
Matrix StiffnessOfMetric(const Vector& G11, const Vector& G12, const Vector& G22, const Basis1D& basis);

// The same from an element's map at the basis's rule.
Matrix StiffnessOf(const ElementGeometry& g, const Basis1D& basis);

// An axis-parallel rectangle hx x hy, exactly, by products of the 1D
// matrices: K = (hy/hx) A (x) M + (hx/hy) M (x) A.
Matrix RectangleStiffness(double hx, double hy, const Basis1D& basis);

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

// The three matrices from the reference element's map, at a rule far beyond
// the degree (ReferencePoints).
Reference ReferenceOf(const ElementGeometry& g, const Basis1D& basis);

// The stiffness of the reference's image under `a`.
Matrix AffineStiffness(const Reference& reference, const Affine& a);

// The rule of the reference elements' three matrices: exact for the
// polynomial part of degree 2p and far beyond for the reference map's
// rational metric (its determinant stays within a factor 2 over the element).
int ReferencePoints(int p);

// sum_q f(q) l_i(xi_q) l_j(eta_q) with the given 1D tables for xi and eta.
void AddTensorSum(const Vector& f, const Matrix& alongXi, const Matrix& alongEta, Vector& sum, Matrix& rows);

// The gradient of sum_I u_I N_I at the rule's points, the rule along xi
// from one basis, along eta from another (the same for a square rule).
// The products' storage is the caller's, kept from element to element.
struct GradientScratch {
  Matrix along, byXi, byEta;
};

void GradientAt(const ElementGeometry& g, const Basis1D& alongXi, const Basis1D& alongEta, const Vector& local,
                Vector& gx, Vector& gy, GradientScratch& scratch);

// What the condensation of an element's interior nodes leaves of its
// stiffness: with K_II = L L^T and Y = L^-1 K_IE, the exterior matrix
// S = K_EE - Y^T Y (symmetric to the bit). It depends on K alone, so
// elements of one K share it (the rectangles of one width and height): K
// from the same inputs has the same bits, and so has S.
struct Shape {
  Matrix S;  // nE x nE
  Matrix L;  // nI x nI, lower triangle
  Matrix Y;  // nI x nE
};

// L^-1 v in place.
void ForwardSolve(const Matrix& L, double* v);

// L^-T v in place.
void BackSolve(const Matrix& L, double* v);

// The condensation of K onto the exterior nodes: K's rows and columns of the
// local nodes `interior` and `exterior`, in those orders. Throws
// std::runtime_error where K_II is not positive definite.
std::shared_ptr<const Shape> Condense(const Matrix& K, const std::vector<int>& interior, const std::vector<int>& exterior);

}  // namespace section::torsion
