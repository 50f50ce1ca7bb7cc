#include "bench/grid_torsion.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <vector>

namespace figures {

namespace {

// The stiffness of the Laplace operator on one square bilinear element, nodes
// counter-clockwise from the lower left; the same for every cell size. Each
// entry is a sixth of the integers below.
constexpr double kSixth = 1.0 / 6;
constexpr double kStiffness[4][4] = {
    {4 * kSixth, -1 * kSixth, -2 * kSixth, -1 * kSixth},
    {-1 * kSixth, 4 * kSixth, -1 * kSixth, -2 * kSixth},
    {-2 * kSixth, -1 * kSixth, 4 * kSixth, -1 * kSixth},
    {-1 * kSixth, -2 * kSixth, -1 * kSixth, 4 * kSixth},
};

constexpr int kMaterial = -1;  // cell label; non-material cells get their void's number
constexpr int kOutside = 0;    // the void that holds the surroundings
constexpr int kFixed = -1;     // node index of a node held at phi = 0

struct Grid {
  int cellsX = 0, cellsY = 0;  // including a ring of outside cells all round
  std::vector<int> label;      // per cell: kMaterial, kOutside or a void's number 1, 2, ...
  int Cell(int i, int j) const { return label[static_cast<std::size_t>(j * cellsX + i)]; }
};

// Draws the section with a ring of outside cells round it, then numbers the
// connected non-material regions (cells that share an edge or a corner share
// a node, and so a value of phi): the one that holds the ring is the outside.
Grid Draw(const GridSection& section, int& voids) {
  Grid grid;
  const int nx = static_cast<int>(std::lround(section.width / section.h));
  const int ny = static_cast<int>(std::lround(section.height / section.h));
  if (nx < 1 || ny < 1) throw std::invalid_argument("a section needs at least one grid cell");
  grid.cellsX = nx + 2;
  grid.cellsY = ny + 2;
  grid.label.assign(static_cast<std::size_t>(grid.cellsX * grid.cellsY), -2);  // -2: not yet numbered
  for (int j = 1; j <= ny; ++j)
    for (int i = 1; i <= nx; ++i)
      if (section.material((i - 0.5) * section.h, (j - 0.5) * section.h))
        grid.label[static_cast<std::size_t>(j * grid.cellsX + i)] = kMaterial;

  int next = kOutside;
  std::vector<int> stack;
  for (int start = 0; start < grid.cellsX * grid.cellsY; ++start) {
    if (grid.label[static_cast<std::size_t>(start)] != -2) continue;
    const int number = next++;
    grid.label[static_cast<std::size_t>(start)] = number;
    stack.assign(1, start);
    while (!stack.empty()) {
      const int cell = stack.back();
      stack.pop_back();
      const int ci = cell % grid.cellsX, cj = cell / grid.cellsX;
      for (int dj = -1; dj <= 1; ++dj)
        for (int di = -1; di <= 1; ++di) {
          const int i = ci + di, j = cj + dj;
          if (i < 0 || j < 0 || i >= grid.cellsX || j >= grid.cellsY) continue;
          int& neighbour = grid.label[static_cast<std::size_t>(j * grid.cellsX + i)];
          if (neighbour != -2) continue;
          neighbour = number;
          stack.push_back(j * grid.cellsX + i);
        }
    }
  }
  // Cell 0 lies in the ring, so the outside was numbered first.
  voids = next - 1;
  return grid;
}

}  // namespace

TorsionSolution SolveSaintVenantTorsion(const GridSection& section) {
  TorsionSolution solution;
  const Grid grid = Draw(section, solution.voids);
  const int nodesX = grid.cellsX + 1, nodesY = grid.cellsY + 1;

  // Unknowns: one per void, then one per node that touches material only.
  // A node that touches the outside is held at 0; one that touches a void
  // takes that void's value.
  std::vector<int> node(static_cast<std::size_t>(nodesX * nodesY), kFixed);
  int unknowns = solution.voids;
  for (int nj = 0; nj < nodesY; ++nj)
    for (int ni = 0; ni < nodesX; ++ni) {
      bool outside = false;
      int inVoid = 0;
      for (int cj = nj - 1; cj <= nj; ++cj)
        for (int ci = ni - 1; ci <= ni; ++ci) {
          if (ci < 0 || cj < 0 || ci >= grid.cellsX || cj >= grid.cellsY) {
            outside = true;
            continue;
          }
          const int label = grid.Cell(ci, cj);
          if (label == kOutside) outside = true;
          if (label > kOutside) inVoid = label;
        }
      int& index = node[static_cast<std::size_t>(nj * nodesX + ni)];
      if (outside)
        index = kFixed;
      else if (inVoid > 0)
        index = inVoid - 1;
      else
        index = unknowns++;
    }
  solution.unknowns = unknowns;

  // The elements, the load 2 * integral of each shape function, and the
  // diagonal of the stiffness (for the preconditioner).
  const double area = section.h * section.h;
  std::vector<std::array<int, 4>> elements;
  std::vector<double> load(static_cast<std::size_t>(unknowns), 0.0);
  std::vector<double> diagonal(static_cast<std::size_t>(unknowns), 0.0);
  for (int cj = 0; cj < grid.cellsY; ++cj)
    for (int ci = 0; ci < grid.cellsX; ++ci) {
      const int label = grid.Cell(ci, cj);
      if (label == kOutside) continue;
      const std::array<int, 4> corners = {
          node[static_cast<std::size_t>(cj * nodesX + ci)],
          node[static_cast<std::size_t>(cj * nodesX + ci + 1)],
          node[static_cast<std::size_t>((cj + 1) * nodesX + ci + 1)],
          node[static_cast<std::size_t>((cj + 1) * nodesX + ci)],
      };
      for (const int index : corners)
        if (index != kFixed) load[static_cast<std::size_t>(index)] += 2 * area / 4;
      if (label != kMaterial) continue;  // a void's cell: phi is constant there
      elements.push_back(corners);
      for (int a = 0; a < 4; ++a) {
        if (corners[static_cast<std::size_t>(a)] == kFixed) continue;
        for (int b = 0; b < 4; ++b)
          if (corners[static_cast<std::size_t>(b)] == corners[static_cast<std::size_t>(a)])
            diagonal[static_cast<std::size_t>(corners[static_cast<std::size_t>(a)])] += kStiffness[a][b];
      }
    }

  // K * x over the elements. A node held at 0 reads and writes the extra
  // slot at the end of the vectors, which stays 0 on input and is ignored on
  // output, so the loop needs no branch.
  const std::size_t n = static_cast<std::size_t>(unknowns);
  for (std::array<int, 4>& e : elements)
    for (int& index : e)
      if (index == kFixed) index = unknowns;
  const auto multiply = [&elements, n](const std::vector<double>& x, std::vector<double>& y) {
    std::fill(y.begin(), y.end(), 0.0);
    for (const std::array<int, 4>& e : elements) {
      const auto i0 = static_cast<std::size_t>(e[0]), i1 = static_cast<std::size_t>(e[1]),
                 i2 = static_cast<std::size_t>(e[2]), i3 = static_cast<std::size_t>(e[3]);
      const double v0 = x[i0], v1 = x[i1], v2 = x[i2], v3 = x[i3];
      y[i0] += (4 * v0 - v1 - 2 * v2 - v3) * kSixth;
      y[i1] += (4 * v1 - v2 - 2 * v3 - v0) * kSixth;
      y[i2] += (4 * v2 - v3 - 2 * v0 - v1) * kSixth;
      y[i3] += (4 * v3 - v0 - 2 * v1 - v2) * kSixth;
    }
    y[n] = 0;
  };
  // Over the unknowns, without the extra slot; four partial sums in a fixed
  // order, so that the additions need not wait for each other.
  const auto dot = [n](const std::vector<double>& u, const std::vector<double>& v) {
    double sum[4] = {0, 0, 0, 0};
    std::size_t k = 0;
    for (; k + 4 <= n; k += 4)
      for (std::size_t lane = 0; lane < 4; ++lane) sum[lane] += u[k + lane] * v[k + lane];
    for (; k < n; ++k) sum[0] += u[k] * v[k];
    return (sum[0] + sum[1]) + (sum[2] + sum[3]);
  };

  // Conjugate gradients with the diagonal as preconditioner, from phi = 0,
  // until the residual is a 10^-9 part of the load: IT, whose error goes with
  // the square of the residual, has then converged far beyond the digits shown.
  load.push_back(0.0);
  std::vector<double> inverseDiagonal(n + 1, 0.0);
  for (std::size_t k = 0; k < n; ++k) inverseDiagonal[k] = 1 / diagonal[k];
  std::vector<double> x(n + 1, 0.0), r = load, z(n + 1, 0.0), p(n + 1, 0.0), q(n + 1, 0.0);
  for (std::size_t k = 0; k < n; ++k) z[k] = r[k] * inverseDiagonal[k];
  p = z;
  double rz = dot(r, z);
  const double limit = 1e-18 * dot(load, load);
  int iteration = 0;
  while (dot(r, r) > limit) {
    if (++iteration > 100000) throw std::runtime_error("the torsion solver does not converge");
    multiply(p, q);
    const double step = rz / dot(p, q);
    for (std::size_t k = 0; k < n; ++k) {
      x[k] += step * p[k];
      r[k] -= step * q[k];
    }
    for (std::size_t k = 0; k < n; ++k) z[k] = r[k] * inverseDiagonal[k];
    const double rzNext = dot(r, z);
    const double ratio = rzNext / rz;
    for (std::size_t k = 0; k < n; ++k) p[k] = z[k] + ratio * p[k];
    rz = rzNext;
  }
  solution.iterations = iteration;
  solution.IT = dot(load, x);  // 2 * integral of phi
  return solution;
}

}  // namespace figures
