#pragma once
// Exact integrals over a drawn section: area, first and second moments,
// whole or on one side of a horizontal or vertical line, by Green's theorem
// along the boundary loops. For a straight segment and for a circular arc
// the line integrals have closed forms, so the results are exact up to the
// rounding of the arithmetic: no quadrature, no polygon in place of an arc.
// The pieces' terms and their sums are taken in double-double arithmetic
// (some 32 digits): the terms of a thin wall's faces, L/t times larger than
// their sum, cancel to it and leave the result its own 16 digits (an arc's
// sines, cosines and span are doubles, rounded once each).
//
// The line v = c (v is y for a horizontal line, x for a vertical one):
//   ∫∫ (v − c)^k dA = ∮ −(y − c)^(k+1)/(k+1) dx        (horizontal)
//                   = ∮  (x − c)^(k+1)/(k+1) dy        (vertical)
// Both forms vanish on the line itself, so the part of the section on one
// side of it is the same boundary integral taken over the pieces of the
// loops on that side only: clipping a loop needs no new pieces along the
// line.

#include <optional>

#include "section/drawing.h"

namespace section {

enum class Line {
  Horizontal,  // y = c
  Vertical,    // x = c
};

enum class Side {
  Whole,   // the whole section
  Below,   // y <= c, or x <= c (left of a vertical line)
  Above,   // y >= c, or x >= c
};

// ∫ (v − c)^power dA over the material of `drawing` on `side` of the line,
// power 0, 1 or 2.
double Moment(const Drawing& drawing, Line line, double c, int power, Side side = Side::Whole);

// ∫ (x − a)(y − b) dA over the whole section: the product moment about the
// lines x = a and y = b, by ∮ (x − a)²(y − b)/2 dy (Green's theorem again:
// its integrand's x-derivative is (x − a)(y − b)).
double ProductMoment(const Drawing& drawing, double a, double b);

struct Bounds {
  double left = 0, right = 0, bottom = 0, top = 0;
};

// The smallest axis-parallel rectangle round the loops, arcs included.
Bounds BoundsOf(const Drawing& drawing);

// A drawing of one circle, or of two concentric ones with the material
// between: the outer radius, the inner (0 for one circle) and the centre.
// Every piece an arc round one centre, each loop's arcs of one radius and
// turning through a whole circle, the outer counter-clockwise and the inner
// clockwise. The mesher meshes such a drawing in polar blocks and the
// property sheet takes its integrals in closed form, both by this one test.
struct Circles {
  double outer = 0, inner = 0;
  Point centre;
};
std::optional<Circles> ConcentricCircles(const Drawing& drawing);

// The exact integrals of the ring between the circles (a solid circle for
// inner = 0), each with the difference of the radii as a factor, so that a
// thin wall keeps the digits of its thickness (R1^4 − R2^4 as a difference
// of two fourth powers loses them):
//   area            π (R1 − R2)(R1 + R2)
//   second moment   π/4 (R1 − R2)(R1 + R2)(R1² + R2²)  about any diameter
//   plastic modulus 4/3 (R1 − R2)(R1² + R1 R2 + R2²)   about any diameter
struct CircleIntegrals {
  double area = 0, second = 0, plastic = 0;
};
CircleIntegrals IntegralsOf(const Circles& circles);

}  // namespace section
