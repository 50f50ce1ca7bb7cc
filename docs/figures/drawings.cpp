#include "docs/figures/drawings.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "section/draw.h"
#include "section/svg.h"

namespace figures {

namespace {

// The drawing as the program's one writer draws it (section/svg.h), in a
// picture 380 px wide and 280 px high at most, with the caption below.
std::string Svg(const section::Drawn& drawn, std::string_view what, std::string_view caption) {
  if (!drawn.ok()) {
    std::fprintf(stderr, "formula-figures: %s cannot be drawn: %s\n", std::string(what).c_str(), drawn.problem.c_str());
    std::exit(3);
  }
  section::SvgOptions options;
  options.width = 380;
  options.height = 280;
  options.title = std::string(what) + ", to scale";
  options.caption = std::string(caption);
  options.comment = std::string(what) + ", as the program draws it; to scale. Made by formula-figures.";
  return section::SectionSvg(drawn.drawing, drawn.dimensions, options);
}

}  // namespace

std::vector<DrawingFile> AllDrawings() {
  // One box for every count of cells: top slab 3 × 0.25, bottom slab
  // 2 × 0.2, webs 1.2 high, B11 = 0.5, B2 = 0.3.
  const auto box = [](double B2, double cells) {
    return section::DrawRectTBox({3, 0.25, 2, 0.2, 0.5, B2, 1.2, cells});
  };
  return {
      {"drawing-cells-0.svg",
       Svg(box(0.3, 0), "cells = 0", "cells = 0: one web B11 + B2 = 0.8 wide in the middle")},
      {"drawing-cells-1.svg",
       Svg(box(0, 1), "cells = 1, B2 = 0", "cells = 1, B2 = 0: two webs B11/2 = 0.25 wide")},
      {"drawing-cells-1-b2.svg",
       Svg(box(0.3, 1), "cells = 1, B2 > 0", "cells = 1: B11 = 0.5 on the left, B2 = 0.3 on the right")},
      {"drawing-cells-3.svg",
       Svg(box(0.3, 3), "cells = 3", "cells = 3: outer webs B11/2, inner webs B2/2, equal cells")},
      {"drawing-hollow-slab.svg",
       Svg(section::DrawHollowSlab({0.99, 0.6, 0.38, 0.08, 0.12, 2}), "hollow-core slab",
           "B 0.99, H 0.6, N = 2, D 0.38, H1 0.08, B1 0.12")},
      {"drawing-annular.svg",
       Svg(section::DrawAnnular({0.5, 0.3}), "annular section", "R1 = 0.5, R2 = 0.3")},
  };
}

}  // namespace figures
