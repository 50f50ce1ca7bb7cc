// The torsion solver's entry on any drawing, made straight from the bytes
// (not by the drawing builder, which refuses most of these): the family,
// then up to three rectangles, or a slab's rectangle and up to three voids,
// or a ring's two radii, each number from one byte and more as in
// drawing_fuzz.cpp: a byte below 0x80 and the next give a short length,
// (b0·256 + b1)/1024 − 8 m, −8 to 24 m in steps of about a millimetre, where
// pieces touch, overlap and cross; a byte from 0x80 on is followed by the 8
// bytes of any double. Missing bytes read as 0.
//   "\x00" "\x01" "\x20\x00" "\x20\x00" "\x24\x00" "\x24\x00"
//     -> one rectangle from (0, 0) to (1, 1)
//
// Either J comes back finite and positive with a finite J_error of at least
// 0, or the solver refuses the drawing (std::invalid_argument) or reports
// that it could not solve it (std::runtime_error); a std::logic_error, the
// mesh contradicting itself, is a fault. The target is coarse (10^-3), so
// that an input takes milliseconds.

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "fuzz/fuzz_input.h"
#include "section/torsion.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::NumberReader in(data, size, -8);
  section::Drawing d;
  const int family = in.Byte() % 3;
  const int count = 1 + in.Byte() % 3;
  if (family == 0) {
    d.shape = section::Shape::RectTBox;
    for (int k = 0; k < count; ++k) {
      const double left = in.Next(), bottom = in.Next(), right = in.Next(), top = in.Next();
      d.rectangles.push_back({left, bottom, right, top});
    }
  } else if (family == 1) {
    d.shape = section::Shape::HollowSlab;
    const double left = in.Next(), bottom = in.Next(), right = in.Next(), top = in.Next();
    d.rectangles.push_back({left, bottom, right, top});
    for (int k = 0; k < count - 1; ++k) {
      const double x = in.Next(), y = in.Next(), diameter = in.Next(), straight = in.Next();
      d.voids.push_back({x, y, diameter, straight});
    }
  } else {
    d.shape = section::Shape::Annular;
    d.outerRadius = in.Next();
    d.innerRadius = in.Next();
    d.height = 2 * d.outerRadius;
  }
  try {
    const section::Torsion torsion = section::SolveTorsion(d, {1e-3});
    if (!(std::isfinite(torsion.J) && torsion.J > 0))
      fuzz::Fail("J is not finite and positive: " + std::to_string(torsion.J));
    if (!(std::isfinite(torsion.error) && torsion.error >= 0))
      fuzz::Fail("J_error is not finite and at least 0: " + std::to_string(torsion.error));
  } catch (const std::invalid_argument&) {
  } catch (const std::runtime_error&) {
  } catch (const std::logic_error& fault) {
    fuzz::Fail(std::string("the solver contradicted itself: ") + fault.what());
  }
  return 0;
}
