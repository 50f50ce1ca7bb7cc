/*
 * Compares the legacy torsion value IT with the Saint-Venant J of the section solver over families
 * of cross-sections, and turns the ratios into Markdown tables and SVG plots. Dimensions go two
 * ways: as typed text through the legacy calculation, and as a drawing through the solver; the
 * quotient is one point of a curve. The sweeps are computed once and shared by the tables and the
 * plots, so both show the same numbers. A separate table follows the solver's own bounds level by
 * level. A failed calculation, an undrawable section or a missed error target ends the process
 * with a message, so no figure is made from a bad value.
 */
#include "docs/figures/torsion_figures.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

#include "calc/section_store.h"
#include "docs/figures/markdown.h"
#include "docs/figures/svg.h"
#include "logic/error_report.h"
#include "logic/families.h"
#include "section/draw.h"
#include "section/exact_torsion.h"
#include "section/torsion_levels.h"

namespace figures {

namespace {

// Ends the whole program with exit code 3 when the condition fails, so callers can use their value
// straight after the call without a further test. The message is built before the call even when
// the condition holds, so building it must work in both cases.
void Require(bool holds, const std::string& what) {
  if (holds) return;
  std::fprintf(stderr, "formula-figures: %s\n", what.c_str());
  std::exit(3);
}

// The shortest text that reads back as the double: what a user would type.
std::string Typed(double value) {
  // The shortest round-trip form of a double takes at most 24 characters, so 32 leave room and the
  // error code of to_chars need not be read.
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

// The legacy IT, as the window computes it from the typed dimensions.
double LegacyIT(logic::MemberType type, std::initializer_list<double> dimensions) {
  // The views point into these strings, so the vector must be filled completely before the views
  // are made and must outlive the run; a later push_back could move the strings and leave the
  // views dangling.
  std::vector<std::string> texts;
  for (const double d : dimensions) texts.push_back(Typed(d));
  std::vector<std::string_view> views(texts.begin(), texts.end());
  // A fresh store for each call, so nothing carries over from one section of a sweep to the next.
  calc::SectionStore store;
  const std::optional<std::string> failure =
      logic::FailureTextOf([&] { logic::RunFamily(type, store, views, U'.'); });
  // value_or is needed because this text is put together on success too, when the optional is
  // empty.
  Require(!failure, "a legacy calculation of the torsion figures failed: " + failure.value_or(""));
  return store.IT;
}

// Unwraps the outcome of a Draw call: gives the drawing, or ends the program with the reason why
// there is none.
section::Drawing Drawn(const section::Drawn& drawn) {
  Require(drawn.ok(), "a section of the torsion figures cannot be drawn: " + drawn.problem);
  return drawn.drawing;
}

// The plots' points need four digits, not the solver's six or more.
double PlottedJ(const section::Drawing& drawing) {
  // The same 1e-5 is asked of the solver and tested afterwards, as the solve returns the error it
  // reached along with J. Change both together.
  const section::Torsion torsion = section::SolveTorsion(drawing, {1e-5});
  Require(torsion.error <= 1e-5, "the torsion solver missed its target on a plotted section");
  return torsion.J;
}

// ---- The families' sweeps ----------------------------------------------------------------

struct Curve {
  // Goes into the legend and the table's column header.
  std::string name;
  // Parallel vectors: ratio[i] belongs to x[i], so the two must grow together.
  std::vector<double> x, ratio;  // proportion, IT/J
};

// One family of sections with its curves and the labels of its plot. With logX set, the x values
// must be positive, and the table also writes them as fractions such as 1/24.
struct Sweep {
  std::string file, title, xLabel;  // no file: the sweep has its table only
  bool logX = false;
  std::vector<Curve> curves;
};

// Boxes and a T-section 2.4 wide and 1.2 deep, every wall t thick: x = t/1.2.
Sweep BoxSweep() {
  Sweep sweep{"torsion-it-over-j-boxes.svg", "Rectangular, T and box sections 2.4 × 1.2, walls t thick",
              "t / depth", true, {}};
  Curve twoCells{"two-cell box, closed formula", {}, {}};
  Curve cellOpen{"single-cell box, B11 = both webs, B2 = 0: open formula", {}, {}};
  Curve cellClosed{"single-cell box, B11 = B2 = one web: closed formula", {}, {}};
  Curve tee{"T-section, flange 2.4 wide, web t wide", {}, {}};
  for (const double parts : {200.0, 100.0, 50.0, 24.0, 12.0, 6.0, 4.0}) {
    // HF is the clear height between two flanges, which keeps the depth at 1.2: with parts = 12, t
    // = 0.1 and HF = 1.0, so 0.1 + 1.0 + 0.1 = 1.2.
    const double t = 1.2 / parts, HF = 1.2 - 2 * t;
    // The four curves push this same double, which lets the table put them in one row; it matches
    // proportions by exact equality.
    const double x = 1 / parts;
    using logic::MemberType;
    // The drawing takes the seven legacy dimensions and an eighth value, here 2.0 for the two-cell
    // box, 1.0 for the single-cell box and 0.0 for the T-section. The legacy run gets the first
    // seven alone.
    const double J2 = PlottedJ(Drawn(section::DrawRectTBox({2.4, t, 2.4, t, 2 * t, t, HF, 2.0})));
    twoCells.x.push_back(x);
    twoCells.ratio.push_back(LegacyIT(MemberType::RectTBox, {2.4, t, 2.4, t, 2 * t, t, HF}) / J2);
    // One J serves both single-cell curves, since they describe the same box. They differ in how
    // the webs are entered in the legacy run: 2t and 0 in the first, t and t in the second, which
    // makes it take another formula.
    const double J1 = PlottedJ(Drawn(section::DrawRectTBox({2.4, t, 2.4, t, 2 * t, 0, HF, 1.0})));
    cellOpen.x.push_back(x);
    cellOpen.ratio.push_back(LegacyIT(MemberType::RectTBox, {2.4, t, 2.4, t, 2 * t, 0, HF}) / J1);
    cellClosed.x.push_back(x);
    cellClosed.ratio.push_back(LegacyIT(MemberType::RectTBox, {2.4, t, 2.4, t, t, t, HF}) / J1);
    // With no bottom flange, one t is taken off the depth instead of two, so the T-section is 1.2
    // deep as well.
    const double JT = PlottedJ(Drawn(section::DrawRectTBox({2.4, t, 0, 0, t, 0, 1.2 - t, 0.0})));
    tee.x.push_back(x);
    tee.ratio.push_back(LegacyIT(MemberType::RectTBox, {2.4, t, 0, 0, t, 0, 1.2 - t}) / JT);
  }
  sweep.curves = {twoCells, cellOpen, cellClosed, tee};
  return sweep;
}

// Slabs by the height of their voids over the depth, (D + H1)/H.
Sweep SlabSweep() {
  Sweep sweep{"torsion-it-over-j-slabs.svg", "Hollow-core slabs", "(D + H1) / H", false, {}};
  Curve plank{"slab 1.5 × 0.3, four round voids 0.05 apart", {}, {}};
  for (const double fill : {0.3, 0.45, 0.6, 0.75, 0.85, 0.95}) {
    // H1 is 0 for these round voids, so (D + H1)/H is fill itself: 0.6 gives D = 0.18 in a depth
    // of 0.3.
    const double D = fill * 0.3;
    const double J = PlottedJ(Drawn(section::DrawHollowSlab({1.5, 0.3, D, 0, 0.05, 4})));
    plank.x.push_back(fill);
    plank.ratio.push_back(LegacyIT(logic::MemberType::HollowSlab, {1.5, 0.3, D, 0, 0.05, 4}) / J);
  }
  Curve bridge{"bridge slab 0.99 × 0.6, two voids D = 0.38, H1 from 0 to 0.2", {}, {}};
  for (const double H1 : {0.0, 0.05, 0.1, 0.15, 0.2}) {
    const double J = PlottedJ(Drawn(section::DrawHollowSlab({0.99, 0.6, 0.38, H1, 0.12, 2})));
    // Runs from 0.38/0.6 = 0.633 to 0.58/0.6 = 0.967. None of these values equals one of the
    // plank's, so the table has separate rows for the two curves, with blanks in the other column.
    bridge.x.push_back((0.38 + H1) / 0.6);
    bridge.ratio.push_back(LegacyIT(logic::MemberType::HollowSlab, {0.99, 0.6, 0.38, H1, 0.12, 2}) / J);
  }
  sweep.curves = {plank, bridge};
  return sweep;
}

// The rings' IT/J is one number for every proportion (the literal π): a
// table, no plot.
Sweep RingSweep() {
  Sweep sweep{"", "Annular sections", "R2 / R1", false, {}};
  Curve ring{"ring, R1 = 0.5", {}, {}};
  for (const double inner : {0.0, 0.25, 0.5, 0.75, 0.9, 0.99}) {
    // An inner radius of 0 is the solid circle, the first point of the sweep.
    const double J = PlottedJ(Drawn(section::DrawAnnular({0.5, inner * 0.5})));
    ring.x.push_back(inner);
    ring.ratio.push_back(LegacyIT(logic::MemberType::Annular, {0.5, inner * 0.5}) / J);
  }
  sweep.curves = {ring};
  return sweep;
}

// Solves the sections on the first call and keeps the result for the rest of the run. The order
// matters: TorsionFigures picks the sweeps by index.
const std::vector<Sweep>& Sweeps() {
  static const std::vector<Sweep> sweeps = {BoxSweep(), SlabSweep(), RingSweep()};
  return sweeps;
}

// ---- The plots ---------------------------------------------------------------------------

// Tick values from `low` to `high`, 1, 2 or 5 times a power of ten apart,
// about five of them.
std::vector<double> Ticks(double low, double high) {
  // Needs high > low, because the step comes from the logarithm of the difference. From 0.3 to
  // 1.1, raw is 0.16 and power 0.1; 0.1 is too small, so the step is 0.2 and the ticks are 0.4,
  // 0.6, 0.8 and 1.
  const double raw = (high - low) / 5;
  const double power = std::pow(10, std::floor(std::log10(raw)));
  double step = power;
  for (const double m : {1.0, 2.0, 5.0, 10.0})
    if (m * power >= raw) {
      step = m * power;
      break;
    }
  std::vector<double> ticks;
  // Adding the step repeatedly gathers rounding error. The small allowance keeps a last tick that
  // lands just above high, and a value that should be zero is set to 0 so that its label is not
  // something like 1e-17.
  for (double v = std::ceil(low / step) * step; v <= high + step * 1e-9; v += step) ticks.push_back(std::fabs(v) < step * 1e-9 ? 0 : v);
  return ticks;
}

// %g rounds to six significant digits and drops trailing zeros, so a tick of 0.30000000000000004
// is labelled 0.3.
std::string TickText(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

// Builds the SVG as one string. Later elements are painted over earlier ones, so the order is
// background, grid, line IT = J, frame, then the curves with their legend.
std::string Plot(const Sweep& sweep) {
  const double width = 560, plotLeft = 60, plotRight = 540, plotTop = 40, plotBottom = 280;
  // The height grows by 20 pixels for each legend line: four curves give 336 + 80 + 10 = 426.
  const double legendTop = 336, height = legendTop + 20 * static_cast<double>(sweep.curves.size()) + 10;
  double xLow = INFINITY, xHigh = -INFINITY, yLow = 1, yHigh = 1;  // IT/J = 1 always in view
  for (const Curve& c : sweep.curves) {
    for (const double x : c.x) xLow = std::min(xLow, x), xHigh = std::max(xHigh, x);
    for (const double y : c.ratio) yLow = std::min(yLow, y), yHigh = std::max(yHigh, y);
  }
  const auto fx = [&](double x) { return sweep.logX ? std::log10(x) : x; };
  const double fLow = fx(xLow), fHigh = fx(xHigh);
  // The floor of 0.02 keeps the y range from shrinking to zero when the ratios all equal 1; Y and
  // Ticks both depend on a range above zero.
  const double yPad = std::max((yHigh - yLow) * 0.08, 0.02);
  yLow -= yPad, yHigh += yPad;
  // Positions are linear in fx(x), hence in the logarithm for logX. For x from 0.005 to 0.25, x =
  // 0.05 lies 1/1.699 = 0.589 of the way along and lands at pixel 60 + 0.589 · 480, about 342.5.
  const auto X = [&](double x) { return plotLeft + (fx(x) - fLow) / (fHigh - fLow) * (plotRight - plotLeft); };
  // SVG counts y downwards, so larger ratios are subtracted from the bottom edge.
  const auto Y = [&](double y) { return plotBottom - (y - yLow) / (yHigh - yLow) * (plotBottom - plotTop); };
  // Each curve by its colour, its line and its marker, so that curves that
  // run together (the single-cell box's closed formula and the T-section,
  // 0.05 % apart) still show both: the later ones dashed, their markers open
  // (unfilled), a large triangle round a small diamond.
  struct Style {
    const char* colour;
    const char* dashes;  // stroke-dasharray, or none
    const char* marker;  // circle, square, triangle, diamond
    bool open;
  };
  static constexpr Style kStyles[] = {{"#1f5fa8", "", "circle", false},
                                      {"#b8412c", "", "square", false},
                                      {"#3d8b37", "7,3", "triangle", true},
                                      {"#8a5a9e", "2,3", "diamond", true}};
  const auto Marker = [](const Style& style, double x, double y) {
    const std::string paint = style.open ? "fill=\"none\" stroke=\"" + std::string(style.colour) + "\" stroke-width=\"1.5\""
                                         : "fill=\"" + std::string(style.colour) + "\"";
    const std::string_view shape = style.marker;
    if (shape == "circle") return "  <circle cx=\"" + Px(x) + "\" cy=\"" + Px(y) + "\" r=\"3.5\" " + paint + "/>\n";
    if (shape == "square")
      return "  <rect x=\"" + Px(x - 3.5) + "\" y=\"" + Px(y - 3.5) + "\" width=\"7\" height=\"7\" " + paint + "/>\n";
    const std::string points = shape == "triangle"
                                   ? Px(x) + "," + Px(y - 7) + " " + Px(x + 6.5) + "," + Px(y + 4.5) + " " + Px(x - 6.5) + "," + Px(y + 4.5)
                                   : Px(x) + "," + Px(y - 3) + " " + Px(x + 3) + "," + Px(y) + " " + Px(x) + "," + Px(y + 3) +
                                         " " + Px(x - 3) + "," + Px(y);
    return "  <polygon points=\"" + points + "\" " + paint + "/>\n";
  };

  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  // A title must not hold two hyphens in a row: XML forbids them inside a comment, and Escaped
  // leaves them as they are.
  svg += "<!-- " + Escaped(sweep.title) + ": the legacy IT over the Saint-Venant J. Made by formula-figures. -->\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Px(width) + "\" height=\"" + Px(height) +
         "\" viewBox=\"0 0 " + Px(width) + " " + Px(height) +
         "\" font-family=\"DejaVu Sans, Arial, sans-serif\" font-size=\"12\">\n";
  svg += "  <rect width=\"" + Px(width) + "\" height=\"" + Px(height) + "\" fill=\"#fff\"/>\n";
  svg += "  <text x=\"" + Px(plotLeft) + "\" y=\"22\" font-size=\"14\">" + Escaped(sweep.title) + "</text>\n";
  // The grid, the ticks and the line IT = J.
  for (const double y : Ticks(yLow, yHigh)) {
    svg += "  <line x1=\"" + Px(plotLeft) + "\" y1=\"" + Px(Y(y)) + "\" x2=\"" + Px(plotRight) + "\" y2=\"" + Px(Y(y)) +
           "\" stroke=\"#ddd\"/>\n";
    svg += "  <text x=\"" + Px(plotLeft - 6) + "\" y=\"" + Px(Y(y) + 4) + "\" text-anchor=\"end\">" + TickText(y) +
           "</text>\n";
  }
  std::vector<double> xTicks;
  if (sweep.logX) {
    // fLow is already a logarithm here, so its floor gives the power of ten at or below xLow. From
    // 0.005 to 0.25 the decades 0.001, 0.01 and 0.1 yield 0.005, 0.01, 0.02, 0.05, 0.1 and 0.2.
    // The factors 0.9999 and 1.0001 keep ticks at the very ends despite rounding.
    for (double decade = std::pow(10, std::floor(fLow)); decade <= xHigh * 1.0001; decade *= 10)
      for (const double m : {1.0, 2.0, 5.0})
        if (m * decade >= xLow * 0.9999 && m * decade <= xHigh * 1.0001) xTicks.push_back(m * decade);
  } else {
    xTicks = Ticks(xLow, xHigh);
  }
  for (const double x : xTicks) {
    svg += "  <line x1=\"" + Px(X(x)) + "\" y1=\"" + Px(plotTop) + "\" x2=\"" + Px(X(x)) + "\" y2=\"" + Px(plotBottom) +
           "\" stroke=\"#ddd\"/>\n";
    svg += "  <text x=\"" + Px(X(x)) + "\" y=\"" + Px(plotBottom + 16) + "\" text-anchor=\"middle\">" + TickText(x) +
           "</text>\n";
  }
  // Y(1) lies inside the frame because yLow and yHigh both start at 1 and move only outwards.
  svg += "  <line x1=\"" + Px(plotLeft) + "\" y1=\"" + Px(Y(1)) + "\" x2=\"" + Px(plotRight) + "\" y2=\"" + Px(Y(1)) +
         "\" stroke=\"#000\" stroke-dasharray=\"5,4\"/>\n";
  svg += "  <rect x=\"" + Px(plotLeft) + "\" y=\"" + Px(plotTop) + "\" width=\"" + Px(plotRight - plotLeft) +
         "\" height=\"" + Px(plotBottom - plotTop) + "\" fill=\"none\" stroke=\"#000\"/>\n";
  svg += "  <text x=\"" + Px((plotLeft + plotRight) / 2) + "\" y=\"" + Px(plotBottom + 34) +
         "\" text-anchor=\"middle\">" + Escaped(sweep.xLabel) + "</text>\n";
  svg += "  <text x=\"16\" y=\"" + Px((plotTop + plotBottom) / 2) + "\" text-anchor=\"middle\" transform=\"rotate(-90 16 " +
         Px((plotTop + plotBottom) / 2) + ")\">IT / J</text>\n";
  for (std::size_t k = 0; k < sweep.curves.size(); ++k) {
    const Curve& c = sweep.curves[k];
    // The styles repeat from the fifth curve on, so a sweep with more than four curves needs more
    // of them to stay readable.
    const Style& style = kStyles[k % std::size(kStyles)];
    const std::string stroke = "stroke=\"" + std::string(style.colour) + "\" stroke-width=\"2\"" +
                               (*style.dashes ? " stroke-dasharray=\"" + std::string(style.dashes) + "\"" : "");
    std::string points;
    for (std::size_t i = 0; i < c.x.size(); ++i) points += (i ? " " : "") + Px(X(c.x[i])) + "," + Px(Y(c.ratio[i]));
    svg += "  <polyline fill=\"none\" " + stroke + " points=\"" + points + "\"/>\n";
    for (std::size_t i = 0; i < c.x.size(); ++i) svg += Marker(style, X(c.x[i]), Y(c.ratio[i]));
    // This y is the baseline of the legend text; the sample line and marker sit 4 pixels higher,
    // near the middle of the letters.
    const double y = legendTop + 20 * static_cast<double>(k);
    svg += "  <line x1=\"" + Px(plotLeft) + "\" y1=\"" + Px(y - 4) + "\" x2=\"" + Px(plotLeft + 24) + "\" y2=\"" +
           Px(y - 4) + "\" " + stroke + "/>\n";
    svg += Marker(style, plotLeft + 12, y - 4);
    svg += "  <text x=\"" + Px(plotLeft + 32) + "\" y=\"" + Px(y) + "\">" + Escaped(c.name) + "</text>\n";
  }
  svg += "</svg>\n";
  return svg;
}

// The table of a sweep: one row per proportion, one column per curve.
// Where IT and J agree to far below four digits (the rings), the table gives
// (IT − J)/J instead.
Figure SweepTable(const std::string& name, const Sweep& sweep, const std::string& xHeader, bool difference = false) {
  // Curves share their proportions where they can; each curve its own rows otherwise.
  std::vector<std::string> header = {xHeader};
  for (const Curve& c : sweep.curves) header.push_back((difference ? "(IT − J)/J, " : "IT / J, ") + c.name);
  Table table(header);
  // Gathers the proportions of all curves, sorted and without duplicates, as the rows. Equality is
  // exact, so curves share a row only if their x values are the same double.
  std::vector<double> xs;
  for (const Curve& c : sweep.curves) xs.insert(xs.end(), c.x.begin(), c.x.end());
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  for (const double x : xs) {
    // Rounding undoes the error of the division, so 1/200 stored as 0.005 prints as "1/200". This
    // relies on logX sweeps using whole-number fractions.
    std::vector<std::string> row = {sweep.logX ? "1/" + Typed(std::round(1 / x)) : Fixed(x, 3)};
    for (const Curve& c : sweep.curves) {
      const auto at = std::find(c.x.begin(), c.x.end(), x);
      const double ratio = at == c.x.end() ? 0 : c.ratio[static_cast<std::size_t>(at - c.x.begin())];
      // A curve without this proportion gets an empty cell; the 0 set above for it is not printed.
      // As ratio is IT/J, ratio − 1 is (IT − J)/J.
      row.push_back(at == c.x.end() ? "" : difference ? Scientific(ratio - 1, 2) : Fixed(ratio, 4));
    }
    table.Row(row);
  }
  return {name, table.Text()};
}

// ---- The solver's convergence ----------------------------------------------------------

using section::exact::RectangleJ;

// Solves five sections and writes one row for each refinement level, showing how the two bounds on
// J close in. The first three sections have a reference J from theory; for the other two the last
// column stays blank.
Figure SolverConvergence() {
  Table table({"section", "degree p", "unknowns", "J, stress function (lower bound)",
               "J, warping function (upper bound)", "bound: (upper − lower)/(2·lower)",
               "observed rate r: bound ∝ unknowns^−r", "true error"});
  struct Case {
    std::string name;
    section::Drawing drawing;
    std::optional<double> exact;
  };
  const Case cases[] = {
      {"square 1 × 1", Drawn(section::DrawRectTBox({0, 0, 0, 0, 1, 0, 1, 0.0})), RectangleJ(1, 1)},
      {"rectangle 1 × 0.005 (1:200)", Drawn(section::DrawRectTBox({0, 0, 0, 0, 1, 0, 0.005, 0.0})),
       RectangleJ(1, 0.005)},
      {"solid circle R = 0.5", Drawn(section::DrawAnnular({0.5, 0})), section::exact::RingJ(0.5, 0)},
      {"T-section (2, 0.25, 0, 0, 0.5, 0, 1)", Drawn(section::DrawRectTBox({2, 0.25, 0, 0, 0.5, 0, 1, 0.0})), {}},
      {"bridge slab 0.99 × 0.6, two voids", Drawn(section::DrawHollowSlab({0.99, 0.6, 0.38, 0.08, 0.12, 2})), {}},
  };
  for (const Case& c : cases) {
    const section::TorsionRun run = section::SolveTorsionWithLevels(c.drawing);
    // The rate from the step before: log(bound_{k−1}/bound_k) / log(N_k/N_{k−1}),
    // N the unknowns, which counts a raised degree and a halved mesh alike.
    std::optional<double> previousBound, previousUnknowns;
    // The previous values are declared per section, so a rate does not compare levels of two
    // different sections.
    for (const section::TorsionLevel& level : run.levels) {
      const double middle = (level.lower + level.upper) / 2;
      // Half the gap between the bounds, relative to the lower one. As J lies between them, the
      // middle is off by at most half the gap, and dividing by the lower bound can only overstate
      // the relative error. Bounds 0.99 and 1.01 give 0.02/1.98 = 0.0101.
      const double bound = (level.upper - level.lower) / (2 * level.lower);
      const auto unknowns = static_cast<double>(level.unknowns);
      std::string rate;
      // The first level has nothing to compare with, a bound of zero or less has no usable
      // logarithm, and an unchanged number of unknowns would divide by log 1 = 0; the rate then
      // stays blank. A bound falling from 1e-2 to 1e-4 while the unknowns grow from 100 to 1000
      // gives a rate of 2.
      if (previousBound && *previousBound > 0 && bound > 0 && unknowns > *previousUnknowns)
        rate = Fixed(std::log(*previousBound / bound) / std::log(unknowns / *previousUnknowns), 2);
      // An empty previousBound marks a section's first row, the one that carries its name.
      table.Row({previousBound ? "" : c.name, std::to_string(level.p) + (level.mesh ? " (mesh halved)" : ""),
                 std::to_string(level.unknowns), Scientific(level.lower, 12), Scientific(level.upper, 12),
                 Scientific(bound, 2), rate, c.exact ? Scientific(std::fabs(middle - *c.exact) / *c.exact, 2) : ""});
      previousBound = bound;
      previousUnknowns = unknowns;
    }
  }
  return {"solver-convergence", table.Text()};
}

}  // namespace

// Solves with the solver's default settings and holds the result to 1e-6, ten times tighter than
// the plotted points; a miss ends the program.
double SolvedJ(const section::Drawing& drawing) {
  const section::Torsion torsion = section::SolveTorsion(drawing);
  Require(torsion.error <= 1e-6, "the torsion solver missed its target on a section of the tables");
  return torsion.J;
}

// The indices follow the order in Sweeps. The rings ask for the difference form, since their ratio
// is so near 1 that four digits would hide the deviation. The convergence table is solved anew on
// every call, unlike the sweeps.
std::vector<Figure> TorsionFigures() {
  const std::vector<Sweep>& sweeps = Sweeps();
  return {
      SolverConvergence(),
      SweepTable("it-over-j-boxes", sweeps[0], "t / depth"),
      SweepTable("it-over-j-slabs", sweeps[1], "(D + H1) / H"),
      SweepTable("it-over-j-rings", sweeps[2], "R2 / R1", true),
  };
}

// Gives a picture for each sweep that names a file, which leaves out the rings.
std::vector<DrawingFile> TorsionPlots() {
  std::vector<DrawingFile> files;
  for (const Sweep& sweep : Sweeps())
    if (!sweep.file.empty()) files.push_back({sweep.file, Plot(sweep)});
  return files;
}

}  // namespace figures
