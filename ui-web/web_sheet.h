#pragma once
// The panel beside the window: what page.js shows, as JSON texts.
//
// - The drawing: the section as the boxes describe it as typed, drawn to
//   scale with its dimension lines by the section layer's one SVG writer
//   (section/svg.h); or, where the boxes describe no section, why not. It is
//   read from the boxes' texts alone: nothing runs and the store is not
//   touched.
// - The sheet: after a Run that succeeded, every value of the property sheet
//   as the batch tool's --sheet writes it (with the window's decimal
//   separator, as `section-props --sheet --decimal-point` does).

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "logic/families.h"
#include "logic/window_model.h"

namespace web {

// The values of the family's boxes as typed, in the family's order, for the
// drawing: an empty box counts as 0 here (the drawing grows as the user
// types); a text that is no number gives the message for the panel, a long
// text quoted by its first 40 characters (NumberTextError::ShortMessage).
struct TypedValues {
  logic::MemberType family = logic::MemberType::None;
  std::vector<double> values;
  std::string message;  // empty when every text is a number
};
TypedValues ReadTypedValues(const logic::WindowModel& window, char32_t decimalPoint);

// The panel's drawing for the boxes as typed and the text of #SheetCells:
// {"svg": the picture as section::SectionSvg writes it (a whole SVG file,
// which the page shows and saves as it is), "message": why there is no
// drawing, or empty}.
std::string DescribeDrawing(const TypedValues& typed, std::string_view cells, char32_t decimalPoint);

// The sheet's columns for the panel's table, in their order, from
// section::kSheetColumns: [{"name", "unit", "meaning"}, ...].
std::string SheetColumnsDescription();

// The sheet of a Run that succeeded, in two parts. First the exact
// integrals: every such value as the batch tool's --sheet writes it
// ("values") and as the panel shows it, to 6 digits with its unit
// ("shown"), or no values and the drawing's message; and, where the section
// is drawn, what the torsion needs ("torsion": numbers, cells and the legacy
// IT as the result box shows it, `legacyITText`). Then J, J_error and
// IT_over_J and the other solved columns from those (SolveTorsionOf), which
// take long enough for the page to compute them in a worker while the
// window goes on, with the sentence that sets the formula's IT against J
// ("sentence"). `numbers`: the family (logic::MemberType), the decimal
// separator's code point, the legacy IT, Poisson's ratio, then the family's
// values. `nu`: the text of #SheetNu, empty for the default; one that is
// none (logic/poisson_ratio.h) gives no values and the message "nu: ...".
std::string DescribeExactSheet(logic::MemberType family, std::span<const double> values, std::string_view cells,
                               std::string_view nu, char32_t decimalPoint, double legacyIT,
                               std::string_view legacyITText);
std::string SolveTorsionOf(std::span<const double> numbers, std::string_view cells, std::string_view legacyITText);

// A drawn section from the text of a section file or of an ASCII DXF file
// (DXF when `name` ends with .dxf, or the text's first group is 0 SECTION),
// read in the page: {"drawing": as DescribeDrawing, "sheet": as
// DescribeExactSheet}, without torsion; the reader's first problem, or its
// first warning, as the sheet's message. Nothing leaves the page. `nu` as
// for DescribeExactSheet.
std::string DescribeDrawnSection(std::string_view text, std::string_view name, std::string_view nu,
                                 char32_t decimalPoint);

// A text as a JSON string, quotes included; every character kept (a NUL as
// \u0000), the text taken as UTF-8 and passed through as it is.
std::string JsonString(std::string_view text);

}  // namespace web
