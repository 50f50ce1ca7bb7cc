#pragma once
// The torsion solver's mesher: quadrilaterals from a drawing's boundary
// loops alone, whatever section they describe.
//
// 1. The loops' pieces are cut where the mesh needs points: arcs into parts
//    of at most kLargestArcAngle, and each part further while its sagitta is
//    more than a quarter of its distance to the rest of the drawing (so that
//    no element across a thin crown folds); every piece towards the
//    drawing's other vertices, each part at most kSizeRatio times its
//    distance to the nearest of them (elements grow geometrically from the
//    ends of thin walls and stay long along them, never shrunk to the wall's
//    thickness); and at every corner geometric layers kCornerRatio apart,
//    kCornerLayers of them at a re-entrant corner, where the stress varies as
//    r^(π/ω − 1), with rings of interior points at the same radii; round the
//    end of a thin gap (a short piece between two re-entrant corners) rings
//    kGapRatio apart from the wall beyond down to the gap's width, the two
//    corners graded as one crack tip (and kGapCornerLayers each inside).
// 2. A constrained Delaunay triangulation of those points (the CDT library,
//    with Shewchuk's robust predicates) keeps every cut piece as an edge and
//    drops what lies outside the material and in its holes.
// 3. Each triangle becomes three quadrilaterals (a corner, the midpoints of
//    its two sides, the centroid): convex, and the affine images of one
//    shape, so that the quadrature is equally accurate on every one however
//    thin the triangle. A side on an arc is that arc, exactly: the elements'
//    maps blend it (Gordon-Hall).
// The mesh's connectivity (which corner is which vertex) comes from the
// triangulation, not from comparing coordinates.
//
// Coordinates are those of the drawing; the mesh's size is the largest
// extent of the loops.

#include "section/drawing.h"
#include "section/torsion_mesh.h"

namespace section::torsion {

inline constexpr double kLargestArcAngle = 0.5235987755982988;  // π/6
inline constexpr double kSizeRatio = 1.0;
// The rings round the end of a thin gap, as one crack tip: about this ratio
// apart; and the layers of the gap's two corners, inside the rings (two, not
// kCornerLayers: a third layer there narrows the bracket by 1 % at most).
inline constexpr double kGapRatio = 0.3;
inline constexpr int kGapCornerLayers = 2;

// Level 0 is the mesher's own mesh; each level above halves every element in
// both directions. Throws std::invalid_argument when the loops make no mesh
// (none, a non-finite coordinate, an arc whose radius is not a positive
// number) and std::logic_error when the triangulation fails.
Mesh MeshLoops(const Drawing& drawing, int level);

}  // namespace section::torsion
