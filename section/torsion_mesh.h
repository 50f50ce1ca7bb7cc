#pragma once
// The torsion solver's mesh: quadrilateral elements that follow the drawn
// boundary exactly.
//
// A block is a quadrilateral whose four sides are straight segments or
// circular arcs; transfinite (Gordon-Hall) blending maps the unit square onto
// it, and onto each side exactly, so an arc of the drawing is an arc of the
// mesh, never a chord. An element is the image of a rectangle [u0, u1] x
// [v0, v1] of the unit square under its block's map: neighbouring blocks
// parameterise a shared side alike, so that their elements meet node to node.
//
// The mesher (section/mesher.h) makes such meshes from any drawing's loops;
// a drawing of one circle or two concentric ones gets polar blocks
// (PolarMesh).

#include <array>
#include <vector>

#include "section/drawing.h"

namespace section::torsion {

// A side of a block, parameterised on [0, 1] from `a` to `b`: a segment, or
// an arc round `centre` from the angle `angleA` to `angleB` (radians,
// counter-clockwise when angleB > angleA).
struct Curve {
  Point a, b;
  bool arc = false;
  Point centre;
  double radius = 0, angleA = 0, angleB = 0;

  static Curve Segment(Point from, Point to);
  static Curve Arc(Point centre, double radius, double fromAngle, double toAngle);
  Point At(double t) const;
  Point Tangent(double t) const;  // d/dt
};

// The part of a ring between the radii inner < outer round `centre`, from
// the angle `fromAngle` to `toAngle`: u along the angle, v outwards.
struct Polar {
  Point centre;
  double inner = 0, outer = 0, fromAngle = 0, toAngle = 0;
};

// Sides in the order bottom (v = 0, u from 0 to 1), right (u = 1, v from 0 to
// 1), top (v = 1, u from 0 to 1), left (u = 0, v from 0 to 1).
struct Block {
  std::array<Curve, 4> sides;
  // The point of the unit square (u, v) and the derivatives there.
  Point At(double u, double v) const;
  void Derivatives(double u, double v, Point& du, Point& dv) const;
};

struct Element {
  int block = 0;
  double u0 = 0, u1 = 1, v0 = 0, v1 = 1;
  // An axis-parallel rectangle whose map is affine (the block has straight
  // sides parallel to the axes): exact 1D integrals serve.
  bool rectangle = false;
  // Where >= 0: the element's block is drawn in reference coordinates and
  // Mesh::affines[affine] maps it into the section (the quadrilaterals of a
  // triangle, each the affine image of one reference quadrilateral).
  int affine = -1;
};

// x = origin + A r for a point r of a reference block: A = {a11, a12, a21, a22}.
struct Affine {
  Point origin;
  double a11 = 1, a12 = 0, a21 = 0, a22 = 1;
  Point Of(Point r) const { return {origin.x + a11 * r.x + a12 * r.y, origin.y + a21 * r.x + a22 * r.y}; }
  Point Along(Point d) const { return {a11 * d.x + a12 * d.y, a21 * d.x + a22 * d.y}; }
};

struct Mesh {
  std::vector<Block> blocks;
  std::vector<Element> elements;
  std::vector<Affine> affines;
  double size = 0;  // the section's largest extent, for tolerances
  // Where the mesher numbers the elements' corners itself (p00, p10, p11,
  // p01 of each element, 0 to vertexCount − 1), the solver takes that
  // numbering; otherwise it finds the shared corners by their coordinates.
  std::vector<std::array<int, 4>> corners;
  int vertexCount = 0;
  // Where not empty, block b is the part of a ring polar[b], its sides the
  // two arcs and the radial segments between them, and At, Jacobian and
  // OnGrid take its map in polar form, centre + r(v)·(cos θ(u), sin θ(u)):
  // the same map as the blending gives, but with its derivatives from the
  // radii's difference and the angle's span. Blended from the points of the
  // two arcs, the derivative across a wall of thickness t has the rounding
  // of the coordinates, R/t times its own (10^-10 for a wall of 10^-6 R),
  // which moves J by as much.
  std::vector<Polar> polar;

  // The map of element e from the reference square [-1, 1]^2.
  Point At(const Element& e, double xi, double eta) const;
  // The Jacobian there: d(x, y)/d(xi, eta) as {dx/dxi, dy/dxi, dx/deta, dy/deta}.
  std::array<double, 4> Jacobian(const Element& e, double xi, double eta) const;
  // Both at the points (alongXi[qi], alongEta[qj]) of a tensor rule,
  // q = qi + m qj (m points along xi), the same values as At and Jacobian
  // give, each side evaluated once a row.
  void OnGrid(const Element& e, const std::vector<double>& alongXi, const std::vector<double>& alongEta,
              std::vector<Point>& at, std::vector<std::array<double, 4>>& jacobian) const;
};

// The polar mesh of the ring between the radii R1 > R2 >= 0 round `centre`:
// a ring of eight sectors, layered radially where it is thick (each layer
// no thicker than its inner radius); for R2 = 0 a square core with four
// blended blocks round it. Level 0 is this mesh; each level above halves
// every element in both directions. Throws std::invalid_argument for radii
// that make no ring or an extent beyond 1e-30 m to 1e30 m.
Mesh PolarMesh(double R1, double R2, Point centre, int level);

// The geometric grading: successive layers towards a re-entrant corner
// shrink by this factor, kCornerLayers of them.
inline constexpr double kCornerRatio = 0.15;
inline constexpr int kCornerLayers = 3;

}  // namespace section::torsion
