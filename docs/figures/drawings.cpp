/*
 * Turns example sections into SVG pictures held as text; nothing is written to disk here.
 * AllDrawings gets each outline from the section library and hands it to Svg, which fits it to the
 * picture, traces its loops as one path and adds centroid and caption. The pictures do not depend
 * on each other, but a single section that cannot be drawn ends the whole program.
 */
#include "docs/figures/drawings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "docs/figures/svg.h"
#include "section/draw.h"
#include "section/integrals.h"
#include "section/sheet.h"

namespace figures {

namespace {

// The drawing to scale in a picture 360 px wide at most and 220 px high at
// most, material shaded, its loops outlined, the centroid marked (+) with
// the horizontal centroidal axis dashed; the caption below.
std::string Svg(const section::Drawn& drawn, std::string_view what, std::string_view caption) {
  if (!drawn.ok()) {
    // A string_view need not end in a null, so it is copied to a string for %s.
    std::fprintf(stderr, "formula-figures: %s cannot be drawn: %s\n", std::string(what).c_str(), drawn.problem.c_str());
    std::exit(3);
  }
  const section::Drawing& d = drawn.drawing;
  const section::Bounds b = section::BoundsOf(d);
  const section::Sheet sheet = section::ExactSheet(d).sheet;
  const double width = 360, height = 220, margin = 20;
  // The tighter side sets one scale for both axes: a section 3 wide and 1.65 high gives 360/3 =
  // 120 and 220/1.65 = 133.3, so 120 is taken and the picture becomes 400 by 278 px with margins
  // and caption.
  const double scale = std::min(width / (b.right - b.left), height / (b.top - b.bottom));
  const double pictureWidth = (b.right - b.left) * scale + 2 * margin;
  const double pictureHeight = (b.top - b.bottom) * scale + 2 * margin + 40;
  const auto X = [&](double x) { return Px(margin + (x - b.left) * scale); };
  // Section y runs upwards and SVG y downwards, so heights are measured from the top edge.
  const auto Y = [&](double y) { return Px(margin + (b.top - y) * scale); };

  std::string path;
  for (const section::Loop& loop : d.loops) {
    path += "M" + X(loop.pieces[0].start.x) + "," + Y(loop.pieces[0].start.y);
    for (const section::Piece& piece : loop.pieces) {
      if (piece.arc) {
        // The large-arc flag below is fixed at 0, so a piece may turn through half a circle at
        // most; a full circle must come as several pieces, because SVG omits an arc whose ends
        // coincide.
        const double r = std::hypot(piece.start.x - piece.centre.x, piece.start.y - piece.centre.y) * scale;
        // y runs down the picture: a counter-clockwise arc has sweep 0.
        path += " A" + Px(r) + "," + Px(r) + " 0 0 " + (piece.counterClockwise ? "0 " : "1 ") + X(piece.end.x) + "," +
                Y(piece.end.y);
      } else {
        path += " L" + X(piece.end.x) + "," + Y(piece.end.y);
      }
    }
    path += " Z ";
  }
  // Drops the space after the last Z; this needs at least one loop.
  path.pop_back();

  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<!-- " + Escaped(what) + ", as the program draws it; to scale. Made by formula-figures. -->\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Px(pictureWidth) + "\" height=\"" + Px(pictureHeight) +
         "\" viewBox=\"0 0 " + Px(pictureWidth) + " " + Px(pictureHeight) +
         "\" font-family=\"DejaVu Sans, Arial, sans-serif\" font-size=\"13\">\n";
  svg += "  <rect width=\"" + Px(pictureWidth) + "\" height=\"" + Px(pictureHeight) + "\" fill=\"#fff\"/>\n";
  // With evenodd, a loop inside another is a hole whichever way it runs.
  svg += "  <path fill=\"#cfd8e3\" stroke=\"#000\" stroke-width=\"1.2\" fill-rule=\"evenodd\" d=\"" + path + "\"/>\n";
  const std::string cx = X(sheet.XC), cy = Y(sheet.YC);
  svg += "  <line x1=\"" + Px(margin / 2) + "\" y1=\"" + cy + "\" x2=\"" + Px(pictureWidth - margin / 2) + "\" y2=\"" + cy +
         "\" stroke=\"#a33\" stroke-dasharray=\"6,4\"/>\n";
  // The 6 px offsets are added after scaling, so the cross spans 12 px whatever the section's
  // size.
  svg += "  <path stroke=\"#a33\" stroke-width=\"1.5\" d=\"M" + Px(margin + (sheet.XC - b.left) * scale - 6) + "," + cy +
         " h12 M" + cx + "," + Px(margin + (b.top - sheet.YC) * scale - 6) + " v12\"/>\n";
  svg += "  <text x=\"" + Px(margin) + "\" y=\"" + Px(pictureHeight - 14) + "\">" + Escaped(caption) + "</text>\n";
  svg += "</svg>\n";
  return svg;
}

}  // namespace

std::vector<DrawingFile> AllDrawings() {
  // One box for every count of cells: top slab 3 × 0.25, bottom slab
  // 2 × 0.2, webs 1.2 high, B11 = 0.5, B2 = 0.3.
  const auto box = [](double B2, double cells) {
    // The captions below repeat these sizes by hand, so a change here must be carried into them.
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
