#include "ui-web/web_sheet.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/extended.h"
#include "logic/families.h"
#include "logic/number_text.h"
#include "logic/poisson_ratio.h"
#include "section/draw.h"
#include "section/dxf.h"
#include "section/integrals.h"
#include "section/section_file.h"
#include "section/sheet.h"
#include "section/sheet_text.h"
#include "section/shortest_text.h"
#include "section/svg.h"

namespace web {

namespace {

// A double for the torsion request: round trip, so that the worker solves
// the very section of the Run.
std::string Number(double value) {
  if (!std::isfinite(value)) return "null";  // JSON has no infinities
  // The longest text of 17 digits, such as -1.7976931348623157e+308, has 24 characters and its
  // NUL, so 32 bytes are enough.
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

// A length for a title: 6 significant digits.
std::string Length(double value) {
  // %g drops trailing zeros, so the value 5 reads "5" and a void count can go through here too;
  // 1234567 would read 1.23457e+06.
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

section::Shape ShapeOf(logic::MemberType family) {
  switch (family) {
    case logic::MemberType::HollowSlab: return section::Shape::HollowSlab;
    case logic::MemberType::Annular: return section::Shape::Annular;
    case logic::MemberType::RectTBox:
    case logic::MemberType::None: break;
  }
  return section::Shape::RectTBox;
}

std::string Title(const section::Drawing& drawing, logic::MemberType family) {
  const section::Bounds bounds = section::BoundsOf(drawing);
  std::string title;
  switch (family) {
    case logic::MemberType::RectTBox: title = "Rectangular, T or box section"; break;
    case logic::MemberType::HollowSlab: {
      const std::size_t voids = drawing.voids.size();
      title = "Hollow-core slab with " + std::to_string(voids) + (voids == 1 ? " void" : " voids");
      break;
    }
    case logic::MemberType::Annular: title = "Annular section"; break;
    case logic::MemberType::None: title = "The drawn section"; break;
  }
  // A drawn section lies wherever its file puts it; a family's stands on
  // y = 0. Sizes beyond the doubles' range are left to the picture, which
  // says so.
  const double width = bounds.right - bounds.left;
  const double depth = family == logic::MemberType::None ? bounds.top - bounds.bottom : drawing.height;
  if (!std::isfinite(width) || !std::isfinite(depth)) return title;
  return title + " to scale, " + Length(width) + " m wide and " + Length(depth) + " m deep";
}

// The drawing of the family's values, or why there is none. `cells`: the
// text of #SheetCells (rectangular/T/box only), empty for the default.
section::Drawn Draw(logic::MemberType family, std::span<const double> values, std::string_view cells,
                    char32_t decimalPoint) {
  if (family == logic::MemberType::None) return {{}, {}, "no member type is chosen"};
  std::optional<double> cellCount;
  if (family == logic::MemberType::RectTBox && !cells.empty()) {
    try {
      cellCount = calc::ToDouble(logic::TextToNumber(cells, decimalPoint));
    } catch (const logic::NumberTextError& bad) {
      return {{}, {}, "cells: " + bad.ShortMessage()};
    }
  }
  return section::Draw(ShapeOf(family), values, cellCount, decimalPoint);
}

// Poisson's ratio from the text of #SheetNu, its message as a line of the
// panel (a long text quoted by its first 40 characters).
logic::PoissonRatioRead ReadNu(std::string_view text, char32_t decimalPoint) {
  logic::PoissonRatioRead read = logic::ReadPoissonRatio(text, decimalPoint, logic::kDefaultPoissonRatio, 40);
  if (!read.nu) read.problem = "nu: " + read.problem;
  return read;
}

std::string DrawingJson(const std::string& svg, std::string_view message) {
  return "{\"svg\":" + JsonString(svg) + ",\"message\":" + JsonString(message) + "}";
}

section::SvgOptions PanelPicture(char32_t decimalPoint, std::string title) {
  section::SvgOptions options;
  // The panel's room at its widest (page.css shows the picture at its own
  // size, smaller only where the screen is narrower).
  options.width = 600;
  options.height = 320;
  options.decimalPoint = decimalPoint;
  options.title = std::move(title);
  return options;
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
      if (typed.message.empty()) typed.message = std::string(logic::BoxOf(box).symbol) + ": " + bad.ShortMessage();
      typed.values.push_back(0);
    }
  }
  return typed;
}

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    // Where char is signed, the bytes of a UTF-8 character above 0x7F are negative; compared as
    // they are, they would count as control characters and be escaped.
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

std::string DescribeDrawing(const TypedValues& typed, std::string_view cells, char32_t decimalPoint) {
  if (typed.family == logic::MemberType::None)
    return DrawingJson(section::MessageSvg("Choose a member type: its section is drawn here to scale",
                                           PanelPicture(decimalPoint, "")),
                       "");
  std::string message = typed.message;
  if (message.empty()) {
    const section::Drawn drawn = Draw(typed.family, typed.values, cells, decimalPoint);
    if (drawn.ok())
      return DrawingJson(section::SectionSvg(drawn.drawing, drawn.dimensions,
                                             PanelPicture(decimalPoint, Title(drawn.drawing, typed.family))),
                         "");
    message = drawn.problem;
  }
  return DrawingJson(section::MessageSvg(message, PanelPicture(decimalPoint, "No drawing")), message);
}

std::string SheetColumnsDescription() {
  std::string out = "[";
  for (const section::SheetColumn& column : section::kSheetColumns)
    out += (out.size() > 1 ? ",{" : "{") + std::string("\"name\":") + JsonString(column.name) +
           ",\"unit\":" + JsonString(column.unit) + ",\"meaning\":" + JsonString(column.meaning) + "}";
  return out + "]";
}

namespace {

// The sheet's columns that hold a value, as the batch tool writes them
// ("values") and as the panel shows them ("shown"), each an object of
// `"name":"text"` pairs.
std::string ValueTexts(const section::Sheet& sheet, char32_t decimalPoint) {
  std::string values, shown;
  for (const section::SheetColumn& column : section::kSheetColumns) {
    const std::optional<double> value = column.value(sheet);
    if (!value) continue;
    const std::string comma = values.empty() ? "" : ",";
    values += comma + JsonString(column.name) + ":" + JsonString(section::ShortestText(*value, decimalPoint));
    shown += comma + JsonString(column.name) + ":" +
             JsonString(section::SheetValueText(*value, column.unit, decimalPoint));
  }
  return "\"values\":{" + values + "},\"shown\":{" + shown + "}";
}

}  // namespace

std::string DescribeExactSheet(logic::MemberType family, std::span<const double> values, std::string_view cells,
                               std::string_view nu, char32_t decimalPoint, double legacyIT,
                               std::string_view legacyITText) {
  std::string message;
  std::string texts = ValueTexts({}, decimalPoint);
  std::string torsion = "null";
  try {
    const section::Drawn drawn = Draw(family, values, cells, decimalPoint);
    const logic::PoissonRatioRead ratio = ReadNu(nu, decimalPoint);
    if (!drawn.ok()) {
      message = drawn.problem;
    } else if (!ratio.nu) {
      // No sheet with another nu than the box's: the shear areas depend on it.
      message = ratio.problem;
    } else {
      const section::SheetOrProblem sheet = section::ExactSheet(drawn.drawing);
      message = sheet.problem;
      texts = ValueTexts(sheet.sheet, decimalPoint);
      if (sheet.sheet.integrated) {
        // What the torsion needs, for SolveTorsionOf: the family, the
        // separator, the legacy IT and the values, each double exactly.
        torsion = "{\"numbers\":[" + std::to_string(static_cast<int>(family)) + "," +
                  std::to_string(static_cast<unsigned>(decimalPoint)) + "," + Number(legacyIT) + "," +
                  Number(*ratio.nu);
        for (const double value : values) torsion += "," + Number(value);
        torsion += "],\"cells\":" + JsonString(cells) + ",\"legacyIT\":" + JsonString(legacyITText) + "}";
      }
    }
  } catch (const std::exception& failure) {
    // Nothing of the panel may end the page.
    message = failure.what();
    texts = ValueTexts({}, decimalPoint);
  }
  return "{" + texts + ",\"message\":" + JsonString(message) + ",\"torsion\":" + torsion + "}";
}

std::string DescribeDrawnSection(std::string_view text, std::string_view name, std::string_view nu,
                                 char32_t decimalPoint) {
  std::string drawing, message;
  std::string texts = ValueTexts({}, decimalPoint);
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
      drawing = DrawingJson(section::MessageSvg(message, PanelPicture(decimalPoint, "No drawing")), message);
    } else {
      drawing = DrawingJson(section::SectionSvg(read.drawing, {},
                                                PanelPicture(decimalPoint, Title(read.drawing, logic::MemberType::None))),
                            "");
      // The whole sheet, J included, as the batch tool gives it for the file
      // (solved here: a drawn section is shown when it is run or opened, not
      // at every keystroke).
      const logic::PoissonRatioRead ratio = ReadNu(nu, decimalPoint);
      if (!ratio.nu) {
        message = ratio.problem;
      } else {
        section::TorsionOptions options;
        options.nu = *ratio.nu;
        const section::SheetOrProblem sheet = section::ComputeSheet(read.drawing, std::nullopt, options, decimalPoint);
        message = sheet.problem;
        texts = ValueTexts(sheet.sheet, decimalPoint);
        if (message.empty() && !read.warnings.empty()) message = read.warnings.front();
      }
    }
  } catch (const std::exception& failure) {
    // Nothing of the panel may end the page.
    message = failure.what();
    texts = ValueTexts({}, decimalPoint);
    drawing = DrawingJson(section::MessageSvg(message, PanelPicture(decimalPoint, "No drawing")), message);
  }
  return "{\"drawing\":" + drawing + ",\"sheet\":{" + texts + ",\"message\":" + JsonString(message) +
         ",\"torsion\":null}}";
}

std::string SolveTorsionOf(std::span<const double> numbers, std::string_view cells, std::string_view legacyITText) {
  std::string message;
  std::string texts = ValueTexts({}, U'.');
  std::string sentence;
  try {
    if (numbers.size() < 4) throw std::invalid_argument("no section to solve");
    const auto family = static_cast<logic::MemberType>(static_cast<int>(numbers[0]));
    const auto decimalPoint = static_cast<char32_t>(numbers[1]);
    section::TorsionOptions options;
    options.nu = numbers[3];
    const std::span<const double> values = numbers.subspan(4);
    if (family == logic::MemberType::None || values.size() != logic::FamilyOf(family).size ||
        !logic::IsPoissonRatio(options.nu))
      throw std::invalid_argument("no section to solve");
    const section::Drawn drawn = Draw(family, values, cells, decimalPoint);
    if (!drawn.ok()) throw std::invalid_argument(drawn.problem);
    // The exact part again (it takes little): the solver's J is held
    // against the section's polar moment.
    section::SheetOrProblem sheet = section::ExactSheet(drawn.drawing);
    if (!sheet.sheet.integrated) throw std::invalid_argument(sheet.problem);
    sheet.problem.clear();
    section::SolveSheetTorsion(drawn.drawing, numbers[2], sheet, options, decimalPoint);
    message = sheet.problem;
    texts = ValueTexts(sheet.sheet, decimalPoint);
    if (sheet.sheet.IT_over_J)
      sentence = section::TorsionComparison(legacyITText, *sheet.sheet.IT_over_J, decimalPoint);
  } catch (const std::exception& failure) {
    message = failure.what();
    texts = ValueTexts({}, U'.');
  }
  return "{" + texts + ",\"message\":" + JsonString(message) + ",\"sentence\":" + JsonString(sentence) + "}";
}

}  // namespace web
