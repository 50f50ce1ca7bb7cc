#pragma once
// A drawn section as an SVG picture: the one writer of the drawing, for the
// documents, the page (and its saved file) and the desktop sheet window.
//
// The picture shows the section to scale (material shaded, its loops
// outlined, voids left open), its dimension lines each labelled with the
// symbol and the value ("B = 1.2 m", the decimal point as given), and the
// centroid marked (+) on the dashed horizontal centroidal axis; where asked
// (SvgOptions::shearCentre), the shear centre marked by a diamond.
//
// The labelling rules:
// - Each label's extent is measured conservatively (each character at least
//   as wide as in DejaVu Sans, the wider of the fonts named; one not known
//   as wide as the font's size; the full line height), and no label
//   overlaps another or the picture's edge: a label that would is moved to
//   another place beside its line, and failing that left out;
//   the picture's title (<title>, a tooltip, and what a screen reader reads)
//   then names each label left out with its value.
// - One label per symbol: of dimension lines that share a symbol (the inner
//   webs of a box of many cells), the first is drawn.
// - A part thinner than 2 px at the scale of the picture (a web of 1e-6 m in
//   a slab of 1 m) is still drawn 2 px thick, so that it can be seen.
// - A drawing that cannot be drawn to scale (its size beyond the range of
//   doubles, 1e308 m and more, or so small that the scale overflows, 1e-320
//   m), or that has no loops, gives a picture that says why in words; no NaN
//   or infinity ever reaches the markup.
//
// Coordinates are written in pixels with two decimals, so that the same
// drawing gives the same bytes on every edition; the picture's own styles
// are attributes of its elements, so that the text is a whole file as it is
// (the saved drawing) and can be put into a page unchanged. It keeps to what
// SVG Tiny 1.2 has (no style sheet, no paint-order), so that a renderer of
// that profile, Qt's among them, draws it as a browser does.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "section/drawing.h"

namespace section {

struct SvgOptions {
  // The room of the picture in pixels: the section and its dimension lines
  // are scaled to fit within it (the picture is as wide as it needs, at
  // most `width`, and at most `height` high).
  double width = 400;
  double height = 280;
  // The separator of the numbers in the labels and the title.
  char32_t decimalPoint = U'.';
  // The picture's title (what it shows, for a tooltip and a screen reader);
  // the labels left out for want of room are named after it.
  std::string title;
  // A line of text below the drawing; empty for none.
  std::string caption;
  // A comment put before the <svg> element (who made the file); empty for
  // none. The XML declaration opens the text whenever `xmlDeclaration`.
  std::string comment;
  bool xmlDeclaration = true;
  // The shear centre in the drawing's coordinates (x across, y up: the
  // centroid's plus ys and zs of the sheet), marked by a diamond where
  // given and finite; none where the sheet has none.
  std::optional<Point> shearCentre;
};

// The SVG text of `drawing` with its dimension lines (section/draw.h gives
// each family's); a picture that says why, when it cannot be drawn.
std::string SectionSvg(const Drawing& drawing, std::span<const DimensionLine> dimensions, const SvgOptions& options);

// A picture of the same size that holds only `message` (why there is no
// drawing), wrapped onto lines of the picture's width.
std::string MessageSvg(std::string_view message, const SvgOptions& options);

}  // namespace section
