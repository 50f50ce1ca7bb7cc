// The torsion solver's elements, each path against another on one element:
// the stiffness of a triangle's quadrilateral from the reference's three
// matrices against the same element's map integrated point by point, an
// axis-parallel rectangle's exact stiffness against its map's, and the
// condensation against the Schur complement formed directly.

#include "section/torsion_element.h"

#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <string>

namespace section::torsion {
namespace {

// The largest entry of a − b over the largest of a.
double Difference(const Matrix& a, const Matrix& b) { return (a - b).cwiseAbs().maxCoeff() / a.cwiseAbs().maxCoeff(); }

// The quadrilateral at corner `corner` of a triangle, as the mesher makes it:
// the reference block (the corner, the sides' midpoints, the centroid in the
// coordinates of the two sides) mapped by the corner and its two sides.
Mesh TriangleQuad(Point a, Point b, Point c) {
  Mesh mesh;
  const Point r00{0, 0}, r10{0.5, 0}, r11{1.0 / 3, 1.0 / 3}, r01{0, 0.5};
  mesh.blocks.push_back({{Curve::Segment(r00, r10), Curve::Segment(r10, r11), Curve::Segment(r01, r11),
                          Curve::Segment(r00, r01)}});
  mesh.affines.push_back({a, b.x - a.x, c.x - a.x, b.y - a.y, c.y - a.y});
  mesh.elements.push_back({0, 0, 1, 0, 1, false, 0});
  return mesh;
}

TEST(TorsionElement, AffineStiffnessIsTheMapsStiffness) {
  const struct {
    const char* name;
    Point a, b, c;
  } triangles[] = {
      {"right triangle", {0, 0}, {1, 0}, {0, 1}},
      {"skewed, away from the origin", {3.5, -2}, {4.25, -1.5}, {3.25, -0.75}},
      {"a sliver 1:1000", {0, 0}, {1, 0}, {0.5, 0.001}},
  };
  for (const auto& t : triangles)
    for (const int p : {2, 4, 6}) {
      SCOPED_TRACE(std::string(t.name) + ", degree " + std::to_string(p));
      const Mesh mesh = TriangleQuad(t.a, t.b, t.c);
      // The element's own map, point by point, at a rule far beyond the degree.
      const Basis1D basis = MakeBasis(p, 3 * p + 16);
      const Matrix byMap = StiffnessOf(GeometryOf(mesh, mesh.elements[0], basis.points, basis.weights), basis);
      Element reference = mesh.elements[0];
      reference.affine = -1;
      const Basis1D fine = MakeBasis(p, ReferencePoints(p));
      const Matrix byReference =
          AffineStiffness(ReferenceOf(GeometryOf(mesh, reference, fine.points, fine.weights), fine), mesh.affines[0]);
      EXPECT_LE(Difference(byMap, byReference), 1e-12);
    }
}

TEST(TorsionElement, RectangleStiffnessIsTheMapsStiffness) {
  for (const auto& [hx, hy] : {std::pair{1.0, 1.0}, std::pair{0.25, 3.0}, std::pair{1e-3, 2.0}})
    for (const int p : {2, 5, 8}) {
      SCOPED_TRACE(std::to_string(hx) + " x " + std::to_string(hy) + ", degree " + std::to_string(p));
      Mesh mesh;
      const Point a{-1, 2}, b{-1 + hx, 2}, c{-1 + hx, 2 + hy}, d{-1, 2 + hy};
      mesh.blocks.push_back({{Curve::Segment(a, b), Curve::Segment(b, c), Curve::Segment(d, c), Curve::Segment(a, d)}});
      mesh.elements.push_back({0, 0, 1, 0, 1, false, -1});
      const Basis1D basis = MakeBasis(p, p + 1);
      const Matrix byMap = StiffnessOf(GeometryOf(mesh, mesh.elements[0], basis.points, basis.weights), basis);
      EXPECT_LE(Difference(byMap, RectangleStiffness(hx, hy, basis)), 1e-13);
    }
}

TEST(TorsionElement, CondensationIsTheSchurComplement) {
  const Mesh mesh = TriangleQuad({0, 0}, {2, 0.5}, {0.5, 1.5});
  const int p = 5, n = p + 1;
  const Basis1D basis = MakeBasis(p, 12);
  const Matrix K = StiffnessOf(GeometryOf(mesh, mesh.elements[0], basis.points, basis.weights), basis);
  std::vector<int> interior, exterior;
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) (i == 0 || j == 0 || i == p || j == p ? exterior : interior).push_back(i + n * j);
  const auto pick = [&K](const std::vector<int>& rows, const std::vector<int>& columns) {
    Matrix m(static_cast<Eigen::Index>(rows.size()), static_cast<Eigen::Index>(columns.size()));
    for (std::size_t r = 0; r < rows.size(); ++r)
      for (std::size_t c = 0; c < columns.size(); ++c) m(static_cast<Eigen::Index>(r), static_cast<Eigen::Index>(c)) = K(rows[r], columns[c]);
    return m;
  };
  const Matrix schur = pick(exterior, exterior) - pick(exterior, interior) * pick(interior, interior).ldlt().solve(pick(interior, exterior));
  EXPECT_LE(Difference(schur, Condense(K, interior, exterior)->S), 1e-12);
}

}  // namespace
}  // namespace section::torsion
