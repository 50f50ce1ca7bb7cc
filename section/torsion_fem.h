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
#include <vector>

#include "section/torsion_mesh.h"

namespace section::torsion {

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
  // With `gaps`, each element's share of the bracket's width too (the
  // hypercircle: the integral over the element of the squared difference of
  // the two functions' stresses; they sum to upper − lower), an indicator of
  // where the mesh is too coarse.
  Bracket Solve(int p, std::vector<double>* gaps = nullptr);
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
