/*
 * Reads a drawn section from text and writes one back. Reading goes in stages: the lines become
 * loops of vertices in metres, the loops become a sketch of pieces, and MakeDrawing makes the
 * result from the sketch. Problems in the lines are gathered rather than stopping at the first,
 * and they end the read before the next stage. Writing puts out one vertex for each piece, or two
 * for a whole circle.
 */
#include "section/section_file.h"

#include <cmath>
#include <vector>

#include "section/shortest_text.h"

namespace section {

namespace {

// How many of the unit make a metre, so coordinates are divided by it: 250 cm is 250 / 100 = 2.5.
// The divisors are exact doubles, so the division rounds only once.
double Metres(Unit unit) {
  switch (unit) {
    case Unit::Metre: return 1;
    case Unit::Centimetre: return 100;
    case Unit::Millimetre: return 1000;
  }
  return 1;
}


// The words are views into `line`, not copies, so the text must outlive them.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t k = 0;
  while (k < line.size()) {
    while (k < line.size() && (line[k] == ' ' || line[k] == '\t')) ++k;
    const std::size_t begin = k;
    while (k < line.size() && line[k] != ' ' && line[k] != '\t') ++k;
    if (k > begin) words.push_back(line.substr(begin, k - begin));
  }
  return words;
}

struct Vertex {
  Point at;
  double bulge = 0;
  std::size_t line = 0;
};

struct ReadLoop {
  Role role = Role::Outline;
  std::string name;
  std::size_t line = 0;
  std::vector<Vertex> vertices;
};

}  // namespace

std::optional<Unit> UnitNamed(std::string_view name) {
  if (name == "m") return Unit::Metre;
  if (name == "cm") return Unit::Centimetre;
  if (name == "mm") return Unit::Millimetre;
  return std::nullopt;
}

std::string_view NameOf(Unit unit) {
  switch (unit) {
    case Unit::Metre: return "m";
    case Unit::Centimetre: return "cm";
    case Unit::Millimetre: return "mm";
  }
  return "m";
}

DrawingRead ReadSectionFile(std::string_view text, const std::string& source, Unit unit) {
  DrawingRead out;
  std::size_t count = 0;
  // Lists the first kMostProblems, then one closing note; `count` runs on so that the note comes
  // only once.
  const auto problem = [&](std::size_t line, const std::string& what) {
    ++count;
    if (count <= kMostProblems) out.problems.push_back(source + ":" + std::to_string(line) + ": " + what);
    else if (count == kMostProblems + 1) out.problems.push_back(source + ": and more problems");
  };
  if (text.size() > kLargestSectionFile) {
    out.problems.push_back(source + ": a section file of more than 64 MiB");
    return out;
  }
  if (text.find('\0') != std::string_view::npos) {
    out.problems.push_back(source + ": not a section file: it holds binary data");
    return out;
  }

  std::vector<ReadLoop> loops;
  std::size_t outlines = 0, holes = 0;
  bool unitStated = false;
  std::size_t lineNumber = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    ++lineNumber;
    // Lines end with LF, CRLF or a lone CR.
    std::size_t end = text.find_first_of("\r\n", at);
    std::size_t next = text.size();
    if (end == std::string_view::npos) end = text.size();
    else next = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    std::string_view line = text.substr(at, end - at);
    at = next;
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    const std::vector<std::string_view> words = Words(line);
    if (words.empty()) continue;

    const std::string_view first = words.front();
    if (first == "unit") {
      // With the unit fixed before any loop, one scale holds for all vertices. An unknown unit
      // leaves `unitStated` false, so a correct line after it is not called a repeat.
      if (words.size() != 2) {
        problem(lineNumber, "`unit` takes one of m, cm, mm");
      } else if (!loops.empty()) {
        problem(lineNumber, "the unit is stated before the first outline");
      } else if (unitStated) {
        problem(lineNumber, "the unit is stated twice");
      } else if (const std::optional<Unit> named = UnitNamed(words[1])) {
        unit = *named;
        unitStated = true;
      } else {
        problem(lineNumber, "unknown unit " + QuotedWord(words[1]) + ": the units are m, cm and mm");
      }
      continue;
    }
    if (first == "outline" || first == "hole") {
      // Extra words are reported but the loop still begins, so its vertices are not reported as
      // strays too.
      if (words.size() != 1) problem(lineNumber, "`" + std::string(first) + "` stands alone on its line");
      ReadLoop& loop = loops.emplace_back();
      loop.role = first == "hole" ? Role::Hole : Role::Outline;
      loop.name = std::string(first) + " " + std::to_string(first == "hole" ? ++holes : ++outlines);
      loop.line = lineNumber;
      continue;
    }
    if (loops.empty()) {
      problem(lineNumber, "a vertex before the first `outline`, or an unknown word " + QuotedWord(first));
      continue;
    }
    if (words.size() > 3) {
      problem(lineNumber, "a vertex is `x y` or `x y bulge`, not " + std::to_string(words.size()) + " words");
      continue;
    }
    if (words.size() < 2) {
      problem(lineNumber, "a vertex needs x and y, not only " + QuotedWord(first));
      continue;
    }
    // The first bad word stops the reading of the line, and the size check below then drops it:
    // one message a line.
    std::vector<double> numbers;
    for (const std::string_view word : words) {
      const std::optional<double> number = ReadDecimal(word);
      if (!number) {
        problem(lineNumber, QuotedWord(word) + " is not a number (or not finite, or beyond ±1e300)");
        break;
      }
      numbers.push_back(*number);
    }
    if (numbers.size() != words.size()) continue;
    const double scale = Metres(unit);
    // The bulge is a ratio and is not scaled: `1200 0 1` in mm gives (1.2, 0) with bulge 1.
    Vertex vertex{{numbers[0] / scale, numbers[1] / scale}, numbers.size() == 3 ? numbers[2] : 0, lineNumber};
    ReadLoop& loop = loops.back();
    if (!(std::fabs(vertex.bulge) < kLargestBulge))
      problem(lineNumber, loop.name + ", vertex " + std::to_string(loop.vertices.size() + 1) +
                              ": an impossible bulge " + QuotedWord(words[2]) +
                              " (its size must stay below 1e8; a whole circle is two arcs of bulge 1)");
    // Kept even with an impossible bulge, so that this does not shift the vertex numbers in later
    // messages.
    loop.vertices.push_back(vertex);
  }
  if (!out.problems.empty()) return out;

  Sketch sketch;
  for (ReadLoop& loop : loops) {
    // Compared exactly, after scaling. Of 0 0, 1 0, 1 1, 0 0 three vertices stay, and the piece
    // from (1, 1) closes the loop; the repeat would add a piece of no length.
    std::vector<Vertex>& v = loop.vertices;
    // A last vertex that repeats the first closes the loop as the loop does itself.
    if (v.size() > 1 && v.back().at.x == v.front().at.x && v.back().at.y == v.front().at.y && v.back().bulge == 0)
      v.pop_back();
    SketchLoop& sketched = sketch.loops.emplace_back();
    sketched.role = loop.role;
    sketched.name = loop.name;
    sketched.line = loop.line;
    if (v.empty()) {
      problem(loop.line, loop.name + " has no vertices");
      continue;
    }
    // `pieces` and `lines` stay in step, index for index. The remainder closes the loop: of 3
    // vertices, k = 2 ends at 3 % 3 = 0.
    for (std::size_t k = 0; k < v.size(); ++k) {
      sketched.pieces.push_back(PieceWithBulge(v[k].at, v[(k + 1) % v.size()].at, v[k].bulge));
      sketched.lines.push_back(v[k].line);
    }
  }
  if (!out.problems.empty()) return out;
  MakeDrawing(sketch, source, out);
  return out;
}

std::string WriteSectionFile(const Drawing& drawing, std::string_view comment) {
  std::string text;
  if (!comment.empty()) {
    text += "# ";
    // A line break would end the comment and let the rest be read as data.
    for (const char c : comment) text += c == '\n' || c == '\r' ? ' ' : c;
    text += '\n';
  }
  text += "unit m\n";
  for (const Loop& loop : drawing.loops) {
    text += SignedArea(loop) < 0 ? "hole\n" : "outline\n";
    const auto vertex = [&text](Point p, double bulge) {
      text += ShortestText(p.x);
      text += ' ';
      text += ShortestText(p.y);
      if (bulge != 0) {
        text += ' ';
        text += ShortestText(bulge);
      }
      text += '\n';
    };
    for (const Piece& piece : loop.pieces) {
      // Start and end coincide, so no single bulge between them could give the circle. Centre
      // (0.6, 0.4) and start (0.6, 0.25) give the opposite point (0.6, 0.55).
      if (piece.arc && piece.start.x == piece.end.x && piece.start.y == piece.end.y) {
        // A whole turn: two half circles, through the point opposite the start.
        const Point opposite{2 * piece.centre.x - piece.start.x, 2 * piece.centre.y - piece.start.y};
        const double half = piece.counterClockwise ? 1 : -1;
        vertex(piece.start, half);
        vertex(opposite, half);
        continue;
      }
      // The piece's end is not written: the next vertex stands for it, or the first one when the
      // loop closes.
      vertex(piece.start, BulgeOf(piece));
    }
  }
  return text;
}

}  // namespace section
