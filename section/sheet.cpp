#include "section/sheet.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>

#include "section/integrals.h"
#include "section/portable_math.h"
#include "section/run_alone.h"
#include "section/shortest_text.h"
#include "section/warping.h"

namespace section {

namespace {

// The line v = c, across [low, high], on whose lower side lies half the
// area: bisection down to two neighbouring doubles (the area below the
// line grows with c, and the two ends of the span bracket half of it), the
// one whose area lies nearer to half. At most about 2100 halvings even from
// the widest span of doubles; ordinary spans take some 60.
double HalvingLine(const Drawing& drawing, Line line, double low, double high, double area) {
  const auto excess = [&](double c) { return Moment(drawing, line, c, 0, Side::Below) - area / 2; };
  double lowExcess = excess(low), highExcess = excess(high);
  for (int k = 0; k < 2200; ++k) {
    const double middle = low + (high - low) / 2;
    if (!(middle > low && middle < high)) break;
    const double middleExcess = excess(middle);
    if (middleExcess < 0) {
      low = middle;
      lowExcess = middleExcess;
    } else {
      high = middle;
      highExcess = middleExcess;
    }
  }
  return std::fabs(lowExcess) < std::fabs(highExcess) ? low : high;
}

// The plastic modulus about v = c: the first moments of the two sides,
// each taken positive.
double PlasticModulus(const Drawing& drawing, Line line, double c) {
  return Moment(drawing, line, c, 1, Side::Above) - Moment(drawing, line, c, 1, Side::Below);
}

bool Usable(double value) { return std::isfinite(value) && value > 0; }

}  // namespace

SheetOrProblem ExactSheet(const Drawing& drawing) {
  SheetOrProblem out;
  Sheet& s = out.sheet;
  const auto beyond = [&out] {
    out.problem = "the section's properties lie beyond the range of double arithmetic";
    return out;
  };
  const Bounds bounds = BoundsOf(drawing);
  if (!(bounds.left < bounds.right && bounds.bottom < bounds.top)) return beyond();
  const std::optional<Circles> circles = ConcentricCircles(drawing);
  std::optional<CircleIntegrals> closed;
  if (circles) {
    // A ring or a circle: the closed forms, whose factor R1 − R2 keeps a
    // thin wall's digits (the loops' integrals cancel to it).
    closed = IntegralsOf(*circles);
    s.A_exact = closed->area;
    if (!Usable(s.A_exact)) return beyond();
    s.YC = circles->centre.y;
    s.XC = circles->centre.x;
    s.Iy = s.Iz = closed->second;
  } else {
    // Moments about the middle of the bounds first, to lose no digits to a
    // far origin; then about the centroid itself.
    const double middleY = bounds.bottom + (bounds.top - bounds.bottom) / 2;
    const double middleX = bounds.left + (bounds.right - bounds.left) / 2;
    s.A_exact = Moment(drawing, Line::Horizontal, middleY, 0);
    if (!Usable(s.A_exact)) return beyond();
    s.YC = middleY + Moment(drawing, Line::Horizontal, middleY, 1) / s.A_exact;
    s.XC = middleX + Moment(drawing, Line::Vertical, middleX, 1) / s.A_exact;
    // On an axis of symmetry the centroid lies on it exactly (the sums put it
    // some 1e-17 of the extent off, the rounding of the drawn coordinates).
    const MirrorAxes axes = MirrorAxesOf(drawing);
    if (axes.vertical) s.XC = axes.x;
    if (axes.horizontal) s.YC = axes.y;
    s.Iy = Moment(drawing, Line::Horizontal, s.YC, 2);
    s.Iz = Moment(drawing, Line::Vertical, s.XC, 2);
  }
  // The extreme fibres: the top face and the bottom face, the farther side.
  const double above = bounds.top - s.YC, below = s.YC - bounds.bottom;
  const double across = std::max(bounds.right - s.XC, s.XC - bounds.left);
  if (!Usable(s.Iy) || !Usable(s.Iz) || !Usable(above) || !Usable(below) || !Usable(across)) return beyond();
  // The principal axes: I about the axis at θ from y is
  // (Iy + Iz)/2 + (Iy − Iz)/2·cos 2θ − Iyz·sin 2θ, greatest at
  // 2θ = atan2(−2·Iyz, Iy − Iz).
  s.Iyz = closed ? 0 : ProductMoment(drawing, s.XC, s.YC);
  // A product moment below 1e-13 of Iy + Iz is the rounding of a section
  // symmetric about an axis (its centroid's x a few ulp off the axis, the
  // sum of the pieces' terms): 0, so that the principal axes of a symmetric
  // section are the drawn ones, not a turn of 1e-15° either way.
  if (std::fabs(s.Iyz) <= kProductMomentRounding * (s.Iy + s.Iz)) s.Iyz = 0;
  const double mean = (s.Iy + s.Iz) / 2;
  const double radius = portable::Hypot((s.Iy - s.Iz) / 2, s.Iyz);
  // (With no product moment, Iy and Iz themselves, to the last bit.)
  s.I1 = s.Iyz == 0 ? std::max(s.Iy, s.Iz) : mean + radius;
  s.I2 = s.Iyz == 0 ? std::min(s.Iy, s.Iz) : mean - radius;
  s.theta_1 = radius <= 1e-12 * s.I1 ? 0 : portable::Atan2(s.Iyz == 0 ? 0.0 : -2 * s.Iyz, s.Iy - s.Iz) / 2 * (180 / std::numbers::pi);
  if (!std::isfinite(s.Iyz) || !Usable(s.I1) || !Usable(s.I2)) return beyond();
  s.Wy_top = s.Iy / above;
  s.Wy_bottom = s.Iy / below;
  s.Wz = s.Iz / across;
  s.iy = std::sqrt(s.Iy / s.A_exact);
  s.iz = std::sqrt(s.Iz / s.A_exact);
  if (closed) {
    // Every diameter halves the area.
    s.plasticY = circles->centre.y;
    s.plasticX = circles->centre.x;
    s.Wpl_y = s.Wpl_z = closed->plastic;
  } else {
    s.plasticY = HalvingLine(drawing, Line::Horizontal, bounds.bottom, bounds.top, s.A_exact);
    s.plasticX = HalvingLine(drawing, Line::Vertical, bounds.left, bounds.right, s.A_exact);
    s.Wpl_y = PlasticModulus(drawing, Line::Horizontal, s.plasticY);
    s.Wpl_z = PlasticModulus(drawing, Line::Vertical, s.plasticX);
  }
  // (A drawn section's centroid may lie at any x and y of its drawing.)
  if (!std::isfinite(s.YC) || !std::isfinite(s.XC)) return beyond();
  for (const double value : {s.Wy_top, s.Wy_bottom, s.Wz, s.iy, s.iz, s.Wpl_y, s.Wpl_z})
    if (!Usable(value)) return beyond();
  s.integrated = true;
  return out;
}

void TakeTorsion(const Torsion& torsion, std::optional<double> legacyIT, SheetOrProblem& out, char32_t decimalPoint) {
  Sheet& s = out.sheet;
  if (!Usable(torsion.J) || !std::isfinite(torsion.error) || torsion.error < 0) {
    out.problem = "the torsion solver gave no usable J";
    return;
  }
  // J = Iy + Iz − ∫|∇ω|² over the section (ω the warping function): never
  // above the polar moment about the centroid, whatever the shape.
  const double polar = s.Iy + s.Iz;
  if (torsion.J > polar * (1 + torsion.error + 1e-12)) {
    out.problem = "the torsion solver gave J = " + RoundedText(torsion.J, 6, decimalPoint) +
                  " m⁴, above the polar moment Iy + Iz = " + RoundedText(polar, 6, decimalPoint) + " m⁴ that bounds it; J is left out";
    return;
  }
  s.J = torsion.J;
  s.J_error = torsion.error;
  // Above the target: J and its bound stand (the bound holds), and the
  // message says why it is not narrower.
  if (torsion.limit != TorsionLimit::None) {
    const std::string above =
        "J_error = " + RoundedText(torsion.error, 2, decimalPoint) + " is above the target " +
        RoundedText(torsion.target, 2, decimalPoint) + ": ";
    switch (torsion.limit) {
      case TorsionLimit::Rounding:
        out.problem = above + "the rounding of double arithmetic on this section's thin parts allows no narrower bound";
        break;
      case TorsionLimit::Unknowns:
        out.problem = above + "a finer solution would need more than " + std::to_string(kMostTorsionUnknowns) +
                      " unknowns";
        break;
      case TorsionLimit::Degree:
        out.problem = above + "the finest mesh at the highest degree gives no narrower bound";
        break;
      case TorsionLimit::None:
        break;
    }
  }
  if (legacyIT && std::isfinite(*legacyIT / torsion.J)) s.IT_over_J = *legacyIT / torsion.J;
  const std::optional<WarpingProperties>& w = torsion.warping;
  // All of them or none: never a NaN in a column.
  const bool usable = w && Usable(*w);
  if (w && !usable && out.problem.empty())
    out.problem = "the warping function gave no usable shear centre, warping constant or shear areas; they are left out";
  if (usable) {
    s.ys = w->ys;
    s.zs = w->zs;
    s.SC_error = w->centreError;
    s.Iw = w->Iw;
    s.Iw_error = w->IwError;
    s.Asy = w->Asy;
    s.Asz = w->Asz;
    s.As_error = w->shearError;
  }
}

void SolveSheetTorsion(const Drawing& drawing, std::optional<double> legacyIT, SheetOrProblem& out,
                       const TorsionOptions& options, char32_t decimalPoint) {
  try {
    // Beside the other threads' solves, or alone where memory runs short
    // there: the same J whatever the number of threads.
    TakeTorsion(RunAloneGate::Torsion().Run([&] { return SolveTorsion(drawing, options); }), legacyIT, out,
                decimalPoint);
  } catch (const std::bad_alloc&) {
    out.problem = "the torsion could not be solved: it needs more memory than the program may take, even alone";
  } catch (const std::exception& failure) {
    out.problem = std::string("the torsion could not be solved: ") + failure.what();
  }
}

SheetOrProblem ComputeSheet(const Drawing& drawing, std::optional<double> legacyIT, const TorsionOptions& options,
                            char32_t decimalPoint) {
  SheetOrProblem out = ExactSheet(drawing);
  if (out.sheet.integrated) SolveSheetTorsion(drawing, legacyIT, out, options, decimalPoint);
  return out;
}

}  // namespace section
