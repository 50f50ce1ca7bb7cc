#include "section/torsion_fem.h"

#include <Eigen/Cholesky>
#include <Eigen/Dense>
#include <Eigen/OrderingMethods>
#include <Eigen/SparseCholesky>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "section/portable_math.h"
#include "section/torsion_element.h"

namespace section::torsion {

namespace {

// ---- The mesh's topology --------------------------------------------------------------------

struct Topology {
  int vertices = 0, edges = 0;
  std::vector<std::array<int, 4>> elementVertices;  // corners (-1,-1), (1,-1), (1,1), (-1,1)
  std::vector<std::array<int, 4>> elementEdges;     // bottom, right, top, left
  std::vector<std::array<int, 2>> edgeVertices;     // smaller vertex first
  std::vector<int> edgeUses;
};

// The element's sides as pairs of corners, each in the direction of its
// local coordinate.
constexpr int kSideCorners[4][2] = {{0, 1}, {1, 2}, {3, 2}, {0, 3}};

Topology TopologyOf(const Mesh& mesh) {
  Topology topology;
  const std::size_t n = mesh.elements.size();
  std::vector<std::array<Point, 4>> corners(n);
  double shortest = INFINITY;
  for (std::size_t e = 0; e < n; ++e) {
    const Element& element = mesh.elements[e];
    corners[e] = {mesh.At(element, -1, -1), mesh.At(element, 1, -1), mesh.At(element, 1, 1), mesh.At(element, -1, 1)};
    for (const auto& side : kSideCorners) {
      const Point a = corners[e][static_cast<std::size_t>(side[0])], b = corners[e][static_cast<std::size_t>(side[1])];
      shortest = std::min(shortest, portable::Hypot(b.x - a.x, b.y - a.y));
    }
  }
  if (!(shortest > 0)) throw std::logic_error("the torsion mesh has an element side of no length");
  const bool numbered = !mesh.corners.empty();
  if (numbered && mesh.corners.size() != n) throw std::logic_error("the torsion mesh numbers some elements only");
  // Corners that coincide to a millionth of the shortest side are one vertex.
  const double tolerance = std::max(1e-6 * shortest, 1e-15 * mesh.size);
  std::map<std::pair<std::int64_t, std::int64_t>, std::vector<int>> cells;
  std::vector<Point> vertices;
  const auto vertexAt = [&](Point p) {
    const auto cx = static_cast<std::int64_t>(std::floor(p.x / tolerance)),
               cy = static_cast<std::int64_t>(std::floor(p.y / tolerance));
    for (std::int64_t dx = -1; dx <= 1; ++dx)
      for (std::int64_t dy = -1; dy <= 1; ++dy) {
        const auto found = cells.find({cx + dx, cy + dy});
        if (found == cells.end()) continue;
        for (const int v : found->second) {
          const Point q = vertices[static_cast<std::size_t>(v)];
          if (std::fabs(q.x - p.x) <= tolerance && std::fabs(q.y - p.y) <= tolerance) return v;
        }
      }
    const int v = static_cast<int>(vertices.size());
    vertices.push_back(p);
    cells[{cx, cy}].push_back(v);
    return v;
  };
  std::map<std::pair<int, int>, int> edges;
  topology.elementVertices.resize(n);
  topology.elementEdges.resize(n);
  for (std::size_t e = 0; e < n; ++e) {
    for (std::size_t c = 0; c < 4; ++c)
      topology.elementVertices[e][c] = numbered ? mesh.corners[e][c] : vertexAt(corners[e][c]);
    for (std::size_t s = 0; s < 4; ++s) {
      const int a = topology.elementVertices[e][static_cast<std::size_t>(kSideCorners[s][0])];
      const int b = topology.elementVertices[e][static_cast<std::size_t>(kSideCorners[s][1])];
      if (a == b) throw std::logic_error("the torsion mesh has a degenerate element");
      const std::pair<int, int> key{std::min(a, b), std::max(a, b)};
      auto [at, added] = edges.try_emplace(key, static_cast<int>(topology.edgeVertices.size()));
      if (added) {
        topology.edgeVertices.push_back({key.first, key.second});
        topology.edgeUses.push_back(0);
      }
      if (++topology.edgeUses[static_cast<std::size_t>(at->second)] > 2)
        throw std::logic_error("the torsion mesh has a side shared by more than two elements");
      topology.elementEdges[e][s] = at->second;
    }
  }
  topology.vertices = numbered ? mesh.vertexCount : static_cast<int>(vertices.size());
  topology.edges = static_cast<int>(topology.edgeVertices.size());
  return topology;
}

// ---- One degree p: the nodes, the element integrals -------------------------------------

// Local node (i, j), i along xi, is i + (p + 1) j. The global nodes on
// element sides: the vertices, then p - 1 per edge from its smaller vertex.
struct Space {
  int p = 0;
  int sideNodes = 0;                       // global nodes (vertices and edges)
  std::vector<std::vector<int>> exterior;  // per element: global node of each exterior local node
  std::vector<int> exteriorLocal;          // the exterior local nodes, in that order
  std::vector<int> interiorLocal;
};

Space SpaceOf(const Topology& topology, std::size_t elements, int p) {
  Space space;
  space.p = p;
  const int n = p + 1;
  space.sideNodes = topology.vertices + topology.edges * (p - 1);
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i)
      (i == 0 || j == 0 || i == p || j == p ? space.exteriorLocal : space.interiorLocal).push_back(i + n * j);
  space.exterior.resize(elements);
  for (std::size_t e = 0; e < elements; ++e) {
    std::vector<int>& global = space.exterior[e];
    for (const int local : space.exteriorLocal) {
      const int i = local % n, j = local / n;
      const auto corner = [&](int c) { return topology.elementVertices[e][static_cast<std::size_t>(c)]; };
      int node = -1;
      if (i == 0 && j == 0) node = corner(0);
      else if (i == p && j == 0) node = corner(1);
      else if (i == p && j == p) node = corner(2);
      else if (i == 0 && j == p) node = corner(3);
      else {
        const int side = j == 0 ? 0 : i == p ? 1 : j == p ? 2 : 3;
        const int k = side == 0 || side == 2 ? i : j;  // position from the side's first corner
        const int edge = topology.elementEdges[e][static_cast<std::size_t>(side)];
        const bool forward = corner(kSideCorners[side][0]) == topology.edgeVertices[static_cast<std::size_t>(edge)][0];
        node = topology.vertices + edge * (p - 1) + (forward ? k : p - k) - 1;
      }
      global.push_back(node);
    }
  }
  return space;
}

// The order in which the sparse factorisation eliminates the side nodes,
// one for every degree and both formulations: Eigen's approximate minimum
// degree ordering of the mesh's vertices and edges (an edge stands for its
// p - 1 nodes, which the nodal ordering would take together anyway, as
// nodes of one clique each), two of them adjacent where they belong to one
// element; each element's condensed matrix couples all its side nodes.
std::vector<int> EliminationOrder(const Topology& topology) {
  const int groups = topology.vertices + topology.edges;
  std::vector<Eigen::Triplet<double>> triplets;
  triplets.reserve(topology.elementVertices.size() * 64);
  for (std::size_t e = 0; e < topology.elementVertices.size(); ++e) {
    std::array<int, 8> members{};
    for (std::size_t k = 0; k < 4; ++k) {
      members[k] = topology.elementVertices[e][k];
      members[4 + k] = topology.vertices + topology.elementEdges[e][k];
    }
    for (const int a : members)
      for (const int b : members) triplets.emplace_back(a, b, 1.0);
  }
  Eigen::SparseMatrix<double, Eigen::ColMajor, int> pattern(groups, groups);
  pattern.setFromTriplets(triplets.begin(), triplets.end());
  Eigen::PermutationMatrix<Eigen::Dynamic, Eigen::Dynamic, int> permutation;
  Eigen::internal::minimum_degree_ordering(pattern, permutation);
  return {permutation.indices().data(), permutation.indices().data() + groups};
}

// Eigen's SimplicialLDLT of a matrix whose upper triangle is given already
// in the order of elimination: factored as it stands, without the two
// copies (the whole symmetric matrix, then its permuted upper triangle) its
// ordering step makes even for the natural order.
struct PreorderedLDLT : Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Upper, Eigen::NaturalOrdering<int>> {
  explicit PreorderedLDLT(const Eigen::SparseMatrix<double>& upper) {
    analyzePattern_preordered(upper, true);
    factorize_preordered<true>(upper);
  }
};

// An element's values after condensation onto its exterior nodes.
struct Condensed {
  std::shared_ptr<const Shape> shape;
  Vector loadE;         // condensed int N, exterior nodes
  Vector warpE;         // condensed int grad N . (y, -x), exterior nodes
  double selfLoad = 0;  // b_I K_II^-1 b_I, the interior's own share of the functional
  Vector warpY;         // L^-1 warp_I, for the interior's values
  Vector loadY;         // L^-1 b_I, for the stress function's interior values (ElementGaps)
  // Where the flexure functions are asked for: their loads about the
  // origin, condensed (exterior) and L^-1 of the interior's, and L^-1 load_I,
  // which moves the first to the centroid once it is known.
  std::array<Vector, 2> flexE, flexY;
  Vector loadI;
};

// One degree's solve on a mesh, in its steps: the elements condensed
// (CondenseElements), the boundaries found and the stress function's
// unknowns numbered (NumberUnknowns), then each bound from its own solve
// (LowerBound, UpperBound).
class DegreeSolve {
 public:
  DegreeSolve(const Mesh& ofMesh, const Topology& ofTopology, const std::vector<int>& eliminationOrder, double x0,
              double y0, std::map<int, std::vector<ElementGeometry>>& kept, int degree)
      : mesh(ofMesh), topology(ofTopology), order(eliminationOrder), elements(ofMesh.elements.size()),
        space(SpaceOf(ofTopology, elements, degree)), p(degree), n(degree + 1),
        nE(static_cast<Eigen::Index>(space.exteriorLocal.size())), nI(static_cast<Eigen::Index>(space.interiorLocal.size())),
        originX(x0), originY(y0), relative(elements, 0), edgeArea(static_cast<std::size_t>(ofTopology.edges), 0),
        condensed(elements) {
    // The maps at the rules this degree uses, the others dropped.
    for (const Element& element : mesh.elements) {
      const int points = RulePoints(element, p);
      if (geometry.count(points)) continue;
      auto found = kept.find(points);
      geometry[points] = found != kept.end() ? std::move(found->second) : std::vector<ElementGeometry>(elements);
    }
    kept.clear();
  }

  // The maps kept for the next degree.
  std::map<int, std::vector<ElementGeometry>> TakeGeometry() { return std::move(geometry); }

  int Unknowns() const { return count + static_cast<int>(elements * static_cast<std::size_t>(nI)); }

  // The flexure functions' loads and the warping sums too, for Poisson's
  // ratio nu; before CondenseElements.
  void AskFlexure(double nu) { flexure = nu / (1 + nu); }

  // Each element's stiffness condensed onto its sides with its loads, and
  // the boundary edges' shares of the areas they enclose.
  void CondenseElements() {
    std::map<std::array<double, 5>, std::shared_ptr<const Shape>> shapes;
    std::map<std::array<double, 5>, Reference> references;  // by the reference block and part of it
    // Storage kept from element to element.
    Vector load(n * n), warp(n * n), wy, wx, warpXi, warpEta, loadY(nI);
    Matrix rowSum;
    for (std::size_t e = 0; e < elements; ++e) {
      const Element& element = mesh.elements[e];
      const Basis1D& basis = basisFor(RulePoints(element, p));
      const ElementGeometry& rule = geometryOf(e);
      relative[e] = rule.relative;
      const double orientation = rule.orientation;
      // The stiffness by the element's kind; rectangles of one shape share it.
      std::shared_ptr<const Shape> own;
      std::shared_ptr<const Shape>* shared = &own;
      double hx = 0, hy = 0;
      if (element.rectangle) {
        const Point a = mesh.At(element, -1, -1), b = mesh.At(element, 1, 1);
        hx = std::fabs(b.x - a.x), hy = std::fabs(b.y - a.y);
        shared = &shapes[{0, hy / hx, hx / hy, 0, 0}];
      }
      if (!*shared) {
        Matrix K;
        if (element.rectangle) {
          K = RectangleStiffness(hx, hy, basis);
        } else if (element.affine >= 0) {
          const std::array<double, 5> part{static_cast<double>(element.block), element.u0, element.u1, element.v0,
                                           element.v1};
          auto found = references.find(part);
          if (found == references.end()) {
            Element unmapped = element;
            unmapped.affine = -1;
            const Basis1D& fine = basisFor(ReferencePoints(p));
            found = references.emplace(part, ReferenceOf(GeometryOf(mesh, unmapped, fine.points, fine.weights), fine)).first;
          }
          K = AffineStiffness(found->second, mesh.affines[static_cast<std::size_t>(element.affine)]);
        } else {
          K = StiffnessOf(rule, basis);
        }
        *shared = Condense(K, space.interiorLocal, space.exteriorLocal);
      }
      const Shape& shape = **shared;

      // The loads: int N, and int grad N . (y, -x) = int (a wy - c wx) dN/dxi
      // + (b wy - d wx) dN/deta with wy = w (y - y0), wx = w (x - x0).
      load.setZero(), warp.setZero();
      AddTensorSum(rule.weight, basis.value, basis.value, load, rowSum);
      wy = rule.weight.cwiseProduct((rule.y.array() - originY).matrix());
      wx = rule.weight.cwiseProduct((rule.x.array() - originX).matrix());
      warpXi = rule.a.cwiseProduct(wy) - rule.c.cwiseProduct(wx);
      warpEta = rule.b.cwiseProduct(wy) - rule.d.cwiseProduct(wx);
      AddTensorSum(warpXi, basis.derivative, basis.value, warp, rowSum);
      AddTensorSum(warpEta, basis.value, basis.derivative, warp, rowSum);

      // The loads condensed: b_E - Y^T L^-1 b_I.
      Condensed& c = condensed[e];
      c.shape = *shared;
      c.warpY.resize(nI);
      for (Eigen::Index r = 0; r < nI; ++r) {
        loadY(r) = load(space.interiorLocal[static_cast<std::size_t>(r)]);
        c.warpY(r) = warp(space.interiorLocal[static_cast<std::size_t>(r)]);
      }
      ForwardSolve(shape.L, loadY.data());
      ForwardSolve(shape.L, c.warpY.data());
      c.loadE.resize(nE), c.warpE.resize(nE);
      for (Eigen::Index r = 0; r < nE; ++r) {
        double sumLoad = load(space.exteriorLocal[static_cast<std::size_t>(r)]);
        double sumWarp = warp(space.exteriorLocal[static_cast<std::size_t>(r)]);
        for (Eigen::Index k = 0; k < nI; ++k) {
          sumLoad -= shape.Y(k, r) * loadY(k);
          sumWarp -= shape.Y(k, r) * c.warpY(k);
        }
        c.loadE(r) = sumLoad, c.warpE(r) = sumWarp;
      }
      c.selfLoad = loadY.squaredNorm();
      if (keepSolutions) c.loadY = loadY;
      if (flexure) CondenseFlexure(rule, basis, shape, c, loadY);

      // The boundary edges' share of the enclosed areas.
      for (std::size_t s = 0; s < 4; ++s) {
        const int edge = topology.elementEdges[e][s];
        if (topology.edgeUses[static_cast<std::size_t>(edge)] != 1) continue;
        // The side as a path in the element's counter-clockwise sense (for a
        // positive Jacobian): bottom and right forwards, top and left backwards.
        const double direction = (s < 2 ? 1.0 : -1.0) * (orientation > 0 ? 1.0 : -1.0);
        double sum = 0;
        for (std::size_t q = 0; q < basis.points.size(); ++q) {
          const double t = basis.points[q];
          const double xi = s == 0 || s == 2 ? t : s == 1 ? 1 : -1;
          const double eta = s == 1 || s == 3 ? t : s == 0 ? -1 : 1;
          const Point at = mesh.At(element, xi, eta);
          const auto jacobian = mesh.Jacobian(element, xi, eta);
          const double dy = s == 0 || s == 2 ? jacobian[1] : jacobian[3];
          sum += basis.weights[q] * (at.x - originX) * dy;
        }
        edgeArea[static_cast<std::size_t>(edge)] = direction * sum;
      }
    }
  }

  // The flexure functions' loads of one element. With k the gradient of the
  // bending stress, the shear stresses are tau = grad psi + h: div tau =
  // -k.(x - centroid) and tau.n = 0 make psi's Neumann problem
  //   int grad psi . grad v = int k.(x - centroid) v - int h . grad v,
  // the warping function's matrix with other loads, for any h; h gives tau
  // the curl that compatibility asks, nu/(1 + nu) (k_x Y - k_y X) up to a
  // constant (the torsion that the shear centre removes): h = nu/(1 + nu)
  // (Y^2/2, 0) for k along x, nu/(1 + nu) (0, X^2/2) along y. The centroid
  // is the sum of all elements: here the loads of X and Y, moved to it by
  // -centroid int N later (loadI keeps L^-1 of that load's interior).
  void CondenseFlexure(const ElementGeometry& rule, const Basis1D& basis, const Shape& shape, Condensed& c,
                       const Vector& loadInterior) {
    const Eigen::Index m = rule.weight.size();
    weights += rule.weight.sum();
    sumX += rule.weight.dot((rule.x.array() - originX).matrix());
    sumY += rule.weight.dot((rule.y.array() - originY).matrix());
    Vector f(n * n), weighted(m), alongXi(m), alongEta(m);
    Matrix rows;
    for (int k = 0; k < 2; ++k) {
      f.setZero();
      // int N X_k
      for (Eigen::Index q = 0; q < m; ++q)
        weighted(q) = rule.weight(q) * (k == 0 ? rule.x(q) - originX : rule.y(q) - originY);
      AddTensorSum(weighted, basis.value, basis.value, f, rows);
      // - int h . grad N, h = flexure (Y^2/2, 0) or flexure (0, X^2/2):
      // d/dx = a d/dxi + b d/deta, d/dy = c d/dxi + d d/deta.
      for (Eigen::Index q = 0; q < m; ++q) {
        const double s = k == 0 ? rule.y(q) - originY : rule.x(q) - originX;
        const double h = -*flexure * rule.weight(q) * s * s / 2;
        alongXi(q) = h * (k == 0 ? rule.a(q) : rule.c(q));
        alongEta(q) = h * (k == 0 ? rule.b(q) : rule.d(q));
      }
      AddTensorSum(alongXi, basis.derivative, basis.value, f, rows);
      AddTensorSum(alongEta, basis.value, basis.derivative, f, rows);
      Vector& interior = c.flexY[static_cast<std::size_t>(k)];
      interior.resize(nI);
      for (Eigen::Index r = 0; r < nI; ++r) interior(r) = f(space.interiorLocal[static_cast<std::size_t>(r)]);
      ForwardSolve(shape.L, interior.data());
      Vector& exterior = c.flexE[static_cast<std::size_t>(k)];
      exterior.resize(nE);
      for (Eigen::Index r = 0; r < nE; ++r) {
        double sum = f(space.exteriorLocal[static_cast<std::size_t>(r)]);
        for (Eigen::Index i = 0; i < nI; ++i) sum -= shape.Y(i, r) * interior(i);
        exterior(r) = sum;
      }
    }
    c.loadI = loadInterior;
  }

  // The boundaries: which side nodes lie on the outer boundary (fixed), on a
  // void's (its one constant) or inside; their numbering in the order of
  // elimination.
  void NumberUnknowns() {
    // The boundaries: the connected sets of boundary edges. One that encloses
    // area counter-clockwise is an outer boundary; clockwise, a void's.
    std::vector<int> parent(static_cast<std::size_t>(topology.vertices));
    for (int v = 0; v < topology.vertices; ++v) parent[static_cast<std::size_t>(v)] = v;
    const auto root = [&parent](int v) {
      while (parent[static_cast<std::size_t>(v)] != v) v = parent[static_cast<std::size_t>(v)] = parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(v)])];
      return v;
    };
    std::vector<char> onBoundary(static_cast<std::size_t>(topology.vertices), 0);
    for (int edge = 0; edge < topology.edges; ++edge) {
      if (topology.edgeUses[static_cast<std::size_t>(edge)] != 1) continue;
      const auto [a, b] = topology.edgeVertices[static_cast<std::size_t>(edge)];
      onBoundary[static_cast<std::size_t>(a)] = onBoundary[static_cast<std::size_t>(b)] = 1;
      parent[static_cast<std::size_t>(root(a))] = root(b);
    }
    std::map<int, double> enclosed;
    for (int edge = 0; edge < topology.edges; ++edge)
      if (topology.edgeUses[static_cast<std::size_t>(edge)] == 1)
        enclosed[root(topology.edgeVertices[static_cast<std::size_t>(edge)][0])] += edgeArea[static_cast<std::size_t>(edge)];

    // The stress function's unknowns: none on an outer boundary, one per void.
    unknown.assign(static_cast<std::size_t>(space.sideNodes), 0);
    std::map<int, int> voidUnknown;
    for (const auto& [boundary, area] : enclosed) {
      if (!(std::fabs(area) > 1e-27 * mesh.size * mesh.size))
        throw std::logic_error("the torsion mesh has a boundary that encloses no area");
      if (area < 0) {
        voidUnknown[boundary] = voids++;
        voidArea.push_back(-area);
      }
    }
    const auto boundaryOf = [&](int node) -> int {
      if (node < topology.vertices) return onBoundary[static_cast<std::size_t>(node)] ? root(node) : -1;
      const int edge = (node - topology.vertices) / (p - 1);
      if (topology.edgeUses[static_cast<std::size_t>(edge)] != 1) return -1;
      return root(topology.edgeVertices[static_cast<std::size_t>(edge)][0]);
    };
    // The side nodes in the mesh's order of elimination: each vertex, each
    // edge's nodes together.
    sequence.reserve(static_cast<std::size_t>(space.sideNodes));
    for (const int group : order) {
      if (group < topology.vertices) sequence.push_back(group);
      else
        for (int k = 0; k < p - 1; ++k) sequence.push_back(topology.vertices + (group - topology.vertices) * (p - 1) + k);
    }
    // The stress function's unknowns in that order, the voids' constants last
    // (each couples a whole boundary).
    count = 0;
    for (const int node : sequence) {
      const int boundary = boundaryOf(node);
      if (boundary < 0) unknown[static_cast<std::size_t>(node)] = count++;
      else if (const auto found = voidUnknown.find(boundary); found != voidUnknown.end())
        unknown[static_cast<std::size_t>(node)] = -2 - found->second;
      else unknown[static_cast<std::size_t>(node)] = kFixed;
    }
    firstVoid = count;
    count += voids;
    for (int& at : unknown)
      if (at <= -2) at = firstVoid + (-2 - at);
  }

  // Prandtl's stress function: the lower bound.
  void LowerBound(Bracket& bracket) {
    // Prandtl: K phi = 2 (int N, plus the void's area on its constant).
    {
      Vector extra = Vector::Zero(voids);
      for (int k = 0; k < voids; ++k) extra(k) = 2 * voidArea[static_cast<std::size_t>(k)];
      const Vector phi = Solve(unknown, count, [](const Condensed& c, Eigen::Index r) { return 2 * c.loadE(r); }, extra);
      // The functional itself at the computed phi, not 2 b.phi: it is a lower
      // bound for any admissible phi, so the factorisation's rounding cannot
      // lift it above J. With the interiors at their optimum for the sides'
      // values it is, element by element, 4 b~.phi_E - phi_E S phi_E + 4 b_I K_II^-1 b_I.
      double J = 0, sizes = 0, mapSizes = 0;
      for (int k = 0; k < voids; ++k) {
        J += 4 * voidArea[static_cast<std::size_t>(k)] * phi(firstVoid + k);
        sizes += std::fabs(4 * voidArea[static_cast<std::size_t>(k)] * phi(firstVoid + k));
      }
      Vector exterior(nE), centred(nE), product(nE), magnitude(nE), across(nI);
      for (std::size_t e = 0; e < elements; ++e) {
        const Condensed& c = condensed[e];
        for (Eigen::Index r = 0; r < nE; ++r) {
          const int at = unknown[static_cast<std::size_t>(space.exterior[e][static_cast<std::size_t>(r)])];
          exterior(r) = at == kFixed ? 0 : phi(at);
        }
        // The energy phi_E S phi_E from the values less their middle m: S
        // holds constants to no energy (the stiffness of a constant is 0), so
        // the form is the same, but its terms are the size of the values'
        // variation across the element, not of the values themselves (by
        // a thin ring's or a small void's wall phi is nearly constant,
        // thousands of times its variation there).
        const double middle = (exterior.maxCoeff() + exterior.minCoeff()) / 2;
        centred = exterior.array() - middle;
        product.noalias() = c.shape->S * centred;
        const double energy = centred.dot(product);
        J += 4 * c.loadE.dot(exterior) - energy + 4 * c.selfLoad;
        // The sizes of the terms, and of those S = K_EE - Y^T Y was made of.
        magnitude = centred.cwiseAbs();
        product.noalias() = c.shape->S.cwiseAbs() * magnitude;
        across.noalias() = c.shape->Y.cwiseAbs() * magnitude;
        sizes += 4 * c.loadE.cwiseAbs().dot(exterior.cwiseAbs()) + magnitude.dot(product) + across.squaredNorm() +
                 4 * c.selfLoad;
        // A map off by a relative r is an element of another shape, whose
        // share of the functional differs by about r of its terms.
        mapSizes += relative[e] * (std::fabs(4 * c.loadE.dot(exterior)) + std::fabs(energy) + 4 * c.selfLoad);
      }
      if (keepSolutions) phiKept = phi;
      bracket.lower = J;
      // Each term's rounding is a few units of the last place per operation
      // that made it: the element sums (n^2 points, nE + nI nodes) and the
      // solution's sum over elements.
      bracket.lowerRounding = kUnit * (4.0 * static_cast<double>(nE + nI) + 4.0 * n * n) * sizes + 4 * mapSizes;
    }
  }

  // The warping function: the upper bound.
  void UpperBound(Bracket& bracket) {
    // Warping: K omega = int grad N . (y, -x), one node pinned. The bound is
    // the functional int |grad omega - (y, -x)|^2 at the computed omega, an
    // upper bound for any omega, summed point by point: the integrand is small
    // where omega is good, so nothing cancels (Ip - int |grad omega|^2 would
    // lose Ip/J, 10^4 and more for thin walls, times the rounding of either).
    {
      std::vector<int> all(static_cast<std::size_t>(space.sideNodes));
      int next = 0;
      for (const int node : sequence) all[static_cast<std::size_t>(node)] = node == 0 ? kFixed : next++;
      // The flexure functions' loads, moved to the centroid (summed only
      // where they are asked for).
      const std::array<double, 2> centroid =
          flexure ? std::array<double, 2>{sumX / weights, sumY / weights} : std::array<double, 2>{0, 0};
      std::vector<Vector> flex;
      if (flexure) {
        flex.assign(2, Vector::Zero(space.sideNodes - 1));
        for (std::size_t e = 0; e < elements; ++e)
          for (Eigen::Index r = 0; r < nE; ++r) {
            const int row = all[static_cast<std::size_t>(space.exterior[e][static_cast<std::size_t>(r)])];
            if (row == kFixed) continue;
            for (std::size_t k = 0; k < 2; ++k)
              flex[k](row) += condensed[e].flexE[k](r) - centroid[k] * condensed[e].loadE(r);
          }
      }
      std::vector<double> rounding;
      const Vector omega = Solve(
          all, space.sideNodes - 1, [](const Condensed& c, Eigen::Index r) { return c.warpE(r); }, Vector(),
          flexure ? &flex : nullptr, &rounding);
      WarpingSums sums;
      int exponent = 0;
      std::frexp(mesh.size, &exponent);
      const double perUnit = std::ldexp(1.0, -exponent);  // 1/unit, exactly
      sums.unit = std::ldexp(1.0, exponent);
      if (flexure) {
        // omega in m^2, psi in m^3: their gradients' energies in m^4 and m^6.
        sums.omegaRounding = rounding[0] * perUnit * perUnit;
        for (std::size_t k = 0; k < 2; ++k) sums.flexRounding[k] = rounding[k + 1] * perUnit * perUnit * perUnit;
      }
      Vector values, flexLocal(n * n), flexInterior(nI);
      Matrix along;
      std::array<Vector, 2> tauX, tauY;
      double J = 0;
      Vector exterior(nE), interior(nI), local(n * n), gx, gy, sx, sy, magnitudeLocal;
      double sizesUpper = 0;
      Basis1D absolute;
      ElementGeometry sized;
      GradientScratch products;
      for (std::size_t e = 0; e < elements; ++e) {
        const Condensed& c = condensed[e];
        for (Eigen::Index r = 0; r < nE; ++r) {
          const int at = all[static_cast<std::size_t>(space.exterior[e][static_cast<std::size_t>(r)])];
          exterior(r) = at == kFixed ? 0 : omega(at);
        }
        // The interior at its optimum for the sides: K_II^-1 (warp_I - K_IE omega_E).
        interior = c.warpY - c.shape->Y * exterior;
        BackSolve(c.shape->L, interior.data());
        for (Eigen::Index r = 0; r < nE; ++r) local(space.exteriorLocal[static_cast<std::size_t>(r)]) = exterior(r);
        for (Eigen::Index r = 0; r < nI; ++r) local(space.interiorLocal[static_cast<std::size_t>(r)]) = interior(r);
        // The gradients from the element's map, by sum factorisation.
        const ElementGeometry& rule = geometryOf(e);
        const Basis1D& basis = basisFor(RulePoints(mesh.elements[e], p));
        GradientAt(rule, basis, basis, local, gx, gy, products);
        // The gradient's rounding at each point: a few units of the last place
        // of the sizes of the sums that made it (the same sums over |u|, the
        // tables' and the map's sizes).
        if (absolute.p != p || absolute.points.size() != basis.points.size()) {
          absolute = basis;
          absolute.value = basis.value.cwiseAbs();
          absolute.derivative = basis.derivative.cwiseAbs();
        }
        sized.x = rule.x, sized.y = rule.y, sized.weight = rule.weight;
        sized.a = rule.a.cwiseAbs(), sized.b = rule.b.cwiseAbs(), sized.c = rule.c.cwiseAbs(), sized.d = rule.d.cwiseAbs();
        magnitudeLocal = local.cwiseAbs();
        GradientAt(sized, absolute, absolute, magnitudeLocal, sx, sy, products);
        gx -= (rule.y.array() - originY).matrix();
        gy += (rule.x.array() - originX).matrix();
        J += rule.weight.dot((gx.array().square() + gy.array().square()).matrix());
        if (flexure) {
          // The warping function's values at the points.
          const Eigen::Map<const Matrix> U(local.data(), n, n);
          along.noalias() = U * basis.value.transpose();
          const Matrix atPoints = basis.value * along;  // (qi, qj), q = qi + m qj
          values = Eigen::Map<const Vector>(atPoints.data(), atPoints.size());
          // The flexure stresses: grad psi_k + h_k.
          for (std::size_t k = 0; k < 2; ++k) {
            for (Eigen::Index r = 0; r < nE; ++r) {
              const int at = all[static_cast<std::size_t>(space.exterior[e][static_cast<std::size_t>(r)])];
              exterior(r) = at == kFixed ? 0 : flex[k](at);
            }
            flexInterior = c.flexY[k] - centroid[k] * c.loadI - c.shape->Y * exterior;
            BackSolve(c.shape->L, flexInterior.data());
            for (Eigen::Index r = 0; r < nE; ++r)
              flexLocal(space.exteriorLocal[static_cast<std::size_t>(r)]) = exterior(r);
            for (Eigen::Index r = 0; r < nI; ++r)
              flexLocal(space.interiorLocal[static_cast<std::size_t>(r)]) = flexInterior(r);
            GradientAt(rule, basis, basis, flexLocal, tauX[k], tauY[k], products);
            for (Eigen::Index q = 0; q < rule.weight.size(); ++q) {
              const double s = k == 0 ? rule.y(q) - originY : rule.x(q) - originX;
              (k == 0 ? tauX[k](q) : tauY[k](q)) += *flexure * s * s / 2;
            }
          }
          // In the unit: lengths over it, omega, the weights and tau over
          // its square, T over it.
          for (Eigen::Index q = 0; q < rule.weight.size(); ++q) {
            const double u2 = perUnit * perUnit;
            const double w = rule.weight(q) * u2, X = (rule.x(q) - originX) * perUnit,
                         Y = (rule.y(q) - originY) * perUnit, o = values(q) * u2;
            const double x0 = tauX[0](q) * u2, y0 = tauY[0](q) * u2, x1 = tauX[1](q) * u2, y1 = tauY[1](q) * u2;
            const double tx = gx(q) * perUnit, ty = gy(q) * perUnit;
            sums.area += w, sums.x += w * X, sums.y += w * Y, sums.xx += w * X * X, sums.yy += w * Y * Y,
                sums.xy += w * X * Y;
            sums.w += w * o, sums.wx += w * o * X, sums.wy += w * o * Y, sums.ww += w * o * o;
            sums.absW += w * std::fabs(o), sums.absWx += w * std::fabs(o * X), sums.absWy += w * std::fabs(o * Y);
            sums.f11 += w * (x0 * x0 + y0 * y0);
            sums.f12 += w * (x0 * x1 + y0 * y1);
            sums.f22 += w * (x1 * x1 + y1 * y1);
            sums.t1 += w * (x0 * tx + y0 * ty);
            sums.t2 += w * (x1 * tx + y1 * ty);
            sums.tt += w * (tx * tx + ty * ty);
            sums.m1 += w * (X * y0 - Y * x0), sums.m2 += w * (X * y1 - Y * x1), sums.mt += w * (X * ty - Y * tx);
          }
          sums.points += static_cast<int>(rule.weight.size());
        }
        {
          const double scale = kUnit * 4.0 * (n + 2);
          for (Eigen::Index q = 0; q < rule.weight.size(); ++q) {
            const double dx = scale * (sx(q) + std::fabs(rule.y(q) - originY)),
                         dy = scale * (sy(q) + std::fabs(rule.x(q) - originX));
            sizesUpper += rule.weight(q) * (2 * std::fabs(gx(q)) * dx + dx * dx + 2 * std::fabs(gy(q)) * dy + dy * dy);
            // The map's rounding r: the warping function's gradient off by r of
            // itself, the weight by r.
            const double ry = rule.y(q) - originY, rx = rule.x(q) - originX;
            const double ox = gx(q) + ry, oy = gy(q) - rx;  // the warping function's own gradient
            const double miss = std::sqrt(gx(q) * gx(q) + gy(q) * gy(q)), slope = std::sqrt(ox * ox + oy * oy);
            sizesUpper += 2 * rule.relative * rule.weight(q) * (2 * miss * slope + miss * miss);
          }
        }
      }
      if (keepSolutions) omegaKept = omega, omegaMap = all;
      bracket.upper = J;
      bracket.upperRounding = sizesUpper + kUnit * 4.0 * static_cast<double>(elements) * J;
      if (flexure) {
        sums.originX = originX, sums.originY = originY;
        bracket.warping = sums;
      }
    }
  }

  // The hypercircle's share of each element: the integral over it of
  // |grad omega - (y, -x) - (dphi/dy, -dphi/dx)|^2, both functions as solved;
  // the shares sum to the bracket's width, upper - lower. After LowerBound
  // and UpperBound with keepSolutions set.
  std::vector<double> ElementGaps() {
    std::vector<double> gaps(elements, 0);
    Vector exterior(nE), interior(nI), local(n * n), phiLocal(n * n), gx, gy, fx, fy;
    GradientScratch products;
    for (std::size_t e = 0; e < elements; ++e) {
      const Condensed& c = condensed[e];
      for (Eigen::Index r = 0; r < nE; ++r) {
        const int at = omegaMap[static_cast<std::size_t>(space.exterior[e][static_cast<std::size_t>(r)])];
        exterior(r) = at == kFixed ? 0 : omegaKept(at);
      }
      interior = c.warpY - c.shape->Y * exterior;
      BackSolve(c.shape->L, interior.data());
      for (Eigen::Index r = 0; r < nE; ++r) local(space.exteriorLocal[static_cast<std::size_t>(r)]) = exterior(r);
      for (Eigen::Index r = 0; r < nI; ++r) local(space.interiorLocal[static_cast<std::size_t>(r)]) = interior(r);
      for (Eigen::Index r = 0; r < nE; ++r) {
        const int at = unknown[static_cast<std::size_t>(space.exterior[e][static_cast<std::size_t>(r)])];
        exterior(r) = at == kFixed ? 0 : phiKept(at);
      }
      interior = 2 * c.loadY - c.shape->Y * exterior;
      BackSolve(c.shape->L, interior.data());
      for (Eigen::Index r = 0; r < nE; ++r) phiLocal(space.exteriorLocal[static_cast<std::size_t>(r)]) = exterior(r);
      for (Eigen::Index r = 0; r < nI; ++r) phiLocal(space.interiorLocal[static_cast<std::size_t>(r)]) = interior(r);
      const ElementGeometry& rule = geometryOf(e);
      const Basis1D& basis = basisFor(RulePoints(mesh.elements[e], p));
      GradientAt(rule, basis, basis, local, gx, gy, products);
      GradientAt(rule, basis, basis, phiLocal, fx, fy, products);
      double sum = 0;
      for (Eigen::Index q = 0; q < rule.weight.size(); ++q) {
        const double dx = gx(q) - (rule.y(q) - originY) - fy(q), dy = gy(q) + (rule.x(q) - originX) + fx(q);
        sum += rule.weight(q) * (dx * dx + dy * dy);
      }
      gaps[e] = sum;
    }
    return gaps;
  }

  bool keepSolutions = false;

 private:
  static constexpr int kFixed = -1;
  Vector phiKept, omegaKept;
  std::vector<int> omegaMap;

  const Basis1D& basisFor(int points) {
    auto found = bases.find(points);
    if (found == bases.end()) found = bases.emplace(points, MakeBasis(p, points)).first;
    return found->second;
  }
  // The maps of blended elements are kept from degree to degree; those of a
  // triangle's quadrilaterals, affine images of a bilinear map, cost less to
  // make again than to keep (most of a large mesh's memory otherwise).
  const ElementGeometry& geometryOf(std::size_t e) {
    const Element& element = mesh.elements[e];
    const int points = RulePoints(element, p);
    const Basis1D& basis = basisFor(points);
    if (element.affine >= 0) {
      GeometryInto(mesh, element, basis.points, basis.weights, basis.points, basis.weights, made, madeScratch);
      return made;
    }
    ElementGeometry& g = geometry[points][e];
    if (g.x.size() == 0) g = GeometryOf(mesh, element, basis.points, basis.weights);
    return g;
  }

  // The system of the side nodes numbered by `map` (kFixed: not an
  // unknown), assembled from the condensed elements, factored and solved.
  // Each of `further` (right-hand sides in the same numbering) is solved in
  // place with the same factorisation, and then `rounding` holds, for the
  // solution and each of them, the energy norm of one step of iterative
  // refinement, sqrt(dx . K dx) with K dx = b - K x: what the factorisation's
  // rounding left in it.
  template <class LoadOf>
  Vector Solve(const std::vector<int>& map, int size, LoadOf loadOf, Vector extra,
               std::vector<Vector>* further = nullptr, std::vector<double>* rounding = nullptr) const {
    std::vector<Eigen::Triplet<double>> triplets;
    triplets.reserve(elements * static_cast<std::size_t>(nE * nE));
    Vector rhs = Vector::Zero(size);
    rhs.tail(extra.size()) = extra;
    for (std::size_t e = 0; e < elements; ++e) {
      for (Eigen::Index r = 0; r < nE; ++r) {
        const int row = map[static_cast<std::size_t>(space.exterior[e][static_cast<std::size_t>(r)])];
        if (row == kFixed) continue;
        rhs(row) += loadOf(condensed[e], r);
        for (Eigen::Index s = 0; s < nE; ++s) {
          const int column = map[static_cast<std::size_t>(space.exterior[e][static_cast<std::size_t>(s)])];
          // The upper triangle only, in the order of elimination: the
          // factorisation reads it as it stands.
          if (column != kFixed && row <= column) triplets.emplace_back(row, column, condensed[e].shape->S(r, s));
        }
      }
    }
    Eigen::SparseMatrix<double> matrix(size, size);
    matrix.setFromTriplets(triplets.begin(), triplets.end());
    triplets = {};
    const PreorderedLDLT factor(matrix);
    if (factor.info() == Eigen::Success) {
      Vector solution = factor.solve(rhs);
      bool solved = factor.info() == Eigen::Success;
      std::vector<Vector> others;
      if (further)
        for (const Vector& load : *further) {
          others.push_back(factor.solve(load));
          solved = solved && factor.info() == Eigen::Success;
        }
      if (solved) {
        if (further) {
          const auto K = matrix.selfadjointView<Eigen::Upper>();
          const auto refinement = [&](const Vector& b, const Vector& x) {
            const Vector residual = b - K * x;
            return std::sqrt(std::fabs(factor.solve(residual).dot(residual)));
          };
          rounding->assign(1, refinement(rhs, solution));
          for (std::size_t k = 0; k < others.size(); ++k) rounding->push_back(refinement((*further)[k], others[k]));
          *further = std::move(others);
        }
        return solution;
      }
    }
    // Rounding can leave the factorisation without pivoting a pivot of the
    // wrong sign where the system is as ill-conditioned as a wall of 10^-8
    // of its length makes it (a thin ring's few elements). A small system is
    // then factored densely with symmetric pivoting; whatever the rounding of
    // its solution, each bound is its functional's value at it, so it bounds J.
    if (size > kMostDense) throw std::runtime_error("the torsion solver's factorisation failed");
    const Matrix dense = Matrix(matrix).selfadjointView<Eigen::Upper>();
    const Eigen::LDLT<Matrix> pivoted(dense);
    if (pivoted.info() != Eigen::Success) throw std::runtime_error("the torsion solver's factorisation failed");
    const Vector solution = pivoted.solve(rhs);
    if (further) {
      const auto refinement = [&](const Vector& b, const Vector& x) {
        const Vector residual = b - dense * x;
        return std::sqrt(std::fabs(pivoted.solve(residual).dot(residual)));
      };
      rounding->assign(1, refinement(rhs, solution));
      for (Vector& load : *further) {
        const Vector x = pivoted.solve(load);
        rounding->push_back(refinement(load, x));
        load = x;
      }
    }
    return solution;
  }
  static constexpr int kMostDense = 2000;

  const Mesh& mesh;
  const Topology& topology;
  const std::vector<int>& order;
  const std::size_t elements;
  const Space space;
  const int p, n;
  const Eigen::Index nE, nI;
  const double originX, originY;
  std::map<int, Basis1D> bases;
  std::map<int, std::vector<ElementGeometry>> geometry;
  ElementGeometry made;
  GeometryScratch madeScratch;
  std::vector<double> relative;
  // Each boundary edge's contribution to the enclosed area, int x dy along
  // it with the material on the left.
  std::vector<double> edgeArea;
  std::vector<Condensed> condensed;
  // The stress function's numbering: per side node its unknown or kFixed;
  // the voids' constants last, from firstVoid.
  std::vector<int> unknown, sequence;
  std::vector<double> voidArea;
  int count = 0, firstVoid = 0, voids = 0;
  // nu/(1 + nu) where the flexure functions are asked for; the area and
  // first moments about the origin by this degree's rules.
  std::optional<double> flexure;
  double weights = 0, sumX = 0, sumY = 0;
};

}  // namespace


std::array<double, 6> MeshIntegrals(const Mesh& mesh, int p) {
  std::array<double, 6> sums{};
  std::map<int, std::pair<std::vector<double>, std::vector<double>>> rules;
  for (const Element& element : mesh.elements) {
    const int points = RulePoints(element, p);
    auto found = rules.find(points);
    if (found == rules.end()) {
      found = rules.emplace(points, std::pair<std::vector<double>, std::vector<double>>()).first;
      GaussRule(points, found->second.first, found->second.second);
    }
    const ElementGeometry rule = GeometryOf(mesh, element, found->second.first, found->second.second);
    for (Eigen::Index q = 0; q < rule.x.size(); ++q) {
      const double w = rule.weight(q), x = rule.x(q), y = rule.y(q);
      sums[0] += w, sums[1] += w * x, sums[2] += w * y, sums[3] += w * x * x, sums[4] += w * y * y,
          sums[5] += w * x * y;
    }
  }
  return sums;
}

// What does not depend on the degree: the topology, the warping function's
// origin and the elements' maps at each rule's points (kept for the rules
// of the degree last solved: the next degree mostly shares them).
struct MeshSolver::Cache {
  explicit Cache(const Mesh& m) : mesh(m) {}
  const Mesh& mesh;
  Topology topology;
  std::vector<int> order;  // the vertices (v) and edges (vertices + e) in the order of elimination
  double originX = 0, originY = 0;
  std::map<int, std::vector<ElementGeometry>> geometry;  // by the rule's points per direction
};

MeshSolver::MeshSolver(const Mesh& mesh) : cache_(std::make_unique<Cache>(mesh)) {
  if (mesh.elements.empty()) throw std::invalid_argument("the torsion mesh has no elements");
  cache_->topology = TopologyOf(mesh);
  cache_->order = EliminationOrder(cache_->topology);
  // The warping function's coordinates from the section's centroid (of
  // the elements' corners, each element as the quadrilateral of its four),
  // so that (y, -x) stays small against the warping it is compared with:
  // about the centroid, nearer the shear centre than the middle of the
  // extent of an unsymmetric section, the warping function's values are
  // smaller, and so is the rounding of the gradients made from them across
  // a thin wall (an open T of walls 1:10^4 reaches 10^-6 so, not from the
  // middle). Summed from the middle of the extent, so that a section far
  // from the drawing's origin keeps the digits of its own size.
  double minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
  std::vector<std::array<Point, 4>> corners(mesh.elements.size());
  for (std::size_t e = 0; e < mesh.elements.size(); ++e) {
    const Element& element = mesh.elements[e];
    corners[e] = {mesh.At(element, -1, -1), mesh.At(element, 1, -1), mesh.At(element, 1, 1), mesh.At(element, -1, 1)};
    for (const Point at : corners[e])
      minX = std::min(minX, at.x), maxX = std::max(maxX, at.x), minY = std::min(minY, at.y), maxY = std::max(maxY, at.y);
  }
  const double middleX = (minX + maxX) / 2, middleY = (minY + maxY) / 2;
  double area = 0, firstX = 0, firstY = 0;
  for (const std::array<Point, 4>& quad : corners) {
    // Each element's share counter-clockwise, whichever way its map turns.
    double a = 0, fx = 0, fy = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      const double x0 = quad[k].x - middleX, y0 = quad[k].y - middleY, x1 = quad[(k + 1) % 4].x - middleX,
                   y1 = quad[(k + 1) % 4].y - middleY;
      const double cross = x0 * y1 - x1 * y0;
      a += cross, fx += (x0 + x1) * cross, fy += (y0 + y1) * cross;
    }
    const double sense = a < 0 ? -1.0 : 1.0;
    area += sense * a, firstX += sense * fx, firstY += sense * fy;
  }
  // A symmetric section's centroid is the middle (but for rounding): the
  // middle then, so that its bits do not hang on that rounding.
  cache_->originX = middleX, cache_->originY = middleY;
  const double size = std::max(maxX - minX, maxY - minY);
  if (area > 0 && std::isfinite(firstX) && std::isfinite(firstY)) {
    const double dx = firstX / (3 * area), dy = firstY / (3 * area);
    if (std::fabs(dx) > 1e-6 * size) cache_->originX = middleX + dx;
    if (std::fabs(dy) > 1e-6 * size) cache_->originY = middleY + dy;
  }
}

MeshSolver::~MeshSolver() = default;

double MeshSolver::Area() {
  const Mesh& mesh = cache_->mesh;
  std::map<int, std::pair<std::vector<double>, std::vector<double>>> rules;
  double area = 0;
  for (std::size_t e = 0; e < mesh.elements.size(); ++e) {
    const int points = RulePoints(mesh.elements[e], 2);
    std::vector<ElementGeometry>& kept = cache_->geometry[points];
    if (kept.empty()) kept.resize(mesh.elements.size());
    // Kept for Solve(2) but for the affine elements' (see Solve).
    ElementGeometry own;
    ElementGeometry& g = mesh.elements[e].affine >= 0 ? own : kept[e];
    if (g.x.size() == 0) {
      auto found = rules.find(points);
      if (found == rules.end()) {
        found = rules.emplace(points, std::pair<std::vector<double>, std::vector<double>>()).first;
        GaussRule(points, found->second.first, found->second.second);
      }
      g = GeometryOf(mesh, mesh.elements[e], found->second.first, found->second.second);
    }
    for (Eigen::Index q = 0; q < g.weight.size(); ++q) area += g.weight(q);
  }
  return area;
}

double MeshSolver::Nodes(int p) const {
  const Topology& topology = cache_->topology;
  return topology.vertices + static_cast<double>(topology.edges) * (p - 1) +
         static_cast<double>(cache_->mesh.elements.size()) * (p - 1) * (p - 1);
}

Bracket MeshSolver::Solve(int p, std::optional<double> nu, std::vector<double>* gaps) {
  if (p < 2 || p > 16) throw std::invalid_argument("the torsion solver's degree must lie between 2 and 16");
  DegreeSolve degree(cache_->mesh, cache_->topology, cache_->order, cache_->originX, cache_->originY,
                     cache_->geometry, p);
  degree.keepSolutions = gaps != nullptr;
  if (nu) degree.AskFlexure(*nu);
  degree.CondenseElements();
  degree.NumberUnknowns();
  Bracket bracket;
  bracket.p = p;
  bracket.unknowns = degree.Unknowns();
  degree.LowerBound(bracket);
  degree.UpperBound(bracket);
  if (gaps) *gaps = degree.ElementGaps();
  cache_->geometry = degree.TakeGeometry();
  return bracket;
}

WarpingSums MeshSolver::SolveWarping(int p, double nu) {
  if (p < 2 || p > 16) throw std::invalid_argument("the torsion solver's degree must lie between 2 and 16");
  DegreeSolve degree(cache_->mesh, cache_->topology, cache_->order, cache_->originX, cache_->originY,
                     cache_->geometry, p);
  degree.AskFlexure(nu);
  degree.CondenseElements();
  degree.NumberUnknowns();
  Bracket bracket;
  degree.UpperBound(bracket);
  cache_->geometry = degree.TakeGeometry();
  return *bracket.warping;
}

}  // namespace section::torsion
