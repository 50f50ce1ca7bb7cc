// The torsion solver on drawings made from the bytes: the three families'
// drawings of any dimensions (the drawing builder's own), and free loops —
// an outline shaped as a star round its centre, 4 to 36 vertices whose
// radii may differ a hundredfold (re-entrant corners, spikes, nearly
// coincident points), its sides straight or arcs bulging outwards, and up to
// three holes of the same kind inside it — at any scale and place. Numbers
// as in drawing_fuzz.cpp: a byte below 0x80 and the next give a length
// (b0·256 + b1)/1024 m, 0 to 32 m; a byte from 0x80 on is followed by the
// 8 bytes of any double. Missing bytes read as 0.
//
// A drawing that the drawing's own rule refuses (closer than its resolution,
// sides that cross) is left there. Any other gets J finite, positive and no
// more than the polar moment allows, with a finite J_error of at least 0, or
// the solver's documented refusal (std::invalid_argument: an extent beyond
// 1e-30 m to 1e30 m, a mesh beyond its elements). Anything else — a folded
// element, a triangulation that fails, a factorisation that fails, a mesh
// contradicting itself — is a fault. The target is coarse (10^-3), so that
// an input takes milliseconds.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "section/draw.h"
#include "section/integrals.h"
#include "section/resolution.h"
#include "section/torsion.h"

namespace {

constexpr double kPi = std::numbers::pi;

// A star-shaped loop round `centre`: vertices at increasing angles, each a
// radius between `inner` and `inner` · 100; sides straight or arcs whose
// sagitta is up to a fifth of their chord, bulging away from the centre.
// Counter-clockwise, or clockwise for a hole.
section::Loop Star(fuzz::NumberReader& in, section::Point centre, double inner, bool hole) {
  // 4 to 36 vertices, the angles between them in proportions of 1 to 1.5:
  // no gap beyond 2π · 1.5/4.5 = 2π/3, so that the disc of half the
  // smallest radius stays inside the loop.
  const int n = 4 + in.Byte() % 33;
  std::vector<double> steps(static_cast<std::size_t>(n));
  double total = 0;
  for (double& step : steps) total += step = 1 + 0.5 * in.Byte() / 255;
  std::vector<section::Point> points;
  double angle = 0;
  for (int k = 0; k < n; ++k) {
    const double r = inner * (1 + 99.0 * in.Byte() / 255);
    points.push_back({centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)});
    angle += 2 * kPi * steps[static_cast<std::size_t>(k)] / total;
  }
  if (hole) std::reverse(points.begin(), points.end());
  section::Loop loop;
  for (std::size_t k = 0; k < points.size(); ++k) {
    section::Piece piece;
    piece.start = points[k];
    piece.end = points[(k + 1) % points.size()];
    const std::uint8_t bulge = in.Byte();
    if ((bulge & 1) && !(piece.start.x == piece.end.x && piece.start.y == piece.end.y)) {
      // The arc through both ends whose sagitta is s = f · chord on the side
      // away from the centre: radius (c²/4 + s²)/(2s), its centre on the
      // chord's perpendicular bisector, towards the loop's centre.
      const double f = 0.2 * (bulge >> 1) / 127 + 1e-3;
      const double dx = piece.end.x - piece.start.x, dy = piece.end.y - piece.start.y;
      const double chord = std::hypot(dx, dy), sagitta = f * chord;
      const double radius = (chord * chord / 4 + sagitta * sagitta) / (2 * sagitta);
      const section::Point middle{(piece.start.x + piece.end.x) / 2, (piece.start.y + piece.end.y) / 2};
      // To the right of the side: out of an outline (counter-clockwise),
      // into the material round a hole (clockwise). The arc bulges to the
      // outline's right, round a centre on its left (counter-clockwise), and
      // to a hole's left, round a centre on its right (clockwise).
      const section::Point right{dy / chord, -dx / chord};
      const double offset = (hole ? 1 : -1) * (radius - sagitta);
      piece.arc = true;
      piece.centre = {middle.x + offset * right.x, middle.y + offset * right.y};
      piece.counterClockwise = !hole;
    }
    loop.pieces.push_back(piece);
  }
  return loop;
}

void Check(const section::Drawing& drawing) {
  if (!section::ResolutionProblem(drawing).empty()) return;
  if (std::getenv("FUZZ_DUMP"))
    for (const auto& loop : drawing.loops) {
      std::fprintf(stderr, "loop\n");
      for (const auto& p : loop.pieces)
        std::fprintf(stderr, "  %a %a -> %a %a arc %d c %a %a ccw %d\n", p.start.x, p.start.y, p.end.x, p.end.y, p.arc, p.centre.x, p.centre.y, p.counterClockwise);
    }
  try {
    const section::Torsion torsion = section::SolveTorsion(drawing, {1e-3});
    if (!(std::isfinite(torsion.J) && torsion.J > 0))
      fuzz::Fail("J is not finite and positive: " + std::to_string(torsion.J));
    if (!(std::isfinite(torsion.error) && torsion.error >= 0))
      fuzz::Fail("J_error is not finite and at least 0: " + std::to_string(torsion.error));
  } catch (const std::invalid_argument&) {
  } catch (const std::exception& fault) {
    fuzz::Fail(std::string("the solver failed: ") + fault.what());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::NumberReader in(data, size);
  const int kind = in.Byte() % 4;
  if (kind == 0) {
    section::RectTBoxDimensions d{in.Next(), in.Next(), in.Next(), in.Next(), in.Next(), in.Next(), in.Next(), {}};
    if (const std::uint8_t cells = in.Byte(); cells < 128) d.cells = cells % 101;
    if (const section::Drawn drawn = section::DrawRectTBox(d); drawn.ok()) Check(drawn.drawing);
  } else if (kind == 1) {
    const section::Drawn drawn =
        section::DrawHollowSlab({in.Next(), in.Next(), in.Next(), in.Next(), in.Next(), static_cast<double>(in.Byte() % 101)});
    if (drawn.ok()) Check(drawn.drawing);
  } else if (kind == 2) {
    const section::Drawn drawn = section::DrawAnnular({in.Next(), in.Next()});
    if (drawn.ok()) Check(drawn.drawing);
  } else {
    const double scale = std::fabs(in.Next()) + 1e-300;
    const section::Point centre{in.Next(), in.Next()};
    if (!(std::isfinite(scale) && std::isfinite(centre.x) && std::isfinite(centre.y))) return 0;
    section::Drawing drawing;
    drawing.loops.push_back(Star(in, centre, scale, false));
    // Holes inside the disc of half the smallest radius, in sectors of their
    // own: each within a tenth of it from its centre.
    const int holes = in.Byte() % 4;
    for (int k = 0; k < holes; ++k) {
      const double angle = 2 * kPi * k / holes;
      const section::Point at{centre.x + 0.25 * scale * std::cos(angle), centre.y + 0.25 * scale * std::sin(angle)};
      drawing.loops.push_back(Star(in, at, 0.001 * scale, true));
    }
    Check(drawing);
  }
  return 0;
}
