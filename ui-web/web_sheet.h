#pragma once
// The panel beside the window: what page.js draws, as JSON texts.
//
// - The drawing: the section as the boxes describe it as typed, drawn to
//   scale with its dimension lines, each marked with the symbol of its box;
//   or, where the boxes describe no section, why not. It is read from the
//   boxes' texts alone: nothing runs and the store is not touched.
// - The sheet: after a Run that succeeded, every value of the property sheet
//   as the batch tool's --sheet writes it (with the window's decimal
//   separator, as `section-props --sheet --decimal-point` does).

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "logic/families.h"
#include "logic/window_model.h"
#include "section/drawing.h"

namespace web {

// The description of a drawing: its boundary loops, in metres, and its
// dimension lines for the family's values (in the family's order of boxes,
// logic/families.h).
std::string DrawingDescription(const section::Drawing& drawing, logic::MemberType family,
                               std::span<const double> values);

// Nothing to draw, with the reason (`message`, empty when there is none to
// tell) and a title for the empty drawing.
std::string EmptyDrawingDescription(std::string_view title, std::string_view message);

// The values of the family's boxes as typed, in the family's order, for the
// drawing: an empty box counts as 0 here (the drawing grows as the user
// types); a text that is no number gives the message for the panel.
struct TypedValues {
  logic::MemberType family = logic::MemberType::None;
  std::vector<double> values;
  std::string message;  // empty when every text is a number
};
TypedValues ReadTypedValues(const logic::WindowModel& window, char32_t decimalPoint);

// The panel's drawing for the boxes as typed and the text of #SheetCells.
std::string DescribeDrawing(const TypedValues& typed, std::string_view cells, char32_t decimalPoint);

// The sheet of a Run that succeeded, in two parts. First the exact
// integrals: every such value as the batch tool's --sheet writes it, the
// legacy IT of the Run (as the result box shows it, `legacyITText`), or no
// values and the drawing's message; and, where the section is drawn, what
// the torsion needs ("torsion": numbers and cells). Then J, J_error and
// IT_over_J from those (SolveTorsionOf), which take long enough for the page
// to compute them in a worker while the window goes on. `numbers`: the
// family (logic::MemberType), the decimal separator's code point, the legacy
// IT, then the family's values.
std::string DescribeExactSheet(logic::MemberType family, std::span<const double> values, std::string_view cells,
                               char32_t decimalPoint, double legacyIT, std::string_view legacyITText);
std::string SolveTorsionOf(std::span<const double> numbers, std::string_view cells);

// A drawn section from the text of a section file or of an ASCII DXF file
// (DXF when `name` ends with .dxf, or the text's first group is 0 SECTION),
// read in the page: {"drawing": as DrawingDescription, "sheet": as
// DescribeExactSheet}, without torsion; the reader's first problem, or its
// first warning, as the sheet's message. Nothing leaves the page.
std::string DescribeDrawnSection(std::string_view text, std::string_view name, char32_t decimalPoint);

// A text as a JSON string, quotes included; every character kept (a NUL as
// \u0000), the text taken as UTF-8 and passed through as it is.
std::string JsonString(std::string_view text);

}  // namespace web
