#include "section/outline.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "section/integrals.h"
#include "section/portable_math.h"
#include "section/shortest_text.h"

namespace section {

namespace {

double Length(Point a) { return portable::Hypot(a.x, a.y); }
double Distance(Point a, Point b) { return Length(Minus(a, b)); }

double RadiusOf(const Piece& arc) { return Distance(arc.start, arc.centre); }

// Whether the direction `w` from the arc's centre lies within the arc, ends
// included. The counter-clockwise arc from u to v (a clockwise one is the
// counter-clockwise arc from its end to its start) covers the directions
// left of u and right of v when it turns through at most a half turn, and
// all but those right of u and left of v when it turns through more.
bool Covers(const Piece& arc, Point w) {
  Point u = Minus(arc.start, arc.centre), v = Minus(arc.end, arc.centre);
  if (!arc.counterClockwise) std::swap(u, v);
  const double turn = Cross(u, v);
  if (turn == 0 && Dot(u, v) > 0) return true;  // a full turn
  if (turn >= 0) return Cross(u, w) >= 0 && Cross(w, v) >= 0;
  return !(Cross(v, w) > 0 && Cross(w, u) > 0);
}

struct Nearest {
  double distance = HUGE_VAL;
  Point at;  // a point of the pair's closest approach (on the first piece)

  void Take(double d, Point p) {
    if (d < distance) distance = d, at = p;
  }
};

// The distance from p to the piece, and the piece's point nearest to it.
Nearest PointToPiece(Point p, const Piece& piece) {
  Nearest nearest;
  if (!piece.arc) {
    const Point d = Minus(piece.end, piece.start);
    const double length2 = Dot(d, d);
    double t = length2 > 0 ? Dot(Minus(p, piece.start), d) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const Point q = Plus(piece.start, Times(t, d));
    nearest.Take(Distance(p, q), q);
    return nearest;
  }
  nearest.Take(Distance(p, piece.start), piece.start);
  nearest.Take(Distance(p, piece.end), piece.end);
  const Point w = Minus(p, piece.centre);
  const double h = Length(w);
  if (h > 0 && Covers(piece, w)) {
    const Point q = Plus(piece.centre, Times(RadiusOf(piece) / h, w));
    nearest.Take(std::fabs(h - RadiusOf(piece)), q);
  }
  return nearest;
}

// The closest approach of two pieces: over the ends of each against the
// other, and the points where the distance between the two curves can be
// least inside both (a crossing; the foot of the segment's perpendicular
// from the centre; the points on the line of the two centres). The sides of
// a segment are decided in plain doubles: where rounding could decide them
// wrongly, an end lies within some 1e-16 of the extent of the other piece,
// far inside the tolerance, and the ends' distances report the pair.
Nearest PieceToPiece(const Piece& a, const Piece& b) {
  Nearest nearest;
  for (const Point p : {a.start, a.end}) nearest.Take(PointToPiece(p, b).distance, p);
  for (const Point p : {b.start, b.end}) {
    const Nearest onA = PointToPiece(p, a);
    nearest.Take(onA.distance, onA.at);
  }
  if (!a.arc && !b.arc) {
    const Point da = Minus(a.end, a.start), db = Minus(b.end, b.start);
    const double s1 = Cross(da, Minus(b.start, a.start)), s2 = Cross(da, Minus(b.end, a.start));
    const double s3 = Cross(db, Minus(a.start, b.start)), s4 = Cross(db, Minus(a.end, b.start));
    if (((s1 < 0 && s2 > 0) || (s1 > 0 && s2 < 0)) && ((s3 < 0 && s4 > 0) || (s3 > 0 && s4 < 0)))
      nearest.Take(0, Plus(a.start, Times(s3 / (s3 - s4), da)));
    return nearest;
  }
  if (a.arc != b.arc) {
    const Piece& segment = a.arc ? b : a;
    const Piece& arc = a.arc ? a : b;
    const Point d = Minus(segment.end, segment.start);
    const double length = Length(d);
    if (!(length > 0)) return nearest;
    const Point unit = Times(1 / length, d);
    const double along = Dot(Minus(arc.centre, segment.start), unit);
    const Point foot = Plus(segment.start, Times(along, unit));
    const Point w = Minus(foot, arc.centre);
    const double h = Length(w), r = RadiusOf(arc);
    if (h >= r) {
      if (h > 0 && along >= 0 && along <= length && Covers(arc, w)) nearest.Take(h - r, foot);
    } else {
      const double half = std::sqrt((r - h) * (r + h));
      for (const double t : {along - half, along + half}) {
        const Point p = Plus(segment.start, Times(t, unit));
        if (t >= 0 && t <= length && Covers(arc, Minus(p, arc.centre))) nearest.Take(0, p);
      }
    }
    return nearest;
  }
  const Point between = Minus(b.centre, a.centre);
  const double d = Length(between);
  if (!(d > 0)) return nearest;  // concentric: the ends have told it
  const Point unit = Times(1 / d, between);
  const double ra = RadiusOf(a), rb = RadiusOf(b);
  for (const double s : {ra, -ra}) {
    const Point p = Plus(a.centre, Times(s, unit));
    if (Covers(a, Times(s, unit))) nearest.Take(PointToPiece(p, b).distance, p);
  }
  for (const double s : {rb, -rb}) {
    const Point p = Plus(b.centre, Times(s, unit));
    if (Covers(b, Times(s, unit))) {
      const Nearest onA = PointToPiece(p, a);
      nearest.Take(onA.distance, onA.at);
    }
  }
  if (d <= ra + rb && d >= std::fabs(ra - rb)) {
    const double along = (d * d + (ra - rb) * (ra + rb)) / (2 * d);
    const double across = std::sqrt(std::max(0.0, (ra - along) * (ra + along)));
    for (const double s : {across, -across}) {
      const Point p = Plus(a.centre, Plus(Times(along, unit), Times(s, Point{-unit.y, unit.x})));
      if (Covers(a, Minus(p, a.centre)) && Covers(b, Minus(p, b.centre))) nearest.Take(0, p);
    }
  }
  return nearest;
}

// Where two pieces that follow each other at `joint` meet again, away from
// it: the second point where the line of a segment cuts the circle of an
// arc, or where two circles cut each other (the mirror image of the joint
// in the line of their centres); both well conditioned, so that an arc
// tangent to its neighbour, as a fillet is, meets it at the joint alone.
std::optional<Point> MeetAgain(const Piece& a, const Piece& b, Point joint) {
  if (!a.arc && !b.arc) return std::nullopt;  // a fold back: the ends tell it
  if (a.arc != b.arc) {
    const Piece& segment = a.arc ? b : a;
    const Piece& arc = a.arc ? a : b;
    const Point other = Distance(segment.start, joint) < Distance(segment.end, joint) ? segment.end : segment.start;
    const Point d = Minus(other, joint);
    const double length2 = Dot(d, d);
    if (!(length2 > 0)) return std::nullopt;
    const double t = 2 * Dot(Minus(arc.centre, joint), d) / length2;
    const Point p = Plus(joint, Times(t, d));
    if (t > 0 && t <= 1 && Covers(arc, Minus(p, arc.centre))) return p;
    return std::nullopt;
  }
  const Point between = Minus(b.centre, a.centre);
  const double d2 = Dot(between, between);
  if (!(d2 > 0)) {
    // One circle: the second arc runs back over the first.
    if (a.counterClockwise != b.counterClockwise) return a.end.x == joint.x && a.end.y == joint.y ? a.start : a.end;
    return std::nullopt;
  }
  const Point w = Minus(joint, a.centre);
  const Point foot = Plus(a.centre, Times(Dot(w, between) / d2, between));
  const Point p = Minus(Times(2, foot), joint);
  if (Covers(a, Minus(p, a.centre)) && Covers(b, Minus(p, b.centre))) return p;
  return std::nullopt;
}

struct Located {
  std::size_t loop = 0, piece = 0;
  Bounds box;
};

// The box round one piece (BoundsOf takes each piece's start, the previous
// one's end, and an arc's extreme points).
Bounds BoxOf(const Piece& piece) {
  Drawing one;
  one.loops.push_back({{piece}});
  Bounds box = BoundsOf(one);
  box.left = std::min(box.left, piece.end.x);
  box.right = std::max(box.right, piece.end.x);
  box.bottom = std::min(box.bottom, piece.end.y);
  box.top = std::max(box.top, piece.end.y);
  return box;
}

std::string Amount(double metres) { return RoundedText(metres, 6) + " m"; }
std::string PointText(Point p) { return "(" + RoundedText(p.x, 6) + ", " + RoundedText(p.y, 6) + ")"; }

class Report {
 public:
  Report(const Sketch& sketch, const std::string& source, DrawingRead& out)
      : sketch_(sketch), source_(source), out_(out) {}

  // "source:line: outline 2, vertex 3: what"
  void AtPiece(std::size_t loop, std::size_t piece, const std::string& what) {
    const SketchLoop& l = sketch_.loops[loop];
    Add(LineOf(loop, piece), l.name + ", " + l.pieceWord + " " + std::to_string(piece + 1) + ": " + what);
  }
  void AtLoop(std::size_t loop, const std::string& what) {
    const SketchLoop& l = sketch_.loops[loop];
    Add(l.line != 0 ? l.line : LineOf(loop, 0), l.name + " " + what);
  }
  void Whole(const std::string& what) {
    if (Room()) out_.problems.push_back(source_ + ": " + what);
  }
  std::string PieceName(std::size_t loop, std::size_t piece) const {
    const SketchLoop& l = sketch_.loops[loop];
    return l.name + ", " + l.pieceWord + " " + std::to_string(piece + 1) + " (line " +
           std::to_string(LineOf(loop, piece)) + ")";
  }
  bool Any() const { return count_ > 0; }
  bool Full() const { return count_ > kMostProblems; }

 private:
  std::size_t LineOf(std::size_t loop, std::size_t piece) const {
    const SketchLoop& l = sketch_.loops[loop];
    return piece < l.lines.size() ? l.lines[piece] : 0;
  }
  bool Room() {
    ++count_;
    if (count_ <= kMostProblems) return true;
    const std::string more = source_ + ": and more problems, " + std::to_string(count_ - kMostProblems) + " not listed";
    if (count_ == kMostProblems + 1) out_.problems.push_back(more);
    else out_.problems.back() = more;
    return false;
  }
  void Add(std::size_t line, const std::string& what) {
    if (Room()) out_.problems.push_back(source_ + ":" + std::to_string(line) + ": " + what);
  }

  const Sketch& sketch_;
  const std::string& source_;
  DrawingRead& out_;
  std::size_t count_ = 0;
};

// Whether p lies inside the loop: the parity of the crossings of the ray
// from p towards +x with the loop's pieces, each arc cut at its highest and
// lowest points into parts along which y only rises or only falls, and each
// part, like a segment, crossing when p.y lies in [lower end, higher end).
// Only asked of a point farther than the tolerance from every piece.
bool Inside(Point p, const section::Loop& loop) {
  bool inside = false;
  const auto part = [&](Point a, Point b, const section::Piece* arc) {
    if ((a.y > p.y) == (b.y > p.y)) return;
    double x = 0;
    if (!arc) {
      x = a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x);
    } else {
      // Counter-clockwise, y rises on the circle's right half.
      const bool right = (b.y > a.y) == arc->counterClockwise;
      const double r = RadiusOf(*arc), dy = p.y - arc->centre.y;
      const double half = std::sqrt(std::max(0.0, (r - dy) * (r + dy)));
      x = arc->centre.x + (right ? half : -half);
    }
    if (x > p.x) inside = !inside;
  };
  for (const section::Piece& piece : loop.pieces) {
    if (!piece.arc) {
      part(piece.start, piece.end, nullptr);
      continue;
    }
    const double r = RadiusOf(piece);
    const Point top{piece.centre.x, piece.centre.y + r}, bottom{piece.centre.x, piece.centre.y - r};
    const auto strictlyOn = [&](Point q) {
      return Covers(piece, Minus(q, piece.centre)) && Distance(q, piece.start) > 0 && Distance(q, piece.end) > 0;
    };
    std::vector<Point> points = {piece.start};
    const bool hasTop = strictlyOn(top), hasBottom = strictlyOn(bottom);
    if (hasTop && hasBottom) {
      // Counter-clockwise from the right half the top comes first.
      const bool topFirst = (piece.start.x > piece.centre.x) == piece.counterClockwise;
      points.push_back(topFirst ? top : bottom);
      points.push_back(topFirst ? bottom : top);
    } else if (hasTop) {
      points.push_back(top);
    } else if (hasBottom) {
      points.push_back(bottom);
    }
    points.push_back(piece.end);
    for (std::size_t k = 0; k + 1 < points.size(); ++k) part(points[k], points[k + 1], &piece);
  }
  return inside;
}

bool Contains(const Bounds& box, Point p) {
  return p.x >= box.left && p.x <= box.right && p.y >= box.bottom && p.y <= box.top;
}

}  // namespace

double SignedArea(const section::Loop& loop) {
  Drawing one;
  one.loops.push_back(loop);
  const Bounds b = BoundsOf(one);
  return Moment(one, Line::Horizontal, b.bottom + (b.top - b.bottom) / 2, 0);
}

section::Loop Reversed(const section::Loop& loop) {
  section::Loop reversed;
  for (auto piece = loop.pieces.rbegin(); piece != loop.pieces.rend(); ++piece) {
    section::Piece turned = *piece;
    std::swap(turned.start, turned.end);
    turned.counterClockwise = !piece->counterClockwise;
    reversed.pieces.push_back(turned);
  }
  return reversed;
}

section::Piece PieceWithBulge(Point start, Point end, double bulge) {
  if (bulge == 0) return {start, end, false, {}, true};
  // The centre lies on the chord's perpendicular bisector, (1 − b²)/(4b)
  // chords from its middle, to the left for b > 0 (the arc bulges to the
  // right of the chord when it turns counter-clockwise): a half circle's
  // centre is the chord's middle exactly.
  const Point middle = Times(0.5, Plus(start, end));
  const Point chord = Minus(end, start);
  const double offset = (1 - bulge) * (1 + bulge) / (4 * bulge);
  const Point centre = Plus(middle, Times(offset, Point{-chord.y, chord.x}));
  return {start, end, true, centre, bulge > 0};
}

double BulgeOf(const section::Piece& piece) {
  if (!piece.arc) return 0;
  const Point u = Minus(piece.start, piece.centre), v = Minus(piece.end, piece.centre);
  const double chord = Distance(piece.end, piece.start);
  if (!(chord > 0)) return NAN;
  // The sagitta over half the chord: r − h for an arc of at most a half
  // turn, r + h beyond, h the centre's distance from the chord.
  const double r = Length(u);
  const double h = Distance(piece.centre, Times(0.5, Plus(piece.start, piece.end)));
  const double turn = piece.counterClockwise ? Cross(u, v) : -Cross(u, v);
  const double sagitta = turn >= 0 ? r - h : r + h;
  const double bulge = 2 * sagitta / chord;
  return piece.counterClockwise ? bulge : -bulge;
}

void MakeDrawing(const Sketch& sketch, const std::string& source, DrawingRead& out) {
  out.drawing = {};
  Report report(sketch, source, out);
  const std::size_t loopCount = sketch.loops.size();
  if (loopCount == 0) {
    report.Whole("nothing to compute: no outline");
    return;
  }

  // Numbers a drawing can take.
  for (std::size_t l = 0; l < loopCount; ++l)
    for (std::size_t k = 0; k < sketch.loops[l].pieces.size(); ++k) {
      const section::Piece& p = sketch.loops[l].pieces[k];
      bool usable = true;
      // (Each end is the next piece's start.)
      for (const double v : {p.start.x, p.start.y, p.centre.x, p.centre.y})
        usable = usable && std::fabs(v) <= kLargestCoordinate;
      if (!usable) report.AtPiece(l, k, "a coordinate beyond ±1e100 m, or not a number");
    }
  if (report.Any()) return;

  std::vector<section::Loop> loops(loopCount);
  for (std::size_t l = 0; l < loopCount; ++l) loops[l].pieces = sketch.loops[l].pieces;
  Drawing whole;
  whole.loops = loops;
  const double extent = Extent(whole);
  const double tolerance = kResolution * extent;
  if (!(extent > 0)) {
    report.Whole("nothing to compute: every point of the drawing is the same");
    return;
  }

  // Pieces of no length, and loops too short to enclose anything.
  for (std::size_t l = 0; l < loopCount; ++l) {
    const auto& pieces = sketch.loops[l].pieces;
    if (pieces.size() < 2) {
      report.AtLoop(l, "has fewer than two pieces and encloses no area");
      continue;
    }
    for (std::size_t k = 0; k < pieces.size(); ++k)
      if (Distance(pieces[k].start, pieces[k].end) <= tolerance)
        report.AtPiece(l, k, "a zero-length " + std::string(pieces[k].arc ? "arc" : "segment") + " (its ends " +
                               Amount(Distance(pieces[k].start, pieces[k].end)) + " apart, the tolerance " +
                               Amount(tolerance) + ")");
  }
  if (report.Any()) return;

  // Neighbours in a loop: folding back, or meeting again away from their joint.
  const auto conflict = [&](std::size_t la, std::size_t ka, std::size_t lb, std::size_t kb, double distance,
                            Point at) {
    const std::string how = distance > 0 ? "come within " + Amount(distance) + " of each other" : "cross or touch";
    report.AtPiece(la, ka, "it and " + report.PieceName(lb, kb) + " " + how + " at " + PointText(at));
  };
  for (std::size_t l = 0; l < loopCount; ++l) {
    const auto& pieces = sketch.loops[l].pieces;
    const std::size_t n = pieces.size();
    for (std::size_t k = 0; k < n; ++k) {
      if (n == 2 && k == 1) break;  // the two pieces of a two-piece loop: once
      const section::Piece& a = pieces[k];
      const section::Piece& b = pieces[(k + 1) % n];
      const Point joint = a.end;
      std::vector<Point> shared = {joint};
      if (n == 2) shared.push_back(a.start);
      const auto away = [&](Point p) {
        for (const Point s : shared)
          if (Distance(p, s) <= tolerance) return false;
        return true;
      };
      std::optional<Point> at;
      if (n > 2) {
        if (PointToPiece(a.start, b).distance <= tolerance) at = a.start;
        else if (PointToPiece(b.end, a).distance <= tolerance) at = b.end;
      }
      if (!at) {
        const std::optional<Point> again = MeetAgain(a, b, joint);
        if (again && away(*again)) at = again;
        if (n == 2 && !at) {
          const std::optional<Point> other = MeetAgain(a, b, a.start);
          if (other && away(*other)) at = other;
        }
      }
      if (at) conflict(l, k, l, (k + 1) % n, 0, *at);
    }
  }
  if (report.Any()) return;

  // Every other pair of pieces whose boxes (widened by the tolerance) meet:
  // a sweep over the boxes from left to right.
  std::vector<Located> all;
  for (std::size_t l = 0; l < loopCount; ++l)
    for (std::size_t k = 0; k < sketch.loops[l].pieces.size(); ++k)
      all.push_back({l, k, BoxOf(sketch.loops[l].pieces[k])});
  std::sort(all.begin(), all.end(), [](const Located& a, const Located& b) {
    return a.box.left < b.box.left || (a.box.left == b.box.left && (a.loop < b.loop || (a.loop == b.loop && a.piece < b.piece)));
  });
  const auto neighbours = [&](const Located& a, const Located& b) {
    if (a.loop != b.loop) return false;
    const std::size_t n = sketch.loops[a.loop].pieces.size();
    return (a.piece + 1) % n == b.piece || (b.piece + 1) % n == a.piece;
  };
  struct Found {
    std::size_t loopA, pieceA, loopB, pieceB;
    Nearest nearest;
  };
  std::vector<Found> found;
  std::vector<std::size_t> active;
  for (std::size_t i = 0; i < all.size() && found.size() <= kMostProblems; ++i) {
    const Located& next = all[i];
    std::erase_if(active, [&](std::size_t j) { return all[j].box.right + tolerance < next.box.left; });
    for (const std::size_t j : active) {
      const Located& earlier = all[j];
      if (earlier.box.bottom > next.box.top + tolerance || next.box.bottom > earlier.box.top + tolerance) continue;
      if (neighbours(earlier, next)) continue;
      const Located& first = earlier.loop < next.loop || (earlier.loop == next.loop && earlier.piece < next.piece) ? earlier : next;
      const Located& second = &first == &earlier ? next : earlier;
      const Nearest nearest = PieceToPiece(sketch.loops[first.loop].pieces[first.piece],
                                           sketch.loops[second.loop].pieces[second.piece]);
      if (nearest.distance <= tolerance) {
        found.push_back({first.loop, first.piece, second.loop, second.piece, nearest});
        if (found.size() > kMostProblems) break;
      }
    }
    active.push_back(i);
  }
  // In the order of the file.
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    return std::tie(a.loopA, a.pieceA, a.loopB, a.pieceB) < std::tie(b.loopA, b.pieceA, b.loopB, b.pieceB);
  });
  for (const Found& f : found) conflict(f.loopA, f.pieceA, f.loopB, f.pieceB, f.nearest.distance, f.nearest.at);
  if (report.Any()) return;

  // The areas, and the nesting: which loops lie inside which.
  std::vector<double> areas(loopCount);
  std::vector<Bounds> boxes(loopCount);
  for (std::size_t l = 0; l < loopCount; ++l) {
    areas[l] = SignedArea(loops[l]);
    Drawing one;
    one.loops.push_back(loops[l]);
    boxes[l] = BoundsOf(one);
    if (!(areas[l] != 0 && std::isfinite(areas[l]))) report.AtLoop(l, "encloses no area");
  }
  if (report.Any()) return;
  std::vector<std::vector<std::size_t>> containers(loopCount);
  for (std::size_t l = 0; l < loopCount; ++l) {
    const Point probe = loops[l].pieces.front().start;
    for (std::size_t m = 0; m < loopCount; ++m)
      if (m != l && Contains(boxes[m], probe) && Inside(probe, loops[m])) containers[l].push_back(m);
  }
  for (std::size_t l = 0; l < loopCount; ++l) {
    const bool hole = containers[l].size() % 2 == 1;
    // The loop that holds it directly: the smallest of those round it.
    std::optional<std::size_t> within;
    for (const std::size_t m : containers[l])
      if (!within || std::fabs(areas[m]) < std::fabs(areas[*within])) within = m;
    const Role role = sketch.loops[l].role;
    if (role == Role::Hole && !hole) {
      if (!within) report.AtLoop(l, "lies outside the material: it is inside no outline");
      else report.AtLoop(l, "lies inside " + sketch.loops[*within].name + ", itself a hole, not in material");
    } else if (role == Role::Outline && hole) {
      report.AtLoop(l, "lies in the material of " + sketch.loops[*within].name +
                         " (a loop inside an outline is written as a hole)");
    }
    if (hole == (areas[l] > 0)) loops[l] = Reversed(loops[l]);
  }
  if (report.Any()) return;

  out.drawing.shape = Shape::Drawn;
  out.drawing.loops = std::move(loops);
  out.drawing.height = BoundsOf(out.drawing).top;
}

std::string QuotedWord(std::string_view word) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string shown = "'";
  for (std::size_t k = 0; k < word.size() && k < 40; ++k) {
    const auto c = static_cast<unsigned char>(word[k]);
    if (c < 0x20 || c == 0x7F || c == '\'' || c == '\\') {
      shown += "\\x";
      shown += kHex[c >> 4];
      shown += kHex[c & 0xF];
    } else {
      shown += static_cast<char>(c);
    }
  }
  if (word.size() > 40) shown += "...";
  return shown + "'";
}

}  // namespace section
