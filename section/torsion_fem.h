#pragma once
// The torsion solver's finite elements: continuous piecewise polynomials of
// degree p in each direction (Lagrange, on the Gauss-Lobatto points of each
// element) over a torsion::Mesh, and both of Saint-Venant's formulations
// solved in that one space.
//
// - Prandtl's stress function phi: -lap(phi) = 2, phi = 0 on every outer
//   boundary, phi = c_k (one unknown) on the whole boundary of void k. The
//   discrete maximum of 4*int(phi) + 4*sum(c_k*A_k) - int|grad phi|^2 is a
//   lower bound of J.
// - The warping function omega: the discrete minimum of
//   int|grad omega - (y, -x)|^2, no constraint but one pinned value, is an
//   upper bound of J.
// Each bound is its functional evaluated at the computed function, which
// bounds J for any admissible function, so the rounding of the linear
// solutions cannot move a bound to the wrong side of J (2 b.phi, or the
// polar moment less int |grad omega|^2, could: they hold only at the exact
// discrete solution, and the latter loses Ip/J in cancellation).
// Both bounds are exact statements about the discrete spaces only when the
// integrals are: the elements' integrals are exact (axis-parallel
// rectangles) or accurate to rounding (Gauss rules well beyond the degree on
// the blended elements), checked by the tests against the exact area and
// moments.
//
// Each element's interior unknowns are condensed onto its sides (static
// condensation, the same for both formulations, which share the stiffness);
// the sides' system is factored by Eigen's SimplicialLDLT.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "section/torsion_mesh.h"

namespace section::torsion {

// The integrals over the mesh, at the rules of one degree, that the shear
// centre, the warping constant and the shear areas are made of
// (section/warping.h). X = x - originX and Y = y - originY are the
// coordinates from the solver's origin (in the unit below), omega the computed warping function
// about it (pinned to 0 at one node: only its differences mean anything),
// T = grad omega - (Y, -X) the torsion's shear stresses per unit twist and
// G, and tau_1, tau_2 the flexure's shear stresses for a unit gradient of the
// bending stress along x and along y (div tau_k = -(X_k - centroid), tau.n
// = 0 on the boundary, curl tau_k the elastic one for Poisson's ratio nu).
// The sums are kept in the unit `unit`, the power of 2 at or just above the
// section's extent (lengths over it, so that the sixth and eighth powers of
// the lengths stay within double's range whatever the section's size).
struct WarpingSums {
  double originX = 0, originY = 0;
  double unit = 1;  // m
  double area = 0, x = 0, y = 0, xx = 0, yy = 0, xy = 0;  // int 1, X, Y, X^2, Y^2, XY
  double w = 0, wx = 0, wy = 0, ww = 0;                   // int omega, omega X, omega Y, omega^2
  double absW = 0, absWx = 0, absWy = 0;                  // int |omega|, |omega X|, |omega Y|: for the rounding
  double f11 = 0, f12 = 0, f22 = 0;                       // int tau_i . tau_j
  double t1 = 0, t2 = 0;                                  // int tau_k . T
  double m1 = 0, m2 = 0, mt = 0;                          // int X tau_y - Y tau_x of tau_1, tau_2 and T
  double tt = 0;                                          // int T . T: the upper bound of J
  int points = 0;                                         // the rule's points over the mesh
  // What the linear solutions' rounding may have left in grad omega and
  // grad psi_k, in the energy norm (one step of iterative refinement).
  double omegaRounding = 0;
  std::array<double, 2> flexRounding{};
};

struct Bracket {
  int p = 0;
  int unknowns = 0;  // of the stress function's space, all nodes less the fixed ones
  double lower = 0;  // J by the stress function
  double upper = 0;  // J by the warping function
  // What the arithmetic may have moved each bound by (m^4): the rounding of
  // the assembled functionals, estimated from the sums of their terms' sizes
  // (thin walls and rings have terms far larger than J that cancel). J lies
  // within [lower - lowerRounding, upper + upperRounding].
  double lowerRounding = 0, upperRounding = 0;
  // Where Solve was asked for them.
  std::optional<WarpingSums> warping;
};

// The bracket of J at several degrees on one mesh: the topology and the
// elements' maps at the quadrature points are computed once, not once per
// degree. The mesh must outlive it. Throws std::runtime_error when a
// factorisation fails and std::logic_error when the mesh does not hang
// together (an element's side met by more than two elements, or a boundary
// that encloses no area).
class MeshSolver {
 public:
  explicit MeshSolver(const Mesh& mesh);
  ~MeshSolver();
  MeshSolver(const MeshSolver&) = delete;
  MeshSolver& operator=(const MeshSolver&) = delete;
  // With a Poisson's ratio, the warping function's and the flexure
  // functions' integrals too (Bracket::warping), the flexure problems solved
  // with the factorisation of the warping function's: J's bounds are the
  // same bits either way. With `gaps`, each element's share of the
  // bracket's width too (the hypercircle: the integral over the element of
  // the squared difference of the two functions' stresses; they sum to
  // upper − lower), an indicator of where the mesh is too coarse.
  Bracket Solve(int p, std::optional<double> nu = std::nullopt, std::vector<double>* gaps = nullptr);
  // The warping and flexure functions' integrals of degree p alone (the
  // upper bound of J with them, no lower bound).
  WarpingSums SolveWarping(int p, double nu);
  // The nodes of degree p (vertices, p − 1 a side, (p − 1)² an element),
  // the size of the solve before it is built.
  double Nodes(int p) const;
  // The mesh's area by the rules of p = 2, as MeshIntegrals(mesh, 2)[0]
  // gives it, from the maps Solve(2) then takes as they are.
  double Area();

 private:
  struct Cache;
  std::unique_ptr<Cache> cache_;
};

// Area, first and second moments about the origin, by the quadrature the
// solver uses at degree p: {int 1, int x, int y, int x^2, int y^2, int xy}.
std::array<double, 6> MeshIntegrals(const Mesh& mesh, int p);

}  // namespace section::torsion
