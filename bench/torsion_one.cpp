// One section's torsion, for counting its instructions (docs/performance.md):
//
//   valgrind --tool=callgrind --callgrind-out-file=/dev/null build/release/bench/torsion_one rect 2 0.25 0 0 0.5 0 1
//   torsion_one rect BS HS BX HX B11 B2 HF [cells] | slab B H D H1 B1 N | ring R1 R2
//
// prints J, J_error and the unknowns of the last solve, then the shear centre,
// Iw and the shear areas with their estimates, or why there is none.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "section/draw.h"
#include "section/torsion_levels.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: torsion_one rect|slab|ring DIMENSIONS...\n");
    return 2;
  }
  const std::string family = argv[1];
  std::vector<double> v;
  for (int k = 2; k < argc; ++k) v.push_back(std::atof(argv[k]));
  const std::size_t needed = family == "rect" ? 7 : family == "slab" ? 6 : 2;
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
  } else {
    drawn = section::DrawAnnular({v[0], v[1]});
  }
  if (!drawn.ok()) {
    std::printf("%s\n", drawn.problem.c_str());
    return 1;
  }
  try {
    const section::TorsionRun run = section::SolveTorsionWithLevels(drawn.drawing);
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
