#include "ui-web/web_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/extended.h"
#include "logic/families.h"
#include "logic/number_text.h"
#include "section/draw.h"
#include "section/dxf.h"
#include "section/integrals.h"
#include "section/section_file.h"
#include "section/sheet.h"
#include "section/shortest_text.h"

namespace web {

namespace {

// Coordinates for the drawing: round trip to the double is more than the
// screen needs, but keeps a saved drawing exact.
std::string Number(double value) {
  if (!std::isfinite(value)) return "null";  // JSON has no infinities
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

// A length for a title: 6 significant digits.
std::string Length(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

struct Dimension {
  std::string symbol;
  section::Point from;
  section::Point to;
  const char* place;  // above, below, left, right, inside, radius
  int level = 0;
};

bool Near(double a, double b, double scale) { return std::abs(a - b) <= 1e-12 * scale; }

// The webs of a rectangular/T/box drawing: the rectangles between the
// slabs, left to right.
std::vector<section::Rectangle> Webs(const section::Drawing& drawing, double hx, double hf) {
  std::vector<section::Rectangle> webs;
  const double scale = std::max(1.0, drawing.height);
  for (const section::Rectangle& r : drawing.rectangles) {
    if (Near(r.bottom, hx, scale) && Near(r.top, hx + hf, scale)) webs.push_back(r);
  }
  std::sort(webs.begin(), webs.end(), [](const auto& a, const auto& b) { return a.left < b.left; });
  return webs;
}

// What each web is, in the boxes' symbols: the one web of an open section
// takes B11 + B2; two webs of a single cell B11/2 each, or B11 and B2; more
// webs B11/2 outside and B2 shared by the inner ones.
std::string WebSymbol(std::size_t index, std::size_t count, double b2) {
  if (count == 1) return b2 == 0 ? "B11" : "B11+B2";
  if (count == 2) return b2 == 0 ? "B11/2" : index == 0 ? "B11" : "B2";
  if (index == 0 || index + 1 == count) return "B11/2";
  return count == 3 ? "B2" : "B2/" + std::to_string(count - 2);
}

std::vector<Dimension> RectDimensions(const section::Drawing& drawing, std::span<const double> v) {
  // BS, HS, BX, HX, B11, B2, HF
  const double bs = v[0], hs = v[1], bx = v[2], hx = v[3], b2 = v[5], hf = v[6];
  const double h = drawing.height;
  std::vector<Dimension> dims;
  if (bs > 0 && hs > 0) {
    dims.push_back({"BS", {-bs / 2, h}, {bs / 2, h}, "above"});
    dims.push_back({"HS", {bs / 2, h - hs}, {bs / 2, h}, "right"});
  }
  if (bx > 0 && hx > 0) {
    dims.push_back({"BX", {-bx / 2, 0}, {bx / 2, 0}, "below"});
    dims.push_back({"HX", {bx / 2, 0}, {bx / 2, hx}, "right"});
  }
  const std::vector<section::Rectangle> webs = Webs(drawing, hx, hf);
  if (!webs.empty() && hf > 0) {
    dims.push_back({"HF", {webs.front().left, hx}, {webs.front().left, hx + hf}, "left"});
    for (std::size_t k = 0; k < webs.size(); ++k) {
      const double y = hx + hf * (k % 2 == 0 ? 0.5 : 0.35);
      dims.push_back({WebSymbol(k, webs.size(), b2), {webs[k].left, y}, {webs[k].right, y}, "inside"});
    }
  }
  return dims;
}

std::vector<Dimension> SlabDimensions(const section::Drawing& drawing, std::span<const double> v) {
  // B, H, D, H1, B1, N
  const double b = v[0], h = v[1], d = v[2], h1 = v[3];
  std::vector<Dimension> dims;
  dims.push_back({"B", {-b / 2, h}, {b / 2, h}, "above"});
  dims.push_back({"H", {b / 2, 0}, {b / 2, h}, "right"});
  const std::vector<section::Stadium>& voids = drawing.voids;
  if (!voids.empty() && d > 0) {
    const section::Stadium& first = voids.front();
    dims.push_back({"D", {first.centreX - d / 2, first.centreY}, {first.centreX + d / 2, first.centreY}, "inside"});
    if (h1 > 0) {
      const section::Stadium& other = voids.size() > 1 ? voids[1] : first;
      const double x = voids.size() > 1 ? other.centreX : other.centreX + d / 4;
      dims.push_back({"H1", {x, other.centreY - h1 / 2}, {x, other.centreY + h1 / 2}, "inside"});
    }
    if (voids.size() > 1) {
      const double y = first.centreY - (h1 > 0 ? h1 / 4 : 0);
      dims.push_back({"B1", {first.centreX + d / 2, y}, {voids[1].centreX - d / 2, y}, "inside"});
    }
  }
  return dims;
}

std::vector<Dimension> RingDimensions(const section::Drawing& drawing) {
  const double r1 = drawing.outerRadius, r2 = drawing.innerRadius;
  const section::Point centre{0, r1};
  const double c = std::sqrt(0.5);
  std::vector<Dimension> dims;
  dims.push_back({"R1", centre, {c * r1, r1 + c * r1}, "radius"});
  if (r2 > 0) dims.push_back({"R2", centre, {-c * r2, r1 - c * r2}, "radius"});
  return dims;
}

std::string Title(const section::Drawing& drawing, logic::MemberType family, std::span<const double> values) {
  double left = 0, right = 0;
  for (const section::Loop& loop : drawing.loops) {
    for (const section::Piece& piece : loop.pieces) {
      left = std::min({left, piece.start.x, piece.end.x});
      right = std::max({right, piece.start.x, piece.end.x});
    }
  }
  if (family == logic::MemberType::Annular) left = -drawing.outerRadius, right = drawing.outerRadius;
  std::string title;
  switch (family) {
    case logic::MemberType::RectTBox: title = "Rectangular, T or box section"; break;
    case logic::MemberType::HollowSlab:
      title = "Hollow-core slab with " + Length(values[5]) + (values[5] == 1 ? " void" : " voids");
      break;
    case logic::MemberType::Annular: title = "Annular section"; break;
    case logic::MemberType::None: {
      // A drawn section: wherever its drawing lies.
      const section::Bounds b = section::BoundsOf(drawing);
      return "The drawn section to scale, " + Length(b.right - b.left) + " m wide and " + Length(b.top - b.bottom) +
             " m deep";
    }
  }
  return title + " to scale, " + Length(right - left) + " m wide and " + Length(drawing.height) + " m deep";
}


// The drawing's message with the window's decimal separator in its amounts.
section::Drawn Localised(section::Drawn drawn, char32_t decimalPoint) {
  drawn.problem = section::WithDecimalPoint(drawn.problem, decimalPoint);
  return drawn;
}

// The drawing of the family's values, or why there is none. `cells`: the
// text of #SheetCells (rectangular/T/box only), empty for the default.
section::Drawn Draw(logic::MemberType family, std::span<const double> v, std::string_view cells,
                    char32_t decimalPoint) {
  switch (family) {
    case logic::MemberType::RectTBox: {
      section::RectTBoxDimensions d{v[0], v[1], v[2], v[3], v[4], v[5], v[6], std::nullopt};
      if (!cells.empty()) {
        try {
          d.cells = calc::ToDouble(logic::TextToNumber(cells, decimalPoint));
        } catch (const logic::NumberTextError& bad) {
          return {{}, "cells: " + bad.Message()};
        }
      }
      return Localised(section::DrawRectTBox(d), decimalPoint);
    }
    case logic::MemberType::HollowSlab: return Localised(section::DrawHollowSlab({v[0], v[1], v[2], v[3], v[4], v[5]}), decimalPoint);
    case logic::MemberType::Annular: return Localised(section::DrawAnnular({v[0], v[1]}), decimalPoint);
    case logic::MemberType::None: break;
  }
  return {{}, "no member type is chosen"};
}

}  // namespace

TypedValues ReadTypedValues(const logic::WindowModel& window, char32_t decimalPoint) {
  TypedValues typed;
  // The radio buttons asked in the order of the Run.
  if (window.IsChecked(logic::RadioButton::rbtx)) typed.family = logic::MemberType::RectTBox;
  else if (window.IsChecked(logic::RadioButton::rbth)) typed.family = logic::MemberType::Annular;
  else if (window.IsChecked(logic::RadioButton::rbtj)) typed.family = logic::MemberType::HollowSlab;
  if (typed.family == logic::MemberType::None) return typed;
  for (const logic::EditBox box : logic::FamilyOf(typed.family).Boxes()) {
    const std::string text = window.Text(box);
    try {
      typed.values.push_back(calc::ToDouble(logic::TextToNumberOrZero(text, decimalPoint)));
    } catch (const logic::NumberTextError& bad) {
      if (typed.message.empty()) typed.message = std::string(logic::BoxOf(box).symbol) + ": " + bad.Message();
      typed.values.push_back(0);
    }
  }
  return typed;
}

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", byte);
      out += escape;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string DrawingDescription(const section::Drawing& drawing, logic::MemberType family,
                               std::span<const double> values) {
  std::string out = "{\"loops\":[";
  for (std::size_t l = 0; l < drawing.loops.size(); ++l) {
    out += l == 0 ? "[" : ",[";
    const auto& pieces = drawing.loops[l].pieces;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
      const section::Piece& p = pieces[k];
      out += k == 0 ? "[" : ",[";
      out += Number(p.start.x) + "," + Number(p.start.y) + "," + Number(p.end.x) + "," + Number(p.end.y) + ",";
      out += p.arc ? "1," : "0,";
      out += Number(p.centre.x) + "," + Number(p.centre.y) + "," + (p.counterClockwise ? "1" : "0") + "]";
    }
    out += "]";
  }
  out += "],\"dimensions\":[";
  std::vector<Dimension> dims;
  switch (family) {
    case logic::MemberType::RectTBox: dims = RectDimensions(drawing, values); break;
    case logic::MemberType::HollowSlab: dims = SlabDimensions(drawing, values); break;
    case logic::MemberType::Annular: dims = RingDimensions(drawing); break;
    case logic::MemberType::None: break;
  }
  for (std::size_t k = 0; k < dims.size(); ++k) {
    const Dimension& d = dims[k];
    out += k == 0 ? "{" : ",{";
    out += "\"symbol\":" + JsonString(d.symbol) + ",\"from\":[" + Number(d.from.x) + "," + Number(d.from.y) +
           "],\"to\":[" + Number(d.to.x) + "," + Number(d.to.y) + "],\"place\":\"" + d.place +
           "\",\"level\":" + std::to_string(d.level) + "}";
  }
  out += "],\"title\":" + JsonString(Title(drawing, family, values)) + ",\"message\":\"\"}";
  return out;
}

std::string EmptyDrawingDescription(std::string_view title, std::string_view message) {
  return "{\"loops\":[],\"dimensions\":[],\"title\":" + JsonString(title) + ",\"message\":" + JsonString(message) + "}";
}

}  // namespace web

namespace web {

std::string DescribeDrawing(const TypedValues& typed, std::string_view cells, char32_t decimalPoint) {
  if (typed.family == logic::MemberType::None)
    return EmptyDrawingDescription("Choose a member type: its section is drawn here to scale", "");
  if (!typed.message.empty()) return EmptyDrawingDescription("No drawing", typed.message);
  const section::Drawn drawn = Draw(typed.family, typed.values, cells, decimalPoint);
  if (!drawn.ok()) return EmptyDrawingDescription("No drawing", drawn.problem);
  return DrawingDescription(drawn.drawing, typed.family, typed.values);
}

namespace {

// The sheet's columns that hold a value, as `"name":"text"` pairs.
std::string ValueTexts(const section::Sheet& sheet, char32_t decimalPoint) {
  std::string texts;
  for (const section::SheetColumn& column : section::kSheetColumns) {
    const std::optional<double> value = column.value(sheet);
    if (!value) continue;
    texts += (texts.empty() ? "" : ",") + JsonString(column.name) + ":" +
             JsonString(section::ShortestText(*value, decimalPoint));
  }
  return texts;
}

}  // namespace

std::string DescribeExactSheet(logic::MemberType family, std::span<const double> values, std::string_view cells,
                               char32_t decimalPoint, double legacyIT, std::string_view legacyITText) {
  std::string message;
  std::string texts;
  std::string torsion = "null";
  try {
    const section::Drawn drawn = Draw(family, values, cells, decimalPoint);
    if (!drawn.ok()) {
      message = drawn.problem;
    } else {
      const section::SheetOrProblem sheet = section::ExactSheet(drawn.drawing);
      message = section::WithDecimalPoint(sheet.problem, decimalPoint);
      texts = ValueTexts(sheet.sheet, decimalPoint);
      if (sheet.sheet.integrated) {
        // What the torsion needs, for SolveTorsionOf: the family, the
        // separator, the legacy IT and the values, each double exactly.
        torsion = "{\"numbers\":[" + std::to_string(static_cast<int>(family)) + "," +
                  std::to_string(static_cast<unsigned>(decimalPoint)) + "," + Number(legacyIT);
        for (const double value : values) torsion += "," + Number(value);
        torsion += "],\"cells\":" + JsonString(cells) + "}";
      }
    }
  } catch (const std::exception& failure) {
    // Nothing of the panel may end the page.
    message = failure.what();
    texts.clear();
  }
  return "{\"values\":{" + texts + "},\"legacyIT\":" + JsonString(legacyITText) + ",\"message\":" +
         JsonString(message) + ",\"torsion\":" + torsion + "}";
}

std::string DescribeDrawnSection(std::string_view text, std::string_view name, char32_t decimalPoint) {
  std::string drawing, texts, message;
  try {
    std::string lower(name);
    for (char& c : lower) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    std::size_t first = 0;
    while (first < text.size() && (text[first] == ' ' || text[first] == '\t')) ++first;
    const std::string_view head = text.substr(first, 12);
    const bool dxf = lower.ends_with(".dxf") || head.starts_with("0\nSECTION") || head.starts_with("0\r\nSECTION");
    const std::string source(name);
    const section::DrawingRead read = dxf ? section::ReadDxf(text, source) : section::ReadSectionFile(text, source);
    if (!read.ok()) {
      message = read.problems.front();
      drawing = EmptyDrawingDescription("The drawn section", message);
    } else {
      drawing = DrawingDescription(read.drawing, logic::MemberType::None, {});
      const section::SheetOrProblem sheet = section::ExactSheet(read.drawing);
      message = section::WithDecimalPoint(sheet.problem, decimalPoint);
      texts = ValueTexts(sheet.sheet, decimalPoint);
      if (message.empty() && !read.warnings.empty()) message = read.warnings.front();
    }
  } catch (const std::exception& failure) {
    // Nothing of the panel may end the page.
    message = failure.what();
    texts.clear();
    drawing = EmptyDrawingDescription("The drawn section", message);
  }
  return "{\"drawing\":" + drawing + ",\"sheet\":{\"values\":{" + texts + "},\"legacyIT\":\"\",\"message\":" +
         JsonString(message) + ",\"torsion\":null}}";
}

std::string SolveTorsionOf(std::span<const double> numbers, std::string_view cells) {
  std::string message;
  std::string texts;
  try {
    if (numbers.size() < 3) throw std::invalid_argument("no section to solve");
    const auto family = static_cast<logic::MemberType>(static_cast<int>(numbers[0]));
    const auto decimalPoint = static_cast<char32_t>(numbers[1]);
    const std::span<const double> values = numbers.subspan(3);
    if (family == logic::MemberType::None || values.size() != logic::FamilyOf(family).size)
      throw std::invalid_argument("no section to solve");
    const section::Drawn drawn = Draw(family, values, cells, decimalPoint);
    if (!drawn.ok()) throw std::invalid_argument(drawn.problem);
    // The exact part again (it takes little): the solver's J is held
    // against the section's polar moment.
    section::SheetOrProblem sheet = section::ExactSheet(drawn.drawing);
    if (!sheet.sheet.integrated) throw std::invalid_argument(section::WithDecimalPoint(sheet.problem, decimalPoint));
    sheet.problem.clear();
    section::SolveSheetTorsion(drawn.drawing, numbers[2], sheet);
    message = section::WithDecimalPoint(sheet.problem, decimalPoint);
    texts = ValueTexts(sheet.sheet, decimalPoint);
  } catch (const std::exception& failure) {
    message = failure.what();
    texts.clear();
  }
  return "{\"values\":{" + texts + "},\"message\":" + JsonString(message) + "}";
}

}  // namespace web
