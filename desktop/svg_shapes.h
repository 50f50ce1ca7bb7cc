#pragma once
// The drawing's SVG text (section/svg.h) read back into shapes for a front
// end that has no SVG renderer of its own (the Win32 window draws them with
// GDI): the writer's pictures are the input, not SVG at large.
//
// What is read: <svg> (its width and height), <rect>, <path> (M, L, H, V, A,
// Z and their lower-case relative forms), <line>, <circle>, <polygon>,
// the picture's <title> (the <svg> element's own),
// <text> with its <tspan> lines, and the presentation attributes fill,
// stroke, stroke-width, fill-rule, stroke-dasharray and text-anchor, which a
// <g> hands down to what it holds. <title>, <style> and comments are passed
// over; anything else is left out. Entities &lt; &gt; &amp; &quot; &apos;
// and numeric ones are decoded in texts.
//
// Every arc is circular (the writer's are): kept as its end, radius and the
// two flags, for the front end to draw by its own arc call.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

struct SvgPoint {
  double x = 0, y = 0;
};

struct SvgSegment {
  SvgPoint end;
  bool arc = false;
  double radius = 0;
  bool largeArc = false;
  bool sweep = false;  // SVG's: true clockwise on the screen (y down)
};

struct SvgFigure {
  SvgPoint start;
  std::vector<SvgSegment> segments;
  bool closed = false;
};

struct SvgPaint {
  std::optional<std::uint32_t> fill;    // 0xRRGGBB; none for "none"
  std::optional<std::uint32_t> stroke;  // likewise
  double strokeWidth = 1;
  bool evenOdd = false;
  bool dashed = false;
};

struct SvgShape {
  SvgPaint paint;
  std::vector<SvgFigure> figures;  // a path; empty for a text
  // A text line: its anchor point, "start", "middle" or "end", the text in
  // UTF-8.
  bool isText = false;
  SvgPoint at;
  std::string anchor = "start";
  std::string text;
  double fontSize = 12;
};

struct SvgPicture {
  double width = 0, height = 0;
  std::string title;  // the picture's own <title> (what a screen reader says of it)
  std::vector<SvgShape> shapes;  // in the order they are painted
};

SvgPicture ReadSvg(std::string_view svg);

}  // namespace desktop
