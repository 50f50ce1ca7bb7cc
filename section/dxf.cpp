/*
 * Turns the text of an ASCII DXF file into closed outlines in metres, or into messages that name
 * the file and line at fault. The text is cut into groups, the groups of the ENTITIES section are
 * gathered into entities, and each entity that draws something becomes a strand of straight and
 * circular pieces. Once all strands are scaled to metres, the open ones are joined end to end
 * within a tolerance taken from the size of the whole, and the resulting sketch goes to
 * MakeDrawing. The steps share the reader's strand list and problem count, and a stage that has
 * reported a problem stops the later ones.
 */
#include "section/dxf.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <vector>

#include "section/integrals.h"
#include "section/portable_math.h"
#include "section/shortest_text.h"

namespace section {

namespace {

// One group: a code and its value, and the line of the code.
struct Group {
  int code = 0;
  // A view into the file's text, so groups and entities are valid only while that text lives.
  std::string_view value;
  std::size_t line = 0;
};

// An entity opens with a group of code 0, whose value is the type; the groups up to the next code
// 0 belong to it.
struct Entity {
  std::string_view type;
  std::size_t line = 0;
  std::vector<Group> groups;
};

// Pieces one after another, as one entity (or a polyline) gives them.
struct Strand {
  std::vector<Piece> pieces;
  // Runs parallel to `pieces`: the file's line for each piece, for later messages.
  std::vector<std::size_t> lines;
  std::string name;            // "LINE at line 40"
  std::string pieceWord = "vertex";
  bool closed = false;         // a loop by itself (a closed polyline, a circle)
  std::size_t line = 0;        // the entity's
};

// The result views the same characters, nothing is copied. A carriage return is dropped at the
// back only.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// Six digits at most, so the sum stays within an int (999999 at the largest). The minus sign is
// not counted among them: "-123456" is read, while "-" alone, "+5" and "7.0" are refused.
std::optional<int> Code(std::string_view text) {
  text = Trimmed(text);
  bool negative = false;
  if (!text.empty() && text.front() == '-') negative = true, text.remove_prefix(1);
  if (text.empty() || text.size() > 6) return std::nullopt;
  int code = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    code = code * 10 + (c - '0');
  }
  return negative ? -code : code;
}


std::string Amount(double metres) { return RoundedText(metres, 6) + " m"; }
std::string PointText(Point p) { return "(" + RoundedText(p.x, 6) + ", " + RoundedText(p.y, 6) + ")"; }
double Distance(Point a, Point b) { return portable::Hypot(a.x - b.x, a.y - b.y); }

// cos and sin of an angle in degrees, exact at the quarter turns.
Point Direction(double degrees) {
  // fmod keeps the sign of its first argument, so a negative angle is brought up by one turn: -90
  // becomes 270 and gives exactly (0, -1). Going through radians there would leave a tiny x
  // instead of 0.
  double turn = std::fmod(degrees, 360.0);
  if (turn < 0) turn += 360;
  if (turn == 0) return {1, 0};
  if (turn == 90) return {0, 1};
  if (turn == 180) return {-1, 0};
  if (turn == 270) return {0, -1};
  const double radians = turn * (std::numbers::pi / 180);
  return {portable::Cos(radians), portable::Sin(radians)};
}

// The same curve walked the other way: the ends change places and the sense of turning flips,
// while the centre stays. On a straight piece the flag has no effect.
Piece Turned(const Piece& piece) {
  Piece turned = piece;
  std::swap(turned.start, turned.end);
  turned.counterClockwise = !piece.counterClockwise;
  return turned;
}

class Reader {
 public:
  // Both arguments are kept as references and must outlive the reader.
  Reader(const std::string& source, DrawingRead& out) : source_(source), out_(out) {}

  // Every problem is counted but only the first kMostProblems are listed, followed by a single
  // closing line, so a badly broken file does not flood the output.
  void Problem(std::size_t line, const std::string& what) {
    ++problems_;
    if (problems_ <= kMostProblems) out_.problems.push_back(source_ + ":" + std::to_string(line) + ": " + what);
    else if (problems_ == kMostProblems + 1) out_.problems.push_back(source_ + ": and more problems");
  }
  bool Failed() const { return problems_ > 0; }

  // Reports the bad value itself, so a caller that gets nothing back just returns.
  std::optional<double> Number(const Group& group) {
    const std::optional<double> value = ReadDecimal(Trimmed(group.value));
    if (!value) Problem(group.line, QuotedWord(group.value) + " is not a number (group code " + std::to_string(group.code) + ")");
    return value;
  }

  void Read(std::string_view text);

 private:
  void Take(const Entity& entity, std::vector<Entity>& vertices);
  void Polyline(const Entity& head, const std::vector<Group>& flags, std::vector<std::pair<Point, double>> vertices,
                const std::vector<std::size_t>& lines, bool mirrored);
  std::optional<bool> Mirrored(const Entity& entity);
  void Join(double tolerance, Sketch& sketch);

  const std::string& source_;
  DrawingRead& out_;
  std::size_t problems_ = 0;
  std::vector<Strand> strands_;
  // Counts by type, kept sorted by the map, so the warning lists them in a fixed order.
  std::map<std::string, std::size_t> skipped_;
};

// Nothing means that a problem has been reported. Without groups 210, 220 and 230 the direction is
// (0, 0, 1), the plain case.
std::optional<bool> Reader::Mirrored(const Entity& entity) {
  double nx = 0, ny = 0, nz = 1;
  for (const Group& g : entity.groups) {
    if (g.code != 210 && g.code != 220 && g.code != 230) continue;
    const std::optional<double> v = Number(g);
    if (!v) return std::nullopt;
    (g.code == 210 ? nx : g.code == 220 ? ny : nz) = *v;
  }
  if (nx != 0 || ny != 0 || nz == 0) {
    Problem(entity.line, std::string(entity.type) + " at line " + std::to_string(entity.line) +
                             " does not lie in the x-y plane (its extrusion direction is not ±z)");
    return std::nullopt;
  }
  // An entity extruded along -z has its x axis reversed, so the callers negate x and reverse the
  // turning of arcs.
  return nz < 0;
}

// Shared by both kinds of polyline. `lines` holds the file's line of each vertex, and the pair's
// second value is the bulge of the piece that leaves the vertex.
void Reader::Polyline(const Entity& head, const std::vector<Group>& flags, std::vector<std::pair<Point, double>> vertices,
                      const std::vector<std::size_t>& lines, bool mirrored) {
  // Without a group 70 no flag is set and the polyline is open.
  int flag = 0;
  for (const Group& g : flags)
    if (g.code == 70) {
      const std::optional<int> value = Code(g.value);
      if (!value) {
        Problem(g.line, QuotedWord(g.value) + " is not a whole number (group code 70)");
        return;
      }
      flag = *value;
    }
  const std::string name = std::string(head.type) + " at line " + std::to_string(head.line);
  // The flags are bits and may be combined: 9 is 8 + 1, a closed 3D polyline, and is refused here.
  if (flag & (8 | 16 | 64)) {
    Problem(head.line, name + " is a 3D polyline or a mesh, not an outline in the plane");
    return;
  }
  if (vertices.size() < 2) {
    Problem(head.line, name + " has fewer than two vertices");
    return;
  }
  // The test is written as a negated "less than" so that a bulge that is not a number fails it
  // too.
  for (std::size_t k = 0; k < vertices.size(); ++k)
    if (!(std::fabs(vertices[k].second) < kLargestBulge)) {
      Problem(lines[k], name + ", vertex " + std::to_string(k + 1) + ": an impossible bulge " +
                            RoundedText(vertices[k].second, 6) + " (its size must stay below 1e8)");
      return;
    }
  // Mirroring turns left into right, so the sign of each bulge changes along with x.
  if (mirrored)
    for (auto& [p, bulge] : vertices) p.x = -p.x, bulge = -bulge;
  Strand strand;
  strand.name = name;
  strand.line = head.line;
  strand.closed = (flag & 1) != 0;
  // A closed polyline whose last vertex repeats the first: the same loop.
  if (strand.closed && vertices.size() > 2 && vertices.back().first.x == vertices.front().first.x &&
      vertices.back().first.y == vertices.front().first.y)
    vertices.pop_back();
  // Counted after a repeated last vertex has been dropped; `lines` may then be one longer, which
  // does no harm as it is read only below n.
  const std::size_t n = vertices.size();
  // Four vertices give four pieces when closed, the last running back to vertex 0, and three when
  // open; the bulge of an open polyline's last vertex is then unused.
  for (std::size_t k = 0; k < (strand.closed ? n : n - 1); ++k) {
    strand.pieces.push_back(PieceWithBulge(vertices[k].first, vertices[(k + 1) % n].first, vertices[k].second));
    strand.lines.push_back(lines[k]);
  }
  strands_.push_back(std::move(strand));
}

// Adds one strand for an entity that can be read. After a problem it returns without adding any,
// and `vertices` matters to a POLYLINE only.
void Reader::Take(const Entity& entity, std::vector<Entity>& vertices) {
  const std::string name = std::string(entity.type) + " at line " + std::to_string(entity.line);
  // The values come back in the order of `codes`, whatever their order in the file. A code that
  // occurs twice gives its last value, and one that is absent is a problem.
  const auto numbers = [&](std::initializer_list<int> codes) -> std::optional<std::vector<double>> {
    std::vector<double> values(codes.size(), 0.0);
    std::vector<bool> found(codes.size(), false);
    for (const Group& g : entity.groups) {
      std::size_t k = 0;
      for (const int code : codes) {
        if (g.code == code) {
          const std::optional<double> v = Number(g);
          if (!v) return std::nullopt;
          values[k] = *v;
          found[k] = true;
        }
        ++k;
      }
    }
    std::size_t k = 0;
    for (const int code : codes) {
      if (!found[k++]) {
        Problem(entity.line, name + " has no group " + std::to_string(code));
        return std::nullopt;
      }
    }
    return values;
  };

  if (entity.type == "LWPOLYLINE") {
    const std::optional<bool> mirrored = Mirrored(entity);
    if (!mirrored) return;
    std::vector<std::pair<Point, double>> points;
    std::vector<std::size_t> lines;
    // True at first so that the first x is accepted; from then on each x must have had its y
    // before the next x comes.
    bool haveY = true;
    for (const Group& g : entity.groups) {
      if (g.code != 10 && g.code != 20 && g.code != 42) continue;
      const std::optional<double> v = Number(g);
      if (!v) return;
      if (g.code == 10) {
        // Leaves the loop with haveY still false, so the check after it reports the last vertex
        // taken, the one without a y.
        if (!haveY) break;
        points.push_back({{*v, 0}, 0});
        lines.push_back(g.line);
        haveY = false;
      } else if (points.empty()) {
        Problem(g.line, name + ": group " + std::to_string(g.code) + " before the first vertex's x (10)");
        return;
      } else if (g.code == 20) {
        points.back().first.y = *v;
        haveY = true;
      } else {
        // A bulge belongs to the vertex read last; a vertex without one keeps 0.
        points.back().second = *v;
      }
    }
    if (!haveY) {
      Problem(lines.back(), name + ", vertex " + std::to_string(points.size()) + ": an x (10) without its y (20)");
      return;
    }
    Polyline(entity, entity.groups, std::move(points), lines, *mirrored);
    return;
  }
  if (entity.type == "POLYLINE") {
    const std::optional<bool> mirrored = Mirrored(entity);
    if (!mirrored) return;
    std::vector<std::pair<Point, double>> points;
    std::vector<std::size_t> lines;
    // Here the coordinates stand in the VERTEX entities, one vertex each, and not in the
    // POLYLINE's own groups, which give only the flags and the direction.
    for (const Entity& vertex : vertices) {
      double x = 0, y = 0, bulge = 0;
      for (const Group& g : vertex.groups) {
        if (g.code != 10 && g.code != 20 && g.code != 42) continue;
        const std::optional<double> v = Number(g);
        if (!v) return;
        (g.code == 10 ? x : g.code == 20 ? y : bulge) = *v;
      }
      points.push_back({{x, y}, bulge});
      lines.push_back(vertex.line);
    }
    Polyline(entity, entity.groups, std::move(points), lines, *mirrored);
    return;
  }
  if (entity.type == "LINE") {
    // The ends of a LINE are world coordinates in DXF, unlike those of arcs and flat polylines, so
    // its extrusion direction is not consulted.
    const auto v = numbers({10, 20, 11, 21});
    if (!v) return;
    Strand strand;
    strand.name = name;
    strand.line = entity.line;
    strand.pieceWord = "piece";
    strand.pieces.push_back({{(*v)[0], (*v)[1]}, {(*v)[2], (*v)[3]}, false, {}, true});
    strand.lines.push_back(entity.line);
    strands_.push_back(std::move(strand));
    return;
  }
  if (entity.type == "ARC" || entity.type == "CIRCLE") {
    const std::optional<bool> mirrored = Mirrored(entity);
    if (!mirrored) return;
    const bool arc = entity.type == "ARC";
    const auto v = arc ? numbers({10, 20, 40, 50, 51}) : numbers({10, 20, 40});
    if (!v) return;
    const double r = (*v)[2];
    // Negated so that a radius that is not a number is refused as well.
    if (!(r > 0 && r <= kLargestCoordinate)) {
      Problem(entity.line, name + " has the radius " + RoundedText(r, 6) + "; a radius is positive, at most 1e100");
      return;
    }
    const Point centre{(*v)[0], (*v)[1]};
    Strand strand;
    strand.name = name;
    strand.line = entity.line;
    strand.pieceWord = "piece";
    const auto at = [&](Point direction) { return Point{centre.x + r * direction.x, centre.y + r * direction.y}; };
    double from = arc ? (*v)[3] : 0, to = arc ? (*v)[4] : 360;
    // DXF arcs run counter-clockwise, so the span is made positive: from 350 to 10 gives -340,
    // then 20. Equal angles, or 0 to 360, give 0 and then a whole turn.
    double span = std::fmod(to - from, 360.0);
    if (span <= 0) span += 360;
    // An infinite angle makes fmod return NaN, which slips past the test above and is caught here.
    if (!(span > 0 && span <= 360)) {
      Problem(entity.line, name + " has angles that are not finite");
      return;
    }
    // A whole turn: two halves (a piece's start is never its end).
    std::vector<std::pair<double, double>> parts = {{from, span == 360 ? from + 180 : to}};
    if (span == 360) parts.push_back({from + 180, from + 360});
    for (const auto& [a, b] : parts) {
      Piece piece{at(Direction(a)), at(Direction(b)), true, centre, true};
      // Start and end keep their roles and only the sense changes. A quarter from (3, 0) to (2, 1)
      // about (2, 0) becomes one from (-3, 0) to (-2, 1) about (-2, 0), which is clockwise.
      if (*mirrored) {
        piece.start.x = -piece.start.x, piece.end.x = -piece.end.x, piece.centre.x = -piece.centre.x;
        piece.counterClockwise = false;
      }
      strand.pieces.push_back(piece);
      strand.lines.push_back(entity.line);
    }
    strand.closed = span == 360;
    strands_.push_back(std::move(strand));
    return;
  }
  // Annotations pass; whatever else could draw a part of the section is named.
  static constexpr std::string_view kAnnotations[] = {"TEXT", "MTEXT", "DIMENSION", "LEADER", "MLEADER", "HATCH",
                                                      "POINT", "ATTDEF", "ATTRIB", "VIEWPORT", "SOLID", "TOLERANCE"};
  if (std::find(std::begin(kAnnotations), std::end(kAnnotations), entity.type) != std::end(kAnnotations)) return;
  // Not an error: Read puts these counts into one warning.
  ++skipped_[std::string(entity.type)];
}

void Reader::Read(std::string_view text) {
  if (text.size() > kLargestDxfFile) {
    out_.problems.push_back(source_ + ": a DXF file of more than 256 MiB");
    return;
  }
  // Tested before the search for null characters, so that a binary DXF gets the message that says
  // how to save it.
  if (text.starts_with("AutoCAD Binary DXF")) {
    out_.problems.push_back(source_ + ": a binary DXF; save the drawing as ASCII DXF");
    return;
  }
  if (text.find('\0') != std::string_view::npos) {
    out_.problems.push_back(source_ + ": not an ASCII DXF file: it holds binary data");
    return;
  }

  // The groups: a code line and a value line each.
  std::vector<Group> groups;
  std::size_t line = 0, at = 0;
  std::size_t codeLine = 0;
  int code = 0;
  bool haveCode = false;
  while (at < text.size()) {
    ++line;
    // A line ends at LF, CR or CR LF, the pair counting once, so that line numbers agree with an
    // editor's. In "0\r\nEOF" the end is at 1 and the next line starts at 3.
    std::size_t end = text.find_first_of("\r\n", at);
    std::size_t next = text.size();
    if (end == std::string_view::npos) end = text.size();
    else next = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    const std::string_view content = text.substr(at, end - at);
    at = next;
    if (!haveCode) {
      const std::optional<int> read = Code(content);
      // Reading stops at the first bad code: once codes and values are out of step, the lines
      // after it mean nothing.
      if (!read) {
        Problem(line, "a group code is a whole number, not " + QuotedWord(content) + ": is this an ASCII DXF file?");
        return;
      }
      code = *read, codeLine = line, haveCode = true;
    } else {
      groups.push_back({code, Trimmed(content), codeLine});
      haveCode = false;
    }
  }
  if (haveCode) {
    Problem(codeLine, "the file ends between a group code and its value: it is cut short");
    return;
  }

  // Two factors rather than one, since 1000 is exact in a double and 0.001 is not: 1500 mm is 1500
  // · 1 / 1000, rounded only once.
  double perMetre = 1, metresPer = 1;
  bool unitStated = false, ended = false, anyEntities = false;
  std::string_view section;
  std::vector<Entity> entities;
  for (std::size_t k = 0; k < groups.size(); ++k) {
    const Group& g = groups[k];
    if (g.code == 0 && g.value == "SECTION") {
      // The section's name is the value of the group that follows, if that has code 2; otherwise
      // the section has no name and its content is passed over.
      section = k + 1 < groups.size() && groups[k + 1].code == 2 ? groups[k + 1].value : "";
      if (section == "ENTITIES") anyEntities = true;
      continue;
    }
    if (g.code == 0 && g.value == "ENDSEC") {
      section = {};
      continue;
    }
    if (g.code == 0 && g.value == "EOF") {
      ended = true;
      break;
    }
    if (section == "HEADER" && g.code == 9 && g.value == "$INSUNITS") {
      if (k + 1 < groups.size() && groups[k + 1].code == 70) {
        const std::optional<int> units = Code(groups[k + 1].value);
        // Set for an unknown unit too, so that the warning about a missing unit does not follow
        // the one given below.
        unitStated = true;
        // A value that is no whole number becomes -1 and so reaches the default.
        switch (units.value_or(-1)) {
          case 1: metresPer = 0.0254; break;
          case 2: metresPer = 0.3048; break;
          case 4: perMetre = 1000; break;
          case 5: perMetre = 100; break;
          case 6: break;
          case 14: perMetre = 10; break;
          default:
            out_.warnings.push_back(source_ + ":" + std::to_string(groups[k + 1].line) + ": the unit $INSUNITS = " +
                                    QuotedWord(groups[k + 1].value) +
                                    " is not one of inches (1), feet (2), mm (4), cm (5), m (6), dm (14): read as metres");
        }
      }
      continue;
    }
    if (section == "ENTITIES") {
      // Groups before the first entity, such as the section's own name, are dropped because there
      // is no entity to hold them.
      if (g.code == 0) entities.push_back({g.value, g.line, {}});
      else if (!entities.empty()) entities.back().groups.push_back(g);
    }
  }
  if (!ended) {
    Problem(line, "the file ends before its EOF: it is cut short");
    return;
  }
  if (!anyEntities) {
    Problem(line, "nothing to compute: the file has no ENTITIES section");
    return;
  }
  if (!unitStated)
    out_.warnings.push_back(source_ + ": the file states no unit ($INSUNITS): read as metres");

  for (std::size_t k = 0; k < entities.size(); ++k) {
    std::vector<Entity> vertices;
    if (entities[k].type == "POLYLINE") {
      std::size_t j = k + 1;
      // Collects the vertices up to the SEQEND, which must follow them directly.
      for (; j < entities.size() && entities[j].type == "VERTEX"; ++j) vertices.push_back(entities[j]);
      if (j == entities.size() || entities[j].type != "SEQEND") {
        Problem(entities[k].line, "POLYLINE at line " + std::to_string(entities[k].line) + " has no SEQEND after its vertices");
        return;
      }
      Take(entities[k], vertices);
      // Stands on the SEQEND, and the loop's own step passes it: with the POLYLINE at 3, vertices
      // at 4 to 7 and SEQEND at 8, reading goes on at 9.
      k = j;
      continue;
    }
    if (entities[k].type == "VERTEX" || entities[k].type == "SEQEND") {
      Problem(entities[k].line, std::string(entities[k].type) + " outside a POLYLINE");
      continue;
    }
    Take(entities[k], vertices);
  }
  // Checked only after all entities, so that one run reports the problems of many of them.
  if (Failed()) return;
  if (!skipped_.empty()) {
    std::string list;
    for (const auto& [type, count] : skipped_) list += (list.empty() ? "" : ", ") + std::to_string(count) + " " + QuotedWord(type);
    out_.warnings.push_back(source_ + ": entities not read (only lines, circular arcs and polylines are): " + list);
  }

  // Into metres.
  const auto scale = [&](Point& p) {
    // 10 inches become 10 · 0.0254 / 1 = 0.254 m. An arc is held by its ends and centre, so no
    // radius needs scaling.
    p.x = p.x * metresPer / perMetre;
    p.y = p.y * metresPer / perMetre;
  };
  if (perMetre != 1 || metresPer != 1)
    for (Strand& strand : strands_)
      for (Piece& piece : strand.pieces) scale(piece.start), scale(piece.end), scale(piece.centre);

  // The tolerance, from the extent of everything read.
  Drawing all;
  // All pieces go into one makeshift loop that serves only for measuring. Each is followed by a
  // piece of no length at its end, so that this point also occurs as a start although the next
  // piece may begin elsewhere.
  all.loops.emplace_back();
  for (const Strand& strand : strands_)
    for (const Piece& piece : strand.pieces) {
      all.loops.back().pieces.push_back(piece);
      all.loops.back().pieces.push_back({piece.end, piece.end, false, {}, true});
    }
  Drawing whole;
  whole.loops = all.loops;
  const double extent = Extent(whole);
  Sketch sketch;
  // The tolerance grows with the drawing. An extent that is not finite gives 0, and then only ends
  // that coincide are joined.
  Join(kResolution * (std::isfinite(extent) ? extent : 0), sketch);
  if (Failed()) return;
  MakeDrawing(sketch, source_, out_);
}

// The strands that are no loop by themselves, joined end to end.
void Reader::Join(double tolerance, Sketch& sketch) {
  struct End {
    Point at;
    std::size_t strand = 0;
    bool last = false;  // the strand's end, not its start
  };
  std::vector<End> ends;
  for (std::size_t s = 0; s < strands_.size(); ++s) {
    const Strand& strand = strands_[s];
    if (strand.closed) continue;
    ends.push_back({strand.pieces.front().start, s, false});
    ends.push_back({strand.pieces.back().end, s, true});
  }
  // In one order on every system: by x, then y, then the strand and end.
  std::sort(ends.begin(), ends.end(), [](const End& a, const End& b) {
    // The search for partners relies on rising x: it stops at the first end that lies more than
    // the tolerance to the right.
    if (a.at.x != b.at.x) return a.at.x < b.at.x;
    if (a.at.y != b.at.y) return a.at.y < b.at.y;
    return a.strand != b.strand ? a.strand < b.strand : a.last < b.last;
  });
  // Each end's partner: the one other end within the tolerance.
  std::vector<std::size_t> partner(ends.size(), ends.size());
  // `partner` keeps just the last end found, so it means something only where this count is 1.
  std::vector<std::size_t> partners(ends.size(), 0);
  for (std::size_t i = 0; i < ends.size(); ++i)
    for (std::size_t j = i + 1; j < ends.size() && ends[j].at.x - ends[i].at.x <= tolerance; ++j)
      if (Distance(ends[i].at, ends[j].at) <= tolerance) {
        partner[i] = j, partner[j] = i;
        ++partners[i], ++partners[j];
      }
  const auto endName = [&](const End& end) {
    const Strand& strand = strands_[end.strand];
    return strand.name + (strand.pieces.size() > 1 ? std::string(end.last ? ", its last end " : ", its first end ") : ", its end ") +
           PointText(end.at);
  };
  for (std::size_t i = 0; i < ends.size(); ++i) {
    const std::size_t line = strands_[ends[i].strand].line;
    if (partners[i] == 0) {
      // (The nearest end is looked for only for the ends that are listed.)
      if (problems_ >= kMostProblems) {
        // The text is never shown, as the limit is already reached; the call only counts the
        // problem and may add the closing line. It avoids a search through all the ends for each
        // unlisted one.
        Problem(line, "");
        continue;
      }
      double nearest = HUGE_VAL;
      for (std::size_t j = 0; j < ends.size(); ++j)
        if (j != i) nearest = std::min(nearest, Distance(ends[i].at, ends[j].at));
      Problem(line, endName(ends[i]) + " meets no other end: the outline is not closed" +
                        (std::isfinite(nearest) ? " (the nearest end is " + Amount(nearest) + " away, the tolerance " +
                                                      Amount(tolerance) + ")"
                                                : ""));
    } else if (partners[i] > 1) {
      Problem(line, endName(ends[i]) + " meets " + std::to_string(partners[i]) +
                        " other ends: an outline passes through a point once");
    }
  }
  // Past this point each end has exactly one partner and the pairing is mutual, which the walk
  // below depends on. The two ends of one strand may be each other's partner.
  if (Failed()) return;

  // Where each strand's ends lie in `ends`.
  std::vector<std::array<std::size_t, 2>> endOf(strands_.size());
  // For each open strand, the place of its start at [0] and of its end at [1]. The entries of
  // closed strands are not used.
  for (std::size_t i = 0; i < ends.size(); ++i) endOf[ends[i].strand][ends[i].last ? 1 : 0] = i;

  std::size_t gaps = 0;
  double largestGap = 0;
  const auto append = [&](SketchLoop& loop, const Strand& strand, bool backwards) {
    const std::size_t n = strand.pieces.size();
    for (std::size_t k = 0; k < n; ++k) {
      // Walking backwards takes the pieces from last to first and turns each one, so that they
      // still follow end to start.
      const std::size_t j = backwards ? n - 1 - k : k;
      Piece piece = backwards ? Turned(strand.pieces[j]) : strand.pieces[j];
      if (!loop.pieces.empty()) {
        const double gap = Distance(loop.pieces.back().end, piece.start);
        if (gap > 0) ++gaps, largestGap = std::max(largestGap, gap);
        // The piece already in the loop keeps its end and the new one is moved to it, so that
        // consecutive pieces share exactly the same point.
        piece.start = loop.pieces.back().end;
      }
      loop.pieces.push_back(piece);
      loop.lines.push_back(strand.lines[j]);
    }
  };
  std::vector<bool> used(strands_.size(), false);
  std::size_t chains = 0;
  for (std::size_t s = 0; s < strands_.size(); ++s) {
    if (used[s]) continue;
    used[s] = true;
    SketchLoop& loop = sketch.loops.emplace_back();
    if (strands_[s].closed) {
      loop.pieces = strands_[s].pieces;
      loop.lines = strands_[s].lines;
      loop.name = strands_[s].name;
      loop.line = strands_[s].line;
      loop.pieceWord = strands_[s].pieceWord;
      continue;
    }
    ++chains;
    loop.name = "the outline joined from " + strands_[s].name;
    loop.line = strands_[s].line;
    loop.pieceWord = "piece";
    // The first strand is taken as drawn and sets the direction of the whole loop.
    append(loop, strands_[s], false);
    std::size_t end = endOf[s][1];
    for (;;) {
      // From the free end to its partner, on to that strand's other end, and so forth. With A from
      // (0,0) to (1,0), B from (0,1) to (1,0) and C from (0,1) to (0,0), A meets B's last end, B
      // is walked backwards to (0,1), C forwards to (0,0), and there A's start ends the walk.
      const End& meets = ends[partner[end]];
      if (meets.strand == s && !meets.last) break;  // round to the start
      if (used[meets.strand]) break;                // cannot happen: one partner each
      used[meets.strand] = true;
      append(loop, strands_[meets.strand], meets.last);
      // A strand entered at its last end is left at its start, and the other way round.
      end = endOf[meets.strand][meets.last ? 0 : 1];
    }
    // The closing joint.
    const double gap = Distance(loop.pieces.back().end, loop.pieces.front().start);
    if (gap > 0) ++gaps, largestGap = std::max(largestGap, gap);
    // Moves the last end onto the first start, so that the loop closes exactly and not just within
    // the tolerance.
    loop.pieces.back().end = loop.pieces.front().start;
  }
  if (gaps > 0)
    out_.warnings.push_back(source_ + ": " + std::to_string(gaps) + (gaps == 1 ? " gap" : " gaps") +
                            " between the ends of pieces closed, the largest " + Amount(largestGap) +
                            " (the tolerance " + Amount(tolerance) + ")");
}

}  // namespace

// Any problem empties the drawing, so a caller never gets a partial one; the warnings are kept
// beside the problems.
DrawingRead ReadDxf(std::string_view text, const std::string& source) {
  DrawingRead out;
  Reader reader(source, out);
  reader.Read(text);
  if (!out.problems.empty()) out.drawing = {};
  return out;
}

}  // namespace section
