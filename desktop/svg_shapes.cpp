/*
 * Reads an SVG text in one forward pass into a flat list of shapes, in document order, with their
 * paint already resolved. ReadSvg walks from tag to tag and keeps two stacks, the names of the
 * open elements and the styles their children inherit. A start tag goes through ReadAttributes and
 * Inherit, and its geometry becomes figures of lines and arcs, through ReadPath where it is given
 * as path data. It covers a subset of SVG: transforms and style sheets have no effect, and broken
 * input ends the reading early with what was found so far.
 */
#include "desktop/svg_shapes.h"

#include <cctype>
#include <cstdlib>
#include <map>

namespace desktop {

namespace {

using Attributes = std::map<std::string, std::string, std::less<>>;

// Reads the number at the front and ignores what follows, so "12px" gives 12; `otherwise` is for a
// text that does not begin with a number. The copy is there because strtod needs a terminated
// string.
double Number(std::string_view text, double otherwise = 0) {
  const std::string copy(text);
  char* end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  return end == copy.c_str() ? otherwise : value;
}

// No value means "do not paint". Just the # forms are known, so a colour given by name is not
// painted either. Three digits are doubled: "#1af" becomes 11aaff, that is 0x11AAFF.
std::optional<std::uint32_t> Colour(std::string_view text) {
  if (text.empty() || text == "none" || text.front() != '#') return std::nullopt;
  std::string digits(text.substr(1));
  if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
  if (digits.size() != 6) return std::nullopt;
  return static_cast<std::uint32_t>(std::strtoul(digits.c_str(), nullptr, 16));
}

// The branches follow UTF-8's lengths of one to four bytes. Code 0x2074 (⁴) takes the third:
// 0xE0|2, 0x80|1, 0x80|0x34, hence E2 81 B4. A code past 0x10FFFF adds nothing.
void AppendUtf8(std::string& out, unsigned long code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x110000) {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Replaces the five named entities of XML and the numeric ones; an unknown entity is copied as it
// stands, with its & and semicolon. "m&#178;" becomes "m²".
std::string Decoded(std::string_view text) {
  std::string out;
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (text[k] != '&') {
      out += text[k];
      continue;
    }
    const std::size_t end = text.find(';', k);
    // With no semicolon left in the text no further entity can follow, so the rest is taken
    // literally.
    if (end == std::string_view::npos) {
      out += text.substr(k);
      break;
    }
    const std::string_view name = text.substr(k + 1, end - k - 1);
    if (name == "lt") out += '<';
    else if (name == "gt") out += '>';
    else if (name == "amp") out += '&';
    else if (name == "quot") out += '"';
    else if (name == "apos") out += '\'';
    else if (name.starts_with("#x")) AppendUtf8(out, std::strtoul(std::string(name.substr(2)).c_str(), nullptr, 16));
    else if (name.starts_with("#")) AppendUtf8(out, std::strtoul(std::string(name.substr(1)).c_str(), nullptr, 10));
    else out += text.substr(k, end - k + 1);
    // Stops on the semicolon; the loop's own step then moves past it.
    k = end;
  }
  return out;
}

// The attributes of a start tag's inside ("rect width=\"4\" ...").
Attributes ReadAttributes(std::string_view tag, std::string& name) {
  Attributes attributes;
  std::size_t k = 0;
  while (k < tag.size() && !std::isspace(static_cast<unsigned char>(tag[k])) && tag[k] != '/') ++k;
  // The name ends at a space or a slash, so "g/" of an empty element gives "g".
  name = std::string(tag.substr(0, k));
  while (k < tag.size()) {
    while (k < tag.size() && (std::isspace(static_cast<unsigned char>(tag[k])) || tag[k] == '/')) ++k;
    const std::size_t equals = tag.find('=', k);
    if (equals == std::string_view::npos) break;
    // Either quote may open a value, and the same one must close it, so the other kind can stand
    // inside. An attribute without its equals sign or quotes ends the loop, and those before it
    // are kept.
    const std::size_t open = tag.find_first_of("\"'", equals);
    if (open == std::string_view::npos) break;
    const std::size_t close = tag.find(tag[open], open + 1);
    if (close == std::string_view::npos) break;
    std::string key(tag.substr(k, equals - k));
    while (!key.empty() && std::isspace(static_cast<unsigned char>(key.back()))) key.pop_back();
    attributes[key] = Decoded(tag.substr(open + 1, close - open - 1));
    k = close + 1;
  }
  return attributes;
}

// What an element hands down to its children. The bottom entry's defaults hold until an attribute
// replaces them.
struct Style {
  SvgPaint paint;
  std::string anchor = "start";
  double fontSize = 12;
  double x = 0, y = 0;  // of the enclosing <text>
};

// An attribute that is absent leaves the parent's value. One that is present but unreadable
// differs by kind: a fill or stroke becomes unpainted, a stroke width becomes 1, and a font size
// stays the parent's.
Style Inherit(const Style& parent, const Attributes& a) {
  Style style = parent;
  if (auto it = a.find("fill"); it != a.end()) style.paint.fill = Colour(it->second);
  if (auto it = a.find("stroke"); it != a.end()) style.paint.stroke = Colour(it->second);
  if (auto it = a.find("stroke-width"); it != a.end()) style.paint.strokeWidth = Number(it->second, 1);
  if (auto it = a.find("fill-rule"); it != a.end()) style.paint.evenOdd = it->second == "evenodd";
  if (auto it = a.find("stroke-dasharray"); it != a.end()) style.paint.dashed = it->second != "none";
  if (auto it = a.find("text-anchor"); it != a.end()) style.anchor = it->second;
  if (auto it = a.find("font-size"); it != a.end()) style.fontSize = Number(it->second, style.fontSize);
  return style;
}

double Get(const Attributes& a, std::string_view key, double otherwise = 0) {
  const auto it = a.find(key);
  return it == a.end() ? otherwise : Number(it->second, otherwise);
}

// The figures of a path's data.
std::vector<SvgFigure> ReadPath(std::string_view d) {
  std::vector<SvgFigure> figures;
  std::size_t k = 0;
  // 0 stands for no command in force: coordinates that come then reach the default case and end
  // the reading.
  char command = 0;
  SvgPoint current;
  const auto skip = [&] {
    while (k < d.size() && (std::isspace(static_cast<unsigned char>(d[k])) || d[k] == ',')) ++k;
  };
  const auto number = [&](double& value) {
    skip();
    if (k >= d.size()) return false;
    // strtod needs a terminated string; copying a short piece instead of the whole rest keeps the
    // work per number from growing with the path's length.
    const std::string rest(d.substr(k, 40));
    char* end = nullptr;
    value = std::strtod(rest.c_str(), &end);
    if (end == rest.c_str()) return false;
    k += static_cast<std::size_t>(end - rest.c_str());
    return true;
  };
  // An arc's flags are one character each and may be written without separators. In "0110 5" the
  // flags are 0 and 1 and the end point is 10, 5; read as a number, the first would swallow all of
  // "0110".
  const auto flag = [&](bool& value) {
    skip();
    if (k >= d.size() || (d[k] != '0' && d[k] != '1')) return false;
    value = d[k++] == '1';
    return true;
  };
  for (;;) {
    skip();
    if (k >= d.size()) break;
    // The letter may be left out when a command repeats, so the previous one stays in force. The
    // cases below either consume input or return, which is what ends this loop.
    if (std::isalpha(static_cast<unsigned char>(d[k]))) command = d[k++];
    const bool relative = std::islower(static_cast<unsigned char>(command)) != 0;
    const SvgPoint base = relative ? current : SvgPoint{};
    switch (std::toupper(static_cast<unsigned char>(command))) {
      case 'M': {
        SvgPoint p;
        if (!number(p.x) || !number(p.y)) return figures;
        current = {base.x + p.x, base.y + p.y};
        figures.push_back({current, {}, false});
        // In "m10 10 5 0" the figure starts at (10, 10) and the second pair, relative like the
        // first, draws a line to (15, 10).
        command = relative ? 'l' : 'L';  // pairs after the first are lines
        break;
      }
      case 'L': {
        SvgPoint p;
        // Drawing needs a figure begun by a move: the test for an empty list comes first because
        // back() is used below. A missing coordinate returns the figures as far as they got.
        if (figures.empty() || !number(p.x) || !number(p.y)) return figures;
        current = {base.x + p.x, base.y + p.y};
        figures.back().segments.push_back({current});
        break;
      }
      case 'H': {
        double x = 0;
        if (figures.empty() || !number(x)) return figures;
        current.x = (relative ? current.x : 0) + x;
        figures.back().segments.push_back({current});
        break;
      }
      case 'V': {
        double y = 0;
        if (figures.empty() || !number(y)) return figures;
        current.y = (relative ? current.y : 0) + y;
        figures.back().segments.push_back({current});
        break;
      }
      case 'A': {
        double rx = 0, ry = 0, rotation = 0;
        bool large = false, sweep = false;
        SvgPoint p;
        // The order of these reads is the order in the path data. The second radius and the
        // rotation are read to get past them but not kept: the segment is an arc of a circle with
        // radius rx.
        if (figures.empty() || !number(rx) || !number(ry) || !number(rotation) || !flag(large) || !flag(sweep) ||
            !number(p.x) || !number(p.y))
          return figures;
        current = {base.x + p.x, base.y + p.y};
        figures.back().segments.push_back({current, true, rx, large, sweep});
        break;
      }
      case 'Z':
        if (!figures.empty()) {
          figures.back().closed = true;
          // After closing, the current point is the figure's start again, so a relative move that
          // follows counts from there.
          current = figures.back().start;
        }
        command = 0;
        break;
      default:
        return figures;  // not the writer's: the rest is left out
    }
  }
  return figures;
}

// Three segments suffice: the fourth side is the one that `closed` draws back to the start.
SvgFigure Rectangle(double x, double y, double w, double h) {
  return {{x, y}, {{{x + w, y}}, {{x + w, y + h}}, {{x, y + h}}}, true};
}

}  // namespace

SvgPicture ReadSvg(std::string_view svg) {
  SvgPicture picture;
  // Holds one entry more than `open`: the bottom one is for the document itself, and the top one
  // is the style inside the innermost open element. The two must be pushed and popped together.
  std::vector<Style> styles{Style{}};
  styles.back().paint.fill = 0x000000;  // SVG's initial fill: black, no stroke
  std::vector<std::string> open;        // the names of the elements open
  std::size_t k = 0;
  while (k < svg.size()) {
    const std::size_t lt = svg.find('<', k);
    // Text between tags: a line of the innermost <text> or <tspan>.
    const std::string_view between = svg.substr(k, (lt == std::string_view::npos ? svg.size() : lt) - k);
    if (!open.empty() && (open.back() == "text" || open.back() == "tspan") && !between.empty() &&
        between.find_first_not_of(" \t\r\n") != std::string_view::npos) {
      // The style on top is that of the element around the text, so words after a closed tspan
      // return to the position and paint of their text element. Leading and trailing spaces are
      // kept.
      const Style& style = styles.back();
      SvgShape shape;
      shape.isText = true;
      shape.paint = style.paint;
      shape.at = {style.x, style.y};
      shape.anchor = style.anchor;
      shape.fontSize = style.fontSize;
      shape.text = Decoded(between);
      picture.shapes.push_back(std::move(shape));
    }
    if (lt == std::string_view::npos) break;
    // Must come before the search for '>', because a comment may contain that character, and whole
    // tags too.
    if (svg.substr(lt, 4) == "<!--") {
      const std::size_t end = svg.find("-->", lt);
      k = end == std::string_view::npos ? svg.size() : end + 3;
      continue;
    }
    const std::size_t gt = svg.find('>', lt);
    if (gt == std::string_view::npos) break;
    k = gt + 1;
    const std::string_view tag = svg.substr(lt + 1, gt - lt - 1);
    if (tag.empty() || tag.front() == '?' || tag.front() == '!') continue;
    if (tag.front() == '/') {
      // The end tag's name is not compared with the one it closes, so the elements have to be
      // properly nested. One end tag too many is ignored, and the bottom style is never popped.
      if (!open.empty()) {
        open.pop_back();
        if (styles.size() > 1) styles.pop_back();
      }
      continue;
    }
    std::string name;
    const Attributes a = ReadAttributes(tag, name);
    const bool empty = tag.back() == '/';
    Style style = Inherit(styles.back(), a);
    if (name == "svg") {
      picture.width = Get(a, "width");
      picture.height = Get(a, "height");
    } else if (name == "text" || name == "tspan") {
      // A position left out is the parent's: inside a text at (10, 20), a tspan with just y=35
      // starts at (10, 35).
      style.x = Get(a, "x", style.x);
      style.y = Get(a, "y", style.y);
    } else if (name == "title" || name == "style") {
      // Passed over whole; the picture's own title is kept.
      const std::size_t end = svg.find("</" + name, k);
      // Counts only as a direct child of the outermost svg, and the first one wins; a title deeper
      // down, which names a single element, is not taken for the picture's.
      if (name == "title" && !empty && open.size() == 1 && open.back() == "svg" && picture.title.empty())
        picture.title = Decoded(svg.substr(k, (end == std::string_view::npos ? svg.size() : end) - k));
      k = end == std::string_view::npos ? svg.size() : end;
      if (!empty) {
        const std::size_t close = svg.find('>', k);
        k = close == std::string_view::npos ? svg.size() : close + 1;
      }
      continue;
    } else {
      // An element that is none of those below, such as a group, gets no figures and adds no
      // shape, but it is still pushed further down so that its children inherit its paint.
      SvgShape shape;
      shape.paint = style.paint;
      if (name == "rect") {
        shape.figures.push_back(Rectangle(Get(a, "x"), Get(a, "y"), Get(a, "width"), Get(a, "height")));
      } else if (name == "path") {
        if (auto it = a.find("d"); it != a.end()) shape.figures = ReadPath(it->second);
      } else if (name == "line") {
        shape.figures.push_back({{Get(a, "x1"), Get(a, "y1")}, {{{Get(a, "x2"), Get(a, "y2")}}}, false});
      } else if (name == "circle") {
        const double cx = Get(a, "cx"), cy = Get(a, "cy"), r = Get(a, "r");
        // Two half circles, since one arc whose end is its start would not say which circle is
        // meant. With cx=10 and r=4 the figure runs from x=14 to x=6 and back to 14.
        shape.figures.push_back(
            {{cx + r, cy}, {{{cx - r, cy}, true, r, false, true}, {{cx + r, cy}, true, r, false, true}}, true});
      } else if (name == "polygon") {
        if (auto it = a.find("points"); it != a.end()) {
          // A move followed by bare pairs is read as lines, so "0,0 4,0 4,3" gives a start and two
          // segments; closing it adds the third side.
          shape.figures = ReadPath("M" + it->second);
          if (!shape.figures.empty()) shape.figures.back().closed = true;
        }
      }
      if (!shape.figures.empty()) picture.shapes.push_back(std::move(shape));
    }
    // An element that closes itself has no end tag to pop it, so pushing it would put both stacks
    // out of step.
    if (!empty) {
      open.push_back(name);
      styles.push_back(style);
    }
  }
  return picture;
}

}  // namespace desktop
