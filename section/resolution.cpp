#include "section/resolution.h"

// The message writes the resolution as a text of its own.
static_assert(section::kResolution == 1e-9);

#include <algorithm>
#include <cmath>
#include <vector>

#include "section/portable_math.h"
#include "section/shortest_text.h"

namespace section {

namespace {

Point Minus(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
double Cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
double Dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
double Distance(Point a, Point b) { return portable::Hypot(a.x - b.x, a.y - b.y); }
bool Same(Point a, Point b) { return a.x == b.x && a.y == b.y; }

// Whether the direction d from an arc's centre lies within the arc (from its
// start to its end in its sense).
bool Within(const Piece& arc, Point d) {
  Point from = Minus(arc.start, arc.centre), to = Minus(arc.end, arc.centre);
  if (!arc.counterClockwise) std::swap(from, to);
  // Counter-clockwise from `from` to `to`: d is within when it is not
  // beyond `to` turning from `from`.
  const double a = Cross(from, d), b = Cross(d, to), c = Cross(from, to);
  if (Same(arc.start, arc.end)) return true;  // a whole circle
  if (c > 0 || (c == 0 && Dot(from, to) > 0)) return a >= 0 && b >= 0;
  return !(a < 0 && b < 0) || (a >= 0 && b >= 0);
}

double Radius(const Piece& arc) { return Distance(arc.start, arc.centre); }

// The nearest point of a piece to p.
Point Nearest(const Piece& piece, Point p) {
  if (!piece.arc) {
    const Point d = Minus(piece.end, piece.start);
    const double dd = Dot(d, d);
    const double t = dd > 0 ? std::clamp(Dot(Minus(p, piece.start), d) / dd, 0.0, 1.0) : 0;
    return {piece.start.x + t * d.x, piece.start.y + t * d.y};
  }
  const Point v = Minus(p, piece.centre);
  const double length = portable::Hypot(v.x, v.y);
  if (length > 0 && Within(piece, v)) {
    const double r = Radius(piece);
    return {piece.centre.x + r * v.x / length, piece.centre.y + r * v.y / length};
  }
  return Distance(p, piece.start) <= Distance(p, piece.end) ? piece.start : piece.end;
}

struct Near {
  double distance = INFINITY;
  Point at;
};

void Consider(Near& near, Point a, Point b) {
  const double d = Distance(a, b);
  if (d < near.distance) near = {d, a};
}

// The least distance between two pieces that do not cross, found among the
// points where it can be least: each end against the other piece, and for
// an arc the points of it towards the other piece's nearest approach to its
// centre.
Near Between(const Piece& a, const Piece& b) {
  Near near;
  for (const Point p : {a.start, a.end}) Consider(near, p, Nearest(b, p));
  for (const Point p : {b.start, b.end}) Consider(near, p, Nearest(a, p));
  for (const auto& [arc, other] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
    if (!arc->arc) continue;
    const Point towards = Nearest(*other, arc->centre);
    const Point onArc = Nearest(*arc, towards);
    Consider(near, onArc, Nearest(*other, onArc));
    if (other->arc) {
      // Two arcs: along the line of their centres, both ways.
      const Point d = Minus(other->centre, arc->centre);
      const double length = portable::Hypot(d.x, d.y);
      if (length > 0)
        for (const double sign : {1.0, -1.0}) {
          const double r = Radius(*arc);
          const Point p{arc->centre.x + sign * r * d.x / length, arc->centre.y + sign * r * d.y / length};
          if (Within(*arc, Minus(p, arc->centre))) Consider(near, p, Nearest(*other, p));
        }
    }
  }
  return near;
}

}  // namespace

double Extent(const Drawing& drawing) {
  double minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
  for (const Loop& loop : drawing.loops)
    for (const Piece& piece : loop.pieces) {
      std::vector<Point> points = {piece.start};
      if (piece.arc) {
        const double r = Radius(piece);
        for (const Point d : {Point{1, 0}, Point{0, 1}, Point{-1, 0}, Point{0, -1}})
          if (Within(piece, d)) points.push_back({piece.centre.x + r * d.x, piece.centre.y + r * d.y});
      }
      for (const Point p : points) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
      }
    }
  return std::max(maxX - minX, maxY - minY);
}

std::string ResolutionProblem(const Drawing& drawing) {
  const double extent = Extent(drawing);
  const double resolution = kResolution * extent;
  std::vector<const Piece*> pieces;
  for (const Loop& loop : drawing.loops)
    for (const Piece& piece : loop.pieces) pieces.push_back(&piece);
  const auto below = [&](const std::string& what, Point at) {
    return what + " near (" + RoundedText(at.x, 6) + ", " + RoundedText(at.y, 6) +
           ") m: below the drawing's resolution, 1e-9 of its extent " +
           RoundedText(extent, 6) + " m";
  };
  const auto metres = [](double d) { return RoundedText(d, 3) + " m"; };
  for (const Piece* piece : pieces) {
    const double length = Distance(piece->start, piece->end);
    if (!piece->arc && !(length >= resolution)) return below("a side of the section is " + metres(length) + " long", piece->start);
    if (piece->arc && !(Radius(*piece) >= resolution))
      return below("an arc of the section has a radius of " + metres(Radius(*piece)), piece->start);
  }
  for (std::size_t i = 0; i < pieces.size(); ++i)
    for (std::size_t j = i + 1; j < pieces.size(); ++j) {
      const Piece &a = *pieces[i], &b = *pieces[j];
      // Pieces that meet at an end are one boundary there.
      if (Same(a.start, b.end) || Same(a.end, b.start) || Same(a.start, b.start) || Same(a.end, b.end)) continue;
      const Near near = Between(a, b);
      if (!(near.distance >= resolution)) return below("parts of the section lie " + metres(near.distance) + " apart", near.at);
    }
  return {};
}

}  // namespace section
