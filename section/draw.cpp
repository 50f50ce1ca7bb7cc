#include "section/draw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "section/resolution.h"
#include "section/shortest_text.h"

namespace section {

namespace {

// An amount in a message: 15 significant digits, in metres.
std::string Metres(double value, char32_t point) { return RoundedText(value, 15, point) + " m"; }
std::string Count(double value, char32_t point) { return RoundedText(value, 15, point); }
// How a larger or equal amount compares: "1.1 m > B = 1 m", "1 m ≥ B = 1 m".
std::string_view NotBelow(double a, double b) { return a > b ? ">" : "≥"; }

struct Named {
  std::string_view name;
  double value;
};

// Every length finite and not negative (a zero of either sign is zero);
// the first one that is not, in the family's order, is the message.
bool CheckLengths(std::initializer_list<Named> lengths, char32_t point, std::string& problem) {
  for (const Named& length : lengths) {
    if (!std::isfinite(length.value)) {
      problem = std::string(length.name) + " is not a finite number";
      return false;
    }
    if (length.value < 0) {
      problem = std::string(length.name) + " = " + Metres(length.value, point) + " is negative";
      return false;
    }
  }
  return true;
}

// A count (cells, N): finite, not negative, whole, and at most `most`.
bool CheckCount(Named count, int most, char32_t point, std::string& problem) {
  const std::string name(count.name);
  if (!std::isfinite(count.value)) {
    problem = name + " is not a finite number";
  } else if (count.value < 0) {
    problem = name + " = " + Count(count.value, point) + " is negative";
  } else if (count.value != std::floor(count.value)) {
    problem = name + " = " + Count(count.value, point) + " is not a whole number";
  } else if (count.value > most) {
    problem = name + " = " + Count(count.value, point) + " is more than " + std::to_string(most);
  } else {
    return true;
  }
  return false;
}

Piece Segment(Point start, Point end) {
  Piece piece;
  piece.start = start;
  piece.end = end;
  return piece;
}

// A closed loop of straight segments through `corners`, in order; corners
// that repeat and corners in the middle of a straight side are left out, so
// that a rectangle is four pieces however it was put together.
Loop Polygon(std::vector<Point> corners) {
  const auto same = [](Point a, Point b) { return a.x == b.x && a.y == b.y; };
  const auto inLine = [](Point a, Point b, Point c) {
    return (a.x == b.x && b.x == c.x) || (a.y == b.y && b.y == c.y);
  };
  for (bool changed = true; changed && corners.size() > 2;) {
    changed = false;
    for (std::size_t k = 0; k < corners.size() && corners.size() > 2; ++k) {
      const Point previous = corners[(k + corners.size() - 1) % corners.size()];
      const Point next = corners[(k + 1) % corners.size()];
      if (same(corners[k], next) || inLine(previous, corners[k], next)) {
        corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(k));
        changed = true;
        --k;
      }
    }
  }
  Loop loop;
  for (std::size_t k = 0; k < corners.size(); ++k)
    loop.pieces.push_back(Segment(corners[k], corners[(k + 1) % corners.size()]));
  return loop;
}

DimensionLine Dimension(std::string symbol, double value, Point from, Point to, DimensionLine::Place place) {
  return {std::move(symbol), value, from, to, place, 0};
}

// The symbol of each web of the rectangular/T/box section, in the words of
// its boxes: the one web of an open section B11 + B2 (B11 alone when B2 = 0);
// the two webs of one cell B11/2 each, or B11 and B2; with more cells B11/2
// outside and the inner ones sharing B2.
std::string WebSymbol(std::size_t index, std::size_t count, double B2) {
  if (count == 1) return B2 == 0 ? "B11" : "B11 + B2";
  if (count == 2) return B2 == 0 ? "B11/2" : index == 0 ? "B11" : "B2";
  if (index == 0 || index + 1 == count) return "B11/2";
  return count == 3 ? "B2" : "B2/" + std::to_string(count - 2);
}

Piece ArcPiece(Point start, Point end, Point centre, bool counterClockwise) {
  return {start, end, true, centre, counterClockwise};
}

// A layer of the stacked section: material between `bottom` and `top` over
// the intervals `spans` (left, right), left to right.
struct Layer {
  double bottom = 0, top = 0;
  std::vector<std::pair<double, double>> spans;
};

// The loops of stacked layers, each touching the next: the outline
// counter-clockwise, up the right-hand ends of the layers and down the
// left-hand ones, and each gap between two spans of a layer as a hole.
std::vector<Loop> LoopsOfLayers(const std::vector<Layer>& layers) {
  std::vector<Point> outline;
  for (const Layer& layer : layers) {
    outline.push_back({layer.spans.back().second, layer.bottom});
    outline.push_back({layer.spans.back().second, layer.top});
  }
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
    outline.push_back({layer->spans.front().first, layer->top});
    outline.push_back({layer->spans.front().first, layer->bottom});
  }
  std::vector<Loop> loops = {Polygon(std::move(outline))};
  for (const Layer& layer : layers)
    for (std::size_t k = 0; k + 1 < layer.spans.size(); ++k) {
      const double left = layer.spans[k].second, right = layer.spans[k + 1].first;
      // Clockwise: up the left side of the hole, back down its right side.
      loops.push_back(Polygon({{left, layer.bottom}, {left, layer.top}, {right, layer.top}, {right, layer.bottom}}));
    }
  return loops;
}

}  // namespace

int DefaultCells(const RectTBoxDimensions& d) { return d.BS != 0 && d.BX != 0 && d.B2 != 0 ? 2 : 0; }

namespace {
Drawn DrawRectTBoxUnchecked(const RectTBoxDimensions& d, char32_t point) {
  Drawn out;
  std::string& problem = out.problem;
  if (!CheckLengths({{"BS", d.BS}, {"HS", d.HS}, {"BX", d.BX}, {"HX", d.HX}, {"B11", d.B11}, {"B2", d.B2}, {"HF", d.HF}},
                    point, problem))
    return out;
  int cells = DefaultCells(d);
  if (d.cells) {
    if (!CheckCount({"cells", *d.cells}, kMostCells, point, problem)) return out;
    cells = static_cast<int>(*d.cells);
  }
  const std::string cellsAre = "cells = " + std::to_string(cells);

  const bool top = d.BS > 0 && d.HS > 0, bottom = d.BX > 0 && d.HX > 0;
  const double BW = d.B11 + d.B2;
  const bool webs = BW > 0 && d.HF > 0;
  if (!top && !bottom && !webs) {
    problem = "the section has no material: BS·HS, (B11 + B2)·HF and BX·HX are all 0";
    return out;
  }

  // The webs' spans across the section, left to right.
  std::vector<std::pair<double, double>> webSpans;
  if (cells == 0) {
    if (top && bottom && !webs && d.HF > 0) {
      problem = "the slabs are not joined: HF = " + Metres(d.HF, point) + " with no webs, B11 + B2 = 0";
      return out;
    }
    webSpans.push_back({-BW / 2, BW / 2});
  } else {
    if (!top) problem = cellsAre + " needs a top slab: BS·HS = 0";
    else if (!bottom) problem = cellsAre + " needs a bottom slab: BX·HX = 0";
    else if (d.HF == 0) problem = cellsAre + " needs webs of some height: HF = 0";
    else if (d.B11 == 0) problem = cellsAre + " needs outer webs: B11 = 0";
    else if (cells >= 2 && d.B2 == 0) problem = cellsAre + " needs inner webs: B2 = 0";
    if (!problem.empty()) return out;
    const double narrower = std::min(d.BS, d.BX);
    if (BW >= narrower) {
      problem = "the webs do not fit in the narrower slab: B11 + B2 = " + Metres(BW, point) + " " +
                std::string(NotBelow(BW, narrower)) + " min(BS, BX) = " + Metres(narrower, point);
      return out;
    }
    const double left = -narrower / 2, right = narrower / 2;
    if (cells == 1) {
      // Two webs: B11/2 each, or B11 on the left and B2 on the right.
      const double leftWeb = d.B2 == 0 ? d.B11 / 2 : d.B11;
      const double rightWeb = d.B2 == 0 ? d.B11 / 2 : d.B2;
      webSpans = {{left, left + leftWeb}, {right - rightWeb, right}};
    } else {
      const double outer = d.B11 / 2, inner = d.B2 / (cells - 1);
      const double clear = (narrower - BW) / cells;
      webSpans.push_back({left, left + outer});
      for (int j = 1; j < cells; ++j) {
        const double start = left + outer + j * clear + (j - 1) * inner;
        webSpans.push_back({start, start + inner});
      }
      webSpans.push_back({right - outer, right});
    }
  }

  // The layers present, stacked from y = 0.
  std::vector<Layer> layers;
  double y = 0;
  if (bottom) {
    layers.push_back({y, y + d.HX, {{-d.BX / 2, d.BX / 2}}});
    y += d.HX;
  }
  if (webs) {
    layers.push_back({y, y + d.HF, webSpans});
    y += d.HF;
  }
  if (top) {
    layers.push_back({y, y + d.HS, {{-d.BS / 2, d.BS / 2}}});
    y += d.HS;
  }

  Drawing& drawing = out.drawing;
  drawing.shape = Shape::RectTBox;
  for (const Layer& layer : layers)
    for (const auto& [l, r] : layer.spans) drawing.rectangles.push_back({l, layer.bottom, r, layer.top});
  drawing.loops = LoopsOfLayers(layers);
  drawing.height = y;

  // The dimension lines: the slabs' widths above and below, their depths on
  // the right, the webs' height on the left and each kind of web across it.
  using Place = DimensionLine::Place;
  std::vector<DimensionLine>& lines = out.dimensions;
  if (top) {
    lines.push_back(Dimension("BS", d.BS, {-d.BS / 2, y}, {d.BS / 2, y}, Place::Above));
    lines.push_back(Dimension("HS", d.HS, {d.BS / 2, y - d.HS}, {d.BS / 2, y}, Place::Right));
  }
  if (bottom) {
    lines.push_back(Dimension("BX", d.BX, {-d.BX / 2, 0}, {d.BX / 2, 0}, Place::Below));
    lines.push_back(Dimension("HX", d.HX, {d.BX / 2, 0}, {d.BX / 2, d.HX}, Place::Right));
  }
  if (webs) {
    const double webBottom = bottom ? d.HX : 0;
    lines.push_back(Dimension("HF", d.HF, {webSpans.front().first, webBottom},
                              {webSpans.front().first, webBottom + d.HF}, Place::Left));
    std::vector<std::string> drawn;
    for (std::size_t k = 0; k < webSpans.size(); ++k) {
      std::string symbol = WebSymbol(k, webSpans.size(), d.B2);
      if (std::find(drawn.begin(), drawn.end(), symbol) != drawn.end()) continue;
      drawn.push_back(symbol);
      // Alternate heights, so that the labels of neighbouring webs stand apart.
      const double at = webBottom + d.HF * (drawn.size() % 2 == 1 ? 0.5 : 0.3);
      const auto [left, right] = webSpans[k];
      lines.push_back(Dimension(std::move(symbol), right - left, {left, at}, {right, at}, Place::Inside));
    }
  }
  return out;
}

Drawn DrawHollowSlabUnchecked(const HollowSlabDimensions& d, char32_t point) {
  Drawn out;
  std::string& problem = out.problem;
  if (!CheckLengths({{"B", d.B}, {"H", d.H}, {"D", d.D}, {"H1", d.H1}, {"B1", d.B1}}, point, problem)) return out;
  if (!CheckCount({"N", d.N}, kMostVoids, point, problem)) return out;
  if (d.B == 0 || d.H == 0) {
    problem = "the slab has no material: B·H = 0";
    return out;
  }
  const int N = static_cast<int>(d.N);
  if (N >= 1) {
    const double depth = d.D + d.H1;
    const double width = d.N * d.D + (d.N - 1) * d.B1;
    if (d.D == 0) {
      problem = "the voids have no diameter: D = 0";
    } else if (depth >= d.H) {
      problem = "the voids break through the faces: D + H1 = " + Metres(depth, point) + " " +
                std::string(NotBelow(depth, d.H)) + " H = " + Metres(d.H, point);
    } else if (N >= 2 && d.B1 == 0) {
      problem = "neighbouring voids touch: B1 = 0";
    } else if (width >= d.B) {
      problem = "the voids do not fit in the slab: N·D + (N − 1)·B1 = " + Metres(width, point) + " " +
                std::string(NotBelow(width, d.B)) + " B = " + Metres(d.B, point);
    }
    if (!problem.empty()) return out;
  }

  Drawing& drawing = out.drawing;
  drawing.shape = Shape::HollowSlab;
  const double left = -d.B / 2, right = d.B / 2;
  drawing.rectangles = {{left, 0, right, d.H}};
  drawing.loops = {Polygon({{left, 0}, {right, 0}, {right, d.H}, {left, d.H}})};
  drawing.height = d.H;
  const double middle = d.H / 2, radius = d.D / 2, half = d.H1 / 2;
  for (int j = 0; j < N; ++j) {
    // Centred on x = 0, D + B1 from centre to centre.
    const double x = (j - (N - 1) / 2.0) * (d.D + d.B1);
    drawing.voids.push_back({x, middle, d.D, d.H1});
    // Clockwise: down the right side, round the lower half-disc, up the
    // left side, round the upper half-disc.
    const double east = x + radius, west = x - radius, upper = middle + half, lower = middle - half;
    Loop loop;
    if (half > 0) loop.pieces.push_back(Segment({east, upper}, {east, lower}));
    loop.pieces.push_back(ArcPiece({east, lower}, {west, lower}, {x, lower}, false));
    if (half > 0) loop.pieces.push_back(Segment({west, lower}, {west, upper}));
    loop.pieces.push_back(ArcPiece({west, upper}, {east, upper}, {x, upper}, false));
    drawing.loops.push_back(std::move(loop));
  }

  // The slab's width above and depth on the right; across the first void
  // its diameter, up its straight part H1, and B1 to the next void.
  using Place = DimensionLine::Place;
  std::vector<DimensionLine>& lines = out.dimensions;
  lines.push_back(Dimension("B", d.B, {left, d.H}, {right, d.H}, Place::Above));
  lines.push_back(Dimension("H", d.H, {right, 0}, {right, d.H}, Place::Right));
  if (N >= 1) {
    const Stadium& first = drawing.voids.front();
    const double upper = middle + half;
    lines.push_back(Dimension("D", d.D, {first.centreX - radius, upper}, {first.centreX + radius, upper},
                              Place::Inside));
    if (half > 0) {
      const double x = first.centreX + radius / 2;
      lines.push_back(Dimension("H1", d.H1, {x, middle - half}, {x, middle + half}, Place::Inside));
    }
    if (N >= 2) {
      const double y = middle - half - radius / 2;
      lines.push_back(Dimension("B1", d.B1, {first.centreX + radius, y}, {drawing.voids[1].centreX - radius, y},
                                Place::Inside));
    }
  }
  return out;
}

Drawn DrawAnnularUnchecked(const AnnularDimensions& d, char32_t point) {
  Drawn out;
  std::string& problem = out.problem;
  if (!CheckLengths({{"R1", d.R1}, {"R2", d.R2}}, point, problem)) return out;
  if (d.R1 == 0) {
    problem = "the section has no material: R1 = 0";
    return out;
  }
  if (d.R2 >= d.R1) {
    problem = "the inner radius is not less than the outer: R2 = " + Metres(d.R2, point) + " " +
              std::string(NotBelow(d.R2, d.R1)) + " R1 = " + Metres(d.R1, point);
    return out;
  }
  Drawing& drawing = out.drawing;
  drawing.shape = Shape::Annular;
  drawing.outerRadius = d.R1;
  drawing.innerRadius = d.R2;
  drawing.height = 2 * d.R1;
  const Point centre{0, d.R1};
  // Each circle as two half circles: the outer one counter-clockwise, the
  // inner one clockwise.
  drawing.loops.push_back({{ArcPiece({d.R1, d.R1}, {-d.R1, d.R1}, centre, true),
                            ArcPiece({-d.R1, d.R1}, {d.R1, d.R1}, centre, true)}});
  if (d.R2 > 0)
    drawing.loops.push_back({{ArcPiece({d.R2, d.R1}, {-d.R2, d.R1}, centre, false),
                              ArcPiece({-d.R2, d.R1}, {d.R2, d.R1}, centre, false)}});

  // The radii from the centre: R1 up to the right, R2 down to the left, at
  // 45° (cos 45° = sin 45° = √½, written to the double's last digit).
  constexpr double diagonal = 0.70710678118654752;
  out.dimensions.push_back(Dimension("R1", d.R1, centre, {diagonal * d.R1, d.R1 + diagonal * d.R1},
                                     DimensionLine::Place::Radius));
  if (d.R2 > 0)
    out.dimensions.push_back(Dimension("R2", d.R2, centre, {-diagonal * d.R2, d.R1 - diagonal * d.R2},
                                       DimensionLine::Place::Radius));
  return out;
}

// A drawing below its resolution is refused.
Drawn Checked(Drawn drawn, char32_t point) {
  // Beyond the range of doubles (an extent that overflows, or one so small
  // that its resolution is no longer a normal number) the picture and the
  // sheet say what overflowed or underflowed.
  const double extent = Extent(drawn.drawing);
  if (!drawn.ok() || !std::isfinite(extent) || !(extent >= 1e-290)) return drawn;
  if (std::string problem = ResolutionProblem(drawn.drawing, point); !problem.empty()) {
    Drawn refused;
    refused.problem = std::move(problem);
    return refused;
  }
  return drawn;
}

}  // namespace

Drawn DrawRectTBox(const RectTBoxDimensions& d, char32_t point) { return Checked(DrawRectTBoxUnchecked(d, point), point); }
Drawn DrawHollowSlab(const HollowSlabDimensions& d, char32_t point) {
  return Checked(DrawHollowSlabUnchecked(d, point), point);
}
Drawn DrawAnnular(const AnnularDimensions& d, char32_t point) { return Checked(DrawAnnularUnchecked(d, point), point); }

Drawn Draw(Shape family, std::span<const double> v, std::optional<double> cells, char32_t point) {
  if (family == Shape::Drawn) {
    Drawn out;
    out.problem = "a drawn section is read from its file, not drawn from dimensions";
    return out;
  }
  const std::size_t needed = family == Shape::RectTBox ? 7 : family == Shape::HollowSlab ? 6 : 2;
  if (v.size() < needed) {
    Drawn out;
    out.problem = "the section needs " + std::to_string(needed) + " dimensions, " + std::to_string(v.size()) +
                  " are given";
    return out;
  }
  switch (family) {
    case Shape::RectTBox: return DrawRectTBox({v[0], v[1], v[2], v[3], v[4], v[5], v[6], cells}, point);
    case Shape::HollowSlab: return DrawHollowSlab({v[0], v[1], v[2], v[3], v[4], v[5]}, point);
    case Shape::Annular:
    case Shape::Drawn: break;
  }
  return DrawAnnular({v[0], v[1]}, point);
}

}  // namespace section
