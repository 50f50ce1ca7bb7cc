// One section's torsion, for counting its instructions (docs/performance.md):
//
//   valgrind --tool=callgrind --callgrind-out-file=/dev/null build/release/bench/torsion_one rect 2 0.25 0 0 0.5 0 1
//   torsion_one rect BS HS BX HX B11 B2 HF [cells] | slab B H D H1 B1 N | ring R1 R2 | file SECTION.sec
//
// TORSION_LEVELS=1 prints every refinement step; TORSION_DUMP=p[,level]
// prints each element of the mesh's level (0 unless given) with its share of
// the bracket's width at degree p instead of solving.
//
// prints J, J_error and the unknowns of the last solve, then the shear centre,
// Iw and the shear areas with their estimates, or why there is none.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "section/draw.h"
#include "section/section_file.h"
#include "section/mesher.h"
#include "section/torsion_fem.h"
#include "section/torsion_levels.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: torsion_one rect|slab|ring DIMENSIONS...\n");
    return 2;
  }
  const std::string family = argv[1];
  std::vector<double> v;
  for (int k = 2; k < argc; ++k) v.push_back(std::atof(argv[k]));
  const std::size_t needed = family == "rect" ? 7 : family == "slab" ? 6 : family == "file" ? 0 : 2;
  if (family == "file" && argc < 3) {
    std::fprintf(stderr, "torsion_one: file needs the section file's path\n");
    return 2;
  }
  if (v.size() < needed) {
    std::fprintf(stderr, "torsion_one: %s needs %zu dimensions\n", family.c_str(), needed);
    return 2;
  }
  section::Drawn drawn;
  if (family == "rect") {
    section::RectTBoxDimensions d{v[0], v[1], v[2], v[3], v[4], v[5], v[6], std::nullopt};
    if (v.size() > 7) d.cells = v[7];
    drawn = section::DrawRectTBox(d);
  } else if (family == "slab") {
    drawn = section::DrawHollowSlab({v[0], v[1], v[2], v[3], v[4], v[5]});
  } else if (family == "file") {
    std::FILE* file = std::fopen(argv[2], "rb");
    if (!file) {
      std::fprintf(stderr, "torsion_one: cannot open %s\n", argv[2]);
      return 2;
    }
    std::string text;
    char buffer[65536];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, got);
    std::fclose(file);
    const section::DrawingRead read = section::ReadSectionFile(text, argv[2]);
    if (!read.ok()) {
      for (const std::string& problem : read.problems) std::printf("%s\n", problem.c_str());
      return 1;
    }
    drawn.drawing = read.drawing;
  } else {
    drawn = section::DrawAnnular({v[0], v[1]});
  }
  if (!drawn.ok()) {
    std::printf("%s\n", drawn.problem.c_str());
    return 1;
  }
  if (const char* dump = std::getenv("TORSION_DUMP")) {
    // TORSION_DUMP=p[,level]: each element's corners and share of the bracket's width, to stdout.
    const int p = std::atoi(dump);
    const char* comma = std::strchr(dump, ',');
    const int level = comma ? std::atoi(comma + 1) : 0;
    const section::torsion::Mesh mesh = section::torsion::MeshLoops(drawn.drawing, level);
    section::torsion::MeshSolver solver(mesh);
    std::vector<double> gaps;
    const section::torsion::Bracket b = solver.Solve(p, std::nullopt, &gaps);
    double sum = 0;
    for (const double g : gaps) sum += g;
    std::printf("# elements %zu unknowns %d lower %.15g upper %.15g width %.6g sum %.6g rounding %.3g %.3g\n",
                mesh.elements.size(), b.unknowns, b.lower, b.upper, b.upper - b.lower, sum, b.lowerRounding,
                b.upperRounding);
    for (std::size_t e = 0; e < mesh.elements.size(); ++e) {
      const auto& el = mesh.elements[e];
      for (const auto [xi, eta] : {std::pair{-1.0, -1.0}, {1.0, -1.0}, {1.0, 1.0}, {-1.0, 1.0}}) {
        const section::Point at = mesh.At(el, xi, eta);
        std::printf("%.9g %.9g ", at.x, at.y);
      }
      std::printf("%.6g\n", gaps[e]);
    }
    return 0;
  }
  try {
    const section::TorsionRun run = section::SolveTorsionWithLevels(drawn.drawing);
    if (std::getenv("TORSION_LEVELS"))
      for (const section::TorsionLevel& l : run.levels)
        std::printf("level %d p %d elements %d unknowns %d lower %.12g upper %.12g gap %.2g\n", l.mesh, l.p, l.elements,
                    l.unknowns, l.lower, l.upper, (l.upper - l.lower) / (2 * l.lower));
    std::printf("J %.10g err %.2g unknowns %d\n", run.torsion.J, run.torsion.error, run.levels.back().unknowns);
    if (const auto& w = run.torsion.warping)
      std::printf("ys %.10g zs %.10g err %.2g Iw %.10g err %.2g Asy %.10g Asz %.10g err %.2g\n", w->ys, w->zs,
                  w->centreError, w->Iw, w->IwError, w->Asy, w->Asz, w->shearError);
  } catch (const std::exception& failure) {
    std::printf("%s\n", failure.what());
    return 1;
  }
  return 0;
}
