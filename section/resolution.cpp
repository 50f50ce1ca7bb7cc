#include "section/resolution.h"

// The message writes the resolution as a text of its own.
static_assert(section::kResolution == 1e-9);

#include <algorithm>
#include <cmath>
#include <vector>

#include "section/integrals.h"
#include "section/portable_math.h"
#include "section/shortest_text.h"

namespace section {

namespace {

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

// Whether two pieces that meet at the end v of both meet again (cross or
// touch elsewhere), or fold back along each other. A line meets a circle, and
// a circle another, in two points at most: v and the one found here.
bool MeetAgain(const Piece& a, const Piece& b, Point v, double resolution) {
  const auto other = [v](const Piece& piece) { return Same(piece.start, v) ? piece.end : piece.start; };
  // Pieces that share both ends (a circle of two arcs, a segment and its
  // arc) meet there twice by right.
  const bool closed = Same(other(a), other(b));
  const auto elsewhere = [&](Point w) { return Distance(w, v) >= resolution && !(closed && Distance(w, other(a)) < resolution); };
  const auto onArc = [](const Piece& arc, Point w) { return Within(arc, Minus(w, arc.centre)); };
  const auto onSegment = [](const Piece& segment, Point w) {
    const Point d = Minus(segment.end, segment.start);
    const double t = Dot(Minus(w, segment.start), d) / Dot(d, d);
    return t >= 0 && t <= 1;
  };
  if (!a.arc && !b.arc) {
    const Point da = Minus(other(a), v), db = Minus(other(b), v);
    return Cross(da, db) == 0 && Dot(da, db) > 0;
  }
  if (a.arc != b.arc) {
    const Piece& segment = a.arc ? b : a;
    const Piece& arc = a.arc ? a : b;
    // v + t d on the circle: t = 0 and t = -2 d.(v - c) / |d|^2.
    const Point d = Minus(other(segment), v);
    if (!(Dot(d, d) > 0)) return false;  // a segment of no length (below the resolution: refused before)
    const double t = -2 * Dot(d, Minus(v, arc.centre)) / Dot(d, d);
    if (!(t > 0 && t <= 1)) return false;
    const Point w{v.x + t * d.x, v.y + t * d.y};
    return elsewhere(w) && onArc(arc, w) && onSegment(segment, w);
  }
  // Two circles through v meet again at v's mirror image in the line of
  // their centres; the same circle, where the arcs overlap.
  const Point c = Minus(b.centre, a.centre);
  const double cc = Dot(c, c);
  if (cc == 0) {
    // One circle: the arcs overlap where the middle of either lies on the other.
    const auto middle = [](const Piece& arc) -> Point {
      const Point from = Minus(arc.start, arc.centre), to = Minus(arc.end, arc.centre);
      const double turn = arc.counterClockwise ? Cross(from, to) : -Cross(from, to);
      if (turn > 0) return {from.x + to.x, from.y + to.y};     // less than a half circle
      if (turn < 0) return {-(from.x + to.x), -(from.y + to.y)};  // more
      if (Dot(from, to) < 0) return arc.counterClockwise ? Point{-from.y, from.x} : Point{from.y, -from.x};
      return {-from.x, -from.y};  // a whole circle
    };
    return Within(a, middle(b)) || Within(b, middle(a));
  }
  const Point r = Minus(v, a.centre);
  const double along = Dot(r, c) / cc;
  const Point foot{a.centre.x + along * c.x, a.centre.y + along * c.y};
  const Point w{2 * foot.x - v.x, 2 * foot.y - v.y};
  return elsewhere(w) && onArc(a, w) && onArc(b, w);
}

}  // namespace

double Extent(const Drawing& drawing) {
  const Bounds b = BoundsOf(drawing);
  return std::max(b.right - b.left, b.top - b.bottom);
}

std::string ResolutionProblem(const Drawing& drawing, char32_t point) {
  const double extent = Extent(drawing);
  // An extent whose resolution is no normal number (below 10^-290 m), or
  // none at all, leaves nothing to tell apart: the drawing's numbers are
  // beyond double arithmetic.
  if (!(extent >= 1e-290 && extent <= 1e300))
    return "the section's extent, " + RoundedText(extent, 3, point) +
           " m, lies beyond what double arithmetic resolves (1e-290 m to 1e300 m)";
  const double resolution = kResolution * extent;
  std::vector<const Piece*> pieces;
  for (const Loop& loop : drawing.loops)
    for (const Piece& piece : loop.pieces) pieces.push_back(&piece);
  const auto below = [&](const std::string& what, Point at) {
    return what + " near (" + RoundedText(at.x, 6, point) + ", " + RoundedText(at.y, 6, point) +
           ") m: below the drawing's resolution, 1e-9 of its extent " +
           RoundedText(extent, 6, point) + " m";
  };
  const auto metres = [point](double d) { return RoundedText(d, 3, point) + " m"; };
  // Coordinates far beyond the extent leave too few of their digits to the
  // section: within 10^6 extents of the origin a coordinate's last place is
  // at most 2^-52 · 10^6 < 2.3·10^-10 of the extent, under the resolution.
  double farthest = 0;
  for (const Piece* piece : pieces)
    for (const Point p : {piece->start, piece->centre})
      farthest = std::max({farthest, std::fabs(p.x), std::fabs(p.y)});
  if (farthest > 1e6 * extent)
    return "the section lies " + metres(farthest) + " from the origin, more than 10^6 times its extent " +
           metres(extent) + ": its coordinates cannot resolve it; draw it nearer the origin";
  for (const Piece* piece : pieces) {
    const double length = Distance(piece->start, piece->end);
    if (!piece->arc && !(length >= resolution)) return below("a side of the section is " + metres(length) + " long", piece->start);
    if (piece->arc && !(Radius(*piece) >= resolution))
      return below("an arc of the section has a radius of " + metres(Radius(*piece)), piece->start);
  }
  for (std::size_t i = 0; i < pieces.size(); ++i)
    for (std::size_t j = i + 1; j < pieces.size(); ++j) {
      const Piece &a = *pieces[i], &b = *pieces[j];
      // Pieces that meet at an end are one boundary there, unless they meet
      // again.
      bool meet = false;
      for (const Point v : {a.start, a.end})
        if (Same(v, b.start) || Same(v, b.end)) {
          meet = true;
          if (MeetAgain(a, b, v, resolution)) return below("two sides of the section cross or touch", v);
        }
      if (meet) continue;
      const Near near = Between(a, b);
      if (!(near.distance >= resolution)) return below("parts of the section lie " + metres(near.distance) + " apart", near.at);
    }
  return {};
}

}  // namespace section
