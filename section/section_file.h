#pragma once
// The section file: a drawn section as text, typed by hand or written by the
// program (docs/section-files.md is its manual). One or more closed loops,
// each a list of vertices, one a line; an arc from a vertex to the next is
// that vertex's bulge, as CAD polylines give it. Coordinates in metres,
// unless a `unit` line says cm or mm.
//
//   # a 1.2 m × 0.8 m rectangle with rounded top corners, a 0.3 m hole
//   unit m
//   outline
//   0 0
//   1.2 0
//   1.2 0.7 0.41421356237309503   # x y bulge: a quarter circle to the next
//   1.1 0.8
//   0.1 0.8 0.41421356237309503
//   0 0.7
//   hole
//   0.6 0.25 1                    # two half circles: a circle
//   0.6 0.55 1
//
// - `#` begins a comment, to the end of the line; blank lines are ignored.
// - `unit m`, `unit cm` or `unit mm`: at most once, before the first loop.
// - `outline` begins the outer boundary of a piece of material, `hole` the
//   boundary of a hole in one; the lines after it are its vertices, `x y` or
//   `x y bulge`. The loop closes by itself from its last vertex to its first
//   (a last vertex that repeats the first exactly is the same closure).
// - The bulge b is the tangent of a quarter of the angle the arc turns
//   through, positive counter-clockwise: 0 a straight segment (the default),
//   1 a half circle, tan(22.5°) = 0.41421356237309503 a quarter circle.
// - Either direction of a loop is fine: the program turns it.
// The drawing then passes the checks of outline.h.

#include <optional>
#include <string>
#include <string_view>

#include "section/drawing.h"
#include "section/outline.h"

namespace section {

// The units a file can state, with their size in metres.
enum class Unit { Metre, Centimetre, Millimetre };
std::optional<Unit> UnitNamed(std::string_view name);  // "m", "cm", "mm"
std::string_view NameOf(Unit unit);

// Reads `text` (the whole file) as a section file. `source` names it in the
// messages ("girder.sec:12: ..."); `unit` is the unit of a file without a
// unit line. A file longer than kLargestSectionFile is refused unread.
inline constexpr std::size_t kLargestSectionFile = std::size_t{64} << 20;
DrawingRead ReadSectionFile(std::string_view text, const std::string& source, Unit unit = Unit::Metre);

// The drawing as a section file in metres, which ReadSectionFile reads back
// to the same loops: every coordinate and bulge as its shortest round-trip
// text, and `comment` (one line or none) at the top. A loop's first line says
// whether it is an outline or a hole, by its direction; an arc of a whole
// turn is written as two halves.
std::string WriteSectionFile(const Drawing& drawing, std::string_view comment = {});

}  // namespace section
