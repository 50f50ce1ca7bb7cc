#include "tools/section-props/sheet_row.h"

#include <vector>

#include "calc/extended.h"
#include "logic/number_text.h"
#include "section/draw.h"
#include "section/section_file.h"
#include "section/shortest_text.h"

namespace section_props {

namespace {

// The double that the legacy reading stores for a text (the extended value
// rounded to double: beyond the range, an infinity, which the drawing
// refuses as not finite).
double Read(std::string_view text, logic::EmptyBox emptyBox, char32_t decimalPoint) {
  const calc::Ext value = emptyBox == logic::EmptyBox::Zero ? logic::TextToNumberOrZero(text, decimalPoint)
                                                            : logic::TextToNumber(text, decimalPoint);
  return calc::ToDouble(value);
}

}  // namespace

SheetRow ComputeSheetRow(logic::MemberType family, std::span<const std::string_view> texts,
                         std::optional<std::string_view> cells, char32_t decimalPoint,
                         std::optional<double> legacyIT, std::string* shape) {
  SheetRow row;
  std::vector<double> v;
  const logic::EmptyBox emptyBox =
      family == logic::MemberType::RectTBox ? logic::EmptyBox::NotANumber : logic::EmptyBox::Zero;
  try {
    for (const std::string_view text : texts) v.push_back(Read(text, emptyBox, decimalPoint));
  } catch (const logic::NumberTextError&) {
    return row;
  }

  section::Drawn drawn;
  switch (family) {
    case logic::MemberType::RectTBox: {
      section::RectTBoxDimensions d{v[0], v[1], v[2], v[3], v[4], v[5], v[6], std::nullopt};
      if (cells && !cells->empty()) {
        try {
          d.cells = Read(*cells, logic::EmptyBox::NotANumber, decimalPoint);
        } catch (const logic::NumberTextError& bad) {
          row.error = "cells: " + bad.Message();
          return row;
        }
      }
      drawn = section::DrawRectTBox(d);
      break;
    }
    case logic::MemberType::HollowSlab:
      drawn = section::DrawHollowSlab({v[0], v[1], v[2], v[3], v[4], v[5]});
      break;
    case logic::MemberType::Annular:
      drawn = section::DrawAnnular({v[0], v[1]});
      break;
    case logic::MemberType::None:
      return row;
  }
  // The drawing's and the sheet's messages hold amounts, not the row's
  // texts: they are written with the table's decimal point.
  if (!drawn.ok()) {
    row.error = section::WithDecimalPoint(drawn.problem, decimalPoint);
    return row;
  }

  if (shape) *shape = section::WriteSectionFile(drawn.drawing);
  return SheetRowOf(section::ComputeSheet(drawn.drawing, legacyIT), decimalPoint);
}

SheetRow SheetRowOf(const section::SheetOrProblem& sheet, char32_t decimalPoint) {
  SheetRow row;
  row.error = section::WithDecimalPoint(sheet.problem, decimalPoint);
  for (std::size_t k = 0; k < section::kSheetColumns.size(); ++k)
    if (const std::optional<double> value = section::kSheetColumns[k].value(sheet.sheet))
      row.texts[k] = section::ShortestText(*value, decimalPoint);
  return row;
}

}  // namespace section_props
