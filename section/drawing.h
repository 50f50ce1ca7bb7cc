#pragma once
// The section as drawn: the shape that a family's dimensions describe, in
// ordinary double arithmetic with the true pi. This layer stands beside calc/
// and never uses its extended-format rules; nothing in calc/ or logic/ depends
// on it.
//
// Coordinates in metres: y up from the bottom face of the section (y = 0),
// x across it, x = 0 on the section's vertical axis of construction (the
// common axis of the three stacked rectangles, the middle of a slab, the
// centre of a ring).
//
// One representation serves every family: closed boundary loops made of
// straight segments and circular arcs, material on the left of each loop
// (outer boundaries counter-clockwise, the boundaries of voids clockwise).
// Beside the loops the drawing keeps the pieces it was built from (material
// rectangles, stadium-shaped voids, a ring), which is what a mesher needs to
// lay out its blocks.

#include <string>
#include <vector>

namespace section {

struct Point {
  double x = 0;
  double y = 0;
};

// The arithmetic of points as vectors, for the layer's geometry.
inline Point Plus(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
inline Point Minus(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
inline Point Times(double s, Point a) { return {s * a.x, s * a.y}; }
inline double Dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
inline double Cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }

// One piece of a boundary loop, from `start` to `end` (the next piece's
// start). A straight segment unless `arc`; an arc runs round `centre`,
// counter-clockwise when `counterClockwise`, its radius |start - centre|.
struct Piece {
  Point start;
  Point end;
  bool arc = false;
  Point centre;
  bool counterClockwise = true;
};

struct Loop {
  std::vector<Piece> pieces;
};

// An axis-parallel rectangle of material.
struct Rectangle {
  double left = 0, bottom = 0, right = 0, top = 0;
};

// A void of a hollow-core slab: two half-discs of diameter `diameter` held
// apart by a straight-sided middle part of height `straight`, centred on
// (centreX, centreY); it is `diameter` wide and `diameter + straight` high.
struct Stadium {
  double centreX = 0, centreY = 0, diameter = 0, straight = 0;
};

// Drawn: a section read from a file (outline.h), known by its loops alone.
enum class Shape { RectTBox, HollowSlab, Annular, Drawn };

struct Drawing {
  Shape shape = Shape::RectTBox;
  // Rectangular/T/box: the material as non-overlapping rectangles that may
  // share edges (the slabs and each web). Hollow-core slab: the one solid
  // rectangle before its voids. Annular: empty.
  std::vector<Rectangle> rectangles;
  // Hollow-core slab: its voids, left to right.
  std::vector<Stadium> voids;
  // Annular: the outer and inner radii (inner 0 for a solid circle), centred
  // on (0, outerRadius).
  double outerRadius = 0, innerRadius = 0;
  // The boundary of the material, every loop closed.
  std::vector<Loop> loops;
  // The overall depth: the top face lies at y = height.
  double height = 0;
};

// A dimension line of a drawing: the length `value` between two points of
// the section, marked with the symbol of what it is ("B11/2", "D").
struct DimensionLine {
  enum class Place {
    Above,   // outside the section, above it, with extension lines
    Below,   // likewise below
    Left,    // likewise on the left
    Right,   // likewise on the right
    Inside,  // from `from` to `to` across the material or a void
    Radius,  // from the centre `from` to the circle at `to`, one arrowhead
  };
  std::string symbol;
  double value = 0;  // in metres
  Point from;
  Point to;
  Place place = Place::Inside;
  int level = 0;  // Above to Right: the row outwards from the section, 0 nearest
};

}  // namespace section
