#pragma once
// The sheet window's rules, shared by both desktop editions (ui/ on Qt,
// ui-win/ on Win32), without a toolkit: what the window beside the
// calculator shows, as the page's panel does.
//
//   a box, the member type or `cells` changes
//       -> DrawTyped(window, cells)      the section to scale as SVG, or why not
//   a Run succeeds
//       -> StartSheet(window, cells, nu, IT)
//                                        the exact values at once, and the
//                                        torsion still to solve
//   on a thread of its own
//       -> FinishSheet(job)              J and the solver's other columns
//                                        as well (IsSolvedColumn)
//   the user copies
//       -> TableText(legacy, values)     name, value and unit, tab-separated
//
// The front end draws the SVG, fills the rows from ShownValue, shows
// RatioSentence under them, and runs FinishSheet off its window's thread
// (SheetSolver, sheet_solver.h), so that the window never waits for it.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "logic/window_model.h"
#include "section/drawing.h"
#include "section/sheet.h"

namespace desktop {

inline constexpr std::size_t kColumnCount = section::kSheetColumns.size();

// The drawing of the boxes as typed: an empty box counts as 0 (the drawing
// grows as the user types); a text that is no number, or dimensions that make
// no section, give an SVG that says so and the message.
struct Picture {
  std::string svg;      // a whole SVG document
  std::string message;  // why nothing is drawn; empty when the section is
};
Picture DrawTyped(const logic::WindowModel& window, std::string_view cells, char32_t decimalPoint);

// The sheet's values as the batch tool's --sheet writes them (the shortest
// text that reads back as the double, with the window's separator), one per
// column of section::kSheetColumns, empty where there is none; and what kept
// values out.
struct SheetTexts {
  std::array<std::string, kColumnCount> texts;
  std::array<std::optional<double>, kColumnCount> values;  // the doubles of those texts
  std::string message;
};

// What the torsion solver needs, taken from the window on its thread: the
// exact part done, the drawing, the legacy IT and Poisson's ratio.
struct TorsionJob {
  section::Drawing drawing;
  section::SheetOrProblem exact;
  std::optional<double> legacyIT;
  char32_t decimalPoint = U'.';
  double nu = section::TorsionOptions{}.nu;
};

// Whether a column comes from the torsion solver (J, its bound, IT_over_J,
// the shear centre, Iw, the shear areas), so that it waits for FinishSheet.
bool IsSolvedColumn(std::size_t column);

struct SheetStart {
  SheetTexts exact;                  // the solved columns still empty
  std::optional<TorsionJob> torsion;  // none when the exact part failed
};

// After a Run that succeeded: the sheet of the section as the boxes hold it.
// `legacyIT`: the Run's IT, as the store holds it; `nu`: the text of the
// box of Poisson's ratio, empty for the default (logic/poisson_ratio.h): one
// that is none leaves the sheet empty and is the message ("nu: ..."). Like DrawTyped, it
// computes under the program's numeric rules whatever modes the calling
// thread has, and gives that thread's modes back.
SheetStart StartSheet(const logic::WindowModel& window, std::string_view cells, std::string_view nu,
                      char32_t decimalPoint, double legacyIT);

// The whole sheet: the exact part and the torsion. For any thread: it puts
// the numeric rules in force on the calling thread first, whatever the
// modes a library left there.
SheetTexts FinishSheet(const TorsionJob& job);

// A column's value as the window shows it: 6 significant digits and the
// unit ("0.0612345 m⁴"); the empty text for none.
std::string ShownValue(std::size_t column, std::optional<double> value, char32_t decimalPoint);

// The sentence under the sheet comparing the formula's IT with J, from the
// result box's IT and IT_over_J; empty without a ratio.
std::string RatioSentence(std::string_view legacyIT, std::optional<double> ratio, char32_t decimalPoint);

// The columns' names, units and meanings, in the order of kSheetColumns.
struct ColumnText {
  std::string_view name;
  std::string_view unit;
  std::string_view meaning;
};
ColumnText ColumnTextOf(std::size_t column);

// The legacy results and the sheet as a table, one row each: name, value,
// unit, separated by tabs, each row ended by CR LF, as a spreadsheet pastes
// it; the numbers with the window's separator. A tab or line break inside a
// text becomes a space. `legacy`: the texts of A, II and IT as the result
// boxes hold them.
std::string TableText(std::span<const std::string, 3> legacy, const SheetTexts& sheet);

}  // namespace desktop
