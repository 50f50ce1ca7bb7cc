#include "docs/figures/drawings.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "section/draw.h"
#include "section/sheet.h"
#include "section/shortest_text.h"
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

// The section with its centroid and, where the sheet has it, its shear
// centre at (XC + ys, YC + zs), from the sheet the program computes.
std::string WithShearCentre(const section::Drawn& drawn, std::string_view what, std::string_view dimensions) {
  if (!drawn.ok()) {
    std::fprintf(stderr, "formula-figures: %s cannot be drawn: %s\n", std::string(what).c_str(), drawn.problem.c_str());
    std::exit(3);
  }
  const section::SheetOrProblem sheet = section::ComputeSheet(drawn.drawing, std::nullopt);
  const section::Sheet& s = sheet.sheet;
  section::SvgOptions options;
  options.width = 380;
  options.height = 280;
  options.title = std::string(what) + ", to scale, with its centroid and shear centre";
  options.comment = std::string(what) + ", as the program draws it, its centroid (+) and shear centre (diamond) "
                    "from the program's sheet; to scale. Made by formula-figures.";
  if (s.ys && s.zs) {
    options.shearCentre = section::Point{s.XC + *s.ys, s.YC + *s.zs};
    options.caption = std::string(dimensions) + "; shear centre ys = " + section::RoundedText(*s.ys, 3) +
                      " m, zs = " + section::RoundedText(*s.zs, 3) + " m";
  } else {
    options.caption = std::string(dimensions) + "; the shear centre is not computed";
  }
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
      // The T-beam of the batch tool's example and the single cell with
      // unequal webs of its tests (BS, HS, BX, HX, B11, B2, HF, cells).
      {"drawing-shear-centre-t.svg",
       WithShearCentre(section::DrawRectTBox({2, 0.25, 0, 0, 0.5, 0, 1, 0.0}), "T-section",
                       "BS 2, HS 0.25, B11 0.5, HF 1")},
      {"drawing-shear-centre-cell.svg",
       WithShearCentre(section::DrawRectTBox({3, 0.25, 2, 0.125, 0.5, 0.25, 1.5, 1.0}), "single cell, unequal webs",
                       "cells = 1: B11 0.5 left, B2 0.25 right")},
  };
}

}  // namespace figures
