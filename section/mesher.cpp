#include "section/mesher.h"

#include <CDT/CDT.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "section/integrals.h"
#include "section/portable_math.h"

namespace section::torsion {

namespace {

constexpr double kPi = std::numbers::pi;

double Length(Point a) { return portable::Hypot(a.x, a.y); }
double Distance(Point a, Point b) { return Length(Minus(a, b)); }

void Require(bool holds, const std::string& what) {
  if (!holds) throw std::invalid_argument("the torsion solver cannot mesh this drawing: " + what);
}

// The angle of v in [−π, π].
double AngleOf(Point v) { return portable::Atan2(v.y, v.x); }

// A piece of a loop as a curve: a segment, or an arc by its centre, radius
// and the angles of its ends (the sweep signed: counter-clockwise positive).
struct Source {
  Point start, end;
  bool arc = false;
  Point centre;
  double radius = 0, angle0 = 0, sweep = 0;
  int loop = 0;

  Point At(double t) const {
    if (t <= 0) return start;
    if (t >= 1) return end;
    if (!arc) return {start.x + t * (end.x - start.x), start.y + t * (end.y - start.y)};
    const double angle = angle0 + t * sweep;
    return {centre.x + radius * portable::Cos(angle), centre.y + radius * portable::Sin(angle)};
  }
  // The direction of travel at t (not normalised).
  Point Direction(double t) const {
    if (!arc) return Minus(end, start);
    const double angle = angle0 + t * sweep;
    const double s = sweep > 0 ? 1.0 : -1.0;
    return {-s * portable::Sin(angle), s * portable::Cos(angle)};
  }
  double LengthOf(double t0, double t1) const {
    if (!arc) return (t1 - t0) * Distance(start, end);
    return (t1 - t0) * radius * std::fabs(sweep);
  }
  // The sub-curve from t0 to t1, its ends the exact points At gives.
  Curve Part(double t0, double t1) const {
    Curve c = arc ? Curve::Arc(centre, radius, angle0 + t0 * sweep, angle0 + t1 * sweep)
                  : Curve::Segment(At(t0), At(t1));
    c.a = At(t0), c.b = At(t1);
    return c;
  }
  // The distance from p to the curve.
  double DistanceTo(Point p) const {
    if (!arc) {
      const Point d = Minus(end, start);
      const double dd = Dot(d, d);
      double t = dd > 0 ? Dot(Minus(p, start), d) / dd : 0;
      t = std::clamp(t, 0.0, 1.0);
      return Distance(p, Plus(start, Times(t, d)));
    }
    // Within the sweep: the distance to the circle; else to the nearer end.
    const Point v = Minus(p, centre);
    double angle = AngleOf(v) - angle0;
    // Into [0, 2π) in the sweep's sense.
    double sense = sweep > 0 ? angle : -angle;
    sense -= 2 * kPi * std::floor(sense / (2 * kPi));
    if (sense <= std::fabs(sweep)) return std::fabs(Length(v) - radius);
    return std::min(Distance(p, start), Distance(p, end));
  }
};

Source SourceOf(const Piece& piece, int loop) {
  Source s;
  s.start = piece.start, s.end = piece.end, s.loop = loop;
  Require(std::isfinite(piece.start.x) && std::isfinite(piece.start.y) && std::isfinite(piece.end.x) &&
              std::isfinite(piece.end.y),
          "a point is not finite");
  if (!piece.arc) return s;
  s.arc = true;
  s.centre = piece.centre;
  s.radius = Distance(piece.start, piece.centre);
  Require(std::isfinite(s.radius) && s.radius > 0, "an arc's radius is not a positive number");
  s.angle0 = AngleOf(Minus(piece.start, piece.centre));
  double angle1 = AngleOf(Minus(piece.end, piece.centre));
  double sweep = angle1 - s.angle0;
  if (piece.counterClockwise) {
    while (sweep <= 0) sweep += 2 * kPi;
  } else {
    while (sweep >= 0) sweep -= 2 * kPi;
  }
  s.sweep = sweep;
  return s;
}

// The boundary after cutting: the points of each loop in order, each with
// the source it lies on and the parameter there.
struct BoundaryPoint {
  int source = 0;
  double t = 0;
};

struct Cut {
  std::vector<Source> sources;
  std::vector<std::vector<int>> loopSources;  // per loop, its sources in order
  std::vector<std::vector<double>> params;    // per source, ascending, 0 and 1 included
  std::vector<Point> interior;                // points inside the material (corner rings)
  double size = 0;
};

// The interior angle of the material at the point where `in` ends and `out`
// starts: from out's direction counter-clockwise to the reverse of in's, in
// (0, 2π).
double InteriorAngle(const Source& in, const Source& out, double& outAngle) {
  const Point dIn = in.Direction(1), dOut = out.Direction(0);
  outAngle = AngleOf(dOut);
  double angle = AngleOf(Times(-1, dIn)) - outAngle;
  while (angle <= 0) angle += 2 * kPi;
  while (angle > 2 * kPi) angle -= 2 * kPi;
  return angle;
}

Cut CutLoops(const Drawing& drawing, const std::vector<std::vector<double>>& extra) {
  Cut cut;
  double minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
  for (std::size_t l = 0; l < drawing.loops.size(); ++l) {
    const Loop& loop = drawing.loops[l];
    Require(!loop.pieces.empty(), "a boundary loop has no pieces");
    std::vector<int> indices;
    for (const Piece& piece : loop.pieces) {
      const Source s = SourceOf(piece, static_cast<int>(l));
      // Arcs in parts of at most kLargestArcAngle.
      const int parts = s.arc ? std::max(1, static_cast<int>(std::ceil(std::fabs(s.sweep) / kLargestArcAngle - 1e-9))) : 1;
      for (int k = 0; k < parts; ++k) {
        Source part = s;
        if (s.arc) {
          part.angle0 = s.angle0 + s.sweep * k / parts;
          part.sweep = s.sweep / parts;
          part.start = k == 0 ? s.start : s.At(static_cast<double>(k) / parts);
          part.end = k + 1 == parts ? s.end : s.At(static_cast<double>(k + 1) / parts);
        }
        indices.push_back(static_cast<int>(cut.sources.size()));
        cut.sources.push_back(part);
        for (const Point p : {part.start, part.end}) {
          minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
          minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
        if (part.arc) {
          // The arc's extent reaches beyond its ends by its sagitta at most.
          const Point m = part.At(0.5);
          minX = std::min(minX, m.x), maxX = std::max(maxX, m.x);
          minY = std::min(minY, m.y), maxY = std::max(maxY, m.y);
        }
      }
    }
    // Closed: each piece starts where the one before it ends.
    for (std::size_t k = 0; k < indices.size(); ++k) {
      const Source& a = cut.sources[static_cast<std::size_t>(indices[k])];
      const Source& b = cut.sources[static_cast<std::size_t>(indices[(k + 1) % indices.size()])];
      Require(a.end.x == b.start.x && a.end.y == b.start.y, "a boundary loop is not closed");
    }
    cut.loopSources.push_back(std::move(indices));
  }
  Require(!cut.sources.empty(), "it has no boundary");
  cut.size = std::max(maxX - minX, maxY - minY);
  // J, a fourth power of lengths, and the elements' integrals, products of
  // four lengths at most, stay far inside the range of doubles (10^-308 to
  // 10^308) for extents of 10^-30 m to 10^30 m.
  Require(cut.size >= 1e-30 && cut.size <= 1e30, "its extent lies outside 1e-30 m to 1e30 m");

  const std::size_t n = cut.sources.size();
  // The vertices the sizing measures from: every end of a source.
  std::vector<Point> features;
  for (const Source& s : cut.sources) features.push_back(s.start);

  cut.params.assign(n, {0.0, 1.0});
  std::vector<char> gapEnd(n, 0);  // per source: the end of a thin gap
  // The end of a thin gap: a straight piece between two re-entrant corners,
  // a ninth of its distance to the rest of the drawing or less. Seen from
  // beyond its length the two corners are one tip, round which the stress
  // varies as r^(−1/2) (a crack's): rings of interior points round the
  // piece's middle, geometric (about kGapRatio apart) from a third of that
  // distance down to the piece's length, and cuts where they meet the gap's
  // sides. Without them the elements next to the tip are as large as the
  // wall beyond it, and the bracket narrows slowly however high the degree.
  for (const std::vector<int>& indices : cut.loopSources) {
    const std::size_t m = indices.size();
    if (m < 3) continue;
    for (std::size_t k = 0; k < m; ++k) {
      const int inIndex = indices[(k + m - 1) % m], endIndex = indices[k], outIndex = indices[(k + 1) % m];
      const Source &in = cut.sources[static_cast<std::size_t>(inIndex)],
                   &end = cut.sources[static_cast<std::size_t>(endIndex)],
                   &out = cut.sources[static_cast<std::size_t>(outIndex)];
      if (end.arc) continue;
      double first = 0, second = 0;
      if (!(InteriorAngle(in, end, first) > 1.25 * kPi) || !(InteriorAngle(end, out, second) > 1.25 * kPi)) continue;
      const double length = end.LengthOf(0, 1);
      if (!(length > 0)) continue;
      const Point centre = end.At(0.5);
      double clearance = INFINITY;
      for (std::size_t j = 0; j < n; ++j) {
        const int index = static_cast<int>(j);
        if (index == inIndex || index == endIndex || index == outIndex) continue;
        clearance = std::min(clearance, cut.sources[j].DistanceTo(centre));
      }
      const double reach = std::min({clearance / 3, in.LengthOf(0, 1) / 2, out.LengthOf(0, 1) / 2});
      if (!(reach > 3 * length)) continue;
      gapEnd[static_cast<std::size_t>(endIndex)] = 1;
      // The gap lies on the piece's right: the rings' points on its other
      // three sides (corners of at least 225° leave the piece's line to the
      // material), each ring's ends on the gap's sides.
      const Point along = Times(1 / length, Minus(end.end, end.start));
      const double gapAngle = AngleOf({along.y, -along.x});
      const int rings =
          std::max(1, static_cast<int>(std::ceil(portable::Log(reach / length) / portable::Log(1 / kGapRatio) - 1e-9)));
      const double ratio = portable::Exp(portable::Log(length / reach) / rings);
      double r = reach;
      for (int ring = 0; ring < rings; ++ring, r *= ratio) {
        for (int s = 1; s < 4; ++s) {
          const double angle = gapAngle + kPi * s / 2;
          const Point at{centre.x + r * portable::Cos(angle), centre.y + r * portable::Sin(angle)};
          // Clear of the gap's sides (the rest of the drawing is three times
          // farther than the ring).
          if (in.DistanceTo(at) >= r / 4 && out.DistanceTo(at) >= r / 4) cut.interior.push_back(at);
        }
        cut.params[static_cast<std::size_t>(inIndex)].push_back(1 - r / in.LengthOf(0, 1));
        cut.params[static_cast<std::size_t>(outIndex)].push_back(r / out.LengthOf(0, 1));
      }
    }
  }
  // Corners: geometric layers along both pieces, rings of interior points
  // at a re-entrant corner.
  for (const std::vector<int>& indices : cut.loopSources) {
    for (std::size_t k = 0; k < indices.size(); ++k) {
      const int inIndex = indices[(k + indices.size() - 1) % indices.size()], outIndex = indices[k];
      const Source &in = cut.sources[static_cast<std::size_t>(inIndex)], &out = cut.sources[static_cast<std::size_t>(outIndex)];
      double outAngle = 0;
      const double omega = InteriorAngle(in, out, outAngle);
      const bool reentrant = omega > kPi * (1 + 1e-6);
      const bool convex = omega < kPi * (1 - 0.1);
      if (!reentrant && !convex) continue;
      const Point v = out.start;
      // The corner's scale: a third of the distance to the rest of the
      // drawing (the rings of two corners facing each other stay apart),
      // half each piece's length, a quarter of an arc's radius.
      double scale = std::min(in.LengthOf(0, 1), out.LengthOf(0, 1)) / 2;
      for (const Source* s : {&in, &out})
        if (s->arc) scale = std::min(scale, s->radius / 4);
      for (std::size_t j = 0; j < n; ++j) {
        if (static_cast<int>(j) == inIndex || static_cast<int>(j) == outIndex) continue;
        scale = std::min(scale, cut.sources[j].DistanceTo(v) / 3);
      }
      if (!(scale > 0)) continue;
      const bool ofGap = gapEnd[static_cast<std::size_t>(inIndex)] || gapEnd[static_cast<std::size_t>(outIndex)];
      const int layers = reentrant ? (ofGap ? kGapCornerLayers : kCornerLayers) : 1;
      double r = scale;
      for (int layer = 0; layer < layers; ++layer, r *= kCornerRatio) {
        cut.params[static_cast<std::size_t>(outIndex)].push_back(r / out.LengthOf(0, 1));
        cut.params[static_cast<std::size_t>(inIndex)].push_back(1 - r / in.LengthOf(0, 1));
        if (!reentrant) continue;
        const int sectors = static_cast<int>(std::ceil(omega / (kPi / 2) - 1e-9));
        for (int s = 1; s < sectors; ++s) {
          const double angle = outAngle + omega * s / sectors;
          cut.interior.push_back({v.x + r * portable::Cos(angle), v.y + r * portable::Sin(angle)});
        }
      }
    }
  }
  for (std::size_t j = 0; j < n && j < extra.size(); ++j)
    for (const double t : extra[j]) cut.params[j].push_back(t);

  // Sizing: each part at most kSizeRatio times its middle's distance to the
  // nearest vertex that is not its own source's end; an arc's part until its
  // sagitta is at most a quarter of its middle's distance to the other
  // sources.
  const double smallest = 1e-12 * cut.size;
  for (std::size_t j = 0; j < n; ++j) {
    const Source& s = cut.sources[j];
    std::vector<double>& ts = cut.params[j];
    std::sort(ts.begin(), ts.end());
    ts.erase(std::unique(ts.begin(), ts.end()), ts.end());
    std::vector<double> done;
    std::vector<std::pair<double, double>> todo;
    for (std::size_t k = ts.size() - 1; k > 0; --k) todo.push_back({ts[k - 1], ts[k]});
    const auto isNeighbour = [&](std::size_t other) {
      const Source& o = cut.sources[other];
      return other == j || (o.end.x == s.start.x && o.end.y == s.start.y) ||
             (o.start.x == s.end.x && o.start.y == s.end.y);
    };
    int guard = 0;
    while (!todo.empty()) {
      const auto [t0, t1] = todo.back();
      todo.pop_back();
      done.push_back(t0);
      const double length = s.LengthOf(t0, t1);
      if (length <= smallest || ++guard > 200000) continue;
      const double tm = (t0 + t1) / 2;
      const Point mid = s.At(tm);
      double nearest = INFINITY;
      for (const Point f : features)
        if (!(f.x == s.start.x && f.y == s.start.y) && !(f.x == s.end.x && f.y == s.end.y))
          nearest = std::min(nearest, Distance(mid, f));
      bool split = length > kSizeRatio * nearest;
      if (!split && s.arc) {
        const double sagitta = s.radius * (1 - portable::Cos((t1 - t0) * s.sweep / 2));
        double clearance = INFINITY;
        for (std::size_t o = 0; o < n; ++o)
          if (!isNeighbour(o)) clearance = std::min(clearance, cut.sources[o].DistanceTo(mid));
        split = sagitta > clearance / 4;
      }
      if (split && tm > t0 && tm < t1) {
        done.pop_back();
        todo.push_back({tm, t1});
        todo.push_back({t0, tm});
      }
    }
    done.push_back(1.0);
    std::sort(done.begin(), done.end());
    done.erase(std::unique(done.begin(), done.end()), done.end());
    ts = std::move(done);
  }
  return cut;
}

// The quadrilateral of the triangle's corner k: the corner, the midpoint of
// the side to the next corner, the centroid, the midpoint of the side from
// the one before.
struct TriangleSide {
  Curve curve;  // from the triangle's corner k to corner k + 1
  int midpoint = 0;
};

}  // namespace

Mesh MeshLoops(const Drawing& drawing, int level) {
  Require(level >= 0 && level <= 6, "the refinement level must lie between 0 and 6");
  Require(!drawing.loops.empty(), "it has no boundary");
  // One circle or two concentric ones: polar blocks whose sides are the
  // circles' own arcs and radial segments, so that a wall however thin
  // between the two is two arcs of elements across, never a band of
  // triangles whose chords would have to stay inside it.
  if (const std::optional<Circles> circles = ConcentricCircles(drawing)) {
    return PolarMesh(circles->outer, circles->inner, circles->centre, level);
  }
  std::vector<std::vector<double>> extra;
  std::vector<Point> extraInterior;  // centroids of ears on smooth boundaries, from earlier rounds
  for (int round = 0; round < 12; ++round) {
    const Cut cut = CutLoops(drawing, extra);
    // The points: the boundary's, loop by loop, then the interior ones.
    std::vector<Point> points;
    std::vector<CDT::Edge> edges;
    std::map<std::pair<int, int>, std::pair<Curve, std::pair<int, double>>> boundary;  // edge → curve, (source, t0)
    for (const std::vector<int>& indices : cut.loopSources) {
      const int first = static_cast<int>(points.size());
      for (std::size_t q = 0; q < indices.size(); ++q) {
        const int j = indices[q];
        const Source& s = cut.sources[static_cast<std::size_t>(j)];
        const std::vector<double>& ts = cut.params[static_cast<std::size_t>(j)];
        for (std::size_t k = 0; k + 1 < ts.size(); ++k) {
          const int a = static_cast<int>(points.size());
          points.push_back(s.At(ts[k]));
          const bool last = q + 1 == indices.size() && k + 2 == ts.size();
          const int b = last ? first : a + 1;
          edges.emplace_back(static_cast<CDT::VertInd>(a), static_cast<CDT::VertInd>(b));
          boundary[{std::min(a, b), std::max(a, b)}] = {s.Part(ts[k], ts[k + 1]), {j, ts[k]}};
        }
      }
    }
    for (const Point p : cut.interior) points.push_back(p);
    for (const Point p : extraInterior) points.push_back(p);

    CDT::Triangulation<double> cdt(CDT::VertexInsertionOrder::AsProvided, CDT::IntersectingConstraintEdges::NotAllowed,
                                   0.0);
    try {
      cdt.insertVertices(points.begin(), points.end(), [](const Point& p) { return p.x; },
                         [](const Point& p) { return p.y; });
      cdt.insertEdges(edges);
      cdt.eraseOuterTrianglesAndHoles();
    } catch (const std::bad_alloc&) {
      throw;  // memory, not the drawing: the caller may run it again alone
    } catch (const std::exception& failure) {
      throw std::logic_error(std::string("the torsion mesh's triangulation failed: ") + failure.what());
    }
    if (cdt.vertices.size() != points.size())
      throw std::logic_error("the torsion mesh's triangulation added or dropped points");

    // The triangles in a fixed order, whatever order the library keeps.
    std::vector<std::array<int, 3>> triangles;
    for (const CDT::Triangle& t : cdt.triangles) {
      std::array<int, 3> v = {static_cast<int>(t.vertices[0]), static_cast<int>(t.vertices[1]),
                              static_cast<int>(t.vertices[2])};
      // Counter-clockwise, the smallest vertex first.
      const Point a = points[static_cast<std::size_t>(v[0])], b = points[static_cast<std::size_t>(v[1])],
                  c = points[static_cast<std::size_t>(v[2])];
      if (Cross(Minus(b, a), Minus(c, a)) < 0) std::swap(v[1], v[2]);
      std::rotate(v.begin(), std::min_element(v.begin(), v.end()), v.end());
      triangles.push_back(v);
    }
    std::sort(triangles.begin(), triangles.end());

    // An ear whose two boundary sides meet where the boundary is smooth (two
    // parts of one arc, or an arc and the segment it is tangent to) would
    // give its quadrilateral there a corner of 180°, where the map's
    // Jacobian vanishes: its centroid is added and the points triangulated
    // again, which leaves each of its sides to a triangle of its own.
    bool ears = false;
    for (const std::array<int, 3>& t : triangles)
      for (int k = 0; k < 3; ++k) {
        const int previous = t[static_cast<std::size_t>((k + 2) % 3)], corner = t[static_cast<std::size_t>(k)],
                  next = t[static_cast<std::size_t>((k + 1) % 3)];
        const auto in = boundary.find({std::min(previous, corner), std::max(previous, corner)});
        const auto out = boundary.find({std::min(corner, next), std::max(corner, next)});
        if (in == boundary.end() || out == boundary.end()) continue;
        // The tangents at the corner, along the boundary's own sense.
        const Curve &a = in->second.first, &b = out->second.first;
        const Point at = points[static_cast<std::size_t>(corner)];
        const auto tangentAt = [at](const Curve& c) {
          const bool atStart = c.a.x == at.x && c.a.y == at.y;
          const Point d = c.Tangent(atStart ? 0.0 : 1.0);
          return atStart ? d : Times(-1, d);  // pointing away from the corner
        };
        const Point u = tangentAt(a), w = tangentAt(b);
        const double cosine = Dot(u, w) / (Length(u) * Length(w));
        if (cosine < -0.99) {  // within about 8° of a straight line
          const Point p0 = points[static_cast<std::size_t>(previous)], p2 = points[static_cast<std::size_t>(next)];
          extraInterior.push_back(Times(1.0 / 3, Plus(Plus(p0, at), p2)));
          ears = true;
        }
      }
    if (ears) {
      extra.assign(cut.sources.size(), {});
      for (std::size_t j = 0; j < cut.sources.size(); ++j)
        for (const double t : cut.params[j]) extra[j].push_back(t);
      continue;
    }
    if (triangles.empty()) throw std::logic_error("the torsion mesh's triangulation has no triangles");

    // The vertices of the quadrilaterals: the points, a midpoint per side,
    // a centroid per triangle.
    Mesh mesh;
    mesh.size = cut.size;
    int vertexCount = static_cast<int>(points.size());
    std::map<std::pair<int, int>, int> midpoints;
    // The quadrilaterals: a block of the mesh's own (one with an arc side) or
    // the reference block 0 mapped by an affine map.
    struct Quad {
      int block = 0, affine = -1;
      std::array<int, 4> ids{};  // the corners' vertices, p00, p10, p11, p01
      int arc = -1;              // index into arcSides, for a block with an arc side
    };
    std::vector<Quad> quads;
    std::vector<std::pair<int, double>> arcSides;  // a boundary source and its part's t0
    // The reference quadrilateral of a triangle's corner, in the coordinates
    // of its two sides from the corner: the corner, the midpoints of the
    // sides, the centroid.
    {
      const Point r00{0, 0}, r10{0.5, 0}, r11{1.0 / 3, 1.0 / 3}, r01{0, 0.5};
      mesh.blocks.push_back({{Curve::Segment(r00, r10), Curve::Segment(r10, r11), Curve::Segment(r01, r11),
                              Curve::Segment(r00, r01)}});
    }
    for (const std::array<int, 3>& t : triangles) {
      std::array<TriangleSide, 3> sides;
      std::array<std::pair<int, double>, 3> sideSource;
      Point centroid{0, 0};
      for (int k = 0; k < 3; ++k) {
        const int a = t[static_cast<std::size_t>(k)], b = t[static_cast<std::size_t>((k + 1) % 3)];
        const Point pa = points[static_cast<std::size_t>(a)], pb = points[static_cast<std::size_t>(b)];
        centroid = Plus(centroid, pa);
        const auto key = std::make_pair(std::min(a, b), std::max(a, b));
        const auto found = boundary.find(key);
        TriangleSide& side = sides[static_cast<std::size_t>(k)];
        sideSource[static_cast<std::size_t>(k)] = {-1, 0};
        if (found != boundary.end()) {
          side.curve = found->second.first;
          if (!(side.curve.a.x == pa.x && side.curve.a.y == pa.y)) {
            // The curve the other way round.
            const Curve& c = found->second.first;
            side.curve = c.arc ? Curve::Arc(c.centre, c.radius, c.angleB, c.angleA) : Curve::Segment(c.b, c.a);
            side.curve.a = c.b, side.curve.b = c.a;
          }
          if (side.curve.arc) sideSource[static_cast<std::size_t>(k)] = found->second.second;
        } else {
          side.curve = Curve::Segment(pa, pb);
        }
        auto [at, added] = midpoints.try_emplace(key, vertexCount);
        if (added) ++vertexCount;
        side.midpoint = at->second;
      }
      centroid = Times(1.0 / 3, centroid);
      const int centre = vertexCount++;
      // The halves of each side, from its first corner and from its second.
      const auto half = [](const Curve& c, bool firstHalf) {
        if (c.arc) {
          const double middle = (c.angleA + c.angleB) / 2;
          Curve h = firstHalf ? Curve::Arc(c.centre, c.radius, c.angleA, middle)
                              : Curve::Arc(c.centre, c.radius, middle, c.angleB);
          if (firstHalf) h.a = c.a;
          else h.b = c.b;
          return h;
        }
        const Point m = c.At(0.5);
        return firstHalf ? Curve::Segment(c.a, m) : Curve::Segment(m, c.b);
      };
      const auto reversed = [](const Curve& c) {
        Curve r = c.arc ? Curve::Arc(c.centre, c.radius, c.angleB, c.angleA) : Curve::Segment(c.b, c.a);
        r.a = c.b, r.b = c.a;
        return r;
      };
      for (int k = 0; k < 3; ++k) {
        const TriangleSide& next = sides[static_cast<std::size_t>(k)];                // corner k to k + 1
        const TriangleSide& previous = sides[static_cast<std::size_t>((k + 2) % 3)];  // corner k − 1 to k
        const Curve bottom = half(next.curve, true);                // corner → midpoint of next
        const Curve left = reversed(half(previous.curve, false));  // corner → midpoint of previous
        const Point m1 = bottom.b, m2 = left.b;
        Block block{{bottom, Curve::Segment(m1, centroid), Curve::Segment(m2, centroid), left}};
        const std::array<int, 4> ids = {t[static_cast<std::size_t>(k)], next.midpoint, centre, previous.midpoint};
        int arc = -1;
        if (bottom.arc) {
          arc = static_cast<int>(arcSides.size());
          arcSides.push_back(sideSource[static_cast<std::size_t>(k)]);
        } else if (left.arc) {
          arc = static_cast<int>(arcSides.size());
          arcSides.push_back(sideSource[static_cast<std::size_t>((k + 2) % 3)]);
        }
        Quad quad;
        quad.ids = ids;
        quad.arc = arc;
        if (arc >= 0) {
          quad.block = static_cast<int>(mesh.blocks.size());
          mesh.blocks.push_back(block);
        } else {
          // The affine map of the reference: the corner, and its two sides
          // as the map's columns.
          const Point corner = points[static_cast<std::size_t>(t[static_cast<std::size_t>(k)])];
          const Point along = Minus(points[static_cast<std::size_t>(t[static_cast<std::size_t>((k + 1) % 3)])], corner);
          const Point across = Minus(points[static_cast<std::size_t>(t[static_cast<std::size_t>((k + 2) % 3)])], corner);
          quad.affine = static_cast<int>(mesh.affines.size());
          mesh.affines.push_back({corner, along.x, across.x, along.y, across.y});
        }
        quads.push_back(quad);
      }
    }

    // A block with an arc side must not fold: its map's Jacobian positive at
    // a grid of points. Where it folds, its arc is cut in two and the mesh
    // made again.
    bool folded = false;
    extra.assign(cut.sources.size(), {});
    for (const Quad& quad : quads) {
      if (quad.arc < 0) continue;
      const Block& block = mesh.blocks[static_cast<std::size_t>(quad.block)];
      bool ok = true;
      for (int i = 0; i <= 8 && ok; ++i)
        for (int j = 0; j <= 8 && ok; ++j) {
          Point du, dv;
          block.Derivatives(i / 8.0, j / 8.0, du, dv);
          if (!(Cross(du, dv) > 0)) ok = false;
        }
      if (ok) continue;
      folded = true;
      const auto [source, t0] = arcSides[static_cast<std::size_t>(quad.arc)];
      const std::vector<double>& ts = cut.params[static_cast<std::size_t>(source)];
      const auto at = std::find(ts.begin(), ts.end(), t0);
      if (at != ts.end() && at + 1 != ts.end()) extra[static_cast<std::size_t>(source)].push_back((*at + *(at + 1)) / 2);
    }
    if (folded) {
      // Keep the cuts already made.
      for (std::size_t j = 0; j < cut.sources.size(); ++j)
        for (const double t : cut.params[j]) extra[j].push_back(t);
      continue;
    }

    // The elements: each block in n x n, their corners numbered from the
    // blocks' (shared sides numbered by the side's vertices, from the smaller).
    const int n = 1 << level;
    std::map<std::pair<std::pair<int, int>, int>, int> sideNodes;
    const auto nodeOnSide = [&](int from, int to, int k) {
      if (k == 0) return from;
      if (k == n) return to;
      const auto key = std::make_pair(std::make_pair(std::min(from, to), std::max(from, to)), from < to ? k : n - k);
      auto [at, added] = sideNodes.try_emplace(key, vertexCount);
      if (added) ++vertexCount;
      return at->second;
    };
    for (const Quad& quad : quads) {
      const std::array<int, 4>& c = quad.ids;  // p00, p10, p11, p01
      std::vector<int> grid(static_cast<std::size_t>((n + 1) * (n + 1)));
      for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
          int id = 0;
          if (j == 0) id = nodeOnSide(c[0], c[1], i);
          else if (j == n) id = nodeOnSide(c[3], c[2], i);
          else if (i == 0) id = nodeOnSide(c[0], c[3], j);
          else if (i == n) id = nodeOnSide(c[1], c[2], j);
          else id = vertexCount++;
          grid[static_cast<std::size_t>(i + (n + 1) * j)] = id;
        }
      for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
          mesh.elements.push_back({quad.block, static_cast<double>(i) / n, static_cast<double>(i + 1) / n,
                                   static_cast<double>(j) / n, static_cast<double>(j + 1) / n, false, quad.affine});
          const auto g = [&](int di, int dj) { return grid[static_cast<std::size_t>(i + di + (n + 1) * (j + dj))]; };
          mesh.corners.push_back({g(0, 0), g(1, 0), g(1, 1), g(0, 1)});
        }
    }
    // Numbered without gaps (an interior point the triangulation left
    // outside the material is in no element).
    std::vector<int> renumbered(static_cast<std::size_t>(vertexCount), -1);
    int used = 0;
    for (std::array<int, 4>& element : mesh.corners)
      for (int& id : element) {
        int& to = renumbered[static_cast<std::size_t>(id)];
        if (to < 0) to = used++;
        id = to;
      }
    mesh.vertexCount = used;
    return mesh;
  }
  throw std::logic_error("the torsion mesh folds at an arc after every cut");
}

}  // namespace section::torsion
