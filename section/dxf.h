#pragma once
// Sections from DXF, the drawing exchange format of CAD programs: the
// ASCII form, as AutoCAD, LibreCAD, FreeCAD, QCAD and others write it (a
// group code on one line, its value on the next). What is read, from the
// ENTITIES section (docs/section-files.md has the whole list):
//   - LWPOLYLINE, and POLYLINE with its VERTEX entities up to SEQEND, with
//     bulges (42) for arcs: a closed one (flag 1) is a loop;
//   - LINE and ARC, and polylines that are not closed: joined end to end
//     into loops where their ends meet within the drawing's tolerance
//     (outline.h); a gap that is not exactly zero is closed and said so in
//     a warning with the largest gap; an end that meets no other is an
//     outline that is not closed, and the message says how far the nearest
//     end is;
//   - CIRCLE, a loop of its own.
// Which loops are holes follows from their nesting. $INSUNITS in the
// HEADER gives the unit: 1 inches, 2 feet, 4 mm, 5 cm, 6 m, 14 dm; missing,
// 0 (unitless) or another: metres, with a warning. Entities of other kinds
// that draw curves (SPLINE, ELLIPSE, INSERT of a block, ...) are not read,
// and a warning names them; texts, dimensions and hatches are passed over.
// The entities must lie in the x-y plane (extrusion (0, 0, ±1); −1, the
// mirrored plane that some programs write, is mirrored back).

#include <string>
#include <string_view>

#include "section/outline.h"

namespace section {

inline constexpr std::size_t kLargestDxfFile = std::size_t{256} << 20;

// Reads `text` (the whole file). `source` names it in the messages.
DrawingRead ReadDxf(std::string_view text, const std::string& source);

}  // namespace section
