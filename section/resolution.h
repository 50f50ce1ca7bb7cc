#pragma once
// The drawing's resolution: the one tolerance of a drawing, relative to its
// extent. Pieces of a section closer than kResolution × its extent (a gap, a
// wall, a step between two edges, a straight part, an arc's radius) are
// below what the section's numbers can tell apart from touching: such a
// drawing is refused with a message instead of being filled, dropped or
// merged silently. Everything drawn at or above it is meshed as drawn.
//
// 1e-9: a double has 15.9 significant digits, so a feature of 1e-9 of
// the extent still has 6 digits of its own in coordinates measured across
// the section, and the mesh resolves it (the tests close a cell's gap down
// to it).

#include <string>

#include "section/drawing.h"

namespace section {

inline constexpr double kResolution = 1e-9;

// The extent of the drawing's loops: the larger side of the box round them.
double Extent(const Drawing& drawing);

// Empty when every part of the drawing is at least kResolution × its extent
// from every part it does not touch, and every arc's radius at least that;
// otherwise one line, e.g.
//   parts of the section lie 2.5e-10 m apart near (0.25, 0.6) m: below the drawing's resolution, 1e-9 of its extent 0.7 m
// Amounts are written with `decimalPoint`.
std::string ResolutionProblem(const Drawing& drawing, char32_t decimalPoint = U'.');

}  // namespace section
