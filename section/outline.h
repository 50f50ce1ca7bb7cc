#pragma once
// From loops of pieces as a reader found them to a drawing (drawing.h): the
// checks that every drawn section must pass, the orientation and the roles of
// the loops. The section-file reader (section_file.h) and the DXF reader
// (dxf.h) each gather their loops into a Sketch and hand it here, so a
// drawing from either is the same `Drawing` with `loops` filled and
// `shape == Shape::Drawn`, and every check and message is written once.
//
// The tolerance of a drawing is its resolution (resolution.h): kResolution
// times its extent. Two points closer than that are one point; two pieces
// closer than that touch. Here and in the DXF reader's joining of LINE and
// ARC ends it is applied to what a file holds; the resolution's own check
// then refuses what a drawing brings closer than that (draw.cpp).
//
// The checks, each failure one line naming the place (see
// docs/section-files.md for the list):
//   - a zero-length piece (two vertices closer than the tolerance);
//   - a loop that encloses no area;
//   - two pieces that cross, touch or overlap (of one loop or of two), found
//     by a sweep over the pieces' boxes in x, so the work grows as n log n
//     for n pieces and not as n²;
//   - a hole (a loop the file declares a hole) that does not lie in
//     material, an outline that lies in material;
//   - nothing to compute.
// Then each loop is turned so that the material lies on its left: outer
// boundaries counter-clockwise, the boundaries of holes clockwise, which
// loop bounds a hole following from the nesting (a loop inside an odd number
// of others bounds a hole), whatever the direction it was drawn in.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "section/drawing.h"
#include "section/resolution.h"

namespace section {

// The coordinates a drawing takes: beyond 1e100 m their squares and products
// (1e200, 1e400) leave the range of a double.
inline constexpr double kLargestCoordinate = 1e100;

// The largest bulge taken (PieceWithBulge): an arc of bulge 1e8 turns to
// within 4e-8 radians of a whole circle, of a radius 2.5e7 times its chord.
// Beyond it the arc is no drawing's intent; a circle is two arcs of bulge 1.
inline constexpr double kLargestBulge = 1e8;

// What the file says a loop is.
enum class Role {
  Either,   // its nesting decides (DXF)
  Outline,  // the outer boundary of material
  Hole,     // the boundary of a hole in material
};

struct SketchLoop {
  // Closed: each piece's end is the next one's start, the last piece's end
  // the first one's start.
  std::vector<Piece> pieces;
  // Where each piece was read: the line of the file.
  std::vector<std::size_t> lines;
  Role role = Role::Either;
  // The loop and its pieces in messages: "outline 2", "vertex"; the line
  // that begins the loop (0: its first piece's).
  std::string name;
  std::size_t line = 0;
  std::string pieceWord = "vertex";
};

struct Sketch {
  std::vector<SketchLoop> loops;
};

// A drawing read from a file, or the problems that kept it from being made.
struct DrawingRead {
  Drawing drawing;                     // empty unless ok()
  std::vector<std::string> problems;   // one line each
  std::vector<std::string> warnings;   // said, and the drawing made anyway
  bool ok() const { return problems.empty(); }
};

// The problems are prefixed with `source` (the file's name as it should
// appear) and the line: "girder.sec:12: outline 2, vertex 3: ...". At most
// kMostProblems are listed, the last saying how many more there were.
inline constexpr std::size_t kMostProblems = 20;
void MakeDrawing(const Sketch& sketch, const std::string& source, DrawingRead& out);

// The signed area of one loop: positive counter-clockwise.
double SignedArea(const Loop& loop);

// The loop run the other way round.
Loop Reversed(const Loop& loop);

// The arc from `start` to `end` whose bulge is `bulge` (the tangent of a
// quarter of the angle it turns through, positive counter-clockwise, as the
// CAD polylines write it): 1 a half circle, 0 a straight segment.
Piece PieceWithBulge(Point start, Point end, double bulge);

// The bulge of a piece (0 for a segment); an arc of a full turn has none
// and gives NaN.
double BulgeOf(const Piece& piece);

// A word of a file as a message quotes it: printable ASCII and UTF-8 as they
// are, every other byte (and the quote and backslash) as \xHH, at most 40
// bytes and "..." after them: "ab\tc" -> 'ab\x09c'.
std::string QuotedWord(std::string_view word);

}  // namespace section
