#include "section/warping.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "section/torsion_element.h"

namespace section {

namespace {

// The sums about the centroid, and the shear centre's pole (P, Q) from the
// solver's origin: the pole whose warping function omega - Q X + P Y has no
// product with either centroidal coordinate.
struct Central {
  double A = 0, Xc = 0, Yc = 0;
  double Ixx = 0, Iyy = 0, Ixy = 0;  // int x^2, y^2, xy about the centroid (x to the right, y up)
  double Qx = 0, Qy = 0, Wc = 0;     // int omega x, omega y, omega^2 about the centroid
  double D = 0, P = 0, Q = 0;
};

Central CentralOf(const torsion::WarpingSums& s) {
  Central c;
  c.A = s.area;
  c.Xc = s.x / s.area, c.Yc = s.y / s.area;
  c.Ixx = s.xx - s.x * c.Xc, c.Iyy = s.yy - s.y * c.Yc, c.Ixy = s.xy - s.x * c.Yc;
  const double mean = s.w / s.area;
  c.Qx = s.wx - mean * s.x, c.Qy = s.wy - mean * s.y, c.Wc = s.ww - mean * s.w;
  c.D = c.Ixx * c.Iyy - c.Ixy * c.Ixy;
  // int (omega - Q X + P Y) x = Qx - Q Ixx + P Ixy = 0 and the same with y.
  c.P = (c.Qx * c.Ixy - c.Ixx * c.Qy) / c.D;
  c.Q = (c.Iyy * c.Qx - c.Ixy * c.Qy) / c.D;
  return c;
}

double Points(const torsion::WarpingSums& s) { return static_cast<double>(std::max(s.points, 1)); }

// The warping constant about (P, Q), in the form that is stationary there
// (the shear centre minimises it), so that their rounding moves it at
// second order only.
double IwOf(const Central& c) {
  return c.Wc - 2 * c.Q * c.Qx + 2 * c.P * c.Qy + c.Q * c.Q * c.Ixx - 2 * c.P * c.Q * c.Ixy + c.P * c.P * c.Iyy;
}

// What the rounding of the loads may leave in the warping function's
// values, over their scale Ip/A, in units of the last place: the solution
// magnifies it as the section is thin, as its extent squared over its area.
// (A ring's warping function, 0, comes out as 6 units for walls of 1:200
// (extent^2/A = 64) and 6 x 10^4 for 1:10^6 (6.4 x 10^5): some 0.1 of that
// ratio, which this takes 100 times, and never below 10^4.)
constexpr double kLeastLoadRounding = 1e4, kLoadRoundingPerThinness = 10;

// The unit's k-th power, exactly (a power of 2).
double Power(double unit, int k) {
  double power = 1;
  for (int i = 0; i < k; ++i) power *= unit;
  return power;
}

}  // namespace

WarpingProperties WarpingOf(const torsion::WarpingSums& s) {
  const Central c = CentralOf(s);
  WarpingProperties w;
  w.ys = c.P - c.Xc;
  w.zs = c.Q - c.Yc;
  // The central second moment of omega about the shear centre.
  w.Iw = IwOf(c);
  // The flexure stresses less their torsion part (their projection on T),
  // the energies of a unit gradient of the bending stress Phi; a shear force
  // V = I k stores V^T I^-1 Phi I^-1 V / (2 G) a unit length.
  const double phi11 = s.f11 - s.t1 * s.t1 / s.tt, phi12 = s.f12 - s.t1 * s.t2 / s.tt,
               phi22 = s.f22 - s.t2 * s.t2 / s.tt;
  const double D2 = c.D * c.D;
  const double s11 = (c.Iyy * c.Iyy * phi11 - 2 * c.Iyy * c.Ixy * phi12 + c.Ixy * c.Ixy * phi22) / D2;
  const double s22 = (c.Ixy * c.Ixy * phi11 - 2 * c.Ixx * c.Ixy * phi12 + c.Ixx * c.Ixx * phi22) / D2;
  w.Asy = 1 / s11;
  w.Asz = 1 / s22;
  // From the unit to metres.
  w.ys *= s.unit, w.zs *= s.unit;
  w.Iw *= Power(s.unit, 6);
  w.Asy *= Power(s.unit, 2), w.Asz *= Power(s.unit, 2);
  return w;
}

Centre FlexureCentreOf(const torsion::WarpingSums& s) {
  const Central c = CentralOf(s);
  // Each unit gradient k's stresses less c_k T; their resultant V = I k,
  // (Ixx, Ixy) and (Ixy, Iyy); their moment about the centroid, from the
  // origin's, less Xc V_y - Yc V_x. A resultant through (a, b) from the
  // centroid has the moment a V_y - b V_x.
  const double M1 = s.m1 - s.t1 / s.tt * s.mt - (c.Xc * c.Ixy - c.Yc * c.Ixx),
               M2 = s.m2 - s.t2 / s.tt * s.mt - (c.Xc * c.Iyy - c.Yc * c.Ixy);
  // a Ixy - b Ixx = M1, a Iyy - b Ixy = M2.
  Centre centre;
  centre.ys = (M2 * c.Ixx - M1 * c.Ixy) / c.D * s.unit;
  centre.zs = (M2 * c.Ixy - M1 * c.Iyy) / c.D * s.unit;
  return centre;
}

WarpingRounding WarpingRoundingOf(const torsion::WarpingSums& s) {
  const Central c = CentralOf(s);
  // The sums' rounding: a few units of the last place of their terms' sizes
  // per term.
  const double summed = torsion::kUnit * 8 * Points(s);
  // The values' own: omega off by e (in the mean square over the area,
  // sqrt(A) delta where it is off by delta everywhere, and at most the
  // extent, 1 in the unit, times the energy norm of grad e, which the
  // iterative refinement measured) moves int omega x by e sqrt(Ixx) at most,
  // and Iw by 2 e sqrt(Iw) + e^2.
  const double polar = c.Ixx + c.Iyy;
  // The area in the unit is at most the extent squared, 1.
  const double loads = torsion::kUnit * std::max(kLeastLoadRounding, kLoadRoundingPerThinness / c.A);
  const double e = loads * polar / std::sqrt(c.A) + s.omegaRounding;
  WarpingRounding r;
  const double dQx = summed * (s.absWx + s.absW * std::fabs(c.Xc)) + e * std::sqrt(c.Ixx),
               dQy = summed * (s.absWy + s.absW * std::fabs(c.Yc)) + e * std::sqrt(c.Iyy);
  const double radius = std::sqrt(polar / c.A);
  r.centre = std::max(std::fabs(c.Ixy) * dQx + c.Ixx * dQy, c.Iyy * dQx + std::fabs(c.Ixy) * dQy) / c.D +
             summed * (radius + std::fabs(c.Xc) + std::fabs(c.Yc));
  r.Iw = summed * (s.ww + 2 * std::fabs(c.Q) * s.absWx + 2 * std::fabs(c.P) * s.absWy + c.Q * c.Q * s.xx +
                   c.P * c.P * s.yy + 2 * std::fabs(c.P * c.Q) * std::sqrt(s.xx * s.yy)) +
         2 * e * std::sqrt(std::fabs(IwOf(c))) + e * e;
  // The energies Phi off by 2 sqrt(Phi) d + d^2 where grad psi is off by d in
  // the energy norm; the shear areas, of their combinations, by twice that.
  const double phi11 = s.f11 - s.t1 * s.t1 / s.tt, phi22 = s.f22 - s.t2 * s.t2 / s.tt;
  const auto solved = [](double phi, double d) { return (2 * std::sqrt(phi) * d + d * d) / phi; };
  r.shear = 2 * summed * std::max((s.f11 + s.t1 * s.t1 / s.tt) / phi11, (s.f22 + s.t2 * s.t2 / s.tt) / phi22) +
            2 * loads +
            2 * std::max(solved(phi11, s.flexRounding[0]), solved(phi22, s.flexRounding[1]));
  r.centre *= s.unit;
  r.Iw *= Power(s.unit, 6);
  return r;
}

WarpingProperties EstimateWarping(const torsion::WarpingSums& last, const torsion::WarpingSums& before,
                                  double rate, double jError, double extent) {
  WarpingProperties w = WarpingOf(last);
  const WarpingProperties previous = WarpingOf(before);
  const WarpingRounding rounding = WarpingRoundingOf(last);
  // The last change stands for the error before it; the error after it is
  // r/(1 - r) of it where the bracket narrowed at a ratio r (a geometric
  // convergence), never less than the change itself.
  const double r = std::min(rate, kSlowestRate);
  const double factor = kWarpingSafety * (r > 0.5 ? r / (1 - r) : 1);
  w.centreError = std::max((factor * std::max(std::fabs(w.ys - previous.ys), std::fabs(w.zs - previous.zs)) +
                            rounding.centre) / extent,
                           jError);
  const double dIw = factor * std::fabs(w.Iw - previous.Iw) + rounding.Iw + jError * std::fabs(w.Iw);
  if (w.Iw > dIw) {
    w.IwError = dIw / w.Iw;
  } else {
    const Central c = CentralOf(last);
    const double polar = c.Ixx + c.Iyy;
    w.IwError = (std::fabs(w.Iw) + dIw) / (polar * polar / c.A * Power(last.unit, 6));
    w.Iw = 0;
  }
  w.shearError = std::max(factor * std::max(std::fabs(w.Asy - previous.Asy) / std::fabs(w.Asy),
                                            std::fabs(w.Asz - previous.Asz) / std::fabs(w.Asz)) +
                              rounding.shear,
                          jError);
  return w;
}

namespace {

// Whether the pieces mirrored in the line x = c (vertical) or y = c are
// pieces of the drawing: a mirrored piece runs backwards (the material
// stays on its left), an arc keeps its sense.
bool MirroredOnto(const std::vector<Piece>& pieces, bool vertical, double c, double tolerance) {
  const auto mirror = [&](Point p) { return vertical ? Point{2 * c - p.x, p.y} : Point{p.x, 2 * c - p.y}; };
  const auto close = [&](Point a, Point b) {
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
  };
  std::vector<const Piece*> byX;
  for (const Piece& piece : pieces) byX.push_back(&piece);
  std::sort(byX.begin(), byX.end(), [](const Piece* a, const Piece* b) { return a->start.x < b->start.x; });
  for (const Piece& piece : pieces) {
    const Point start = mirror(piece.end), end = mirror(piece.start), centre = mirror(piece.centre);
    auto at = std::lower_bound(byX.begin(), byX.end(), start.x - tolerance,
                               [](const Piece* a, double x) { return a->start.x < x; });
    bool found = false;
    for (; at != byX.end() && (*at)->start.x <= start.x + tolerance && !found; ++at) {
      const Piece& other = **at;
      found = close(other.start, start) && close(other.end, end) && other.arc == piece.arc &&
              (!piece.arc || (close(other.centre, centre) && other.counterClockwise == piece.counterClockwise));
    }
    if (!found) return false;
  }
  return true;
}

}  // namespace

MirrorAxes MirrorAxesOf(const Drawing& drawing) {
  if (drawing.shape == Shape::Annular) return {true, true};
  std::vector<Piece> pieces;
  double minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
  for (const Loop& loop : drawing.loops)
    for (const Piece& piece : loop.pieces) {
      pieces.push_back(piece);
      minX = std::min(minX, piece.start.x), maxX = std::max(maxX, piece.start.x);
      minY = std::min(minY, piece.start.y), maxY = std::max(maxY, piece.start.y);
    }
  if (pieces.empty()) return {};
  const double tolerance = 1e-12 * std::max(maxX - minX, maxY - minY);
  const double x = minX + (maxX - minX) / 2, y = minY + (maxY - minY) / 2;
  return {MirroredOnto(pieces, true, x, tolerance), MirroredOnto(pieces, false, y, tolerance), x, y};
}

bool Usable(const WarpingProperties& w) {
  const auto positive = [](double v) { return std::isfinite(v) && v > 0; };
  const auto atLeastZero = [](double v) { return std::isfinite(v) && v >= 0; };
  return std::isfinite(w.ys) && std::isfinite(w.zs) && atLeastZero(w.Iw) && positive(w.Asy) && positive(w.Asz) &&
         atLeastZero(w.centreError) && atLeastZero(w.IwError) && atLeastZero(w.shearError);
}

WarpingProperties UnestimatedWarping(const torsion::WarpingSums& only) {
  WarpingProperties w = WarpingOf(only);
  w.centreError = w.IwError = w.shearError = 1;
  return w;
}

}  // namespace section
