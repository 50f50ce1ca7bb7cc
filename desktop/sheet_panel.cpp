#include "desktop/sheet_panel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <vector>

#include "calc/extended.h"
#include "calc/numeric.h"
#include "logic/families.h"
#include "logic/number_text.h"
#include "section/draw.h"
#include "section/shortest_text.h"

namespace desktop {

namespace {

struct Typed {
  logic::MemberType family = logic::MemberType::None;
  std::vector<double> values;
  std::string message;  // the first text that is no number
};

// The checked family's values, asked in the order of the Run; an empty box
// is 0.
Typed ReadTyped(const logic::WindowModel& window, char32_t decimalPoint) {
  Typed typed;
  for (const logic::Family& family : logic::kFamilies)
    if (typed.family == logic::MemberType::None && window.IsChecked(family.button)) typed.family = family.type;
  if (typed.family == logic::MemberType::None) return typed;
  for (const logic::EditBox box : logic::FamilyOf(typed.family).Boxes()) {
    try {
      typed.values.push_back(calc::ToDouble(logic::TextToNumberOrZero(window.Text(box), decimalPoint)));
    } catch (const logic::NumberTextError& bad) {
      if (typed.message.empty()) typed.message = std::string(logic::BoxOf(box).symbol) + ": " + bad.Message();
      typed.values.push_back(0);
    }
  }
  return typed;
}

section::Drawn Draw(const Typed& typed, std::string_view cells, char32_t decimalPoint) {
  const std::vector<double>& v = typed.values;
  section::Drawn drawn;
  switch (typed.family) {
    case logic::MemberType::RectTBox: {
      section::RectTBoxDimensions d{v[0], v[1], v[2], v[3], v[4], v[5], v[6], std::nullopt};
      if (!cells.empty()) {
        try {
          d.cells = calc::ToDouble(logic::TextToNumber(cells, decimalPoint));
        } catch (const logic::NumberTextError& bad) {
          return {{}, "cells: " + bad.Message()};
        }
      }
      drawn = section::DrawRectTBox(d);
      break;
    }
    case logic::MemberType::HollowSlab: drawn = section::DrawHollowSlab({v[0], v[1], v[2], v[3], v[4], v[5]}); break;
    case logic::MemberType::Annular: drawn = section::DrawAnnular({v[0], v[1]}); break;
    case logic::MemberType::None: return {{}, "no member type is chosen"};
  }
  drawn.problem = section::WithDecimalPoint(drawn.problem, decimalPoint);
  return drawn;
}

std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string Coordinate(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

std::string EmptySvg(std::string_view title, std::string_view hint) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"120\" viewBox=\"0 0 400 120\"><title>" +
         Escaped(title) + "</title><rect width=\"100%\" height=\"100%\" fill=\"#fff\"/><text x=\"12\" y=\"24\" " +
         "font-family=\"sans-serif\" font-size=\"13\">" + Escaped(hint) + "</text></svg>";
}

std::string SectionSvg(const section::Drawing& drawing) {
  double left = 0, right = 0, bottom = 0, top = drawing.height;
  for (const section::Loop& loop : drawing.loops)
    for (const section::Piece& p : loop.pieces) {
      left = std::min({left, p.start.x, p.end.x});
      right = std::max({right, p.start.x, p.end.x});
    }
  if (drawing.shape == section::Shape::Annular) left = -drawing.outerRadius, right = drawing.outerRadius;
  const double width = 400, most = 240, margin = 12;
  if (!(right > left) || !(top > bottom)) return EmptySvg("Nothing to draw", "Nothing to draw");
  const double scale = std::min((width - 2 * margin) / (right - left), (most - 2 * margin) / (top - bottom));
  const double height = std::ceil((top - bottom) * scale + 2 * margin);
  const double x0 = (width - (right - left) * scale) / 2;
  const auto X = [&](double x) { return Coordinate(x0 + (x - left) * scale); };
  const auto Y = [&](double y) { return Coordinate(margin + (top - y) * scale); };
  std::string path;
  for (const section::Loop& loop : drawing.loops) {
    if (loop.pieces.empty()) continue;
    path += "M" + X(loop.pieces.front().start.x) + " " + Y(loop.pieces.front().start.y);
    for (const section::Piece& p : loop.pieces) {
      if (!p.arc) {
        path += " L" + X(p.end.x) + " " + Y(p.end.y);
        continue;
      }
      const double r = std::hypot(p.start.x - p.centre.x, p.start.y - p.centre.y) * scale;
      const std::string sweep = p.counterClockwise ? " 0 " : " 1 ";
      const std::string radius = " A" + Coordinate(r) + " " + Coordinate(r) + " 0 0";
      // Halves through the opposite point: every arc of a drawing is at most
      // a whole circle.
      const double ox = 2 * p.centre.x - p.start.x, oy = 2 * p.centre.y - p.start.y;
      path += radius + sweep + X(ox) + " " + Y(oy) + radius + sweep + X(p.end.x) + " " + Y(p.end.y);
    }
    path += " Z ";
  }
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"" + Coordinate(height) +
         "\" viewBox=\"0 0 400 " + Coordinate(height) + "\"><title>The section to scale</title>" +
         "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/><path fill=\"#c8d4e3\" stroke=\"#1f3b5c\" " +
         "fill-rule=\"evenodd\" d=\"" + path + "\"/></svg>";
}

SheetTexts TextsOf(const section::SheetOrProblem& sheet, char32_t decimalPoint) {
  SheetTexts out;
  out.message = section::WithDecimalPoint(sheet.problem, decimalPoint);
  for (std::size_t k = 0; k < kColumnCount; ++k)
    if (const std::optional<double> value = section::kSheetColumns[k].value(sheet.sheet))
      out.texts[k] = section::ShortestText(*value, decimalPoint);
  return out;
}

constexpr std::array<ColumnText, kColumnCount> kColumnTexts = {{
    {"A_exact", "m²", "area"},
    {"YC", "m", "height of the centroid above the bottom face"},
    {"Iy", "m⁴", "second moment about the horizontal centroidal axis (exact II)"},
    {"Iz", "m⁴", "second moment about the vertical centroidal axis"},
    {"Wy_top", "m³", "section modulus, top face"},
    {"Wy_bottom", "m³", "section modulus, bottom face"},
    {"Wz", "m³", "section modulus, farthest side"},
    {"iy", "m", "radius of gyration about the horizontal axis"},
    {"iz", "m", "radius of gyration about the vertical axis"},
    {"Wpl_y", "m³", "plastic modulus about the horizontal axis"},
    {"Wpl_z", "m³", "plastic modulus about the vertical axis"},
    {"J", "m⁴", "Saint-Venant torsion constant"},
    {"J_error", "", "estimated relative error of J"},
    {"IT_over_J", "", "the formula's IT divided by J"},
}};

std::string Localised(std::string text, char32_t decimalPoint) {
  return section::WithDecimalPoint(text, decimalPoint);
}

double ReadBack(std::string_view text, char32_t decimalPoint) {
  try {
    return calc::ToDouble(logic::TextToNumber(text, decimalPoint));
  } catch (const logic::NumberTextError&) {
    return NAN;
  }
}

}  // namespace

Picture DrawTyped(const logic::WindowModel& window, std::string_view cells, char32_t decimalPoint) {
  const Typed typed = ReadTyped(window, decimalPoint);
  if (typed.family == logic::MemberType::None)
    return {EmptySvg("No member type chosen", "Choose a member type: its section is drawn here to scale"), ""};
  if (!typed.message.empty()) return {EmptySvg("No drawing", "Nothing to draw"), typed.message};
  try {
    const section::Drawn drawn = Draw(typed, cells, decimalPoint);
    if (!drawn.ok()) return {EmptySvg("No drawing", "Nothing to draw"), drawn.problem};
    return {SectionSvg(drawn.drawing), ""};
  } catch (const std::exception& failure) {
    return {EmptySvg("No drawing", "Nothing to draw"), failure.what()};
  }
}

SheetStart StartSheet(const logic::WindowModel& window, std::string_view cells, char32_t decimalPoint,
                      double legacyIT) {
  SheetStart start;
  try {
    const Typed typed = ReadTyped(window, decimalPoint);
    if (typed.family == logic::MemberType::None) return start;
    if (!typed.message.empty()) {
      start.exact.message = typed.message;
      return start;
    }
    section::Drawn drawn = Draw(typed, cells, decimalPoint);
    if (!drawn.ok()) {
      start.exact.message = drawn.problem;
      return start;
    }
    section::SheetOrProblem exact = section::ExactSheet(drawn.drawing);
    start.exact = TextsOf(exact, decimalPoint);
    if (exact.sheet.integrated) {
      exact.problem.clear();
      start.torsion = TorsionJob{std::move(drawn.drawing), std::move(exact), legacyIT, decimalPoint};
    }
  } catch (const std::exception& failure) {
    start = {};
    start.exact.message = failure.what();
  }
  return start;
}

SheetTexts FinishSheet(const TorsionJob& job) {
  calc::PutNumericRulesInForce();
  try {
    section::SheetOrProblem sheet = job.exact;
    section::SolveSheetTorsion(job.drawing, job.legacyIT, sheet);
    return TextsOf(sheet, job.decimalPoint);
  } catch (const std::exception& failure) {
    SheetTexts texts = TextsOf(job.exact, job.decimalPoint);
    texts.message = failure.what();
    return texts;
  }
}

ColumnText ColumnTextOf(std::size_t column) { return kColumnTexts.at(column); }

std::string ShownValue(std::size_t column, std::string_view text, char32_t decimalPoint) {
  if (text.empty()) return "";
  const double value = ReadBack(text, decimalPoint);
  std::string shown(text);
  if (std::isfinite(value)) {
    char digits[40];
    std::snprintf(digits, sizeof digits, "%.6G", value);
    shown = digits;
    // The window's style of exponent: "1.23457E-5".
    if (const auto e = shown.find('E'); e != std::string::npos) {
      const int exponent = std::atoi(shown.c_str() + e + 1);
      std::string mantissa = shown.substr(0, e);
      shown = mantissa + "E" + std::to_string(exponent);
    }
    shown = Localised(shown, decimalPoint);
  }
  const std::string_view unit = ColumnTextOf(column).unit;
  return unit.empty() ? shown : shown + " " + std::string(unit);
}

std::string RatioSentence(std::string_view legacyIT, std::string_view ratioText, char32_t decimalPoint) {
  const double ratio = ReadBack(ratioText, decimalPoint);
  if (!std::isfinite(ratio) || ratio <= 0) return "";
  const auto words = [decimalPoint](double v) {
    const int digits = v >= 10 ? 0 : v >= 1 ? 1 : std::max(1, 1 - static_cast<int>(std::floor(std::log10(v))));
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", digits, v);
    return Localised(text, decimalPoint);
  };
  const double percent = (ratio - 1) * 100;
  std::string comparison;
  if (std::abs(percent) < 0.05) comparison = "agrees with the exact torsion constant J to within " + Localised("0.05", decimalPoint) + " %";
  else if (ratio < 1) comparison = "is " + words(-percent) + " % below the exact torsion constant J";
  else if (ratio < 2) comparison = "is " + words(percent) + " % above the exact torsion constant J";
  else comparison = "is " + words(ratio) + " times the exact torsion constant J";
  return "IT = " + std::string(legacyIT) + " m⁴ by the formula: the formula's IT " + comparison + ".";
}

std::string TableText(std::span<const std::string, 3> legacy, const SheetTexts& sheet) {
  const auto cell = [](std::string_view text) {
    std::string out(text);
    std::replace_if(out.begin(), out.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
    return out;
  };
  const std::array<std::pair<std::string_view, std::string_view>, 3> results = {{{"A", "m²"}, {"II", "m⁴"}, {"IT", "m⁴"}}};
  std::string table;
  for (std::size_t k = 0; k < 3; ++k)
    table += std::string(results[k].first) + "\t" + cell(legacy[k]) + "\t" + std::string(results[k].second) + "\r\n";
  for (std::size_t k = 0; k < kColumnCount; ++k) {
    const ColumnText column = ColumnTextOf(k);
    table += std::string(column.name) + "\t" + cell(sheet.texts[k]) + "\t" + std::string(column.unit) + "\r\n";
  }
  return table;
}

}  // namespace desktop
