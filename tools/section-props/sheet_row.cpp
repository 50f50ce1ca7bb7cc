#include "tools/section-props/sheet_row.h"

#include <vector>

#include "calc/extended.h"
#include "calc/numeric.h"
#include "logic/number_text.h"
#include "logic/poisson_ratio.h"
#include "section/draw.h"
#include "section/section_file.h"
#include "section/shortest_text.h"

namespace section_props {

// The section layer's default is the one of the rules.
static_assert(section::TorsionOptions{}.nu == logic::kDefaultPoissonRatio);

namespace {

// The double that the legacy reading stores for a text (the extended value
// rounded to double: beyond the range, an infinity, which the drawing
// refuses as not finite).
double Read(std::string_view text, logic::EmptyBox emptyBox, char32_t decimalPoint) {
  const calc::Ext value = emptyBox == logic::EmptyBox::Zero ? logic::TextToNumberOrZero(text, decimalPoint)
                                                            : logic::TextToNumber(text, decimalPoint);
  return calc::ToDouble(value);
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

}  // namespace

SheetRow ComputeSheetRow(logic::MemberType family, std::span<const std::string_view> texts,
                         std::optional<std::string_view> cells, std::optional<std::string_view> nu,
                         double defaultNu, char32_t decimalPoint, std::optional<double> legacyIT,
                         std::string* shape) {
  // The drawing, the integrals and the solver under the same modes as the
  // legacy calculation: under denormals-are-zero a subnormal dimension
  // would read as 0 and draw another section.
  const calc::NumericRulesScope rules;
  SheetRow row;
  if (family == logic::MemberType::None) return row;
  const logic::EmptyBox emptyBox = logic::FamilyOf(family).emptyBox;
  std::vector<double> values;
  std::optional<double> cellCount;
  // Every box is read, whichever the legacy calculation stopped at: a box
  // that is no number is named, though the error column may tell another
  // fault (an overflow in a box before it).
  const std::span<const logic::EditBox> boxes = logic::FamilyOf(family).Boxes();
  for (std::size_t k = 0; k < texts.size(); ++k) {
    try {
      values.push_back(Read(texts[k], emptyBox, decimalPoint));
    } catch (const logic::NumberTextError& bad) {
      row.error = std::string(logic::BoxOf(boxes[k]).symbol) + ": " + bad.Message();
      return row;
    }
  }
  if (family == logic::MemberType::RectTBox && cells && !cells->empty()) {
    try {
      cellCount = Read(*cells, logic::EmptyBox::NotANumber, decimalPoint);
    } catch (const logic::NumberTextError& bad) {
      row.error = "cells: " + bad.Message();
      return row;
    }
  }

  // No sheet with a nu other than the row's: the shear areas depend on it.
  const logic::PoissonRatioRead ratio = logic::ReadPoissonRatio(nu.value_or(""), decimalPoint, defaultNu);
  if (!ratio.nu) {
    row.error = "nu: " + ratio.problem;
    return row;
  }
  section::TorsionOptions torsion;
  torsion.nu = *ratio.nu;

  // The drawing's and the sheet's messages hold amounts, not the row's
  // texts: they are written with the table's decimal point.
  const section::Drawn drawn = section::Draw(ShapeOf(family), values, cellCount, decimalPoint);
  if (!drawn.ok()) {
    row.error = drawn.problem;
    return row;
  }

  if (shape) *shape = section::WriteSectionFile(drawn.drawing);
  return SheetRowOf(section::ComputeSheet(drawn.drawing, legacyIT, torsion, decimalPoint), decimalPoint);
}

SheetRow SheetRowOf(const section::SheetOrProblem& sheet, char32_t decimalPoint) {
  SheetRow row;
  row.error = sheet.problem;
  for (std::size_t k = 0; k < section::kSheetColumns.size(); ++k)
    if (const std::optional<double> value = section::kSheetColumns[k].value(sheet.sheet))
      row.texts[k] = section::ShortestText(*value, decimalPoint);
  return row;
}

}  // namespace section_props
