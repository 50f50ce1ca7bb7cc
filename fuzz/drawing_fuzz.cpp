// The drawing builder and the exact property sheet on any dimensions.
//
// The first byte chooses the family (0 rectangular/T/box, 1 with a cells
// count, 2 hollow-core slab, 3 annular: its value modulo 4). Each dimension
// then takes one byte, and more: a byte below 0x80 is followed by one more
// and the two give a short length, (b0·256 + b1)/1024 m, 0 to 32 m in steps
// of about a millimetre, where the shapes fit and collide; a byte from 0x80
// on is followed by 8 bytes of a double's bit pattern, any double at all.
// The counts (cells, N) are four times such a length: 0 to 128 in steps of
// 1/256, whole where the second byte is 0. Missing bytes read as 0.
//   "\x02" "\x04\x00" "\x02\x00" "\x01\x00" "\x00\x00" "\x00\x40" "\x02\x00"
//     -> a slab B = 1, H = 0.5, D = 0.25, H1 = 0, B1 = 0.0625, N = 2
//
// Either the section is drawn, every loop closed, its picture (section/svg.h)
// whole and free of NaN and infinities, and its sheet either has a finite,
// positive value in every exact column or a message; or there is a message
// and no drawing. A drawing written as a section file reads back to the same
// sheet (or fails the file's checks). Nothing is thrown, nothing hangs.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "section/draw.h"
#include "section/section_file.h"
#include "section/sheet.h"
#include "section/shortest_text.h"
#include "section/svg.h"

namespace {

void CheckDrawing(const section::Drawn& drawn) {
  if (!drawn.ok()) {
    if (!drawn.drawing.loops.empty()) fuzz::Fail("a message and a drawing: " + drawn.problem);
    return;
  }
  const section::Drawing& d = drawn.drawing;
  if (d.loops.empty()) fuzz::Fail("a drawing without loops");
  for (const section::Loop& loop : d.loops) {
    if (loop.pieces.size() < 2) fuzz::Fail("a loop of fewer than two pieces");
    for (std::size_t p = 0; p < loop.pieces.size(); ++p) {
      const section::Point end = loop.pieces[p].end, next = loop.pieces[(p + 1) % loop.pieces.size()].start;
      if (end.x != next.x || end.y != next.y) fuzz::Fail("a loop that is not closed");
    }
  }
  const std::string svg = section::SectionSvg(d, drawn.dimensions, {});
  for (const char* bad : {"nan", "inf", "NaN", "Inf"})
    if (svg.find(bad) != std::string::npos) fuzz::Fail(std::string("a picture with ") + bad + ": " + svg);
  if (svg.size() < 7 || svg.compare(svg.size() - 7, 7, "</svg>\n") != 0) fuzz::Fail("a picture not closed: " + svg);
  const section::SheetOrProblem sheet = section::ExactSheet(d);
  if (!sheet.sheet.integrated) {
    if (sheet.problem.empty()) fuzz::Fail("no sheet and no message");
    return;
  }
  // Written as a section file and read back (where the drawing passes the
  // checks of drawn sections: parts closer than their tolerance do not), the
  // same area and second moments.
  const section::DrawingRead read = section::ReadSectionFile(section::WriteSectionFile(d), "written.sec");
  if (read.ok()) {
    const section::SheetOrProblem again = section::ExactSheet(read.drawing);
    const auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-12 * std::fabs(a); };
    if (!again.sheet.integrated || !near(sheet.sheet.A_exact, again.sheet.A_exact) ||
        !near(sheet.sheet.Iy, again.sheet.Iy) || !near(sheet.sheet.Iz, again.sheet.Iz))
      fuzz::Fail("the written section file reads back to another section: A " +
                 section::ShortestText(sheet.sheet.A_exact) + " and " + section::ShortestText(again.sheet.A_exact));
  }
  for (const section::SheetColumn& column : section::kSheetColumns) {
    const std::optional<double> value = column.value(sheet.sheet);
    if (!value) continue;
    // The centroid's x, the product moment and the angle take any sign.
    const bool signed_ = column.name == "XC" || column.name == "Iyz" || column.name == "theta_1";
    if (!std::isfinite(*value) || (!signed_ && *value <= 0))
      fuzz::Fail(std::string(column.name) + " = " + section::ShortestText(*value));
    const std::string text = section::ShortestText(*value);
    if (std::strtod(text.c_str(), nullptr) != *value) fuzz::Fail(text + " does not read back");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  fuzz::NumberReader next(data + 1, size - 1);
  switch (data[0] % 4) {
    case 0:
    case 1: {
      section::RectTBoxDimensions d;
      d.BS = next.Next(), d.HS = next.Next(), d.BX = next.Next(), d.HX = next.Next();
      d.B11 = next.Next(), d.B2 = next.Next(), d.HF = next.Next();
      if (data[0] % 4 == 1) d.cells = 4 * next.Next();
      CheckDrawing(section::DrawRectTBox(d));
      break;
    }
    case 2: {
      section::HollowSlabDimensions d;
      d.B = next.Next(), d.H = next.Next(), d.D = next.Next(), d.H1 = next.Next(), d.B1 = next.Next();
      d.N = 4 * next.Next();
      CheckDrawing(section::DrawHollowSlab(d));
      break;
    }
    default: {
      section::AnnularDimensions d;
      d.R1 = next.Next(), d.R2 = next.Next();
      CheckDrawing(section::DrawAnnular(d));
      break;
    }
  }
  return 0;
}
