#include "docs/figures/figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <string_view>

#include "calc/numeric.h"
#include "calc/sections.h"
#include "docs/figures/markdown.h"
#include "docs/figures/saint_venant.h"
#include "logic/error_report.h"
#include "logic/number_text.h"
#include "logic/families.h"

namespace figures {

namespace {

using calc::Ext;
constexpr long double kPi = std::numbers::pi_v<long double>;

// A figure that disagrees with the program it describes is a fault of this
// program: stop rather than print it.
void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "formula-figures: %s\n", what);
  std::exit(3);
}

// What the window shows for a stored value.
std::string Shown(double value) { return logic::NumberToText(value, U'.'); }

// ---- The program's branches, as the window runs them ----------------------------

struct Outcome {
  calc::SectionStore store;
  std::string failure;  // the text of the error box, empty after a calculation that completed
};

template <typename Run>
Outcome Attempt(Run run) {
  Outcome outcome;
  if (std::optional<std::string> failure = logic::FailureTextOf([&] { run(outcome.store); }))
    outcome.failure = std::move(*failure);
  return outcome;
}

// Inputs in the order of the window's boxes.
struct BoxInputs {
  const char *BS, *HS, *BX, *HX, *B11, *B2, *HF;
};
struct SlabInputs {
  const char *B, *H, *D, *H1, *B1, *N;
};

Outcome RunBox(const BoxInputs& in) {
  return Attempt([&in](calc::SectionStore& store) {
    const std::string_view texts[] = {in.BS, in.HS, in.BX, in.HX, in.B11, in.B2, in.HF};
    logic::RunFamily(logic::MemberType::RectTBox, store, texts, U'.');
  });
}
Outcome RunSlab(const SlabInputs& in) {
  return Attempt([&in](calc::SectionStore& store) {
    const std::string_view texts[] = {in.B, in.H, in.D, in.H1, in.B1, in.N};
    logic::RunFamily(logic::MemberType::HollowSlab, store, texts, U'.');
  });
}
Outcome RunRing(const char* R1, const char* R2) {
  return Attempt([R1, R2](calc::SectionStore& store) {
    const std::string_view texts[] = {R1, R2};
    logic::RunFamily(logic::MemberType::Annular, store, texts, U'.');
  });
}

// (value − reference)/reference, signed, to three digits.
std::string Relative(long double value, long double reference) {
  const long double relative = (value - reference) / reference;
  return (relative > 0 ? "+" : "") + Scientific(relative, 3);
}

std::string ShownIT(const Outcome& outcome) {
  return outcome.failure.empty() ? Shown(outcome.store.IT) : "*" + outcome.failure + "*";
}

std::string BoxLabel(const BoxInputs& in) {
  return std::string("(") + in.BS + ", " + in.HS + ", " + in.BX + ", " + in.HX + ", " + in.B11 + ", " +
         in.B2 + ", " + in.HF + ")";
}

// ---- Exact theory ------------------------------------------------------------------------

// The sum over odd n of 1/n^5: the first thousand terms, smallest first, and
// the rest by the Euler-Maclaurin formula, whose next term is below 10^-26.
long double OddZeta5() {
  constexpr int kTerms = 1000;
  long double sum = 0;
  for (int k = kTerms - 1; k >= 0; --k) sum += 1 / std::pow(static_cast<long double>(2 * k + 1), 5);
  const long double m = 2 * kTerms + 1;  // the first term left out is 1/m^5
  const long double tail = 1 / (8 * std::pow(m, 4)) + 1 / (2 * std::pow(m, 5)) + 10 / (12 * std::pow(m, 6)) -
                           1680 / (720 * std::pow(m, 8));
  return sum + tail;
}

// Saint-Venant's coefficient of a rectangle b long and t thick (b/t = ratio
// >= 1), whose torsional moment of inertia is beta*b*t^3:
//   beta = (1 - (192/pi^5) (t/b) sum over odd n of tanh(n pi b / 2t) / n^5) / 3.
// tanh is 1 less 2/(e^(2x) + 1); that remainder is summed until it is below
// 10^-30 of the leading part.
long double SaintVenantBeta(long double ratio) {
  long double remainder = 0;
  for (int n = 1;; n += 2) {
    const long double x = n * kPi * ratio / 2;
    const long double term = 2 / (std::exp(2 * x) + 1) / std::pow(static_cast<long double>(n), 5);
    remainder += term;
    if (term < 1e-30L) break;
  }
  const long double sum = OddZeta5() - remainder;
  return (1 - 192 / std::pow(kPi, 5) / ratio * sum) / 3;
}

// The slope of beta for long rectangles: beta = 1/3 - c*t/b + (terms that
// vanish exponentially), c = (64/pi^5) * sum over odd n of 1/n^5.
long double SaintVenantSlope() { return 64 / std::pow(kPi, 5) * OddZeta5(); }

// The exact half-disc of diameter D: its own moment of inertia about its
// centroidal axis parallel to the diameter over D^4, pi/128 - 1/(18 pi), and
// the distance of its centroid from the diameter over D, 2/(3 pi).
constexpr long double kHalfDiscInertia = kPi / 128 - 1 / (18 * kPi);
constexpr long double kHalfDiscCentroid = 2 / (3 * kPi);

// Bredt's thin-walled theory of the box as the program's inputs describe it:
// the outer webs, B11/2 wide each, stand at the edges of the narrower slab,
// one inner web B2 wide in the middle. The two cells are equal, so the inner
// web carries no shear flow and the box acts as one cell round the outer
// walls' centreline; each overhang of the wider slab adds b*t^3/3.
long double ThinWalledBox(const calc::SectionStore& s) {
  const long double webs = s.B11 / 2.0L;
  const long double narrower = std::min(s.BS, s.BX);
  const long double width = narrower - webs;  // between the outer webs' centrelines
  const long double height = s.HS / 2.0L + s.HF + s.HX / 2.0L;
  const long double wallSum = width / s.HS + width / s.HX + 2 * height / webs;
  const long double cell = 4 * width * width * height * height / wallSum;
  const long double overhang = std::fabs(s.BS - s.BX) / 2.0L;
  const long double thickness = s.BS > s.BX ? s.HS : s.HX;
  return cell + 2 * overhang * thickness * thickness * thickness / 3;
}

// The box drawn for the grid solver, with the same layout; the grid has at
// least `cells` cells across the thinnest wall.
GridSection BoxOnGrid(const calc::SectionStore& s, int cells) {
  const double width = std::max(s.BS, s.BX), height = s.HX + s.HF + s.HS;
  double thinnest = std::min({s.HS, s.HX, s.B11 / 2});
  if (s.B2 > 0) thinnest = std::min(thinnest, s.B2);
  const double narrower = std::min(s.BS, s.BX), left = (width - narrower) / 2;
  const double webs = s.B11 / 2, B2 = s.B2, BS = s.BS, BX = s.BX, HX = s.HX, HF = s.HF;
  const auto inside = [](double v, double from, double to) { return v > from && v < to; };
  return {width, height, thinnest / cells, [=](double x, double y) {
            if (y < HX) return inside(x, (width - BX) / 2, (width + BX) / 2);
            if (y > HX + HF) return inside(x, (width - BS) / 2, (width + BS) / 2);
            return inside(x, left, left + webs) || inside(x, left + narrower - webs, left + narrower) ||
                   (B2 > 0 && inside(x, (width - B2) / 2, (width + B2) / 2));
          }};
}

// The hollow-core slab drawn for the grid solver: N voids B1 apart, centred
// across the width and on the mid-depth, each a D x H1 rectangle with a
// half-disc of diameter D above and below.
GridSection SlabOnGrid(const calc::SectionStore& s, double h) {
  const double B = s.B, H = s.H, D = s.D, H1 = s.H1, B1 = s.B1, T2 = s.T2;
  const int N = static_cast<int>(s.N);
  return {B, H, h, [=](double x, double y) {
            for (int k = 0; k < N; ++k) {
              const double centre = T2 + D / 2 + k * (D + B1);
              const double dx = x - centre, dy = std::fabs(y - H / 2) - H1 / 2;
              if (std::fabs(dx) < D / 2 && dy < 0) return false;
              if (dy >= 0 && dx * dx + dy * dy < D * D / 4) return false;
            }
            return true;
          }};
}

// Saint-Venant's IT of a hollow-core slab. The round voids are drawn as
// staircases, which makes the grid's error proportional to the cell (about
// -0.5 % at 2.5 mm for the bridge slab); the error of the cell h is taken off
// by extrapolating from h and 2h: IT = 2*IT(h) - IT(2h).
long double SlabTorsion(const calc::SectionStore& s, double h) {
  return 2.0L * SolveSaintVenantTorsion(SlabOnGrid(s, h)).IT - SolveSaintVenantTorsion(SlabOnGrid(s, 2 * h)).IT;
}

// ---- The earlier program, for the before-and-after figures ------------------------------
// As the design wrote it: the box test read the hollow-core slab's B1, and
// every rectangle's torsion called TorsionK with the thickness of the formula
// whether or not it was the shorter side.

double StoreIT(Ext value) { return calc::Store(value); }

double EarlierOpenFormula(const calc::SectionStore& s) {
  Ext IT = StoreIT(0);
  if (s.BS != 0) {
    const Ext K = calc::TorsionK(s.HS, s.BS);
    IT = StoreIT(K * s.BS * s.HS * s.HS * s.HS + IT);
  }
  if (s.BW != 0) {
    const Ext K = calc::TorsionK(s.BW, s.HF);
    IT = StoreIT(K * s.HF * s.BW * s.BW * s.BW + IT);
  }
  if (s.BX != 0) {
    const Ext K = calc::TorsionK(s.HX, s.BX);
    IT = StoreIT(K * s.BX * s.HX * s.HX * s.HX + IT);
  }
  return calc::ToDouble(IT);
}

double EarlierClosedFormula(const calc::SectionStore& s) {
  const Ext BS = s.BS, HS = s.HS, BX = s.BX, HX = s.HX, B11 = s.B11, B2 = s.B2, HF = s.HF, BW = s.BW;
  const Ext B0 = calc::Store(BS < BX ? BS - BW / 2 : BX - BW / 2);
  const Ext H0 = calc::Store(HS / 2 + HF + HX / 2);
  const Ext topSlab = calc::Divide(1, HS);
  const Ext bottomSlab = calc::Divide(1, HX);
  const Ext outerWebs = calc::Divide(1, B11);
  const Ext innerWebs = calc::Divide(1, B2);
  const Ext S0 = calc::Store((topSlab + bottomSlab) * B0 + (outerWebs + innerWebs) * H0);
  Ext IT = StoreIT(calc::Divide(4 * B0 * B0 * H0 * H0, S0));
  const double b = calc::Store(BS > BX ? (BS - BX) / 2 : (BX - BS) / 2);
  const double t = BS > BX ? s.HS : s.HX;
  const Ext K = calc::TorsionK(t, b);
  IT = StoreIT(2 * K * b * t * t * t + IT);
  return calc::ToDouble(IT);
}

// IT as the earlier program showed it, at the start of a session (`closedTest`
// false) or after a hollow-core slab Run had stored a nonzero B1.
std::string EarlierIT(const BoxInputs& in, bool closedTest) {
  // The inputs, areas and II are as before; only the torsion differs.
  calc::SectionStore s = RunBox(in).store;
  const Outcome earlier = Attempt([&](calc::SectionStore&) {
    s.IT = closedTest && s.BS != 0 && s.BX != 0 ? EarlierClosedFormula(s) : EarlierOpenFormula(s);
  });
  return earlier.failure.empty() ? Shown(s.IT) : "*" + earlier.failure + "*";
}

// ---- The figures -------------------------------------------------------------------------------

Figure RectangleK() {
  Table table({"b/t", "K, the program", "β, Saint-Venant", "K − β", "(K − β)/β"});
  for (int ratio = 1; ratio <= 10; ++ratio) {
    const double K = calc::TorsionK(1, ratio);
    const long double beta = SaintVenantBeta(ratio);
    table.Row({std::to_string(ratio), Shown(K), Fixed(beta, 10), Scientific(K - beta, 3),
               Percent((K - beta) / beta)});
  }
  const long double slope = SaintVenantSlope();
  const long double gap = slope - 0.63L / 3;
  table.Row({"→ ∞", "1/3 − 0.21·t/b", "1/3 − " + Fixed(slope, 7) + "·t/b",
             Scientific(gap, 3) + "·t/b", Percent(3 * gap) + "·t/b"});
  return {"rectangle-k", table.Text()};
}

Figure HalfDiscLiterals() {
  Table table({"quantity", "the program's literal", "exact value", "literal − exact", "(literal − exact)/exact"});
  const auto row = [&table](const char* what, const char* text, long double literal, long double exact) {
    table.Row({what, text, Fixed(exact, 10), Scientific(literal - exact, 3), Relative(literal, exact)});
  };
  row("π", "3.1415926", 3.1415926L, kPi);
  row("half-disc's own inertia / D⁴, π/128 − 1/(18π)", "0.00686", 0.00686L, kHalfDiscInertia);
  row("half-disc's centroid from its diameter / D, 2/(3π)", "0.2122", 0.2122L, kHalfDiscCentroid);
  return {"half-disc-literals", table.Text()};
}

// A and II of the hollow-core slab by the program's formulas with the given
// constants, in extended precision without rounding to double.
struct SlabAII {
  long double A, II;
};
SlabAII SlabFormulas(const calc::SectionStore& s, long double pi, long double inertia, long double centroid) {
  const long double B = s.B, H = s.H, D = s.D, H1 = s.H1, N = s.N;
  const long double A = B * H - (N * D) * (pi * D / 4 + H1);
  long double II = B * H * H * H / 12 - N * D * H1 * H1 * H1 / 12;
  const long double e = centroid * D + H1 / 2;
  II = II - (2 * N) * (inertia * D * D * D * D + (pi * D * D / 8) * e * e);
  return {A, II};
}

struct NamedSlab {
  const char* name;
  SlabInputs inputs;
};
const NamedSlab kBridgeSlab = {"bridge slab 0.99 × 0.6, two voids", {"0.99", "0.6", "0.38", "0.08", "0.12", "2"}};
const NamedSlab kFloorPlank = {"floor plank 1.2 × 0.2, six round voids", {"1.2", "0.2", "0.15", "0", "0.04", "6"}};

Figure HollowSlabLiterals() {
  Table table({"section", "", "the program", "exact constants", "(program − exact)/exact", "from π",
               "from 0.00686", "from 0.2122"});
  for (const NamedSlab& slab : {kBridgeSlab, kFloorPlank}) {
    const Outcome run = RunSlab(slab.inputs);
    Require(run.failure.empty(), "a typical hollow-core slab failed");
    const calc::SectionStore& s = run.store;
    const SlabAII program = SlabFormulas(s, 3.1415926L, 0.00686L, 0.2122L);
    Require(static_cast<double>(program.A) == s.A && std::fabs(program.II / s.II - 1) < 1e-15L,
            "the hollow-core slab's A and II differ from the program's");
    const SlabAII exact = SlabFormulas(s, kPi, kHalfDiscInertia, kHalfDiscCentroid);
    const SlabAII onlyPi = SlabFormulas(s, 3.1415926L, kHalfDiscInertia, kHalfDiscCentroid);
    const SlabAII onlyInertia = SlabFormulas(s, kPi, 0.00686L, kHalfDiscCentroid);
    const SlabAII onlyCentroid = SlabFormulas(s, kPi, kHalfDiscInertia, 0.2122L);
    table.Row({slab.name, "A (m²)", Shown(s.A), Fixed(exact.A, 12), Relative(program.A, exact.A),
               Relative(onlyPi.A, exact.A), "0", "0"});
    table.Row({"", "II (m⁴)", Shown(s.II), Fixed(exact.II, 12), Relative(program.II, exact.II),
               Relative(onlyPi.II, exact.II), Relative(onlyInertia.II, exact.II),
               Relative(onlyCentroid.II, exact.II)});
  }
  return {"hollow-slab-literals", table.Text()};
}

struct BoxCase {
  std::string name;
  BoxInputs inputs;
};

std::vector<BoxCase> TwoCellBoxes() {
  return {
      {"worked box, wider top slab", {"3", "0.25", "2", "0.125", "0.5", "0.25", "1.5"}},
      {"worked box, wider bottom slab", {"2", "0.25", "3", "0.125", "0.5", "0.25", "1.5"}},
      {"2.4 × 1.2, walls 0.05", {"2.4", "0.05", "2.4", "0.05", "0.1", "0.05", "1.1"}},
      {"2.4 × 1.2, walls 0.1", {"2.4", "0.1", "2.4", "0.1", "0.2", "0.1", "1"}},
      {"2.4 × 1.2, walls 0.2", {"2.4", "0.2", "2.4", "0.2", "0.4", "0.2", "0.8"}},
      {"2.4 × 1.2, walls 0.3", {"2.4", "0.3", "2.4", "0.3", "0.6", "0.3", "0.6"}},
  };
}

Figure BoxTorsion() {
  Table table({"box (BS, HS, BX, HX, B11, B2, HF)", "IT, the program", "thin-walled theory",
               "Saint-Venant (grid)", "program / Saint-Venant", "theory / Saint-Venant"});
  for (const BoxCase& box : TwoCellBoxes()) {
    const Outcome run = RunBox(box.inputs);
    Require(run.failure.empty(), "a box failed");
    const long double theory = ThinWalledBox(run.store);
    const TorsionSolution grid = SolveSaintVenantTorsion(BoxOnGrid(run.store, 8));
    Require(grid.voids == 2, "a two-cell box has not two cells on the grid");
    table.Row({box.name + " " + BoxLabel(box.inputs), Shown(run.store.IT), Fixed(theory, 4), Fixed(grid.IT, 4),
               Scientific(run.store.IT / grid.IT, 3), Scientific(theory / grid.IT, 3)});
  }
  return {"box-torsion", table.Text()};
}

Figure SingleCellBox() {
  Table table({"single-cell box", "B11 = both webs, B2 = 0: open formula", "B11 = B2 = one web: closed formula",
               "thin-walled theory", "Saint-Venant (grid)", "open / Saint-Venant", "closed / Saint-Venant"});
  struct SingleCell {
    const char* name;
    BoxInputs websTogether;  // as the captions ask: B11 both webs, B2 = 0
    BoxInputs websApart;     // one web's width in B11, the other's in B2
  };
  const SingleCell boxes[] = {
      {"2.4 × 1.2, walls 0.1", {"2.4", "0.1", "2.4", "0.1", "0.2", "0", "1"}, {"2.4", "0.1", "2.4", "0.1", "0.1", "0.1", "1"}},
      {"2.4 × 1.2, walls 0.2", {"2.4", "0.2", "2.4", "0.2", "0.4", "0", "0.8"}, {"2.4", "0.2", "2.4", "0.2", "0.2", "0.2", "0.8"}},
      {"with overhangs: BS 3, HS 0.25, BX 2, HX 0.125, HF 1.5, webs 0.25",
       {"3", "0.25", "2", "0.125", "0.5", "0", "1.5"}, {"3", "0.25", "2", "0.125", "0.25", "0.25", "1.5"}},
  };
  for (const SingleCell& box : boxes) {
    const Outcome open = RunBox(box.websTogether);
    const Outcome closed = RunBox(box.websApart);
    Require(open.failure.empty() && closed.failure.empty(), "a single-cell box failed");
    // Splitting the webs changes neither the area nor the bending inertia.
    Require(open.store.A == closed.store.A && open.store.II == closed.store.II,
            "splitting the webs of a single-cell box changed A or II");
    const long double theory = ThinWalledBox(open.store);
    const TorsionSolution grid = SolveSaintVenantTorsion(BoxOnGrid(open.store, 8));
    Require(grid.voids == 1, "a single-cell box has not one cell on the grid");
    table.Row({box.name, Shown(open.store.IT), Shown(closed.store.IT), Fixed(theory, 4), Fixed(grid.IT, 4),
               Scientific(open.store.IT / grid.IT, 3), Scientific(closed.store.IT / grid.IT, 3)});
  }
  return {"single-cell-box", table.Text()};
}

Figure HollowSlabTorsion() {
  Table table({"section", "T1", "T2", "IT, the program", "Saint-Venant (grid)", "program / Saint-Venant"});
  struct SlabCase {
    std::string name;
    SlabInputs inputs;
    double h;  // grid cell
  };
  const SlabCase slabs[] = {
      {"bridge slab, H1 = 0", {"0.99", "0.6", "0.38", "0", "0.12", "2"}, 0.0025},
      {"bridge slab, H1 = 0.08", kBridgeSlab.inputs, 0.0025},
      {"bridge slab, H1 = 0.16", {"0.99", "0.6", "0.38", "0.16", "0.12", "2"}, 0.0025},
      {"bridge slab, H1 = 0.2", {"0.99", "0.6", "0.38", "0.2", "0.12", "2"}, 0.0025},
      {"bridge slab, H1 = 0.22: the voids touch the faces", {"0.99", "0.6", "0.38", "0.22", "0.12", "2"}, 0.0025},
      {kFloorPlank.name, kFloorPlank.inputs, 0.00125},
  };
  for (const SlabCase& slab : slabs) {
    const Outcome run = RunSlab(slab.inputs);
    const long double exact = SlabTorsion(run.store, slab.h);
    const std::string ratio = run.failure.empty() ? Scientific(run.store.IT / exact, 3) : "";
    table.Row({slab.name, Shown(run.store.T1), Shown(run.store.T2), ShownIT(run), Fixed(exact, 4), ratio});
  }
  return {"hollow-slab-torsion", table.Text()};
}

Figure SolverCheck() {
  Table table({"section", "grid cell", "Saint-Venant (grid)", "reference", "grid − reference"});
  for (const int ratio : {1, 4}) {
    for (const int cells : {16, 32}) {
      const GridSection rectangle{static_cast<double>(ratio), 1, 1.0 / cells, [](double, double) { return true; }};
      const TorsionSolution grid = SolveSaintVenantTorsion(rectangle);
      const long double series = SaintVenantBeta(ratio) * ratio;
      table.Row({"solid rectangle " + std::to_string(ratio) + " × 1", "1/" + std::to_string(cells),
                 Fixed(grid.IT, 6), Fixed(series, 6) + " (series)", Percent((grid.IT - series) / series)});
    }
  }
  {
    // A ring: curved boundaries drawn as staircases, and an enclosed void.
    const double R1 = 0.5, R2 = 0.3;
    const auto ring = [=](double h) {
      return GridSection{2 * R1, 2 * R1, h, [=](double x, double y) {
                           const double r2 = (x - R1) * (x - R1) + (y - R1) * (y - R1);
                           return r2 < R1 * R1 && r2 > R2 * R2;
                         }};
    };
    const TorsionSolution coarse = SolveSaintVenantTorsion(ring(0.005));
    const TorsionSolution fine = SolveSaintVenantTorsion(ring(0.0025));
    Require(fine.voids == 1, "the ring has not one void on the grid");
    const long double polar = kPi * (std::pow(0.5L, 4) - std::pow(0.3L, 4)) / 2;
    const std::string reference = Fixed(polar, 6) + " (π(R1⁴ − R2⁴)/2)";
    table.Row({"ring R1 = 0.5, R2 = 0.3", "0.005", Fixed(coarse.IT, 6), reference, Percent((coarse.IT - polar) / polar)});
    table.Row({"", "0.0025", Fixed(fine.IT, 6), reference, Percent((fine.IT - polar) / polar)});
    const long double extrapolated = 2.0L * fine.IT - coarse.IT;
    table.Row({"", "extrapolated", Fixed(extrapolated, 6), reference, Percent((extrapolated - polar) / polar)});
  }
  const std::vector<BoxCase> boxes = TwoCellBoxes();
  for (const std::size_t box : {std::size_t{0}, boxes.size() - 1}) {
    // The boxes are drawn with 8 cells across the thinnest wall; 16 for the check.
    const BoxCase& drawn = boxes[box];
    const Outcome run = RunBox(drawn.inputs);
    const long double coarse = SolveSaintVenantTorsion(BoxOnGrid(run.store, 8)).IT;
    const long double fine = SolveSaintVenantTorsion(BoxOnGrid(run.store, 16)).IT;
    table.Row({drawn.name, "thinnest wall/8", Fixed(coarse, 6), Fixed(fine, 6) + " (cell thinnest wall/16)",
               Percent((coarse - fine) / fine)});
  }
  {
    const Outcome run = RunSlab(kBridgeSlab.inputs);
    const long double coarse = SolveSaintVenantTorsion(SlabOnGrid(run.store, 0.005)).IT;
    const long double fine = SolveSaintVenantTorsion(SlabOnGrid(run.store, 0.0025)).IT;
    const long double extrapolated = 2 * fine - coarse;
    const std::string reference = Fixed(extrapolated, 6) + " (extrapolated)";
    table.Row({kBridgeSlab.name, "0.005", Fixed(coarse, 6), reference, Percent((coarse - extrapolated) / extrapolated)});
    table.Row({"", "0.0025", Fixed(fine, 6), reference, Percent((fine - extrapolated) / extrapolated)});
  }
  return {"solver-check", table.Text()};
}

Figure MendedFaults() {
  Table table({"section (BS, HS, BX, HX, B11, B2, HF)", "before, at the start of a session",
               "before, after a hollow-core slab with B1 ≠ 0", "now"});
  const BoxCase cases[] = {
      {"box, wider top slab", {"3", "0.25", "2", "0.125", "0.5", "0.25", "1.5"}},
      {"box, wider bottom slab", {"2", "0.25", "3", "0.125", "0.5", "0.25", "1.5"}},
      {"box, equal slab widths", {"2", "0.25", "2", "0.25", "0.5", "0.25", "1.5"}},
      {"I-section", {"1", "0.25", "1", "0.25", "0.25", "0", "1.5"}},
      {"T-section", {"2", "0.25", "0", "0", "0.5", "0", "1"}},
      {"wide rectangle entered as the webs", {"0", "0", "0", "0", "2", "0", "0.3"}},
      {"the same rectangle entered as a top flange", {"2", "0.3", "0", "0", "0", "0", "0"}},
      {"webs without height", {"1", "0.25", "0", "0", "0.5", "0", "0"}},
  };
  for (const BoxCase& box : cases) {
    const Outcome now = RunBox(box.inputs);
    table.Row({box.name + " " + BoxLabel(box.inputs), EarlierIT(box.inputs, false), EarlierIT(box.inputs, true),
               ShownIT(now)});
  }
  // Where neither mending changes the operations, the earlier formulas give
  // the program's bits: the replica above is faithful.
  {
    calc::SectionStore s = RunBox(cases[0].inputs).store;
    Require(EarlierClosedFormula(s) == s.IT, "the earlier closed formula differs from the program's");
    s = RunBox(cases[3].inputs).store;
    Require(EarlierOpenFormula(s) == s.IT, "the earlier open formula differs from the program's");
  }
  return {"mended-faults", table.Text()};
}

Figure CaptionEffects() {
  Table table({"what is typed", "A", "II", "IT", "T2"});
  const auto row = [&table](const std::string& what, const Outcome& run) {
    Require(run.failure.empty(), "a caption example failed");
    const bool slab = run.store.N != 0;
    table.Row({what, Shown(run.store.A), Shown(run.store.II), ShownIT(run), slab ? Shown(run.store.T2) : ""});
  };
  row("ring 1 m across, wall 0.2 m: the radii R1 = 0.5, R2 = 0.3", RunRing("0.5", "0.3"));
  row("the same ring typed as the diameters that 外径/内径 asked for: 1, 0.6", RunRing("1", "0.6"));
  row("slab 1.24 × 0.6, three voids D = 0.3, H1 = 0.08, 0.08 between neighbours: B1 = 0.08",
      RunSlab({"1.24", "0.6", "0.3", "0.08", "0.08", "3"}));
  row("the same slab typed with the total of the spacings that 间隔厚度总和 asked for: B1 = 0.16",
      RunSlab({"1.24", "0.6", "0.3", "0.08", "0.16", "3"}));
  return {"caption-effects", table.Text()};
}

Figure NumberTexts() {
  Table table({"stored double, to 20 digits", "shown", "shown with the separator \",\""});
  const double values[] = {
      0.1 + 0.2,
      1.0 / 3,
      0.15,
      207408288164816.5,
      40341792.30792965,
      99999999999999.984375,
      999999999999999.875,
      1234567890123456,
      0.0001,
      9.5e-5,
      -2.5,
  };
  for (const double value : values)
    table.Row({Digits20(value), Shown(value), logic::NumberToText(value, U',')});
  return {"number-texts", table.Text()};
}

Figure ExtendedAgainstDouble() {
  Table table({"rectangle 0.5 × 1 entered as the webs", "IT to 17 digits", "IT as a hexadecimal literal",
               "shown"});
  const Outcome run = RunBox({"0", "0", "0", "0", "0.5", "0", "1"});
  Require(run.failure.empty(), "the rectangle failed");
  // The same operations, each rounded to double instead of the extended format.
  const double t = 0.5, b = 1;
  const double q = t / b;
  const double K = (1 - 0.63 * t / b + 0.052 * q * q * q * q * q) / 3;
  const double inDoubles = K * b * t * t * t + 0.0;
  table.Row({"the program: the extended format", Digits17(run.store.IT), Hex(run.store.IT), Shown(run.store.IT)});
  table.Row({"the same formula in doubles", Digits17(inDoubles), Hex(inDoubles), Shown(inDoubles)});
  return {"extended-against-double", table.Text()};
}

Figure Constants() {
  Table table({"literal", "as the program holds it (extended)", "the nearest double",
               "double − literal, relative"});
  const auto row = [&table](const char* text, long double extended) {
    const double nearest = std::strtod(text, nullptr);
    const long double exact = std::strtold(text, nullptr);
    Require(extended == exact, "a literal is not the extended value nearest to its decimal");
    table.Row({text, Hex(extended), Hex(nearest), Scientific((nearest - exact) / exact, 3)});
  };
  row("0.63", 0.63L);
  row("0.052", 0.052L);
  row("3.1415926", 3.1415926L);
  row("0.00686", 0.00686L);
  row("0.2122", 0.2122L);
  return {"constants", table.Text()};
}

}  // namespace

std::vector<Figure> AllFigures() {
  calc::PutNumericRulesInForce();
  return {
      RectangleK(),   HalfDiscLiterals(),  HollowSlabLiterals(), BoxTorsion(),    SingleCellBox(),
      HollowSlabTorsion(), SolverCheck(),  MendedFaults(),       CaptionEffects(), NumberTexts(),
      ExtendedAgainstDouble(), Constants(),
  };
}

}  // namespace figures
