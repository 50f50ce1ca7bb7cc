#include "section/svg.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "section/integrals.h"
#include "section/portable_math.h"
#include "section/shortest_text.h"

namespace section {

namespace {

// The picture's look: one font size for every label, the room each row of
// dimension lines takes outside the section, the least stroke.
constexpr double kFontSize = 12;
constexpr double kLineHeight = 15;  // a label's full height, descenders included
constexpr double kRow = 22;         // a row of dimension lines outside the section
constexpr double kMargin = 8;
constexpr double kThinnest = 2;     // px: a part is drawn at least this thick
constexpr double kCaptionRoom = 22;
constexpr int kMostMessageLines = 8;
constexpr const char* kFont = "DejaVu Sans, Arial, sans-serif";
constexpr const char* kInk = "#1f3a5f";

// A coordinate in pixels with two decimals, "-0.00" as "0.00" (so that a
// picture's bytes do not hang on the sign of a zero). Written here, not by
// std::to_chars, which emscripten's library lacks for doubles; the rounding
// is one multiplication and floor, the same on every edition. Coordinates lie
// within the picture; anything beyond ±1e9 px (and NaN) is held there, so
// that the conversion to an integer stays defined.
std::string Px(double value) {
  if (!(value > -1e9 && value < 1e9)) value = value > 0 ? 1e9 : -1e9;  // never reached: the picture's own bounds
  const double hundredths = std::floor(value * 100 + 0.5);
  const bool negative = hundredths < 0;
  const auto whole = static_cast<std::uint64_t>(negative ? -hundredths : hundredths);
  std::string text = std::to_string(whole / 100) + "." + std::to_string(whole / 10 % 10) + std::to_string(whole % 10);
  return negative ? "-" + text : text;
}

// Decodes the next UTF-8 character of `text` at `k`, moving `k` past it; an
// ill-formed sequence is one byte, decoded as U+FFFD.
char32_t NextCharacter(std::string_view text, std::size_t& k) {
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(k);
  int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || k + static_cast<std::size_t>(length) > text.size()) {
    ++k;
    return U'\uFFFD';
  }
  char32_t c = length == 1 ? char32_t{lead} : static_cast<char32_t>(lead & (0x7F >> length));
  for (int j = 1; j < length; ++j) {
    if ((byte(k + static_cast<std::size_t>(j)) & 0xC0) != 0x80) {
      ++k;
      return U'\uFFFD';
    }
    c = c << 6 | (byte(k + static_cast<std::size_t>(j)) & 0x3F);
  }
  static constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < least[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++k;
    return U'\uFFFD';
  }
  k += static_cast<std::size_t>(length);
  return c;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | c >> 18);
    out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// A text made safe for the markup, in an element or an attribute: the
// reserved characters escaped, and what XML cannot hold (controls other than
// tab and line feed, ill-formed UTF-8, U+FFFE and U+FFFF) as U+FFFD.
std::string Escaped(std::string_view text) {
  std::string out;
  for (std::size_t k = 0; k < text.size();) {
    const char32_t c = NextCharacter(text, k);
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '"') out += "&quot;";
    else if ((c < 0x20 && c != '\t' && c != '\n') || c == 0xFFFE || c == 0xFFFF) AppendUtf8(out, U'\uFFFD');
    else AppendUtf8(out, c);
  }
  return out;
}

// A character's advance in DejaVu Sans, in em, rounded up (DejaVu is the
// wider of the fonts named, Arial the narrower): digits 0.637, capitals
// at most 0.79 but M 0.863 and W 0.989, small letters at most 0.636 but
// m 0.974 and w 0.818, "=" and "+" 0.838, space and points 0.318. Anything
// else (a Chinese character, a symbol) is taken as 1 em, as wide as any.
double Advance(char32_t c) {
  if (c >= '0' && c <= '9') return 0.64;
  if (c == 'M' || c == 'W') return 1.0;
  if (c >= 'A' && c <= 'Z') return 0.8;
  if (c == 'm' || c == 'w') return 1.0;
  if (c >= 'a' && c <= 'z') return 0.64;
  if (c == ' ' || c == '.' || c == ',' || c == ':' || c == ';' || c == '\'' || c == '|' || c == '!') return 0.33;
  if (c == '/' || c == '(' || c == ')' || c == '-') return 0.4;
  if (c == '=' || c == '+' || c == '<' || c == '>') return 0.84;
  return 1.0;
}

// How wide a text is at the picture's font size, conservatively.
double TextWidth(std::string_view text) {
  double em = 0;
  for (std::size_t k = 0; k < text.size();) em += Advance(NextCharacter(text, k));
  return em * kFontSize;
}

struct Box {
  double left, top, right, bottom;
  bool Overlaps(const Box& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
  bool Within(double width, double height) const { return left >= 0 && top >= 0 && right <= width && bottom <= height; }
};

// A label's place: its anchor point and how the text stands to it.
struct Spot {
  double x, y;  // the baseline's point of the anchor
  enum Anchor { Start, Middle, End } anchor;
};

Box BoxOf(const Spot& spot, double width) {
  const double left = spot.anchor == Spot::Start ? spot.x : spot.anchor == Spot::Middle ? spot.x - width / 2 : spot.x - width;
  // From the ascender above the baseline (0.93 em in DejaVu Sans, 0.91 in
  // Arial) to the descender below it (0.24 em, 0.21).
  return {left, spot.y - 0.95 * kFontSize, left + width, spot.y + 0.25 * kFontSize};
}

const char* AnchorName(Spot::Anchor anchor) {
  return anchor == Spot::Start ? "start" : anchor == Spot::Middle ? "middle" : "end";
}

bool Finite(std::initializer_list<double> values) {
  for (const double value : values)
    if (!std::isfinite(value)) return false;
  return true;
}

std::string Opening(const SvgOptions& options, double width, double height) {
  std::string svg;
  if (options.xmlDeclaration) svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  if (!options.comment.empty()) {
    // "--" may not stand inside a comment.
    std::string comment = Escaped(options.comment);
    for (std::size_t at; (at = comment.find("--")) != std::string::npos;) comment.replace(at, 2, "- -");
    svg += "<!-- " + comment + " -->\n";
  }
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Px(width) + "\" height=\"" + Px(height) +
         "\" viewBox=\"0 0 " + Px(width) + " " + Px(height) + "\" font-family=\"" + kFont + "\" font-size=\"" +
         Px(kFontSize) + "\">\n";
  return svg;
}

// The lines of `text` that fit `width`, broken between words (a word wider
// than the line between its characters), at most `most` of them, the last
// ending in "…" when some are left out.
std::vector<std::string> Wrapped(std::string_view text, double width, int most) {
  std::vector<std::string> lines(1);
  double used = 0;
  bool cut = false;
  for (std::size_t k = 0; k < text.size() && !cut;) {
    const std::size_t start = k;
    const char32_t c = NextCharacter(text, k);
    const double advance = Advance(c) * kFontSize;
    if (c == '\n' || used + advance > width) {
      if (static_cast<int>(lines.size()) == most) {
        cut = true;
        break;
      }
      // Back to the last space of the line, when there is one.
      std::string& line = lines.back();
      const std::size_t space = c == '\n' ? std::string::npos : line.rfind(' ');
      std::string carried = space == std::string::npos ? "" : line.substr(space + 1);
      if (space != std::string::npos) line.erase(space);
      lines.push_back(carried);
      used = TextWidth(carried);
      if (c == '\n') continue;
    }
    lines.back().append(text.substr(start, k - start));
    used += advance;
  }
  if (cut) {
    std::string& last = lines.back();
    while (!last.empty() && TextWidth(last) + kFontSize > width) {
      // Drop whole UTF-8 characters from the end.
      do last.pop_back();
      while (!last.empty() && (static_cast<unsigned char>(last.back()) & 0xC0) == 0x80);
      if (!last.empty() && static_cast<unsigned char>(last.back()) >= 0xC0) last.pop_back();
    }
    last += "…";
  }
  return lines;
}

std::string Metres(double value, char32_t point) { return RoundedText(value, 6, point) + " m"; }

// The point halfway along the arc from `a` to `b` (both taken from the
// centre, |a| = |b| = r), counter-clockwise: on the bisector of the two for
// less than half a turn, opposite it for more, a quarter turn on from `a`
// for exactly half a turn (and opposite `a` for a whole one, a = b).
Point Halfway(Point a, Point b, double r) {
  const double cross = a.x * b.y - a.y * b.x, dot = a.x * b.x + a.y * b.y;
  if (cross == 0 && dot > 0) return {-a.x, -a.y};  // a whole turn
  if (cross == 0) return {-a.y, a.x};              // half a turn
  const double sx = a.x + b.x, sy = a.y + b.y, length = portable::Hypot(sx, sy);
  const double side = cross > 0 ? 1 : -1;
  return {side * r * sx / length, side * r * sy / length};
}

// A circular arc as SVG arcs of at most a quarter turn each. One SVG arc of
// half a turn or near it is ill-conditioned: once its ends and radius are
// rounded to the hundredth of a pixel, a chord 0.01 px short of the
// diameter leaves the shorter arc, flattened by √(2·r·0.005) px (0.3 px of
// a half-disc 17 px across, 3 % of its area). A quarter turn's chord is r√2,
// far from 2r, and its shape follows its ends to the rounding.
template <typename Writer>
std::string ArcPath(const Piece& piece, double scale, const Writer& XY) {
  const Point c = piece.centre;
  const Point a{piece.start.x - c.x, piece.start.y - c.y}, b{piece.end.x - c.x, piece.end.y - c.y};
  const double r = portable::Hypot(a.x, a.y);
  const std::string radius = Px(r * scale);
  // y runs down the picture: an arc counter-clockwise in the section's axes
  // is counter-clockwise on the screen too, SVG's sweep flag 0.
  const std::string sweep = piece.counterClockwise ? " 0 0 0 " : " 0 0 1 ";
  std::string path;
  // A counter-clockwise arc from `from` to `to`, or the clockwise one from
  // `to` back to `from`, halved until each part turns a quarter at most.
  const auto emit = [&](const auto& self, Point from, Point to, int depth) -> void {
    const double cross = from.x * to.y - from.y * to.x, dot = from.x * to.x + from.y * to.y;
    const bool quarterAtMost = cross >= 0 && dot >= 0 && !(cross == 0 && dot > 0);
    if (quarterAtMost || depth == 3) {
      const Point end = piece.counterClockwise ? to : from;
      path += " A" + radius + "," + radius + sweep + XY(Point{c.x + end.x, c.y + end.y});
      return;
    }
    const Point middle = Halfway(from, to, r);
    if (piece.counterClockwise) {
      self(self, from, middle, depth + 1);
      self(self, middle, to, depth + 1);
    } else {
      self(self, middle, to, depth + 1);
      self(self, from, middle, depth + 1);
    }
  };
  if (piece.counterClockwise) emit(emit, a, b, 0);
  else emit(emit, b, a, 0);
  return path;
}

}  // namespace

std::string MessageSvg(std::string_view message, const SvgOptions& options) {
  const double width = std::clamp(std::isfinite(options.width) ? options.width : 400, 120.0, 4000.0);
  const std::vector<std::string> lines = Wrapped(message, width - 2 * kMargin, kMostMessageLines);
  const double height = 2 * kMargin + kLineHeight * static_cast<double>(lines.size()) + 4;
  std::string svg = Opening(options, width, height);
  const std::string title = options.title.empty() ? std::string(message) : options.title + ": " + std::string(message);
  svg += "  <title>" + Escaped(title) + "</title>\n";
  svg += "  <rect width=\"" + Px(width) + "\" height=\"" + Px(height) + "\" fill=\"#fff\"/>\n";
  svg += "  <text class=\"message\" fill=\"#000\">";
  for (std::size_t k = 0; k < lines.size(); ++k)
    svg += "<tspan x=\"" + Px(kMargin) + "\" y=\"" + Px(kMargin + kLineHeight * static_cast<double>(k + 1) - 3) +
           "\">" + Escaped(lines[k]) + "</tspan>";
  svg += "</text>\n</svg>\n";
  return svg;
}

std::string SectionSvg(const Drawing& drawing, std::span<const DimensionLine> dimensions, const SvgOptions& options) {
  const char32_t point = options.decimalPoint;
  if (drawing.loops.empty()) return MessageSvg("There is no section to draw.", options);
  const Bounds b = BoundsOf(drawing);
  const double sectionWidth = b.right - b.left, sectionDepth = b.top - b.bottom;
  if (!Finite({b.left, b.right, b.bottom, b.top, sectionWidth, sectionDepth}))
    return MessageSvg("The section cannot be drawn: its size lies beyond the range of double arithmetic "
                      "(1.8e308 m).",
                      options);
  // A size that the arithmetic cannot scale to pixels (a width or depth
  // that underflows, 1e-320 m, or a scale beyond the doubles).
  const std::string tooSmall = "The section cannot be drawn to scale: at most " +
                               Metres(std::max(sectionWidth, sectionDepth), point) +
                               " across, it is too small for double arithmetic.";
  if (!(sectionWidth > 0 && sectionDepth > 0)) return MessageSvg(tooSmall, options);

  // The dimension lines drawn: one per symbol, the first of each, with
  // finite points and value.
  std::vector<const DimensionLine*> lines;
  for (const DimensionLine& line : dimensions) {
    if (!Finite({line.from.x, line.from.y, line.to.x, line.to.y, line.value})) continue;
    const bool seen = std::any_of(lines.begin(), lines.end(), [&](const DimensionLine* l) { return l->symbol == line.symbol; });
    if (!seen) lines.push_back(&line);
  }
  const auto labelOf = [&](const DimensionLine& line) { return line.symbol + " = " + Metres(line.value, point); };

  // The room each side takes: a row per level of its lines, and on the
  // left and right the widest label there.
  using Place = DimensionLine::Place;
  double rows[4] = {0, 0, 0, 0}, labelRoom[4] = {0, 0, 0, 0};
  for (const DimensionLine* line : lines) {
    if (line->place > Place::Right) continue;
    const auto side = static_cast<std::size_t>(line->place);
    rows[side] = std::max(rows[side], static_cast<double>(std::max(line->level, 0) + 1));
    labelRoom[side] = std::max(labelRoom[side], TextWidth(labelOf(*line)) + 4);
  }
  const double marginTop = kMargin + kRow * rows[0], marginBottom = kMargin + kRow * rows[1];
  const double marginLeft = kMargin + kRow * rows[2] + labelRoom[2] - (rows[2] > 0 ? kRow / 2 : 0);
  const double marginRight = kMargin + kRow * rows[3] + labelRoom[3] - (rows[3] > 0 ? kRow / 2 : 0);
  const double captionRoom = options.caption.empty() ? 0 : kCaptionRoom;
  const double roomWidth = std::clamp(std::isfinite(options.width) ? options.width : 400, 120.0, 4000.0);
  const double roomHeight = std::clamp(std::isfinite(options.height) ? options.height : 280, 80.0, 4000.0);
  const double drawWidth = std::max(roomWidth - marginLeft - marginRight, 20.0);
  const double drawHeight = std::max(roomHeight - marginTop - marginBottom - captionRoom, 20.0);
  const double scale = std::min(drawWidth / sectionWidth, drawHeight / sectionDepth);
  if (!(std::isfinite(scale) && scale > 0)) return MessageSvg(tooSmall, options);
  const double width = std::max(marginLeft + sectionWidth * scale + marginRight, options.caption.empty() ? 0.0 : TextWidth(options.caption) + 2 * kMargin);
  const double height = marginTop + sectionDepth * scale + marginBottom + captionRoom;
  // Centred across the picture.
  const double left = marginLeft + (width - marginLeft - marginRight - sectionWidth * scale) / 2;
  const auto X = [&](double x) { return left + (x - b.left) * scale; };
  const auto Y = [&](double y) { return marginTop + (b.top - y) * scale; };
  const auto XY = [&](Point p) { return Px(X(p.x)) + "," + Px(Y(p.y)); };

  // The loops, material filled, voids open (even-odd).
  std::string path;
  for (const Loop& loop : drawing.loops) {
    if (loop.pieces.empty()) continue;
    path += (path.empty() ? "M" : " M") + XY(loop.pieces[0].start);
    for (const Piece& piece : loop.pieces) {
      if (!piece.arc) {
        path += " L" + XY(piece.end);
        continue;
      }
      path += ArcPath(piece, scale, XY);
    }
    path += " Z";
  }

  std::string body;
  body += "  <rect width=\"" + Px(width) + "\" height=\"" + Px(height) + "\" fill=\"#fff\"/>\n";
  body += "  <path class=\"material\" fill=\"#cfd8e3\" stroke=\"#000\" stroke-width=\"1.5\" stroke-linejoin=\"miter\" "
          "fill-rule=\"evenodd\" d=\"" + path + "\"/>\n";

  // Thin parts: a rectangle of material under kThinnest px across, drawn
  // that thick about its middle.
  std::string thin;
  for (const Rectangle& r : drawing.rectangles) {
    const double w = (r.right - r.left) * scale, h = (r.top - r.bottom) * scale;
    if (!Finite({w, h}) || (w >= kThinnest && h >= kThinnest)) continue;
    const double cx = X(r.left + (r.right - r.left) / 2), cy = Y(r.bottom + (r.top - r.bottom) / 2);
    const double tw = std::max(w, kThinnest), th = std::max(h, kThinnest);
    thin += "<rect x=\"" + Px(cx - tw / 2) + "\" y=\"" + Px(cy - th / 2) + "\" width=\"" + Px(tw) + "\" height=\"" +
            Px(th) + "\"/>";
  }
  if (!thin.empty()) body += "  <g class=\"thin\" fill=\"#333\">" + thin + "</g>\n";

  // The centroid, where the section's area is within the range of doubles.
  std::string centroidNote;
  std::vector<Box> centroidMark;  // kept clear of labels
  {
    const double middleY = b.bottom + sectionDepth / 2, middleX = b.left + sectionWidth / 2;
    const double area = Moment(drawing, Line::Horizontal, middleY, 0);
    const double YC = area > 0 ? middleY + Moment(drawing, Line::Horizontal, middleY, 1) / area : 0;
    const double XC = area > 0 ? middleX + Moment(drawing, Line::Vertical, middleX, 1) / area : 0;
    if (area > 0 && Finite({area, YC, XC})) {
      const double cx = X(XC), cy = Y(YC);
      centroidMark.push_back({cx - 7, cy - 7, cx + 7, cy + 7});
      body += "  <g class=\"centroid\" stroke=\"#a33\" fill=\"none\"><title>" +
              Escaped("the centroid, YC = " + Metres(YC, point) + " above the bottom face") + "</title>";
      body += "<line x1=\"" + Px(kMargin / 2) + "\" y1=\"" + Px(cy) + "\" x2=\"" + Px(width - kMargin / 2) + "\" y2=\"" +
              Px(cy) + "\" stroke-dasharray=\"6,4\"/>";
      body += "<path stroke-width=\"1.5\" d=\"M" + Px(cx - 6) + "," + Px(cy) + " h12 M" + Px(cx) + "," + Px(cy - 6) +
              " v12\"/><circle cx=\"" + Px(cx) + "\" cy=\"" + Px(cy) + "\" r=\"3.5\"/></g>\n";
    } else {
      centroidNote = "the centroid is not marked: the area lies beyond the range of double arithmetic";
    }
  }

  // The shear centre, where asked and within the picture's arithmetic.
  if (options.shearCentre) {
    const double sx = X(options.shearCentre->x), sy = Y(options.shearCentre->y);
    if (Finite({options.shearCentre->x, options.shearCentre->y, sx, sy})) {
      centroidMark.push_back({sx - 7, sy - 7, sx + 7, sy + 7});
      body += "  <g class=\"shear-centre\" stroke=\"#174\" fill=\"#3a8\"><title>" +
              Escaped("the shear centre, " + Metres(options.shearCentre->y, point) + " above the bottom face") +
              "</title><path stroke-width=\"1.2\" d=\"M" + Px(sx) + "," + Px(sy - 6) + " L" + Px(sx + 6) + "," + Px(sy) +
              " L" + Px(sx) + "," + Px(sy + 6) + " L" + Px(sx - 6) + "," + Px(sy) + " Z\"/></g>\n";
    }
  }

  // The dimension lines, and their labels where they fit.
  const Box frame{X(b.left), Y(b.top), X(b.right), Y(b.bottom)};
  std::vector<Box> taken = centroidMark;
  std::vector<std::string> leftOut;
  std::string marks, halos, labels;
  const auto line = [&](double x1, double y1, double x2, double y2, const char* kind) {
    marks += "<line class=\"" + std::string(kind) + "\" x1=\"" + Px(x1) + "\" y1=\"" + Px(y1) + "\" x2=\"" + Px(x2) +
             "\" y2=\"" + Px(y2) + (std::string_view(kind) == "extension" ? "\" stroke-width=\"0.6\"/>" : "\"/>");
  };
  const auto arrow = [&](double x, double y, double towardsX, double towardsY) {
    const double length = portable::Hypot(towardsX - x, towardsY - y);
    if (!(length > 0)) return;
    const double ux = (towardsX - x) / length, uy = (towardsY - y) / length, size = std::min(6.0, length / 2);
    marks += "<path class=\"arrow\" stroke=\"none\" d=\"M" + Px(x) + "," + Px(y) + " L" + Px(x + ux * size - uy * size / 3) +
             "," + Px(y + uy * size + ux * size / 3) + " L" + Px(x + ux * size + uy * size / 3) + "," +
             Px(y + uy * size - ux * size / 3) + " Z\"/>";
  };
  for (const DimensionLine* d : lines) {
    const double x1 = X(d->from.x), y1 = Y(d->from.y), x2 = X(d->to.x), y2 = Y(d->to.y);
    const double out = kRow * (std::max(d->level, 0) + 1) - 8;
    double ax = x1, ay = y1, bx = x2, by = y2;
    std::vector<Spot> spots;
    const double midX = (x1 + x2) / 2, midY = (y1 + y2) / 2;
    switch (d->place) {
      case Place::Above:
      case Place::Below: {
        const double y = d->place == Place::Above ? frame.top - out : frame.bottom + out;
        line(x1, y1, x1, y, "extension");
        line(x2, y2, x2, y, "extension");
        ay = by = y;
        spots = {{midX, y - 3, Spot::Middle}, {std::max(x1, x2) + 4, y + 4, Spot::Start},
                 {std::min(x1, x2) - 4, y + 4, Spot::End}};
        break;
      }
      case Place::Left:
      case Place::Right: {
        const double x = d->place == Place::Left ? frame.left - out : frame.right + out;
        line(x1, y1, x, y1, "extension");
        line(x2, y2, x, y2, "extension");
        ax = bx = x;
        const Spot beside = d->place == Place::Left ? Spot{x - 3, midY + 4, Spot::End} : Spot{x + 3, midY + 4, Spot::Start};
        spots = {beside, {x, std::min(y1, y2) - 4, Spot::Middle}, {x, std::max(y1, y2) + kLineHeight - 2, Spot::Middle}};
        break;
      }
      case Place::Inside:
      case Place::Radius:
        spots = {{midX + 3, midY - 3, Spot::Start}, {midX, midY + kLineHeight - 2, Spot::Middle},
                 {midX - 3, midY - 3, Spot::End}, {midX, midY - 3, Spot::Middle},
                 {std::max(x1, x2) + 3, midY + 4, Spot::Start}, {std::min(x1, x2) - 3, midY + 4, Spot::End}};
        break;
    }
    line(ax, ay, bx, by, "dimension");
    if (d->place != Place::Radius) arrow(ax, ay, bx, by);
    arrow(bx, by, ax, ay);

    const std::string label = labelOf(*d);
    const double labelWidth = TextWidth(label);
    bool placed = false;
    for (const Spot& spot : spots) {
      const Box box = BoxOf(spot, labelWidth);
      if (!box.Within(width, height - captionRoom)) continue;
      if (std::any_of(taken.begin(), taken.end(), [&](const Box& other) { return box.Overlaps(other); })) continue;
      taken.push_back(box);
      const std::string place = "x=\"" + Px(spot.x) + "\" y=\"" + Px(spot.y) + "\" text-anchor=\"" +
                                AnchorName(spot.anchor) + "\">" + Escaped(label) + "</text>";
      halos += "<text class=\"halo\" " + place;
      labels += "<text " + place;
      placed = true;
      break;
    }
    if (!placed) leftOut.push_back(label);
  }

  std::string title = options.title;
  const auto note = [&title](const std::string& text) { title += (title.empty() ? "" : "; ") + text; };
  if (!leftOut.empty()) {
    std::string names;
    for (const std::string& label : leftOut) names += (names.empty() ? "" : ", ") + label;
    note("not labelled for want of room: " + names);
  }
  if (!centroidNote.empty()) note(centroidNote);

  std::string svg = Opening(options, width, height);
  svg += "  <title>" + Escaped(title) + "</title>\n";
  svg += body;
  // The lines, then each label over a white halo of itself that keeps the
  // lines beneath it from crossing its letters (a text of its own, not
  // paint-order, which SVG Tiny renderers such as Qt's do not know).
  if (!marks.empty())
    svg += std::string("  <g class=\"dimensions\" stroke=\"") + kInk + "\" fill=\"" + kInk + "\">" + marks + "</g>\n";
  if (!labels.empty()) {
    svg += "  <g class=\"halos\" fill=\"#fff\" stroke=\"#fff\" stroke-width=\"3\" stroke-linejoin=\"round\">" + halos +
           "</g>\n";
    svg += std::string("  <g class=\"dimensions labels\" fill=\"") + kInk + "\">" + labels + "</g>\n";
  }
  if (!options.caption.empty())
    svg += "  <text class=\"caption\" x=\"" + Px(kMargin) + "\" y=\"" + Px(height - 7) + "\">" + Escaped(options.caption) +
           "</text>\n";
  svg += "</svg>\n";
  return svg;
}

}  // namespace section
